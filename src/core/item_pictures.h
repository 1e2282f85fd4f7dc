// The picture each placeable item shows on its catalogue button: the subsystem that builds
// an item's templates names the picture file of its Left template here, and the gameplay
// panel reads it. An item with no picture yet gets its category's placeholder icon.
#pragma once

#include <string>

namespace game {

// `assetPath` is relative to assets/ (e.g. "sprites/weapons/sword.xpm").
void SetItemPicture(const std::string& templateName, const std::string& assetPath);
// The picture of `templateName`, or an empty string when none was set.
[[nodiscard]] std::string ItemPictureOf(const std::string& templateName);

}  // namespace game
