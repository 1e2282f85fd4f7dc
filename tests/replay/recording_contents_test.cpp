// The mixed recordings play what their names say: replayed to their Battle press, each
// places the fighters it names and each fighter takes up its item, and in the book's battle
// a Right fighter is won over. A layout change that left a click on nothing would otherwise
// let a recording replay to the same hashes while playing less than it claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "fighter/character_controller.h"
#include "platform/engine.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "support/play_driver.h"
#include "support/recording.h"
#include "support/runtime_fixture.h"

namespace {

using game::CharacterController;
using game::Side;
using testing_support::Recording;

struct Contents {
  const char* file;
  std::vector<std::string> held;  // what the fighters hold at Battle, sorted ("book" for a book)
  int fighters = 0;               // on both rosters
  bool conversion = false;        // a Right fighter fights for the Left within the battle
};

// What a fighter holds: its book, or the ranged item it took up, or nothing.
std::string HeldBy(const CharacterController& fighter) {
  if (fighter.isBookMagic) return "book";
  if (fighter.isWeapon && fighter.ranged) return fighter.ranged->Name();
  return fighter.isWeapon ? "something" : "";
}

std::vector<CharacterController*> Fighters(const game::GameController& controller, Side side) {
  std::vector<CharacterController*> found;
  for (const auto& unit : controller.Roster(side)) {
    if (!unit) continue;
    if (CharacterController* fighter = unit->GetInChildren<CharacterController>()) found.push_back(fighter);
  }
  return found;
}

class RecordingContents : public testing_support::RuntimeTest, public ::testing::WithParamInterface<Contents> {};

TEST_P(RecordingContents, PlacesAndEquipsWhatItsNameSays) {
  const Contents& want = GetParam();
  std::string why;
  const auto recording = Recording::Load(std::filesystem::path(LIMBCLASH_REPLAY_DIR) / want.file, &why);
  ASSERT_TRUE(recording) << want.file << ": " << why;
  InstallEngine();
  game::RegisterGame(rt());
  testing_support::PlayDriver play(rt(), *recording);
  // Up to the frame of the last input, the Battle press.
  const int battle = recording->input.back().frame;
  ASSERT_EQ(recording->input.back().element, "BtnBattle");
  std::size_t next = 0;
  while (play.Frame() < battle) {
    while (next < recording->input.size() && recording->input[next].frame <= play.Frame()) {
      play.Apply(recording->input[next++]);
    }
    play.Step();
  }
  const game::GameController& controller = *game::GameController::Instance();
  std::vector<std::string> held;
  int fighters = 0;
  for (Side side : {Side::Left, Side::Right}) {
    for (CharacterController* fighter : Fighters(controller, side)) {
      ++fighters;
      if (const std::string item = HeldBy(*fighter); !item.empty()) held.push_back(item);
    }
  }
  std::sort(held.begin(), held.end());
  EXPECT_EQ(fighters, want.fighters);
  EXPECT_EQ(held, want.held);
  if (!want.conversion) return;
  // The battle: within 15 s a fighter of the Right roster fights for the Left.
  play.Apply(recording->input.back());
  bool converted = false;
  for (int frame = 0; frame < 15 * 60 && !converted; ++frame) {
    play.Step();
    for (CharacterController* fighter : Fighters(controller, Side::Right)) converted = converted || fighter->isPlayer_Left;
  }
  EXPECT_TRUE(converted) << "no Right fighter was won over";
}

INSTANTIATE_TEST_SUITE_P(
    Mixed, RecordingContents,
    ::testing::Values(
        Contents{"dual_guns_bow_book.json", {"Bow_R", "book", "m1911_R", "m249_L"}, 4, true},
        Contents{"throwables_cross_staff_bazooka.json",
                 {"Bzk_R", "Grenade_L", "Hatchet_L", "Java_L", "Magic_R", "Moloto_R", "Ninja_R", "cross_L", "stone_L"},
                 10,
                 false}),
    [](const ::testing::TestParamInfo<Contents>& info) {
      std::string name = std::filesystem::path(info.param.file).stem().string();
      return name;
    });

}  // namespace
