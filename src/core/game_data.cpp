/*
 * Maps each player value onto one entry of the stored settings. Small helpers fix the defaults, 0
 * for numbers and true for flags, while the one text value goes to the store directly with its own
 * default. Nothing is cached, so a getter called after a setter gets its answer from the store
 * again. Setting the music flag also fires a signal, and adding coins goes through the plain coin
 * getter and setter. The screen size is not stored: it is worked out from the main camera at each
 * call.
 */
#include "core/game_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/prefs_manager.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"

namespace game {

namespace {

// A flag is stored as 1 / 0 and reads true only for a stored 1; unwritten it reads 1 (true).
bool ReadFlag(const StoredKey& key) { return PrefsManager::GetInt(key.name, 1, key.suffix) == 1; }
// Off has to be written as an explicit 0, because an entry that was never written reads as true.
void WriteFlag(const StoredKey& key, bool on) { PrefsManager::SetInt(key.name, on ? 1 : 0, key.suffix); }
int ReadNumber(const StoredKey& key) { return PrefsManager::GetInt(key.name, 0, key.suffix); }
void WriteNumber(const StoredKey& key, int value) { PrefsManager::SetInt(key.name, value, key.suffix); }

}  // namespace

namespace keys = player_keys;

bool GameData::Music() { return ReadFlag(keys::Music); }
void GameData::SetMusic(bool on) {
  // The write comes before the signal, so a listener that calls Music() reads the new setting.
  WriteFlag(keys::Music, on);
  if (OnMusicChanged.Count() > 0) OnMusicChanged.Fire();
}
bool GameData::Sound() { return ReadFlag(keys::Sound); }
void GameData::SetSound(bool on) { WriteFlag(keys::Sound, on); }
int GameData::Tutorial() { return ReadNumber(keys::Tutorial); }
void GameData::SetTutorial(int value) { WriteNumber(keys::Tutorial, value); }
int GameData::TextNew() { return ReadNumber(keys::TextNew); }
void GameData::SetTextNew(int value) { WriteNumber(keys::TextNew, value); }
int GameData::ResetOnlyValue() { return ReadNumber(keys::ResetOnlyValue); }
void GameData::SetResetOnlyValue(int value) { WriteNumber(keys::ResetOnlyValue, value); }
int GameData::MapIndex() { return ReadNumber(keys::MapIndex); }
void GameData::SetMapIndex(int index) { WriteNumber(keys::MapIndex, index); }
int GameData::LevelCurrent() { return ReadNumber(keys::LevelCurrent); }
void GameData::SetLevelCurrent(int level) { WriteNumber(keys::LevelCurrent, level); }
int GameData::LevelUnlock() { return ReadNumber(keys::LevelUnlock); }
void GameData::SetLevelUnlock(int level) { WriteNumber(keys::LevelUnlock, level); }
bool GameData::SpareFlag1() { return ReadFlag(keys::SpareFlag1); }
void GameData::SetSpareFlag1(bool on) { WriteFlag(keys::SpareFlag1, on); }
int GameData::Coin() { return ReadNumber(keys::Coin); }
void GameData::SetCoin(int coins) { WriteNumber(keys::Coin, coins); }
void GameData::AddCoin(int coins) {
  // Widening before the addition avoids signed overflow: 2147483000 + 1000 gives 2147484000 here,
  // which is then held at 2147483647. A negative amount is held at the lower end in the same way.
  const std::int64_t sum = static_cast<std::int64_t>(Coin()) + coins;
  const std::int64_t held = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
  // This has to run before SetCoin, since it reads the balance again and would otherwise log the
  // held value as the old one.
  if (held != sum) platform::Log().warn("coins: {} + {} is past the balance's range; held at {}", Coin(), coins, held);
  SetCoin(static_cast<int>(held));
}
int GameData::RemoveAds() { return ReadNumber(keys::RemoveAds); }
void GameData::SetRemoveAds(int value) { WriteNumber(keys::RemoveAds, value); }
int GameData::SpareNumber1() { return ReadNumber(keys::SpareNumber1); }
void GameData::SetSpareNumber1(int value) { WriteNumber(keys::SpareNumber1, value); }
int GameData::SpareNumber2() { return ReadNumber(keys::SpareNumber2); }
void GameData::SetSpareNumber2(int value) { WriteNumber(keys::SpareNumber2, value); }
int GameData::SpareNumber3() { return ReadNumber(keys::SpareNumber3); }
void GameData::SetSpareNumber3(int value) { WriteNumber(keys::SpareNumber3, value); }
bool GameData::SpareFlag2() { return ReadFlag(keys::SpareFlag2); }
void GameData::SetSpareFlag2(bool on) { WriteFlag(keys::SpareFlag2, on); }
std::string GameData::SpareText() {
  // The text getter takes the suffix before the default, the reverse of GetInt's order in the
  // helpers above.
  return PrefsManager::GetString(keys::SpareText.name, keys::SpareText.suffix, kSpareTextDefault);
}
void GameData::SetSpareText(const std::string& text) {
  PrefsManager::SetString(keys::SpareText.name, text, keys::SpareText.suffix);
}
bool GameData::SpareFlag3() { return ReadFlag(keys::SpareFlag3); }
void GameData::SetSpareFlag3(bool on) { WriteFlag(keys::SpareFlag3, on); }
int GameData::SpareNumber4() { return ReadNumber(keys::SpareNumber4); }
void GameData::SetSpareNumber4(int value) { WriteNumber(keys::SpareNumber4, value); }

platform::Vec2 GameData::GetScreenSize() {
  // Cleared first, so the early return answers (0, 0) and not the size from an earlier call.
  screenSize_ = {0.0f, 0.0f};
  const platform::Camera* camera = platform::Runtime::HasCurrent() ? platform::Camera::Main() : nullptr;
  if (!camera) {
    platform::Log().warn("screen size: no main camera; answering (0, 0)");
    return screenSize_;
  }
  // Measuring between two converted points cancels the camera's position, and using both x and y
  // keeps the length right when the view is rolled.
  const auto halfDistance = [camera](platform::Vec3 a, platform::Vec3 b) {
    const platform::Vec3 wa = camera->ScreenToWorld(a);
    const platform::Vec3 wb = camera->ScreenToWorld(b);
    return 0.5f * std::hypot(wb.x - wa.x, wb.y - wa.y);
  };
  const float width = static_cast<float>(camera->PixelWidth());
  const float height = static_cast<float>(camera->PixelHeight());
  // The bottom corners give the width and the left corners the height. With an orthographic size
  // of 5 on 1920x1080 the bottom corners lie about 17.78 units apart, so x becomes 8.89.
  screenSize_.x = halfDistance({0, 0, 0}, {width, 0, 0});
  screenSize_.y = halfDistance({0, 0, 0}, {0, height, 0});
  return screenSize_;
}

}  // namespace game
