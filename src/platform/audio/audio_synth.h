// The game's sounds, made at start-up from noise and tones, so the repo carries no audio.
//
//   click      a short tick (buttons)            battle   a rising two-note call (Battle)
//   drop       a soft low pop (a unit placed)     pickup   a bright blip (an item taken up)
//   hit        a punchy flesh hit                 hit_metal / hit_wood: the android and bamboo kinds
//   thud       a body part falling to the ground  thud_metal / thud_wood
//   step       one footstep                       walk     a loop of two steps
//   walk_metal / walk_wood: the android's clanking and the bamboo's knocking walk loops
//   shot       a gunshot                          blast    an explosion
//   swish      a blade through the air
//   shotgun    a heavy double crack               burst    a loop of five shots (automatic fire)
//   flame      a hissing roar                     rocket   a whooshing launch
//   sonic      a falling wail                     tesla    a crackling zap
//   throw      a whoosh (a throwable thrown)      pistol   a light snapping shot (dual pistols)
//   mgburst    a quick loop of six shots (dual machine guns)
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// Every sound above, named as listed; the same samples on every run.
std::vector<std::shared_ptr<AudioClip>> SynthesizeGameClips();

}  // namespace platform
