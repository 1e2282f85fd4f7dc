// Skeleton: a SkeletonData brought to life on an object. Every bone is a child object,
// nested as the bones are, carrying its SpriteRenderer, so bones draw, mirror and carry
// attached objects through the ordinary transforms (an arrow parented to Bone("bone2")
// follows that bone).
//
// Animations play on numbered tracks. SetAnimation replaces a track's entry and starts it
// from 0 (also when the track already plays that animation); a higher track overrides a
// lower one on the bone values it keys; a looping animation wraps, one that does not holds
// its last frame. ClearTracks ends every entry (the bones keep their pose), Initialize puts
// the bones back in the setup pose with no tracks, SetToSetupPose moves the bones only.
// An unknown animation name logs once and leaves the track as it was.
//
// Events: handlers added with their owner component receive the track entry and the event.
// Each frame (Update, scaled frame time; a disabled skeleton or an inactive object stands
// still) every track advances and fires the events it passes, in time order, each once per
// pass, also several in one long frame or across a loop wrap (the clip player's rule, see
// keyframe.h). A handler may replace the track, cancel calls or destroy objects; once an
// entry has been replaced none of its remaining events fire. A handler whose owner has
// been destroyed is skipped. Handlers survive Initialize.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/skeleton_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {

// What a handler learns of the track whose animation fired an event.
struct TrackEntry {
  int track = 0;
  std::string animation;
  bool loop = false;
  float time = 0.0f;  // seconds into the animation after this frame's advance
};

class Skeleton : public Component {
 public:
  using EventHandler = std::function<void(const TrackEntry&, const SkeletonEvent&)>;

  // Builds the bone objects under this object in the setup pose, replacing earlier ones
  // (and every track).
  void SetData(std::shared_ptr<const SkeletonData> data);
  [[nodiscard]] const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

  // The bone object named `name`, or nullptr.
  [[nodiscard]] Object* Bone(const std::string& name) const;

  // Plays `name` on `track` (0 and up) from its start; false (logged once) for an unknown name.
  bool SetAnimation(int track, const std::string& name, bool loop);
  void ClearTracks();
  // Setup pose, no tracks (the bones and the handlers stay).
  void Initialize();
  // Every bone back to its setup pose.
  void SetToSetupPose();
  // The entry playing on `track`; false when the track is empty.
  [[nodiscard]] bool Current(int track, TrackEntry& entry) const;

  template <class T>
  void AddEventHandler(T* owner, void (T::*method)(const TrackEntry&, const SkeletonEvent&)) {
    handlers_.push_back({Ref<Component>(owner), [owner, method](const TrackEntry& e, const SkeletonEvent& ev) {
                           (owner->*method)(e, ev);
                         }});
  }

  // Advances every track by `seconds` of game time, fires the events passed and poses the
  // bones (Update does this with the frame time).
  void Advance(float seconds);

  void Update() override;

 private:
  struct Entry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    float time = 0.0f;
    std::uint64_t serial = 0;  // changes whenever the track's entry is replaced or cleared
    bool finished = false;     // a one-shot at its end: it holds its last frame, fires nothing more
  };
  struct Handler {
    Ref<Component> owner;
    EventHandler call;
  };

  [[nodiscard]] bool Playing(std::size_t track, std::uint64_t serial) const;
  void FireEvents(std::size_t track, std::uint64_t serial, const PassSpan& span);
  void Pose(const Entry& entry);
  void SetupBone(std::size_t index);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Ref<Object>> bones_;  // one per bone of the data, same order
  std::vector<Entry> tracks_;       // index = track; an entry without animation is empty
  std::vector<Handler> handlers_;
  std::uint64_t nextSerial_ = 1;
  std::set<std::string> warned_;
};

}  // namespace platform
