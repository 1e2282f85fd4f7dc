/*
 * Samples keyframe lists and works out which stretches of an animation one time step crosses.
 * ValueAt and AngleAt share one sampler and differ only in how they measure the change between two
 * keys. AdvanceTime turns a step into spans, which the caller tests against its events with
 * EventInSpan.
 */
#include "platform/render/keyframe.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Most wraps one frame may make of a looping animation (a very short one in a long frame).
constexpr int kMaxWrapsPerAdvance = 16;

// The key pair around `time`: index of the later key, or 0 (before the first) or size
// (after the last).
std::size_t LaterKey(const std::vector<Keyframe>& keys, float time) {
  // Needs at least one key; Sample returns early for an empty list.
  if (time <= keys.front().time) return 0;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) return i;
  }
  return keys.size();
}

template <class Delta>
float Sample(const std::vector<Keyframe>& keys, float time, Delta delta) {
  if (keys.empty()) return 0.0f;
  const std::size_t later = LaterKey(keys, time);
  if (later == 0) return keys.front().value;
  if (later == keys.size()) return keys.back().value;
  const Keyframe& a = keys[later - 1];
  const Keyframe& b = keys[later];
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  return a.value + delta(a.value, b.value) * (time - a.time) / span;
}

}  // namespace

float ValueAt(const std::vector<Keyframe>& keys, float time) {
  return Sample(keys, time, [](float a, float b) { return b - a; });
}

float AngleAt(const std::vector<Keyframe>& keys, float time) {
  return Sample(keys, time, [](float a, float b) {
    // From 350 to 10 the difference is -340, which becomes +20, so halfway gives 360. Results are
    // not folded back into 0 to 360.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
  });
}

bool EventInSpan(float eventTime, const PassSpan& span) {
  // An empty span takes no event unless it ends a pass, so a clip held at time 0 by speed 0 does
  // not fire its event at 0 every frame.
  if (span.to <= span.from && !(span.endsPass && span.to == span.from)) return false;
  return eventTime >= span.from && (eventTime < span.to || (span.endsPass && eventTime <= span.to));
}

Advance AdvanceTime(float time, float step, float length, bool loop) {
  Advance out;
  length = std::max(length, 0.0f);
  float from = time;
  float to = from + std::max(step, 0.0f);
  if (loop && length > 0.0f) {
    int wraps = 0;
    while (to >= length && wraps < kMaxWrapsPerAdvance) {
      // From 0.9 with a step of 2.3 and length 1, the spans are 0.9 to 1, 0 to 1 twice, then 0 to
      // 0.2.
      out.spans.push_back({from, length, true});
      from = 0.0f;
      to -= length;
      ++wraps;
    }
    // Past the wrap limit the time still lands correctly, but the passes dropped here have no
    // spans and so fire no events.
    if (to >= length) to = std::fmod(to, length);
    out.spans.push_back({from, to, false});
    out.time = to;
  } else if (to >= length) {
    // A loop of length 0 ends here too. Advancing again from the end would give another
    // pass-ending span and repeat an event there, so callers must stop once `finished` is set.
    out.spans.push_back({from, length, true});
    out.time = length;
    out.finished = true;
  } else {
    out.spans.push_back({from, to, false});
    out.time = to;
  }
  return out;
}

}  // namespace platform
