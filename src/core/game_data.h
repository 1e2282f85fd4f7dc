// GameData: the player values that outlive a run: the sound switch, the tutorial state,
// whether the new-item labels were seen, the sandbox map, the campaign level being played
// and the highest one unlocked, the coin balance, the ad switch, and a music setting, a
// value only the switchboard's reset writes and eight spares (nothing reads those ten).
//
// Nothing is held in memory: every read goes to the stored settings (PrefsManager's long
// form, under the property's own key name and suffix) and every write is saved at once.
// Each value is stored as an int (flags as 1 and 0; a flag reads true only for a stored 1),
// SpareText as text. A value never stored reads as its default.
//
//   reader                       value
//   `if (GameData::Sound())`     sound effects and vibration on (default true)
//   `GameData::SetCoin(GameData::Coin() - price)`
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/scene/signal.h"

namespace game {

// The key name and suffix of one stored value.
struct StoredKey {
  const char* name;
  const char* suffix;
};

// The keys of the player values, in their order of declaration. Every name and every
// suffix differs from all the others.
namespace player_keys {
inline constexpr StoredKey Music{"enable_music", "player.music"};
inline constexpr StoredKey Sound{"enable_audio", "player.sound"};
inline constexpr StoredKey Tutorial{"tutorial", "player.tutorial"};
inline constexpr StoredKey TextNew{"text_new", "player.text_new"};
inline constexpr StoredKey ResetOnlyValue{"reset_only", "player.reset_only"};
inline constexpr StoredKey MapIndex{"map_index", "player.map"};
inline constexpr StoredKey LevelCurrent{"level_current", "player.level_current"};
inline constexpr StoredKey LevelUnlock{"level_unlock", "player.level_unlock"};
inline constexpr StoredKey SpareFlag1{"spare_flag1", "player.spare_flag1"};
inline constexpr StoredKey Coin{"coin", "player.coin"};
inline constexpr StoredKey RemoveAds{"remove_ads", "player.remove_ads"};
inline constexpr StoredKey SpareNumber1{"spare_number1", "player.spare_number1"};
inline constexpr StoredKey SpareNumber2{"spare_number2", "player.spare_number2"};
inline constexpr StoredKey SpareNumber3{"spare_number3", "player.spare_number3"};
inline constexpr StoredKey SpareFlag2{"spare_flag2", "player.spare_flag2"};
inline constexpr StoredKey SpareText{"spare_text", "player.spare_text"};
inline constexpr StoredKey SpareFlag3{"spare_flag3", "player.spare_flag3"};
inline constexpr StoredKey SpareNumber4{"spare_number4", "player.spare_number4"};

inline constexpr std::array<StoredKey, 18> kAll{Music,        Sound,       Tutorial,     TextNew,      ResetOnlyValue,
                                                MapIndex,     LevelCurrent, LevelUnlock, SpareFlag1,   Coin,
                                                RemoveAds,    SpareNumber1, SpareNumber2, SpareNumber3, SpareFlag2,
                                                SpareText,    SpareFlag3,   SpareNumber4};
}  // namespace player_keys

class GameData {
 public:
  GameData() = delete;

  // Fires after each write of Music (nothing in the game listens yet).
  static inline platform::Signal OnMusicChanged;

  // Default of SpareText.
  static constexpr const char* kSpareTextDefault = "limbclash";

  // Music setting; default true. No player of music reads it.
  [[nodiscard]] static bool Music();
  static void SetMusic(bool on);  // then fires OnMusicChanged
  // Sound effects and vibration on; default true. Written only by the settings pop-up.
  [[nodiscard]] static bool Sound();
  static void SetSound(bool on);
  // 0: the sandbox tutorial is pending; anything else: done (the game writes 1). Default 0.
  [[nodiscard]] static int Tutorial();
  static void SetTutorial(int value);
  // 1: the gameplay scene started before, so its new-item labels stay hidden. Default 0.
  [[nodiscard]] static int TextNew();
  static void SetTextNew(int value);
  // Written 0 by the switchboard's reset; nothing reads it. Default 0.
  [[nodiscard]] static int ResetOnlyValue();
  static void SetResetOnlyValue(int value);
  // Chosen sandbox map, 0..5 for map1..map6 (anything else places no map). Default 0.
  [[nodiscard]] static int MapIndex();
  static void SetMapIndex(int index);
  // Campaign level being played, 0..19 for level1..level20. Default 0.
  [[nodiscard]] static int LevelCurrent();
  static void SetLevelCurrent(int level);
  // Highest unlocked campaign level, counted like LevelCurrent. Default 0.
  [[nodiscard]] static int LevelUnlock();
  static void SetLevelUnlock(int level);
  [[nodiscard]] static bool SpareFlag1();
  static void SetSpareFlag1(bool on);
  // Campaign coin balance, in coins (no range is enforced). Default 0.
  [[nodiscard]] static int Coin();
  static void SetCoin(int coins);
  // Adds `coins` to the balance: the sum is taken in 64 bits and held inside the 32-bit
  // range, so a balance near the top (a hand-edited file) plus a reward stops at the top.
  static void AddCoin(int coins);
  // Not 0: banner and app-open ads are not shown. Default 0.
  [[nodiscard]] static int RemoveAds();
  static void SetRemoveAds(int value);
  [[nodiscard]] static int SpareNumber1();
  static void SetSpareNumber1(int value);
  [[nodiscard]] static int SpareNumber2();
  static void SetSpareNumber2(int value);
  [[nodiscard]] static int SpareNumber3();
  static void SetSpareNumber3(int value);
  [[nodiscard]] static bool SpareFlag2();
  static void SetSpareFlag2(bool on);
  [[nodiscard]] static std::string SpareText();
  static void SetSpareText(const std::string& text);
  [[nodiscard]] static bool SpareFlag3();
  static void SetSpareFlag3(bool on);
  [[nodiscard]] static int SpareNumber4();
  static void SetSpareNumber4(int value);

  // Half the width and half the height of the main camera's view, in world units (an
  // orthographic camera of size 5 on 1920x1080 gives (8.89, 5)); (0, 0) without a camera.
  static platform::Vec2 GetScreenSize();

 private:
  static inline platform::Vec2 screenSize_{0.0f, 0.0f};
};

}  // namespace game
