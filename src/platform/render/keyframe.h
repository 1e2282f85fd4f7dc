// Keyframe sampling and the event-passing rule shared by the clip player and the skeleton.
//
// Values between keys are linear and held before the first key and after the last; angles
// can take the shorter way round (350 to 10 passes through 0, not 180).
//
// Passing: a player advancing from t0 by a step crosses one or more spans of its animation
// (a long frame or a short looping animation may wrap several times). An event at time t
// belongs to a span [from, to) and fires once in it; the span that ends a pass (a wrap, or
// a one-shot reaching its end) also takes an event at exactly its end. So an event at 0
// fires in the first frame that moves the animation, and one at the very end fires as the
// pass ends.
#pragma once

#include <vector>

namespace platform {

struct Keyframe {
  float time = 0.0f;   // seconds from the animation's start
  float value = 0.0f;  // the value at that time (degrees for rotations, world units for positions)
};

// The value of `keys` (in time order) at `time`; 0 without keys.
[[nodiscard]] float ValueAt(const std::vector<Keyframe>& keys, float time);
// The same for an angle in degrees, turning the shorter way between two keys.
[[nodiscard]] float AngleAt(const std::vector<Keyframe>& keys, float time);

// One stretch of an animation crossed in one advance.
struct PassSpan {
  float from = 0.0f;
  float to = 0.0f;
  bool endsPass = false;  // the span reaches the end of a pass: an event at `to` belongs to it
};

// Whether an event at `eventTime` lies in `span`.
[[nodiscard]] bool EventInSpan(float eventTime, const PassSpan& span);

// Result of advancing an animation's time.
struct Advance {
  std::vector<PassSpan> spans;  // the stretches crossed, in order
  float time = 0.0f;            // the new time
  bool finished = false;        // a one-shot reached its end (it holds there)
};

// Advances `time` by `step` seconds (negative counts as 0) through an animation `length`
// seconds long, wrapping when `loop` (at most a fixed number of wraps per advance).
[[nodiscard]] Advance AdvanceTime(float time, float step, float length, bool loop);

}  // namespace platform
