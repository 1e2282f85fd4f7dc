// The game's physics layers and the tags of fighters and the ground, registered in one
// place. Every subsystem places its objects on these layers and reads these tags.
//
//   index  name            what sits on it                         collides with
//   0      Default         anything unassigned                     everything
//   2      Ignore Raycast  items a fighter holds or wears           everything (a fighter's casts skip it)
//   8      Ground          the arena floor and platforms           everything
//   9      Player_L        every body part of a Left fighter        all but Player_L
//   10     Player_R        every body part of a Right fighter       all but Player_R
//   11     Item            placed items waiting to be taken up      everything
//   12     TapArea         the two tap halves of the arena          nothing (only pointer picks see it)
//   13     Weapon_L        a melee weapon or blade a Left fighter   all but Player_L and Weapon_L
//                          grips
//   14     Weapon_R        the same for a Right fighter             all but Player_R and Weapon_R
//   15     Bullet_L        a shot fired by a Left gun               Player_R, Ground and Default only
//   16     Bullet_R        a shot fired by a Right gun              Player_L, Ground and Default only
//
// A fighter's own parts never collide with each other (the hinge and fixed joints hold the
// body together, and an arm rubbing the torso would shake it), and so fighters of one side
// walk through each other instead of piling up; the two sides do collide.
//
// A held weapon's trigger strikes whatever it touches, with no side test of its own: the
// matrix above keeps it off its own side's fighters (and off its own side's other blades).
//
// A bullet has no side test of its own either: its layer lets it meet the other side's
// fighters and the ground, and never its own side's fighters or held items, placed items or
// other bullets.
//
// Tags: a fighter's root carries its side's target tag (the enemy search collects it);
// the floor carries the ground tag (the landing sound).
#pragma once

#include <cstdint>

namespace platform {
class Runtime;
}

namespace game {

inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerIgnoreRaycast = 2;
inline constexpr int kLayerGround = 8;
inline constexpr int kLayerPlayerLeft = 9;
inline constexpr int kLayerPlayerRight = 10;
inline constexpr int kLayerItem = 11;
inline constexpr int kLayerTapArea = 12;
inline constexpr int kLayerWeaponLeft = 13;
inline constexpr int kLayerWeaponRight = 14;
inline constexpr int kLayerBulletLeft = 15;
inline constexpr int kLayerBulletRight = 16;

// The held-weapon layer of a side (left true: the Left side's).
[[nodiscard]] inline constexpr int HeldWeaponLayer(bool left) { return left ? kLayerWeaponLeft : kLayerWeaponRight; }
// Whether `layer` is one of the two held-weapon layers.
[[nodiscard]] inline constexpr bool IsHeldWeaponLayer(int layer) {
  return layer == kLayerWeaponLeft || layer == kLayerWeaponRight;
}

// The bullet layer of a side (left true: the Left side's).
[[nodiscard]] inline constexpr int BulletLayer(bool left) { return left ? kLayerBulletLeft : kLayerBulletRight; }

// Bit masks for casts (bit n selects layer n).
inline constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

inline constexpr const char* kTagPlayerLeft = "Player_L";   // root of a Left fighter
inline constexpr const char* kTagPlayerRight = "Player_R";  // root of a Right fighter
inline constexpr const char* kTagGround = "Ground";         // the floor; bullets show their impact effect on it

// Names the layers on the runtime and sets the physics collision matrix.
void RegisterLayers(platform::Runtime& runtime);

}  // namespace game
