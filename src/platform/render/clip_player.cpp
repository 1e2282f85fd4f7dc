/*
 * Plays one clip at a time and writes its values onto the player's object and its children. Update
 * hands the frame time to Advance, which has AdvanceTime work out the spans crossed, fires the
 * events inside them, stores the new time and then applies every track at that time. Track targets
 * are looked up by path when first needed and cached in the clip's State. Problems that would
 * recur every frame go through WarnOnce.
 */
#include "platform/render/clip_player.h"

#include <algorithm>
#include <sstream>

#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/time.h"

namespace platform {
namespace {

// The last key at or before `time` wins: with keys at 0, 0.2 and 0.4, time 0.3 shows the one from
// 0.2. Before the first key its sprite already shows. A null result means there are no keys, which
// differs from a key that holds a null sprite.
const std::shared_ptr<Sprite>* SpriteAt(const std::vector<SpriteKey>& keys, float time) {
  const std::shared_ptr<Sprite>* shown = keys.empty() ? nullptr : &keys.front().sprite;
  for (const SpriteKey& key : keys) {
    if (key.time <= time) shown = &key.sprite;
  }
  return shown;
}

// Descends one child name per path segment. An empty path has no segments and gives the root
// itself, and empty segments are skipped, so "ArmL//HandL" equals "ArmL/HandL". Among children of
// the same name the first is taken; a missing one ends the walk with null.
Object* FindByPath(Object& root, const std::string& path) {
  Object* at = &root;
  std::stringstream parts(path);
  std::string name;
  while (at && std::getline(parts, name, '/')) {
    if (name.empty()) continue;
    Object* next = nullptr;
    for (Object* child : at->Children()) {
      if (child->Name() == name) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return at;
}

}  // namespace

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip) {
  if (!clip) return;
  State state;
  state.clip = std::move(clip);
  // Target indexes these caches by track number, so each needs exactly one slot per track.
  state.propertyTargets.resize(state.clip->properties.size());
  state.spriteTargets.resize(state.clip->sprites.size());
  if (State* existing = Find(state.clip->name)) {
    // Only the speed survives a replacement. Time, playing flag and cached targets start afresh,
    // so replacing a clip that is playing stops it.
    state.speed = existing->speed;
    *existing = std::move(state);
    return;
  }
  clips_.push_back(std::move(state));
}

bool ClipPlayer::HasClip(const std::string& name) const { return Find(name) != nullptr; }

ClipPlayer::State* ClipPlayer::Find(const std::string& name) {
  for (State& s : clips_) {
    if (s.clip->name == name) return &s;
  }
  return nullptr;
}

const ClipPlayer::State* ClipPlayer::Find(const std::string& name) const {
  for (const State& s : clips_) {
    if (s.clip->name == name) return &s;
  }
  return nullptr;
}

void ClipPlayer::WarnOnce(const std::string& message) {
  // The insert succeeds only for a message this player has not logged yet; the set is its own, so
  // another player still logs the same text.
  if (warned_.insert(message).second) Log().warn("{} (on {})", message, Owner().Name());
}

void ClipPlayer::Play(const std::string& name) {
  State* state = Find(name);
  if (!state) {
    WarnOnce("no clip named " + name);
    return;
  }
  for (State& other : clips_) {
    // Advance moves only the first playing clip it finds, so at most one may have the flag set.
    if (&other != state) other.playing = false;
  }
  if (!state->playing) state->time = 0.0f;
  state->playing = true;
  Apply(*state);
}

void ClipPlayer::Stop() {
  for (State& s : clips_) s.playing = false;
}

void ClipPlayer::Rewind() {
  for (State& s : clips_) s.time = 0.0f;
}

void ClipPlayer::SetSpeed(const std::string& name, float speed) {
  if (State* state = Find(name)) {
    state->speed = std::max(speed, 0.0f);
  } else {
    WarnOnce("no clip named " + name);
  }
}

float ClipPlayer::Speed(const std::string& name) const {
  const State* state = Find(name);
  return state ? state->speed : 0.0f;
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
  const State* state = Find(name);
  return state && state->playing;
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const State& s) { return s.playing; });
}

float ClipPlayer::ClipTime(const std::string& name) const {
  const State* state = Find(name);
  return state ? state->time : 0.0f;
}

void ClipPlayer::Update() { Advance(Time::DeltaTime()); }

void ClipPlayer::Advance(float seconds) {
  for (State& state : clips_) {
    if (!state.playing) continue;
    const Clip& clip = *state.clip;
    // Inside this method plain Advance means the method, hence the qualified type. At time 0.9 in
    // a looping clip of length 1, a 0.1 s frame at speed 2 yields spans 0.9 to 1 and 0 to 0.1, and
    // the new time 0.1.
    const platform::Advance advance = AdvanceTime(state.time, seconds * state.speed, clip.length, clip.loop);
    // Events fire before the new time is stored, so a handler that asks for ClipTime gets the time
    // from before this step.
    for (const PassSpan& span : advance.spans) FireEvents(state, span);
    state.time = advance.time;
    if (advance.finished) state.playing = false;
    // Runs even when the clip has just finished, which leaves the tracks at their final values.
    Apply(state);
    return;  // one clip plays at a time
  }
}

void ClipPlayer::FireEvents(const State& state, const PassSpan& span) {
  for (const ClipEvent& event : state.clip->events) {
    if (!EventInSpan(event.time, span)) continue;
    // A count of 0 covers both an unregistered name and an object with no component of a fitting
    // type.
    if (ClipHandlers::Call(Owner(), event.handler) == 0) WarnOnce("no handler for clip event " + event.handler);
  }
}

Object* ClipPlayer::Target(State& state, std::vector<Ref<Object>>& cache, std::size_t index,
                           const std::string& path) {
  (void)state;
  // A slot that was never filled, or whose object is gone, falls through to a new search, so a
  // recreated child is picked up. While the object lives, the cached target is kept even if it is
  // renamed.
  if (Object* known = cache[index].Get()) return known;
  Object* found = FindByPath(Owner(), path);
  if (!found) {
    WarnOnce("no child " + path + " for a clip track");
    return nullptr;
  }
  cache[index] = found;
  return found;
}

void ClipPlayer::Apply(State& state) {
  const Clip& clip = *state.clip;
  for (std::size_t i = 0; i < clip.properties.size(); ++i) {
    const PropertyTrack& track = clip.properties[i];
    // Looked up on each call, so a property registered after the clip was added starts working by
    // itself.
    const ClipProperties::Setter* setter = ClipProperties::Find(track.property);
    if (!setter) {
      WarnOnce("unknown clip property " + track.property);
      continue;
    }
    // Tracks apply in list order; if two set the same property of one object, the later one wins.
    if (Object* target = Target(state, state.propertyTargets, i, track.path)) {
      (*setter)(*target, ValueAt(track.keys, state.time));
    }
  }
  for (std::size_t i = 0; i < clip.sprites.size(); ++i) {
    const SpriteTrack& track = clip.sprites[i];
    Object* target = Target(state, state.spriteTargets, i, track.path);
    if (!target) continue;
    auto* renderer = target->Get<SpriteRenderer>();
    const std::shared_ptr<Sprite>* sprite = SpriteAt(track.keys, state.time);
    // A track without keys leaves the current sprite in place, while a key holding a null sprite
    // does clear it.
    if (renderer && sprite) renderer->sprite = *sprite;
  }
}

}  // namespace platform
