// The fighter's own numbers that several of its steps share: how its parts are mirrored for a
// facing, the walk clip's base speed by body kind and the shield forearm's angle. One home
// each, so the set-up, the battle loop and the searches cannot drift apart.
#pragma once

#include <vector>

#include "core/fighter_art.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

// Walk-clip base speed by body kind (set-up starts from it; a held weapon or worn armor
// subtracts from it).
inline constexpr float kAndroidWalkBase = 0.34f;
inline constexpr float kBamboWalkBase = 0.38f;
inline constexpr float kRagdollWalkBase = 0.35f;  // Ragdoll and Bone

// The gravity scale of every body part while the fighter stands (set-up and the side change).
inline constexpr float kStandingGravityScale = 6.0f;

// Degrees: the shield forearm held out toward the facing side.
inline constexpr float kShieldForward = 90.0f;

// Degrees: a rider's upper legs astride its mount (a Left rider's; a Right one's negated).
inline constexpr float kRideLegs = 40.0f;

// Every part of `body` takes the part scale, its x sign by the facing: the sheets are drawn
// facing right, so a fighter facing left is mirrored.
inline void MirrorParts(const std::vector<platform::Ref<platform::Object>>& body, bool faceRight) {
  const float x = faceRight ? kFighterPartScale : -kFighterPartScale;
  for (const auto& part : body) {
    if (part) part->GetTransform().SetLocalScale({x, kFighterPartScale, kFighterPartScale});
  }
}

}  // namespace game
