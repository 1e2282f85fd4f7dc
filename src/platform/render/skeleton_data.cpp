/*
 * Scans the tables in order and compares whole names, so of two entries sharing a name the first
 * one is found.
 */
#include "platform/render/skeleton_data.h"

namespace platform {

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const SkeletonAnimation& animation : animations) {
    // Points into the vector itself, so adding animations later can leave the result dangling.
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

int SkeletonData::FindBone(const std::string& name) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform
