// The gameplay panel's drawn pictures, made at start-up from code: rounded rectangles for
// panels and buttons (white, tinted by the image colour), one placeholder icon per catalogue
// category for items whose art comes later, and each item's button picture.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/sprite.h"
#include "sandbox/item_table.h"

namespace game {

// Pictures are made once per builder: every button of one size shares one texture. Keep
// the builder only while a scene is built (the images hold their own pictures).
class PanelArt {
 public:
  // A white rounded rectangle `width` x `height` pixels (canvas units at the 1920 x 1080
  // layout, typically 60..1900) with corners of `radius` pixels (typically 12..28).
  std::shared_ptr<platform::Sprite> Rounded(int width, int height, int radius);
  // A 96 x 96 placeholder icon for an item of `page`: a simple white shape on clear ground
  // (a figure, a blade, a gun, a shield, a bomb, a gear, a paw), tinted by the image.
  std::shared_ptr<platform::Sprite> CategoryIcon(ItemPage page);

 private:
  std::map<std::tuple<int, int, int>, std::shared_ptr<platform::Sprite>> rounded_;
  std::map<ItemPage, std::shared_ptr<platform::Sprite>> icons_;
};

// The button picture of any item: the picture its templates' subsystem named
// (core/item_pictures.h; a fighter's head cut from its green sheet); nullptr while it has
// none or its file cannot be read.
std::shared_ptr<platform::Sprite> ItemButtonSprite(ItemId item);

}  // namespace game
