#include "screens/screens_art.h"

#include <string>

#include "platform/render/texture.h"

namespace game::screens_art {

namespace {

std::shared_ptr<platform::Sprite> FromFile(const std::string& relative) {
  return platform::Sprite::Whole(platform::Texture::Load(platform::Texture::AssetPath(relative)));
}

}  // namespace

std::shared_ptr<platform::Sprite> SplashPicture() {
  static auto sprite = FromFile("sprites/screens/splash.svg");
  return sprite;
}
std::shared_ptr<platform::Sprite> GameTitle() {
  static auto sprite = FromFile("sprites/screens/title.svg");
  return sprite;
}
std::shared_ptr<platform::Sprite> HomeBackdrop() {
  static auto sprite = FromFile("sprites/screens/home.svg");
  return sprite;
}
std::shared_ptr<platform::Sprite> Spinner() {
  static auto sprite = FromFile("sprites/screens/spinner.svg");
  return sprite;
}
std::shared_ptr<platform::Sprite> LoadingBarFrame() {
  static auto sprite = FromFile("sprites/screens/bar_frame.svg");
  return sprite;
}
std::shared_ptr<platform::Sprite> LoadingBarFill() {
  static auto sprite = FromFile("sprites/screens/bar_fill.svg");
  return sprite;
}
std::shared_ptr<platform::Sprite> MapThumbnail(int mapIndex) {
  (void)mapIndex;
  return nullptr;
}
std::shared_ptr<platform::Sprite> LevelMarker() {
  static auto sprite = FromFile("sprites/screens/level_marker.svg");
  return sprite;
}

}  // namespace game::screens_art
