// Soak: seeded random play of the gameplay scene, headless, the way a restless player plays
// it. Each seed loads the scene on one of the six maps, with the premium items' videos
// watched, and plays a few rounds: fighter buttons, the buttons of every item whose
// templates are registered (its tab first, its page scrolled to show it), and taps on both
// arena halves until each side has its 2 to 8 random units (taps of random length, some too
// long to count, some with nothing selected), then Battle, more item buttons and taps while
// it runs, sometimes Reset in the middle, the battle capped at 90 simulated seconds. Nothing
// may crash, and whenever things have settled (4 s after the last death, a frame after a
// Reset) each side's count equals its live units: every unit kind placed, each counted for
// the side it fights for now (a converted fighter stays on its old roster).
//
// ctest runs 20 seeds (5 under the sanitizers); LIMBCLASH_SOAK_SEEDS=N runs N seeds and
// LIMBCLASH_SOAK_FIRST_SEED=S starts at seed S. A failing seed writes its play as a
// recording, soak-seed-S.json, in the temporary folder; with LIMBCLASH_SOAK_RECORDINGS=DIR
// every seed writes one there. Copied into tests/replay, a recording replays there. The totals come last: soak-battles (battles
// started), soak-wins (win panels shown) and soak-items (item placements).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <filesystem>
#include <memory>

#include "app/game_setup.h"
#include "fighter/character_controller.h"
#include "platform/scene/runtime.h"
#include "sandbox/catalogue_pages.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/item_table.h"
#include "support/play_driver.h"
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
constexpr int kMaxPlacementActions = 200;   // a round's button presses and taps, at most
constexpr float kBattleCapSeconds = 90.0f;  // a battle is cut (Reset) here
constexpr float kSettleSeconds = 4.0f;      // a dead fighter is removed this long after its death
constexpr float kMaxSettleSeconds = 20.0f;  // at the cap, a battle that keeps killing is not waited on longer
constexpr float kResetOdds = 0.2f;          // chance a battle is reset part way
constexpr float kTapDuringBattleOdds = 0.004f;   // per frame, a tap for either side while the battle runs
constexpr float kItemDuringBattleOdds = 0.002f;  // per frame, an item button pressed while the battle runs
// Where taps land (world units): each half's width inside the view, from the floor up.
constexpr float kTapNearMiddle = 1.0f, kTapFarOut = 30.0f;
constexpr float kTapLow = 0.5f, kTapHigh = 14.0f;

const char* const kFighterButtons[] = {"Ragdoll_Xam", "Android_Xam", "Bambo_Xam", "Bone_Xam"};
// The tab of each panel page, by page index.
const char* const kPageTabs[] = {"TabFighters", "TabMelee", "TabRanged", "TabEquipment", "TabMachines", "TabCreatures"};

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  const int value = std::atoi(text);
  return value > 0 ? value : fallback;
}

