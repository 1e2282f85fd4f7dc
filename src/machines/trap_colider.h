// TrapColider: the clamp trap. It lies open (a dynamic body under gravity, its box collider
// on, its clip player `anim` switched off) until a solid contact with a fighter's body part
// begins (an IDamageable on the touching body's own object). Then the part takes `damage`
// and `force`, the clip starts (enabling `anim`), the trap becomes a child of that part
// keeping its world pose, its box collider goes off and its body turns kinematic without
// gravity, so it rides the part; its strike sound plays. It keeps no state: a later contact
// of another of its colliders with a part hurts that part and moves the trap over to it.
// Anything else (the ground) leaves it open. It tests no side and no battle.
#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/render/clip_player.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
struct Contact;
}

namespace game {

class TrapColider : public platform::Component {
 public:
  TrapColider() { SkipFrameSteps(); }

  int damage = 10;  // health points the touching part loses
  int force = 0;    // push handed to the touching part
  platform::Ref<platform::ClipPlayer> anim;   // the shut clip; off while the trap is open
  std::string animClip;                       // the clip enabling `anim` starts
  platform::Ref<platform::AudioSource> adio;  // the clamp sound

  void OnContactEnter(const platform::Contact& contact) override;

  // Starts `adio` when the stored sound setting is on (the shut clip's event).
  void AudioOn();

  // Registers AudioOn as the clip event "AudioOn" (once, at start-up).
  static void RegisterClipEvents();
};

}  // namespace game
