// Soak: seeded random play of the gameplay scene, headless, the way a restless player plays
// it. Each seed loads the scene on one of the six maps and plays a few rounds: fighter
// buttons and taps on both arena halves until each side has its 2 to 8 random fighters
// (taps of random length, some too long to count, some with nothing selected), then
// Battle, more taps while it runs, sometimes Reset in the middle, the battle capped at 90
// simulated seconds. Nothing may crash, and whenever things have settled (4 s after the
// last death, a frame after a Reset) each side's count equals the live units of its roster.
//
// ctest runs 20 seeds (5 under the sanitizers); LIMBCLASH_SOAK_SEEDS=N runs N seeds and
// LIMBCLASH_SOAK_FIRST_SEED=S starts at seed S. The totals come last:
// soak-battles (battles started) and soak-wins (win panels shown).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "app/game_setup.h"
#include "core/root_manager.h"
#include "fighter/character_controller.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/gameplay_scene.h"
#include "support/runtime_fixture.h"

namespace {

#ifdef LIMBCLASH_SANITIZED
constexpr int kDefaultSeeds = 5;  // the sanitizers run the game about ten times slower
#else
constexpr int kDefaultSeeds = 20;
#endif

// The play of one seed.
constexpr int kRounds = 2;                  // placement, battle, end: twice per seed
constexpr int kMinPerSide = 2;              // fighters a side, inclusive
constexpr int kMaxPerSide = 8;
constexpr int kMaxPlacementActions = 160;   // a round's button presses and taps, at most
constexpr float kBattleCapSeconds = 90.0f;  // a battle is cut (Reset) here
constexpr float kSettleSeconds = 4.0f;      // a dead fighter is removed this long after its death
constexpr float kMaxSettleSeconds = 20.0f;  // at the cap, a battle that keeps killing is not waited on longer
constexpr float kResetOdds = 0.2f;          // chance a battle is reset part way
constexpr float kTapDuringBattleOdds = 0.004f;  // per frame, a tap for either side while the battle runs
// Where taps land (world units): each half's width inside the view, from the floor up.
constexpr float kTapNearMiddle = 1.0f, kTapFarOut = 30.0f;
constexpr float kTapLow = 0.5f, kTapHigh = 14.0f;

const char* const kFighterButtons[] = {"Ragdoll_Xam", "Android_Xam", "Bambo_Xam", "Bone_Xam"};

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  const int value = std::atoi(text);
  return value > 0 ? value : fallback;
}

struct Totals {
  int battles = 0;  // Battle presses that started a battle
  int wins = 0;     // win panels shown
};
Totals& RunTotals() {
  static Totals totals;
  return totals;
}

// The totals of every seed this program ran, printed after the test summary.
class PrintTotals : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    std::printf("soak-battles: %d\n", RunTotals().battles);
    std::printf("soak-wins: %d\n", RunTotals().wins);
    std::fflush(stdout);
  }
};
[[maybe_unused]] const bool kTotalsPrinted = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new PrintTotals);
  return true;
}();

class SoakTest : public testing_support::RuntimeTest, public ::testing::WithParamInterface<int> {
 protected:
  SoakTest() : script_(static_cast<std::uint64_t>(GetParam())) {
    InstallEngine();
    game::RegisterGame(rt());
  }

  void LoadGameplay(int mapIndex) {
    platform::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    game::CreateRootManager(rt())->Get<game::RootManager>()->isCampaigns = false;
    game::GameData::SetMapIndex(mapIndex);
    game::GameData::SetTutorial(1);  // a returning player: every button free from the start
    rt().LoadSceneNow(game::kGameplayScene);
    Step();
    manager = game::GameManager::Instance();
    controller = game::GameController::Instance();
  }

  // ---- The random script (its own generator, so the game's draws do not shift it).
  int Pick(int minInclusive, int maxInclusive) {
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(script_);
  }
  float PickFloat(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(script_); }
  bool Chance(float odds) { return PickFloat(0.0f, 1.0f) < odds; }

