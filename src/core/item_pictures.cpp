/*
 * Keeps one table for the whole process, from template name to picture file and optional cut
 * rectangle; the two setters fill it and the two lookups read it. Setting a name again replaces
 * the whole entry, so a rectangle from an earlier call never lingers beside a new path.
 */
#include "core/item_pictures.h"

#include <map>

namespace game {
namespace {

struct Picture {
  std::string assetPath;
  std::optional<platform::PixelRect> region;  // empty: the whole file
};

// Built on first use, so a setter that runs during static initialisation still finds a constructed
// map.
std::map<std::string, Picture>& Pictures() {
  static std::map<std::string, Picture> pictures;
  return pictures;
}

const Picture* Find(const std::string& templateName) {
  const auto it = Pictures().find(templateName);
  return it == Pictures().end() ? nullptr : &it->second;
}

}  // namespace

void SetItemPicture(const std::string& templateName, const std::string& assetPath) {
  Pictures()[templateName] = Picture{assetPath, std::nullopt};
}

void SetItemPicture(const std::string& templateName, const std::string& assetPath, platform::PixelRect region) {
  Pictures()[templateName] = Picture{assetPath, region};
}

std::string ItemPictureOf(const std::string& templateName) {
  const Picture* picture = Find(templateName);
  return picture ? picture->assetPath : std::string();
}

std::optional<platform::PixelRect> ItemPictureRegionOf(const std::string& templateName) {
  const Picture* picture = Find(templateName);
  return picture ? picture->region : std::nullopt;
}

}  // namespace game
