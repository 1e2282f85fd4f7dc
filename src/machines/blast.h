// The blast of the claymore and the bomb, one routine for both. Every collider that the
// circle holds on the mask counts by itself, once, in the order it was made: the scene
// object that carries the collider is pushed away from the blast's origin by
// (its position - origin) x force for one physics step (a plain force, not normalised, so
// the push grows with the distance from the origin and a part at the origin is not pushed),
// then a fighter's body part on it takes kBlastDamage with `force`. War machines, mounts and
// pets are pushed and not hurt. An object without a rigid body of its own is not pushed but
// still hurt when it is a body part; the blast goes on through the rest.
#pragma once

#include <cstdint>

#include "core/template_ref.h"
#include "platform/math.h"

namespace game {

inline constexpr int kBlastDamage = 1000;  // health points: no body part lives through it

// The blast of a circle at `centre` of `radius` world units on the layers of `mask`, pushing
// away from `origin` (the claymore's or the bomb's own position) by `force` physics units
// per world unit of distance.
void Blast(platform::Vec2 origin, platform::Vec2 centre, float radius, std::uint32_t mask, int force);

// Whether the circle at `centre` of `radius` world units holds any collider on `mask`.
[[nodiscard]] bool AnyInCircle(platform::Vec2 centre, float radius, std::uint32_t mask);

// An instance of `effectObj` at `position` with its template's own rotation and no parent,
// removed `seconds` later (1 for a blast). An unset effect makes nothing.
void ShowEffect(const TemplateRef& effectObj, const platform::Vec3& position, float seconds);

}  // namespace game
