/*
 * Builds a tree of bone objects from shared data and writes keyed values into their local
 * transforms. bones_ runs parallel to the data's bone list, so one index serves both. Advance
 * first moves each track's time and fires its events, and only then poses the bones, so a
 * handler's change of animation already shows in the same frame. Handlers may change the tracks
 * during that first phase, which is why entries carry serials and are looked up again by index.
 */
#include "platform/render/skeleton.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace platform {

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  for (const Ref<Object>& bone : bones_) {
    if (Object* old = bone.Get()) GetRuntime().Destroy(old);
  }
  bones_.clear();
  // Entries point at animations inside the old data, which may be freed by the assignment below,
  // so they are dropped first.
  tracks_.clear();
  data_ = std::move(data);
  if (!data_) return;
  Runtime& runtime = GetRuntime();
  for (std::size_t i = 0; i < data_->bones.size(); ++i) {
    const BoneData& bone = data_->bones[i];
    Object* parent = &Owner();
    if (!bone.parent.empty()) {
      const int above = data_->FindBone(bone.parent);
      // Only bones 0 to i-1 have objects at this point, so a parent at index i or later has
      // nothing to attach to yet.
      if (above < 0 || static_cast<std::size_t>(above) >= i) {
        Log().warn("bone {} of skeleton {}: parent {} is not an earlier bone; placed at the root", bone.name,
                   data_->name, bone.parent);
      } else if (Object* found = bones_[static_cast<std::size_t>(above)].Get()) {
        parent = found;
      }
    }
    Object* made = runtime.CreateObject(bone.name, parent);
    made->SetLayer(Owner().Layer());
    std::shared_ptr<Sprite> sprite = bone.sprite;
    if (!sprite && !bone.spritePath.empty()) {
      sprite = RenderService::Of(runtime).LoadSprite(bone.spritePath, bone.pixelsPerUnit, bone.pivot);
    }
    if (sprite) made->Add<SpriteRenderer>(sprite)->sortingOrder = bone.sortingOrder;
    // SetupBone reads bones_[i], so the object must be in the list before it is called.
    bones_.emplace_back(made);
    SetupBone(i);
  }
}

Object* Skeleton::Bone(const std::string& name) const {
  if (!data_) return nullptr;
  const int index = data_->FindBone(name);
  return index < 0 ? nullptr : bones_[static_cast<std::size_t>(index)].Get();
}

bool Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
  const SkeletonAnimation* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (!animation || track < 0) {
    // Warnings are keyed by name alone, so a negative track and an unknown animation with the same
    // name log once between them.
    if (warned_.insert(name).second) {
      Log().warn("skeleton on {} has no animation {} (track {})", Owner().Name(), name, track);
    }
    return false;
  }
  // Skipped tracks become empty entries: playing on track 2 first gives a size of 3, with 0 and 1
  // empty. Growing may move the entries, so references to them do not survive this call.
  if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
  tracks_[static_cast<std::size_t>(track)] = {animation, loop, 0.0f, nextSerial_++, false};
  return true;
}

void Skeleton::ClearTracks() {
  // The slots stay but get new serials, which stops event firing in progress on them.
  for (Entry& entry : tracks_) entry = {nullptr, false, 0.0f, nextSerial_++, false};
}

void Skeleton::Initialize() {
  ClearTracks();
  SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) SetupBone(i);
}

bool Skeleton::Current(int track, TrackEntry& entry) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return false;
  const Entry& playing = tracks_[static_cast<std::size_t>(track)];
  if (!playing.animation) return false;
  entry = {track, playing.animation->name, playing.loop, playing.time};
  return true;
}

void Skeleton::Update() { Advance(Time::DeltaTime()); }

bool Skeleton::Playing(std::size_t track, std::uint64_t serial) const {
  // The bounds check matters because a handler may call SetData, which empties tracks_. The serial
  // tells a restart of the same animation from the entry that was playing before.
  return track < tracks_.size() && tracks_[track].animation && tracks_[track].serial == serial;
}

