// The tags of pickable items and of the objects a fighter's body parts react to.
//
// A placed item carries the item tag of its kind and side until a fighter of that side takes
// it up; the body part that takes it then gives it the taken tag, so neither the searches nor
// another part match it again. The searches find items by the item tags, the body parts test
// them on touch.
//
// Contact damage: a body part of an unarmed fighter takes a melee hit when it collides with
// an object tagged with its own side's contact-damage tag A or B. The other side's arm parts
// (upper and lower) carry tag A and its leg parts tag B, so bare-handed fighters hurt each
// other with punches and kicks (a Right forearm is tagged kTagHitLeft_A, and so on), also
// after losing their forearms and shins. A limb that falls off loses its tag.
//
// The kill zone (below the arena) removes any fighter that touches it.
#pragma once

#include <cstdint>

#include "core/body_part.h"

namespace game {

// The seven kinds of things a fighter takes up by touch.
enum class PickKind : std::int32_t { Stabbing, Ranged, Shield, Xmen, Bomb, Armor, Mount };
inline constexpr int kPickKindCount = 7;

// Item tags, per kind and side.
inline constexpr const char* kItemTags[kPickKindCount][2] = {
    // Left, Right
    {"Stabbing_L", "Stabbing_R"}, {"Ranged_L", "Ranged_R"}, {"Shield_L", "Shield_R"}, {"Xmen_L", "Xmen_R"},
    {"Bomb_L", "Bomb_R"},         {"Armor_L", "Armor_R"},   {"Mount_L", "Mount_R"},
};
// Taken tags, per kind and side.
inline constexpr const char* kTakenTags[kPickKindCount][2] = {
    {"StabbingTaken_L", "StabbingTaken_R"}, {"RangedTaken_L", "RangedTaken_R"}, {"ShieldTaken_L", "ShieldTaken_R"},
    {"XmenTaken_L", "XmenTaken_R"},         {"BombTaken_L", "BombTaken_R"},     {"ArmorTaken_L", "ArmorTaken_R"},
    {"MountTaken_L", "MountTaken_R"},
};

// The item tag of a kind for the Left side (left true) or the Right side.
[[nodiscard]] inline constexpr const char* ItemTag(PickKind kind, bool left) {
  return kItemTags[static_cast<int>(kind)][left ? 0 : 1];
}
[[nodiscard]] inline constexpr const char* TakenTag(PickKind kind, bool left) {
  return kTakenTags[static_cast<int>(kind)][left ? 0 : 1];
}

// Contact-damage tags by the side they hurt: tag A (a forearm: 30 damage, push 5000) and
// tag B (a shin: 50 damage, push 1000).
inline constexpr const char* kTagHitLeft_A = "HitLeft_A";    // on Right forearms
inline constexpr const char* kTagHitLeft_B = "HitLeft_B";    // on Right shins
inline constexpr const char* kTagHitRight_A = "HitRight_A";  // on Left forearms
inline constexpr const char* kTagHitRight_B = "HitRight_B";  // on Left shins
[[nodiscard]] inline constexpr const char* HitTagA(bool left) { return left ? kTagHitLeft_A : kTagHitRight_A; }
[[nodiscard]] inline constexpr const char* HitTagB(bool left) { return left ? kTagHitLeft_B : kTagHitRight_B; }
inline constexpr const char* kTagNone = "Untagged";  // what a limb that fell off carries
// The contact-damage tag on a part of a fighter of side `left`: the other side's tag A on
// the arm parts, tag B on the leg parts; none (nullptr) on the head and torso.
[[nodiscard]] inline constexpr const char* ContactDamageTag(BodyPart part, bool left) {
  const int p = static_cast<int>(part);
  if (p >= static_cast<int>(BodyPart::UpHandLeft) && p <= static_cast<int>(BodyPart::LowerHandRight)) {
    return HitTagA(!left);
  }
  if (p >= static_cast<int>(BodyPart::UpLegLeft) && p <= static_cast<int>(BodyPart::LowerLegRight)) {
    return HitTagB(!left);
  }
  return nullptr;
}

inline constexpr const char* kTagKillZone = "DeadZone";  // the zone below the arena

}  // namespace game
