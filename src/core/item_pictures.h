// The picture each placeable item shows on its catalogue button: the subsystem that builds
// an item's templates names the picture file of its Left template here (and, for a picture
// cut from a sheet, the rectangle to cut), and the gameplay panel reads it. An item with no
// picture yet gets its category's placeholder icon.
#pragma once

#include <optional>
#include <string>

#include "platform/render/sprite.h"

namespace game {

// `assetPath` is relative to assets/ (e.g. "sprites/weapons/sword.xpm"); the whole file is
// the picture.
void SetItemPicture(const std::string& templateName, const std::string& assetPath);
// The picture is `region` of the file (pixels, y from the bottom), e.g. a fighter's head on
// its body sheet.
void SetItemPicture(const std::string& templateName, const std::string& assetPath, platform::PixelRect region);
// The picture of `templateName`, or an empty string when none was set.
[[nodiscard]] std::string ItemPictureOf(const std::string& templateName);
// The rectangle of the file the picture is cut from; empty when it is the whole file.
[[nodiscard]] std::optional<platform::PixelRect> ItemPictureRegionOf(const std::string& templateName);

}  // namespace game
