// SkeletonData: a skeleton's bones and animations, authored as C++ tables by the content
// that uses them (like Clip), and shared by every Skeleton built from it.
//
// Bones come parents first. Each has a setup pose relative to its parent (offset in world
// units, rotation in degrees, scale) and may show a sprite with its pivot and sorting order.
// An animation has a length and, per bone, keyed rotation, offset and scale: a keyed value
// is added to the setup pose (scale multiplies it), linear between keys, rotation the
// shorter way round, held before the first key and after the last. Named events sit at set
// times.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/keyframe.h"
#include "platform/render/sprite.h"

namespace platform {

struct BoneData {
  std::string name;
  std::string parent;          // "" for a bone right under the skeleton's object
  Vec2 offset{0, 0};           // setup position under the parent, world units
  float rotation = 0.0f;       // setup turn about z, degrees
  Vec2 scale{1, 1};            // setup scale
  std::string spritePath;      // an assets picture (RenderService::LoadSprite); "" for none
  std::shared_ptr<Sprite> sprite;  // or a sprite made in code; used before spritePath
  Vec2 pivot{0.5f, 0.5f};      // pivot of a spritePath picture
  float pixelsPerUnit = 100.0f;  // scale of a spritePath picture
  int sortingOrder = 0;        // drawing order within the skeleton's sorting layer
};

// One bone's keys in one animation; an empty key list leaves that value to others.
struct BoneTimeline {
  std::string bone;
  std::vector<Keyframe> rotation;           // degrees, added to the setup rotation
  std::vector<Keyframe> offsetX, offsetY;   // world units, added to the setup offset
  std::vector<Keyframe> scaleX, scaleY;     // factors of the setup scale
};

struct SkeletonEvent {
  float time = 0.0f;  // seconds from the animation's start, 0..length
  std::string name;
};

struct SkeletonAnimation {
  std::string name;
  float length = 1.0f;  // seconds
  std::vector<BoneTimeline> bones;
  std::vector<SkeletonEvent> events;  // in time order
};

struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;  // parents before their children
  std::vector<SkeletonAnimation> animations;

  // The animation named `name`, or nullptr.
  [[nodiscard]] const SkeletonAnimation* FindAnimation(const std::string& name) const;
  // Index of the bone named `name`, or -1.
  [[nodiscard]] int FindBone(const std::string& name) const;
};

}  // namespace platform
