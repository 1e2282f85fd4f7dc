// The catalogue buttons' pictures: each item's own picture, and one placeholder icon per
// catalogue category for items whose art comes later.
#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "sandbox/item_table.h"

namespace game {

// A 96 x 96 placeholder icon for an item of `page`: a simple white shape on clear ground
// (a figure, a blade, a gun, a shield, a bomb, a gear, a paw), tinted by the image. Each
// page's icon is drawn once and shared by every button that shows it.
std::shared_ptr<platform::Sprite> CategoryIcon(ItemPage page);

// The button picture of any item: the picture its templates' subsystem named
// (core/item_pictures.h; a fighter's head cut from its green sheet); nullptr while it has
// none or its file cannot be read.
std::shared_ptr<platform::Sprite> ItemButtonSprite(ItemId item);

}  // namespace game