  // ---- Input as a player gives it.
  platform::Input& input() { return *rt().GetService<platform::Input>(); }
  platform::Vec2 ScreenOf(platform::Vec2 world) {
    const platform::Vec3 screen = platform::Camera::Main(rt())->WorldToScreen({world.x, world.y, 0});
    return {screen.x, screen.y};
  }
  static platform::Vec2 ScreenOf(const platform::Object& element) {
    platform::Vec2 corners[4];
    element.Get<platform::RectTransform>()->ScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  // A press held for `frames` frames, then released where it was pressed.
  void Press(platform::Vec2 screen, int frames) {
    input().PressMouse(0, screen);
    Step(1);
    Step(std::max(0, frames - 1));
    input().ReleaseMouse(0, screen);
    Step(1);
  }
  void Click(const std::string& button) {
    if (platform::Object* found = rt().FindByName(button); found && found->ActiveInHierarchy()) Press(ScreenOf(*found), 1);
  }
  // A tap on one half at a random point; mostly quick, now and then held too long to count.
  void TapHalf(bool left) {
    const float x = PickFloat(kTapNearMiddle, kTapFarOut) * (left ? -1.0f : 1.0f);
    const platform::Vec2 at{x, PickFloat(kTapLow, kTapHigh)};
    const int frames = Chance(0.1f) ? Pick(30, 40) : Pick(1, 20);  // 0.5 to 0.67 s, or up to 0.33 s
    Press(ScreenOf(at), frames);
  }

  // ---- What the check compares.
  static int LiveUnits(const std::vector<platform::Ref<platform::Object>>& roster) {
    int live = 0;
    for (const auto& entry : roster) live += (entry && entry->Get<game::CharacterController>()) ? 1 : 0;
    return live;
  }
  bool AnyoneDying() {
    for (const auto* fighter : rt().FindAll<game::CharacterController>()) {
      if (fighter->isDie) return true;
    }
    return false;
  }
  bool WinShown() const { return controller->panelGreenWin->ActiveSelf() || controller->panelRedWin->ActiveSelf(); }
  void ExpectCountsMatchRosters(const char* when) {
    EXPECT_EQ(controller->value_Left, LiveUnits(controller->listObject_Left)) << when;
    EXPECT_EQ(controller->value_Right, LiveUnits(controller->listObject_Right)) << when;
  }
  // Runs frames until nobody has died within the last 4 s; false if deaths keep coming.
  bool Settle() {
    float quiet = 0.0f;
    for (float waited = 0.0f; waited < kMaxSettleSeconds; waited += kFrame) {
      Step(1);
      quiet = AnyoneDying() ? 0.0f : quiet + kFrame;
      if (quiet >= kSettleSeconds) return true;
    }
    return false;
  }
  void ResetAndCheck(const char* when) {
    Click("BtnReset");  // the press, then a frame after the release
    EXPECT_FALSE(manager->isBattle) << when;
    EXPECT_EQ(controller->value_Left, 0) << when;
    EXPECT_EQ(controller->value_Right, 0) << when;
    ExpectCountsMatchRosters(when);
  }

  // ---- One round: placement, battle, its end.
  void PlaceFighters() {
    const int wantLeft = Pick(kMinPerSide, kMaxPerSide);
    const int wantRight = Pick(kMinPerSide, kMaxPerSide);
    bool resetOnce = Chance(0.15f);  // now and then the player starts over while placing
    for (int action = 0; action < kMaxPlacementActions; ++action) {
      const bool leftShort = controller->value_Left < wantLeft;
      const bool rightShort = controller->value_Right < wantRight;
      if (!leftShort && !rightShort) break;
      const int roll = Pick(0, 99);
      if (roll < 25) {
        Click(kFighterButtons[Pick(0, 3)]);  // selects, switches or deselects
      } else if (roll < 98) {
        TapHalf(leftShort && (!rightShort || Chance(0.5f)));
      } else if (resetOnce) {
        resetOnce = false;
        ResetAndCheck("a frame after a Reset while placing");
      }
    }
  }

  void Battle(Totals& totals) {
    Step(Pick(0, 60));
    Click("BtnBattle");
    if (!manager->isBattle) return;  // a side without fighters: Battle does nothing
    ++totals.battles;
    const float resetAt = Chance(kResetOdds) ? PickFloat(0.5f, 30.0f) : kBattleCapSeconds + 1.0f;
    for (float elapsed = 0.0f; elapsed < kBattleCapSeconds; elapsed += kFrame) {
      if (WinShown()) break;
      if (elapsed >= resetAt) {
        ResetAndCheck("a frame after a Reset in battle");
        return;
      }
      if (Chance(kTapDuringBattleOdds)) TapHalf(Chance(0.5f));
      Step(1);
    }
    if (WinShown()) {
      ++totals.wins;
      // The panel opened as the loser's count fell to 0; the winner's last unit may have been
      // removed in the same frame, so only the loser's side is sure to be empty.
      const bool green = controller->panelGreenWin->ActiveSelf();
      EXPECT_NE(green, controller->panelRedWin->ActiveSelf()) << "one win panel";
      EXPECT_EQ(green ? controller->value_Right : controller->value_Left, 0) << "the loser has no units";
    }
    if (Settle()) ExpectCountsMatchRosters("4 s after the last death");
    ResetAndCheck("a frame after the Reset after the battle");
  }

  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;

 private:
  std::mt19937_64 script_;
};

TEST_P(SoakTest, RandomBattlesKeepTheCountsTrue) {
  LoadGameplay(GetParam() % 6);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(controller, nullptr);
  Totals seed;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    PlaceFighters();
    Battle(seed);
    if (HasFatalFailure()) return;
  }
  RunTotals().battles += seed.battles;
  RunTotals().wins += seed.wins;
}

const int kFirstSeed = EnvInt("LIMBCLASH_SOAK_FIRST_SEED", 1);
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest,
                         ::testing::Range(kFirstSeed, kFirstSeed + EnvInt("LIMBCLASH_SOAK_SEEDS", kDefaultSeeds)));

}  // namespace
