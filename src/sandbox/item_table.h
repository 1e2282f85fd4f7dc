// The item table: one row per catalogue item, 95 in all. A row ties together the item's
// button handler (the name the gameplay panel binds the button by), the selection flag it
// toggles, its text catalogue pair (display name `<word>` and price `<word>_coin`), its
// catalogue page, whether it is a plain, tutorial or premium item, and what a tap places:
// the Left and the Right template of Equids and the placement group, which decides unit or
// object, the fighter limit and the find broadcast.
//
// Rows follow the catalogue pages, and within a page the order of the selection block.
// Four text words are crossed between two items on purpose: the mace button shows
// `chainMace`, the power pan `Mace`, the WW armor `a_suit` and the suit armor `a_ww`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/data_equids.h"
#include "core/data_text.h"
#include "platform/scene/signal.h"
#include "sandbox/selection_block.h"

namespace game {

class GameController;
class GameManager;

// The catalogue page a button sits on.
enum class ItemPage : std::int32_t {
  Fighters,    // people
  Melee,       // melee weapons
  Ranged,      // ranged weapons
  Armor,       // armor sets
  Shields,     // shields
  Throwables,  // grenade, molotov, bomb and the three special heads
  Machines,    // war machines, mines and traps
  Creatures,   // mounts and creatures
};

// How a button deviates from the common item procedure.
enum class ItemKind : std::int32_t {
  Common,    // the common procedure
  Tutorial,  // interstitial only once the tutorial is done; calls a tutorial step
  Premium,   // no interstitial; opens the reward pop-up while its lock is set
};

// What a tap does with the placed thing.
enum class Placement : std::int32_t {
  Fighter,   // unit; refused on a side with 15 units or more; no broadcast
  Ranged,    // object; m_FindGun
  Melee,     // object; m_FindStab
  Armor,     // object; m_FindArmor
  Shield,    // object; m_FindShile
  Head,      // object; m_FindXmen
  Bomb,      // object; m_FindBomb
  Mount,     // unit; m_FindPet
  Pet,       // unit; no broadcast
  Machine,   // unit; no broadcast
  MineTrap,  // object; no broadcast
};

enum class Side : std::int32_t { Left, Right };

// The table itself: X(handler, flag, text word, page, kind, placement, Left template, Right template).
// clang-format off
#define LIMBCLASH_ITEM_TABLE(X) \
  /* fighters (4) */ \
  X(Ragdoll_Xam, isRagdoll_Xam, ragdoll, Fighters, Tutorial, Fighter, Ragdoll_Xanh_L, Ragdoll_Do_R) \
  X(Android_Xam, isAndroid_Xam, android, Fighters, Common, Fighter, Android_Xanh_L, Android_Do_R) \
  X(Bambo_Xam, isBambo_Xam, bamboo, Fighters, Common, Fighter, Bambo_Xanh_L, Bambo_Do_R) \
  X(Bone_Xam, isBone_Xam, bone, Fighters, Common, Fighter, Bone_Xanh_L, Bone_Do_R) \
  /* melee weapons (24) */ \
  X(Stab_Yamato, isYamato, yamato, Melee, Common, Melee, yamato_L, yamato_R) \
  X(Stab_Woon, isWoon, Wooden, Melee, Common, Melee, woon_L, woon_R) \
  X(Stab_Arbiter, isArbiter, Arbiter, Melee, Common, Melee, arbiter_L, arbiter_R) \
  X(Stab_Axe, isAxe, axe, Melee, Common, Melee, axe_L, axe_R) \
  X(Stab_Cerberus, isCerberus, cerber, Melee, Common, Melee, cerberus_L, cerberus_R) \
  X(Stab_ChainSword, isChainSword, chainSword, Melee, Common, Melee, chainSword_L, chainSword_R) \
  X(Stab_ChainSaw, isChainSaw, chainSaw, Melee, Common, Melee, chainSaw_L, chainSaw_R) \
  X(Stab_Hammer, isHammer, hammer, Melee, Common, Melee, hammer_L, hammer_R) \
  X(Stab_Knife, isKnife, knife, Melee, Common, Melee, knife_L, knife_R) \
  X(Stab_LightBlue, isLightBlue, lightBlue, Melee, Premium, Melee, lightBlue_L, lightBlue_R) \
  X(Stab_LightRed, isLightRed, lightRed, Melee, Premium, Melee, lightRed_L, lightRed_R) \
  X(Stab_Mace, isMace, chainMace, Melee, Common, Melee, mace_L, mace_R) /* chainMace, not Mace */ \
  X(Stab_Pike, isPike, pike, Melee, Common, Melee, pike_L, pike_R) \
  X(Stab_PowerPan, isPowerPan, Mace, Melee, Common, Melee, powerPan_L, powerPan_R) /* Mace, not chainMace */ \
  X(Stab_Scissors, isScissors, scissors, Melee, Common, Melee, scissors_L, scissors_R) \
  X(Stab_Shovel, isShovel, shovel, Melee, Common, Melee, shovel_L, shovel_R) \
  X(Stab_Stormbreaker, isStormbreaker, stormbreaker, Melee, Common, Melee, stormbreaker_L, stormbreake_R) \
  X(Stab_Sword, isSword, sword, Melee, Tutorial, Melee, sword_L, sword_R) \
  X(Stab_Dual_Sword, isDual_Sword, dua_sword, Melee, Common, Melee, dual_sword_L, dual_sword_R) \
  X(Stab_Ruyi, isRuyi, dua_ruyi, Melee, Common, Melee, ruyi_L, ruyi_R) \
  X(Stab_Pollaxe, isPollaxe, pollase, Melee, Common, Melee, pollase_L, pollase_R) \
  X(Stab_Pollaxe2, isPollaxe2, pollase2, Melee, Common, Melee, pollase2_L, pollase2_R) \
  X(Stab_ICE, isICE, ice, Melee, Common, Melee, ice_L, ice_R) \
  X(Stab_Blade, isBlade, blade, Melee, Common, Melee, blade_L, blade_R) \
  /* ranged weapons (23) */ \
  X(Rang_Bow, isBow, bow, Ranged, Common, Ranged, Bow_L, Bow_R) \
  X(Rang_Cross, isCross, cross, Ranged, Common, Ranged, cross_L, cross_R) \
  X(Rang_Flame, isFlame, flame, Ranged, Common, Ranged, Flame_L, Flame_R) \
  X(Rang_Javalin, isJavalin, javalin, Ranged, Common, Ranged, Java_L, Java_R) \
  X(Rang_Machine, isMachine, machineGun, Ranged, Common, Ranged, Machine_L, Machine_R) \
  X(Rang_Magic, isMagic, magicStaff, Ranged, Common, Ranged, Magic_L, Magic_R) \
  X(Rang_Ninja, isNinja, ninja, Ranged, Common, Ranged, Ninja_L, Ninja_R) \
  X(Rang_Pistol, isPistol, pistol, Ranged, Tutorial, Ranged, Pistol_L, Pistol_R) \
  X(Rang_Rifle, isRifle, rifle, Ranged, Common, Ranged, Rifle_L, Rifle_R) \
  X(Rang_Rocket, isRocket, rocket, Ranged, Common, Ranged, Rocket_L, Rocket_R) \
  X(Rang_Shotgun, isShotGun, shotgun, Ranged, Common, Ranged, Shotgun_L, Shotgun_R) \
  X(Rang_Sniper, isSniper, sniper, Ranged, Common, Ranged, Sniper_L, Sniper_R) \
  X(Rang_Sonic, isSonic, sonic, Ranged, Common, Ranged, Sonic_L, Sonic_R) \
  X(Rang_Stone, isStone, stone, Ranged, Common, Ranged, stone_L, stone_R) \
  X(Rang_Tesla, isTesla, tesla, Ranged, Premium, Ranged, tesla_L, tesla_R) \
  X(Rang_XM25, isXm25, xm25, Ranged, Common, Ranged, xm25_L, xm25_R) \
  X(Rang_ShotgunAuto, isShotGunAuto, shotgunAuto, Ranged, Common, Ranged, ShotgunAuto_L, ShotgunAuto_R) \
  X(Rang_BZK, isBzk, bzk, Ranged, Common, Ranged, Bzk_L, Bzk_R) \
  X(Rang_Hatchet, isHatchet, hatchet, Ranged, Common, Ranged, Hatchet_L, Hatchet_R) \
  X(Rang_Revoler, isRevoler, revoler, Ranged, Common, Ranged, Revoler_L, Revoler_R) \
  X(Rang_M1911, isM1911, m1911, Ranged, Common, Ranged, m1911_L, m1911_R) \
  X(Rang_M249, isM249, m249, Ranged, Common, Ranged, m249_L, m249_R) \
  X(Rang_BookMagic, isBookMagic, bookMagic, Ranged, Common, Ranged, bookMagic_L, bookMagic_R) \
  /* armor sets (11) */ \
  X(Armor_Miliki, isArmor_Military, a_military, Armor, Common, Armor, armor_Miliki_L, armor_Miliki_R) \
  X(Armor_Iron, isArmor_Iron, a_iron, Armor, Common, Armor, armor_Iron_L, armor_Iron_R) \
  X(Armor_Samurai, isArmor_Samurai, a_samurai, Armor, Common, Armor, armor_Samurai_L, armor_Samurai_R) \
  X(Armor_Persian, isArmor_Persian, a_persian, Armor, Common, Armor, armor_Persion_L, armor_Persion_R) \
  X(Armor_Star, isArmor_Star, a_star, Armor, Premium, Armor, armor_Star_L, armor_Star_R) \
  X(Armor_Roman, isArmor_Roman, a_roman, Armor, Common, Armor, armor_Roman_L, armor_Roman_R) \
  X(Armor_Leather, isArmor_Leather, a_leather, Armor, Common, Armor, armor_Leather_L, armor_Leather_R) \
  X(Armor_China, isArmor_China, a_china, Armor, Common, Armor, armor_China_L, armor_China_R) \
  X(Armor_Tarn, isArmor_Tarn, a_tarn, Armor, Common, Armor, armor_Tarn_L, armor_Tarn_R) \
  X(Armor_WW, isArmor_WW, a_suit, Armor, Common, Armor, armor_WW_L, armor_WW_R) /* a_suit, not a_ww */ \
  X(Armor_Suit, isArmor_Suit, a_ww, Armor, Common, Armor, armor_Suit_L, armor_Suit_R) /* a_ww, not a_suit */ \
  /* shields (6) */ \
  X(Shield_Iron, isShield_Iron, s_iron, Shields, Common, Shield, shield_Iron_L, shield_Iron_R) \
  X(Shield_Magic, isShield_Magic, s_magic, Shields, Common, Shield, shield_Magic_L, shield_Magic_R) \
  X(Shield_Police, isShield_Police, s_police, Shields, Common, Shield, shield_Police_L, shield_Police_R) \
  X(Shield_Power, isShield_Power, s_power, Shields, Common, Shield, shield_Power_L, shield_Power_R) \
  X(Shield_Roman, isShield_Roman, s_roman, Shields, Common, Shield, shield_Roman_L, shield_Roman_R) \
  X(Shield_Wooden, isShield_Wooden, s_wooden, Shields, Common, Shield, shield_Wooden_L, shield_Wooden_R) \
  /* throwables, bomb and special heads (6) */ \
  X(A_Grenade, isGrenade, x_Grenade, Throwables, Common, Ranged, Grenade_L, Grenade_R) \
  X(A_Moloto, isMoloto, x_Moloto, Throwables, Common, Ranged, Moloto_L, Moloto_R) \
  X(A_Bomb, isBomb, x_Bomb, Throwables, Common, Bomb, bomb_L, bomb_R) \
  X(A_XmenBlast, isBlast, x_Blast, Throwables, Common, Head, xmenBlast_L, xmenBlast_R) \
  X(A_SpeakerBlast, isSpeaker, x_Speaker, Throwables, Common, Head, speakerBlast_L, speakerBlast_R) \
  X(A_CameraBlast, isCamera, x_Camera, Throwables, Common, Head, camera_L, camera_R) \
  /* war machines, mines and traps (11) */ \
  X(MC_Trap, isTrap, m_trap, Machines, Common, MineTrap, trap_L, trap_R) \
  X(MC_Landmine, isLandMine, m_landmine, Machines, Common, MineTrap, landmine_L, landmine_R) \
  X(MC_Ballisa, isBallista, m_ballista, Machines, Common, Machine, mcBallisa_L, mcBallisa_R) \
  X(MC_Trebuechet, isTrebuche, m_trebuchet, Machines, Common, Machine, trebuchet_L, trebuchet_R) \
  X(MC_Canon, isCanon, m_canon, Machines, Common, Machine, canon_L, canon_R) \
  X(MC_Hwacha, isHwacha, m_hwacha, Machines, Common, Machine, hwacha_L, hwacha_R) \
  X(MC_Paner, isPanzer, m_panzer, Machines, Common, Machine, panzer_L, panzer_R) \
  X(MC_Terminator, isTerminator, m_Terminator, Machines, Common, Machine, Terminator_L, Terminator_R) \
  X(MC_Drone, isDrone, m_drone, Machines, Common, Machine, drone_L, drone_R) \
  X(MC_Robot, isRobotBom, m_robot, Machines, Common, Machine, robot_L, robot_R) \
  X(MC_Clay, isClay, m_clay, Machines, Common, MineTrap, clay_L, clay_R) \
  /* mounts and creatures (10); the dragon is free although the controller keeps a lock for it */ \
  X(Pet_Dragon, isDragon, m_dragon, Creatures, Common, Pet, dragon_L, dragon_R) \
  X(Pet_Horse, isHorse, p_Horse, Creatures, Common, Mount, horse_L, horse_R) \
  X(Pet_Camel, isCamel, p_Camel, Creatures, Common, Mount, camel_L, camel_R) \
  X(Pet_Wolf, isWolf, p_Woft, Creatures, Common, Pet, wolf_L, wolf_R) \
  X(Pet_Elephants, isElephants, p_Elephants, Creatures, Common, Mount, ele_L, ele_R) \
  X(Pet_Saber, isSaber, p_Saber, Creatures, Common, Pet, saber_L, saber_R) \
  X(Pet_Eagle, isEagle, p_Eagle, Creatures, Common, Pet, eagle_L, eagle_R) \
  X(Pet_Ducati, isDucati, p_Ducati, Creatures, Common, Mount, ducati_L, ducati_R) \
  X(Pet_Toilet1, isToilet1, m_toilet1, Creatures, Common, Pet, toilet1_L, toilet1_R) \
  X(Pet_Toilet3, isToilet3, m_toilet3, Creatures, Common, Pet, toilet3_L, toilet3_R)
// clang-format on

// One item by its handler name: ItemId::Stab_Knife.
enum class ItemId : std::int32_t {
#define LIMBCLASH_ITEM_ID(handler, ...) handler,
  LIMBCLASH_ITEM_TABLE(LIMBCLASH_ITEM_ID)
#undef LIMBCLASH_ITEM_ID
};

struct ItemRow {
  ItemId id;
  std::string_view handler;            // button handler name ("Stab_Knife")
  std::string_view flagName;           // selection flag name ("isKnife")
  bool SelectionBlock::*flag;          // the selection flag it toggles
  std::string_view textName;           // text catalogue word ("knife"); the price is `<word>_coin`
  std::string TextManager::*text;      // display name
  std::int32_t TextManager::*coin;     // price in coins
  ItemPage page;
  ItemKind kind;
  Placement placement;
  std::string_view leftName;           // Equids field of the Left template ("knife_L")
  std::string_view rightName;          // Equids field of the Right template ("knife_R")
  TemplateRef Equids::*left;
  TemplateRef Equids::*right;

