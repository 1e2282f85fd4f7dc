// The kinds carried by the item components, the pets and the war machines, each stored as
// a 32-bit integer numbered from 0. The orders are those of the items' own tables and differ
// from the catalogue orders (Equids, TextManager) on purpose: never index one list by
// another's position.
#pragma once

#include <cstdint>

namespace game {

// Melee weapons, read by the fighter for grip, reach and swing, and by the weapon to tell ICE.
enum class ItemTypeStabbing : std::int32_t {
  Point_2 = 0,
  Woonden = 1,
  Arbiter = 2,
  Axe = 3,
  Cerberus = 4,
  ChainSword = 5,
  ChainSaw = 6,
  Hammer = 7,
  Knife = 8,
  LightBlue = 9,
  LightRed = 10,
  Mace = 11,
  Pike = 12,
  PowerPan = 13,
  Scissor = 14,
  Shovel = 15,
  Stormbreaker = 16,
  Sword = 17,
  Dual_Sword = 18,
  Ruyi = 19,
  Pollase = 20,
  ICE = 21,
  Pollase2 = 22,
  Yamato = 23,
  Blade = 24,
};
inline constexpr int kItemTypeStabbingCount = 25;

// Ranged weapons and throwables, read by the fighter and by the gun to choose its firing.
enum class ItemTypeRanged : std::int32_t {
  Cross = 0,
  Bow = 1,
  Flame = 2,
  Javalin = 3,
  Machine = 4,
  Magic = 5,
  Ninja = 6,
  Piston = 7,
  Rifle = 8,
  Rocket = 9,
  Shotgun = 10,
  Sniper = 11,
  Sonic = 12,
  Stone = 13,
  Tesla = 14,
  XM25 = 15,
  ShotgunAuto = 16,
  bzk = 17,
  hatche = 18,
  grenade = 19,
  molotov = 20,
  revoler = 21,
  M1911 = 22,
  M249 = 23,
  bookMagic = 24,
};
inline constexpr int kItemTypeRangedCount = 25;

// Armor sets.
enum class ItemTypeArmor : std::int32_t {
  MilitaryArmor = 0,
  IronArmor = 1,
  LeatherArmor = 2,
  SamuraiArmor = 3,
  RomanArmor = 4,
  PersidenArmor = 5,
  StarArmor = 6,
  ChinaArmor = 7,
  TarnArmor = 8,
  WWArmor = 9,
  SuitArmor = 10,
};
inline constexpr int kItemTypeArmorCount = 11;

enum class ItemTypeShield : std::int32_t {
  Shield_Iron = 0,
  Shield_Magic = 1,
  Shield_Police = 2,
  Shield_Power = 3,
  Shield_Roman = 4,
  Shield_Wooden = 5,
};
inline constexpr int kItemTypeShieldCount = 6;

// Special heads.
enum class ItemTypeXMen : std::int32_t {
  XmenBlast = 0,
  CameraBlast = 1,
  SpeakerBlast = 2,
};
inline constexpr int kItemTypeXMenCount = 3;

enum class ItemTypeBomb : std::int32_t {
  Bomb = 0,
};
inline constexpr int kItemTypeBombCount = 1;

// The laser head's weapon; the beam runs only for Blast.
enum class ItemTypeBlast : std::int32_t {
  Blast = 0,
};
inline constexpr int kItemTypeBlastCount = 1;

// The dual guns: M1911 fires single shots, M249 automatic bursts.
enum class ItemTypeDoubleGun : std::int32_t {
  M1911 = 0,
  M249 = 1,
};
inline constexpr int kItemTypeDoubleGunCount = 2;

// Pets and mounts; Horse, Camel, Elephants and Ducati carry a rider.
enum class ItemTypePet : std::int32_t {
  Dragon = 0,
  Horse = 1,
  Camel = 2,
  Wolf = 3,
  Elephants = 4,
  Saber = 5,
  Eagle = 6,
  Toilet_1 = 7,
  Toilet_3 = 8,
  Ducati = 9,
};
inline constexpr int kItemTypePetCount = 10;

// War machines. Trap, LandMine and Dragon are carried without behaviour of their own.
enum class ItemTypeMachine : std::int32_t {
  Trap = 0,
  LandMine = 1,
  Ballista = 2,
  Trebuchet = 3,
  Canon = 4,
  Hwacha = 5,
  Panzer = 6,
  Dragon = 7,
  Terminator = 8,
  Drone = 9,
  RobotBom = 10,
};
inline constexpr int kItemTypeMachineCount = 11;

}  // namespace game
