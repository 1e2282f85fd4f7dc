#include "core/item_pictures.h"

#include <map>

namespace game {
namespace {

std::map<std::string, std::string>& Pictures() {
  static std::map<std::string, std::string> pictures;
  return pictures;
}

}  // namespace

void SetItemPicture(const std::string& templateName, const std::string& assetPath) {
  Pictures()[templateName] = assetPath;
}

std::string ItemPictureOf(const std::string& templateName) {
  const auto it = Pictures().find(templateName);
  return it == Pictures().end() ? std::string() : it->second;
}

}  // namespace game