  // The template a tap on `side` places.
  [[nodiscard]] TemplateRef Equids::*TemplateFor(Side side) const { return side == Side::Left ? left : right; }
};

// The 95 rows, in table order.
[[nodiscard]] std::span<const ItemRow> ItemRows();
[[nodiscard]] const ItemRow& RowOf(ItemId id);
// By handler name ("Stab_Knife"), for buttons bound by name; nullptr (logged) when unknown.
[[nodiscard]] const ItemRow* FindItemRow(std::string_view handler);
// The row whose flag is set in `selection`, or nullptr when nothing is selected.
[[nodiscard]] const ItemRow* SelectedRow(const SelectionBlock& selection);

// A placed thing of this group joins the side's unit count (fighters, mounts, pets, machines).
[[nodiscard]] bool IsUnit(Placement placement);
// Only fighters are refused on a side that already counts 15 units or more.
[[nodiscard]] bool HasFighterLimit(Placement placement);
// The find broadcast a placement of this group fires for `side`, or nullptr for none.
[[nodiscard]] platform::Signal GameManager::*FindBroadcast(Placement placement, Side side);

// The analytics event an item press logs: one name per catalogue category.
[[nodiscard]] std::string_view SelectEventName(ItemPage page);

// The reward lock of a premium item: the controller's lock flag (true = locked) and the
// press flag the locked button sets when it opens the reward pop-up.
struct ItemLock {
  ItemId item;
  std::string_view lockName;
  std::string_view pressName;
  bool GameController::*lock;
  bool GameController::*press;
};
[[nodiscard]] std::span<const ItemLock> ItemLocks();
[[nodiscard]] const ItemLock* LockOf(ItemId id);

// The tutorial step a tutorial button calls in sandbox mode.
struct ItemTutorialStep {
  ItemId item;
  std::string_view stepName;
  void (GameController::*step)();
};
[[nodiscard]] std::span<const ItemTutorialStep> ItemTutorialSteps();
[[nodiscard]] const ItemTutorialStep* TutorialStepOf(ItemId id);

}  // namespace game