void Skeleton::Advance(float seconds) {
  for (std::size_t t = 0; t < tracks_.size(); ++t) {
    if (!tracks_[t].animation || tracks_[t].finished) continue;
    const std::uint64_t serial = tracks_[t].serial;
    const SkeletonAnimation& animation = *tracks_[t].animation;
    const platform::Advance advance = AdvanceTime(tracks_[t].time, seconds, animation.length, tracks_[t].loop);
    // Time and finished are stored before any event fires; written afterwards, they would
    // overwrite an entry that a handler had just started.
    tracks_[t].time = advance.time;  // a one-shot holds its end
    tracks_[t].finished = advance.finished;
    for (const PassSpan& span : advance.spans) {
      if (!Playing(t, serial)) break;
      FireEvents(t, serial, span);
    }
  }
  // Lower tracks first, so a higher one has the last word on what it keys.
  for (const Entry& entry : tracks_) {
    // Finished one-shots are posed too, so their keyed values are written again on each advance
    // and override changes made to those values elsewhere.
    if (entry.animation) Pose(entry);
  }
}

void Skeleton::FireEvents(std::size_t track, std::uint64_t serial, const PassSpan& span) {
  // The data outlives this call even if a handler gives the skeleton other data.
  const std::shared_ptr<const SkeletonData> keep = data_;
  const SkeletonAnimation& animation = *tracks_[track].animation;
  std::vector<const SkeletonEvent*> passed;
  for (const SkeletonEvent& event : animation.events) {
    if (EventInSpan(event.time, span)) passed.push_back(&event);
  }
  // Events at equal times keep their order in the data.
  std::stable_sort(passed.begin(), passed.end(),
                   [](const SkeletonEvent* a, const SkeletonEvent* b) { return a->time < b->time; });
  for (const SkeletonEvent* event : passed) {
    if (!Playing(track, serial)) return;
    const Entry& entry = tracks_[track];
    // The time given to handlers is where the track stands after the advance, not the event's own
    // time.
    const TrackEntry info{static_cast<int>(track), animation.name, entry.loop, entry.time};
    const SkeletonEvent fired = *event;
    // The copy is taken for each event, so a handler added during one event first hears the next.
    const std::vector<Handler> snapshot = handlers_;  // a handler may add handlers
    for (const Handler& handler : snapshot) {
      // If one handler replaces the entry, the handlers after it do not receive even the current
      // event.
      if (!Playing(track, serial)) return;
      if (!handler.owner) continue;
      handler.call(info, fired);
    }
  }
}

void Skeleton::Pose(const Entry& entry) {
  const float time = entry.time;
  for (const BoneTimeline& timeline : entry.animation->bones) {
    const int index = data_->FindBone(timeline.bone);
    if (index < 0) {
      // The prefix keeps a bone's warning apart from that of an animation with the same name.
      if (warned_.insert("bone " + timeline.bone).second) {
        Log().warn("animation {} keys a bone {} that skeleton {} lacks", entry.animation->name, timeline.bone,
                   data_->name);
      }
      continue;
    }
    Object* bone = bones_[static_cast<std::size_t>(index)].Get();
    if (!bone) continue;
    const BoneData& setup = data_->bones[static_cast<std::size_t>(index)];
    Transform& transform = bone->GetTransform();
    // Rotation and offset keys add to the setup pose, while scale keys multiply it: setup rotation
    // 30 with key 15 gives 45, and setup scale 2 with key 0.5 gives 1.
    if (!timeline.rotation.empty()) transform.SetLocalEuler({0, 0, setup.rotation + AngleAt(timeline.rotation, time)});
    if (!timeline.offsetX.empty() || !timeline.offsetY.empty()) {
      // Starting from the current position leaves an axis without keys as a lower track or an
      // earlier frame set it.
      Vec3 p = transform.LocalPosition();
      if (!timeline.offsetX.empty()) p.x = setup.offset.x + ValueAt(timeline.offsetX, time);
      if (!timeline.offsetY.empty()) p.y = setup.offset.y + ValueAt(timeline.offsetY, time);
      transform.SetLocalPosition(p);
    }
    if (!timeline.scaleX.empty() || !timeline.scaleY.empty()) {
      Vec3 s = transform.LocalScale();
      if (!timeline.scaleX.empty()) s.x = setup.scale.x * ValueAt(timeline.scaleX, time);
      if (!timeline.scaleY.empty()) s.y = setup.scale.y * ValueAt(timeline.scaleY, time);
      transform.SetLocalScale(s);
    }
  }
}

void Skeleton::SetupBone(std::size_t index) {
  Object* bone = bones_[index].Get();
  if (!bone) return;
  const BoneData& setup = data_->bones[index];
  Transform& transform = bone->GetTransform();
  transform.SetLocalPosition({setup.offset.x, setup.offset.y, 0});
  transform.SetLocalEuler({0, 0, setup.rotation});
  transform.SetLocalScale({setup.scale.x, setup.scale.y, 1});
}

}  // namespace platform
