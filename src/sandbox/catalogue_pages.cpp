/*
 * Holds the fixed button order of the gameplay panel's pages and answers three lookups on it.
 * PageItems hands out a view of one page's list, PanelPageOf folds the item table's finer page
 * groups into panel pages, and IsNewItem searches a separate badge list. The tables are
 * compile-time constants, so the spans stay valid for the whole run and no call order is needed.
 */
#include "sandbox/catalogue_pages.h"

#include <algorithm>
#include <iterator>

#include "sandbox/panel_gameplay.h"

namespace game {
namespace {

using enum ItemId;

// Position here is the button index: an entry put before Ragdoll_Xam would move the tutorial's
// first pick to another fighter.
constexpr ItemId kFighters[] = {Ragdoll_Xam, Android_Xam, Bambo_Xam, Bone_Xam};

// Club, knife and sword first; the light sabers, locked behind a video, last.
constexpr ItemId kMelee[] = {
    Stab_Woon,   Stab_Knife,     Stab_Sword,    Stab_Axe,      Stab_Pike,     Stab_ChainSword,
    Stab_Hammer, Stab_Scissors,  Stab_Mace,     Stab_Shovel,   Stab_ChainSaw, Stab_PowerPan,
    Stab_Yamato, Stab_Dual_Sword, Stab_Ruyi,    Stab_Pollaxe,  Stab_Pollaxe2, Stab_Stormbreaker,
    Stab_Cerberus, Stab_Arbiter, Stab_ICE,      Stab_Blade,    Stab_LightBlue, Stab_LightRed,
};

// Thrown and drawn weapons, then the pistol and the guns that follow it; magic and the
// locked tesla gun last.
constexpr ItemId kRanged[] = {
    Rang_Bow,    Rang_Cross,   Rang_Stone,  Rang_Ninja,  Rang_Javalin,     Rang_Pistol,
    Rang_Revoler, Rang_M1911,  Rang_Shotgun, Rang_ShotgunAuto, Rang_Rifle, Rang_Sniper,
    Rang_Machine, Rang_M249,   Rang_Hatchet, Rang_Flame, Rang_Rocket,      Rang_BZK,
    Rang_XM25,   Rang_Sonic,   Rang_Magic,  Rang_BookMagic, Rang_Tesla,
};

constexpr ItemId kEquipment[] = {
    Armor_Miliki, Armor_Iron,    Armor_Samurai, Armor_Persian, Armor_Star,     Armor_Roman,  Armor_Leather,
    Armor_China,  Armor_Tarn,    Armor_WW,      Armor_Suit,    Shield_Iron,    Shield_Magic, Shield_Police,
    Shield_Power, Shield_Roman,  Shield_Wooden,
};

constexpr ItemId kMachines[] = {
    A_Grenade, A_Moloto,  A_Bomb,     A_XmenBlast,   A_SpeakerBlast, A_CameraBlast, MC_Trap,  MC_Landmine,
    MC_Ballisa, MC_Trebuechet, MC_Canon, MC_Hwacha, MC_Paner,       MC_Terminator, MC_Drone, MC_Robot,
    MC_Clay,
};

constexpr ItemId kPets[] = {
    Pet_Dragon, Pet_Horse, Pet_Camel, Pet_Wolf, Pet_Elephants, Pet_Saber, Pet_Eagle, Pet_Ducati, Pet_Toilet1, Pet_Toilet3,
};

// A badge list only, not a page: each entry also stands in one of the page lists above, which is
// what gives it a button.
constexpr ItemId kNewItems[] = {
    Stab_ICE,   Stab_Blade,   Rang_M1911, Rang_M249,   Rang_BookMagic, Armor_Tarn,
    Shield_Power, A_CameraBlast, MC_Drone, MC_Clay,    Pet_Toilet1,    Pet_Toilet3,
};

// Indexed by panel page number, so the order must match the PanelGameplay page constants. A list
// too many fails to compile, while a missing one would leave an empty span at the end.
constexpr std::span<const ItemId> kPages[PanelGameplay::kPageCount] = {kFighters, kMelee,    kRanged,
                                                                       kEquipment, kMachines, kPets};

}  // namespace

// Eight item groups land on six pages: armor shares a page with shields, and throwables share one
// with machines.
std::size_t PanelPageOf(ItemPage page) {
  switch (page) {
    case ItemPage::Fighters: return PanelGameplay::kPagePeople;
    case ItemPage::Melee: return PanelGameplay::kPageStabbing;
    case ItemPage::Ranged: return PanelGameplay::kPageRanged;
    case ItemPage::Armor:
    case ItemPage::Shields: return PanelGameplay::kPageEquipment;
    case ItemPage::Throwables:
    case ItemPage::Machines: return PanelGameplay::kPageMachines;
    case ItemPage::Creatures: return PanelGameplay::kPagePets;
  }
  // Reached only by a value outside the enumerators listed above; it falls back to the people
  // page.
  return PanelGameplay::kPagePeople;
}

bool IsNewItem(ItemId item) { return std::find(std::begin(kNewItems), std::end(kNewItems), item) != std::end(kNewItems); }

std::span<const ItemId> PageItems(std::size_t page) {
  // Guards the array access: with six pages, 5 is the last valid index and 6 yields an empty span.
  if (page >= PanelGameplay::kPageCount) return {};
  return kPages[page];
}

}  // namespace game