struct Totals {
  int battles = 0;  // Battle presses that started a battle
  int wins = 0;     // win panels shown
  int items = 0;    // taps that placed something other than a fighter
  int itemKinds = 0;  // items whose templates are registered, so the soak presses them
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
    std::printf("soak-items: %d\n", RunTotals().items);
    std::printf("soak-item-kinds: %d\n", RunTotals().itemKinds);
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
    // Every item whose templates are registered, so each new item joins by itself.
    for (const game::ItemRow& row : game::ItemRows()) {
      if (row.page == game::ItemPage::Fighters) continue;
      if (rt().HasTemplate(std::string(row.leftName)) && rt().HasTemplate(std::string(row.rightName))) {
        items_.push_back(&row);
      }
    }
    RunTotals().itemKinds = static_cast<int>(items_.size());
  }

  ~SoakTest() override {
    const char* dir = std::getenv("LIMBCLASH_SOAK_RECORDINGS");
    const bool chosen = dir && *dir;
    if (!play_ || (!HasFailure() && !chosen)) return;
    const std::filesystem::path folder = chosen ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    testing_support::Recording recording = play_->Recorded();
    recording.name = "soak seed " + std::to_string(GetParam());
    recording.seconds = std::ceil(static_cast<float>(play_->Frame()) * kFrame) + 1.0f;
    const std::filesystem::path file = folder / ("soak-seed-" + std::to_string(GetParam()) + ".json");
    if (recording.Save(file)) std::printf("soak: seed %d's play is recorded in %s\n", GetParam(), file.string().c_str());
  }

  void LoadGameplay(int mapIndex) {
    testing_support::Recording start;
    start.seed = static_cast<std::uint64_t>(GetParam());
    start.map = mapIndex;
    start.tutorial = 1;  // a returning player: every button free from the start
    start.rewardsWatched = true;
    play_ = std::make_unique<testing_support::PlayDriver>(rt(), start);
    manager = game::GameManager::Instance();
    controller = game::GameController::Instance();
  }

  // ---- The random script (its own generator, so the game's draws do not shift it).
  int Pick(int minInclusive, int maxInclusive) {
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(script_);
  }
  float PickFloat(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(script_); }
  bool Chance(float odds) { return PickFloat(0.0f, 1.0f) < odds; }

  // ---- Input as a player gives it, every frame through the driver (so it is recorded).
  void Frames(int frames) { play_->Step(frames); }
  void Click(const std::string& button) { play_->Click(button); }
  // A random registered item's button, its tab pressed first.
  void ClickItem() {
    if (items_.empty()) return;
    const game::ItemRow& row = *items_[static_cast<std::size_t>(Pick(0, static_cast<int>(items_.size()) - 1))];
    Click(kPageTabs[game::PanelPageOf(row.page)]);
    Click(std::string(row.handler));
  }
  // A tap on one half at a random point; mostly quick, now and then held too long to count.
  void TapHalf(bool left, Totals& totals) {
    const float x = PickFloat(kTapNearMiddle, kTapFarOut) * (left ? -1.0f : 1.0f);
    const platform::Vec2 at{x, PickFloat(kTapLow, kTapHigh)};
    const int frames = Chance(0.1f) ? Pick(30, 40) : Pick(1, 20);  // 0.5 to 0.67 s, or up to 0.33 s
    const game::ItemRow* selected = game::SelectedRow(*manager);
    const game::Side side = left ? game::Side::Left : game::Side::Right;
    const std::size_t before = controller->Roster(side).size();
    play_->Press(at);
    Frames(frames);
    play_->Release(at);
    Frames(1);
    const auto& roster = controller->Roster(side);
    if (!selected || roster.size() <= before) return;
    if (game::IsUnit(selected->placement)) units_.push_back({roster.back(), left});
    if (selected->placement != game::Placement::Fighter) ++totals.items;
  }

  // ---- What the check compares.
  // Live units fighting for a side now: a fighter by its own side, any other unit by the
  // side it was placed for.
  int UnitsFightingFor(bool left) const {
    int live = 0;
    for (const PlacedUnit& unit : units_) {
      if (!unit.object) continue;
      bool fightsLeft = unit.placedLeft;
      if (const auto* fighter = unit.object->Get<game::CharacterController>()) fightsLeft = fighter->isPlayer_Left;
      live += fightsLeft == left ? 1 : 0;
    }
    return live;
  }
  bool AnyoneDying() {
    for (const auto* fighter : rt().FindAll<game::CharacterController>()) {
      if (fighter->isDie) return true;
    }
    return false;
  }
  bool WinShown() const { return controller->panelGreenWin->ActiveSelf() || controller->panelRedWin->ActiveSelf(); }
  void ExpectCountsMatchUnits(const char* when) {
    EXPECT_EQ(controller->value_Left, UnitsFightingFor(true)) << when;
    EXPECT_EQ(controller->value_Right, UnitsFightingFor(false)) << when;
  }
  // Runs frames until nobody has died within the last 4 s; false if deaths keep coming.
  bool Settle() {
    float quiet = 0.0f;
    for (float waited = 0.0f; waited < kMaxSettleSeconds; waited += kFrame) {
      Frames(1);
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
    ExpectCountsMatchUnits(when);
  }

  // ---- One round: placement, battle, its end.
  void PlaceUnits(Totals& totals) {
    const int wantLeft = Pick(kMinPerSide, kMaxPerSide);
    const int wantRight = Pick(kMinPerSide, kMaxPerSide);
    bool resetOnce = Chance(0.15f);  // now and then the player starts over while placing
    for (int action = 0; action < kMaxPlacementActions; ++action) {
      const bool leftShort = controller->value_Left < wantLeft;
      const bool rightShort = controller->value_Right < wantRight;
      if (!leftShort && !rightShort) break;
      const int roll = Pick(0, 99);
      if (roll < 20) {
        Click(kPageTabs[0]);
        Click(kFighterButtons[Pick(0, 3)]);  // selects, switches or deselects
      } else if (roll < 35) {
        ClickItem();
      } else if (roll < 98) {
        TapHalf(Chance(0.15f) ? Chance(0.5f) : leftShort && (!rightShort || Chance(0.5f)), totals);
      } else if (resetOnce) {
        resetOnce = false;
        ResetAndCheck("a frame after a Reset while placing");
      }
    }
  }

  void Battle(Totals& totals) {
    Frames(Pick(0, 60));
    Click("BtnBattle");
    if (!manager->isBattle) return;  // a side without units: Battle does nothing
    ++totals.battles;
    const float resetAt = Chance(kResetOdds) ? PickFloat(0.5f, 30.0f) : kBattleCapSeconds + 1.0f;
    for (float elapsed = 0.0f; elapsed < kBattleCapSeconds; elapsed += kFrame) {
      if (WinShown()) break;
      if (elapsed >= resetAt) {
        ResetAndCheck("a frame after a Reset in battle");
        return;
      }
      if (Chance(kItemDuringBattleOdds)) ClickItem();
      if (Chance(kTapDuringBattleOdds)) TapHalf(Chance(0.5f), totals);
      Frames(1);
    }
    if (WinShown()) {
      ++totals.wins;
      // The panel opened as the loser's count fell to 0; the winner's last unit may have been
      // removed in the same frame, so only the loser's side is sure to be empty.
      const bool green = controller->panelGreenWin->ActiveSelf();
      EXPECT_NE(green, controller->panelRedWin->ActiveSelf()) << "one win panel";
      EXPECT_EQ(green ? controller->value_Right : controller->value_Left, 0) << "the loser has no units";
    }
    if (Settle()) ExpectCountsMatchUnits("4 s after the last death");
    ResetAndCheck("a frame after the Reset after the battle");
  }

  game::GameManager* manager = nullptr;
  game::GameController* controller = nullptr;

 private:
  struct PlacedUnit {
    platform::Ref<platform::Object> object;
    bool placedLeft = false;
  };

  std::mt19937_64 script_;
  std::unique_ptr<testing_support::PlayDriver> play_;
  std::vector<const game::ItemRow*> items_;
  std::vector<PlacedUnit> units_;
};

TEST_P(SoakTest, RandomBattlesKeepTheCountsTrue) {
  LoadGameplay(GetParam() % 6);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(controller, nullptr);
  Totals seed;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    PlaceUnits(seed);
    Battle(seed);
    if (HasFatalFailure()) return;
  }
  RunTotals().battles += seed.battles;
  RunTotals().wins += seed.wins;
  RunTotals().items += seed.items;
}

const int kFirstSeed = EnvInt("LIMBCLASH_SOAK_FIRST_SEED", 1);
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest,
                         ::testing::Range(kFirstSeed, kFirstSeed + EnvInt("LIMBCLASH_SOAK_SEEDS", kDefaultSeeds)));

}  // namespace
