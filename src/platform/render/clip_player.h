// ClipPlayer: plays Clips by name on its object and the objects below it.
//
// Play(name) starts that clip and stops every other one (a stopped clip keeps what it last
// set). A clip that is already playing goes on from where it is; a stopped one starts at
// its beginning. Each frame (Update, scaled frame time) a playing clip advances by frame
// time x its speed, then sets every track to its value at the new time and fires the
// events it passed, each once per pass: an event at t fires in the frame whose advance
// starts at or before t and ends after it (an event at 0 fires in the first frame that
// moves the clip; one at the very end fires as the pass ends). A looping
// clip wraps and fires its events again on the next pass; a clip that is not looping sets
// its final values, fires its remaining events and stops at its end.
//
// Speed is kept per clip (1 until set). Speed 0 holds the current time but still sets the
// tracks every frame, so "play, then speed 0" shows the first frame. Negative speeds count
// as 0. Play also sets the tracks at once. Rewind sets every clip back to its start, and
// Stop ends playing. A disabled player stands still. An unknown clip name, property or
// child path logs once and is skipped.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/clip.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {

class ClipPlayer : public Component {
 public:
  // Adds (or replaces, by name) a clip. Clips are shared: many players may hold one.
  void AddClip(std::shared_ptr<const Clip> clip);
  [[nodiscard]] bool HasClip(const std::string& name) const;

  void Play(const std::string& name);
  void Stop();
  // Every clip back to its start (playing ones keep playing from there); nothing is set
  // until the next Play or frame.
  void Rewind();
  void SetSpeed(const std::string& name, float speed);
  [[nodiscard]] float Speed(const std::string& name) const;
  [[nodiscard]] bool IsPlaying(const std::string& name) const;
  [[nodiscard]] bool IsPlaying() const;
  // Seconds into the clip (0 for an unknown name).
  [[nodiscard]] float ClipTime(const std::string& name) const;

  // Advances the playing clip by `seconds` of game time and applies it (Update does this
  // with the frame time).
  void Advance(float seconds);

  void Update() override;

 private:
  struct State {
    std::shared_ptr<const Clip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    bool playing = false;
    std::vector<Ref<Object>> propertyTargets;  // resolved lazily, one per property track
    std::vector<Ref<Object>> spriteTargets;
  };

  State* Find(const std::string& name);
  [[nodiscard]] const State* Find(const std::string& name) const;
  Object* Target(State& state, std::vector<Ref<Object>>& cache, std::size_t index, const std::string& path);
  void Apply(State& state);
  void FireEvents(const State& state, const PassSpan& span);
  void WarnOnce(const std::string& message);

  std::vector<State> clips_;
  std::set<std::string> warned_;
};

}  // namespace platform
