// Which gameplay-panel page each item button sits on, and the order the buttons show in.
//
// The pages are those of PanelGameplay (0 people, 1 melee, 2 ranged, 3 equipment, 4 machines
// and bombs, 5 pets). Within a page the buttons go from the plain to the fancy, so the first
// play meets the tutorial's things early: the first fighter is the Ragdoll, the melee page's
// third button the Sword and the ranged page's sixth the Pistol, the indices the tutorial's
// button arrays are read at (GameController::kChainFighter, kChainSword, kChainPistol).
#pragma once

#include <cstddef>
#include <span>

#include "sandbox/item_table.h"

namespace game {

// The panel page an item's button sits on.
[[nodiscard]] std::size_t PanelPageOf(ItemPage page);

// The items of panel page `page`, in button order; empty past the last page.
[[nodiscard]] std::span<const ItemId> PageItems(std::size_t page);

// The items whose buttons carry a "NEW" badge during the first gameplay ever played: the
// latest additions to each page.
[[nodiscard]] bool IsNewItem(ItemId item);

}  // namespace game
