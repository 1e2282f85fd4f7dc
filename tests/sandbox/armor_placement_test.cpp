// Every armor and shield button of the gameplay panel, played the way a player plays it: a
// fighter tapped onto a side, the Equipment tab, the item's button (the page dragged along
// until the button shows), a tap on the same half near the fighter; the fighter walks to the
// item and puts it on, and the placed item is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data_armor.h"
#include "equipment/armor_manager.h"
#include "equipment/shield_manager.h"
#include "fighter/armor_sets.h"
#include "fighter/character_controller.h"
#include "gameplay_fixture.h"
#include "platform/ui/scroll_list.h"
#include "sandbox/item_table.h"

namespace sandbox_test {
namespace {

using game::CharacterController;
using game::Side;

constexpr float kFighterX = 8.0f;     // the fighter's distance from the middle, world units
constexpr float kItemGap = 5.0f;      // the item lands this far from the fighter, toward the middle
constexpr float kDropHeight = 3.0f;   // both are tapped this high over the floor's top
constexpr float kWearCapSeconds = 8.0f;

// The catalogue name of an Armor field by its member ("Iron_Head").
std::string PieceName(game::TemplateRef game::Armor::*member) {
  for (const auto& field : game::Armor::Fields()) {
    if (field.member == member) return std::string(field.name);
  }
  return {};
}

// True when `part` carries a child named `name`.
bool HasChildNamed(const CharacterController::BodyRef& part, const std::string& name) {
  if (!part) return false;
  for (platform::Object* child : part->Owner().Children()) {
    if (child->Name() == name) return true;
  }
  return false;
}

// Every row of the Armor and Shields pages.
std::vector<const game::ItemRow*> EquipmentRows() {
  std::vector<const game::ItemRow*> rows;
  for (const game::ItemRow& row : game::ItemRows()) {
    if (row.page == game::ItemPage::Armor || row.page == game::ItemPage::Shields) rows.push_back(&row);
  }
  return rows;
}

class ArmorPlacementTest : public GameplayTest {
 protected:
  void SetUp() override {
    LoadGameplay();
    // The star set is a reward item: the player has watched its video.
    controller->isRewardStar = false;
    StepSeconds(0.5f);
  }

  static float SideSign(Side side) { return side == Side::Left ? -1.0f : 1.0f; }

  // A ragdoll tapped onto `side` (the next tab press clears the selection).
  CharacterController* PlaceFighter(Side side) {
    Click(ButtonNamed("TabFighters"));
    Click(ButtonNamed("Ragdoll_Xam"));
    Tap({SideSign(side) * kFighterX, kDropHeight});
    const auto& roster = controller->Roster(side);
    if (roster.empty() || !roster.back()) return nullptr;
    return roster.back()->GetInChildren<CharacterController>();
  }

  // The Equipment tab, then the item's own button.
  void PressItemButton(const game::ItemRow& row) {
    Click(ButtonNamed("TabEquipment"));
    platform::Object& button = ButtonNamed(std::string(row.handler));
    DragIntoView(button);
    Click(button);
  }

  // Whether `f` wears what the placed item of `row` gives, piece by piece.
  static ::testing::AssertionResult Wears(const CharacterController& f, const game::ItemRow& row,
                                          game::ItemTypeArmor set, game::ItemTypeShield shield) {
    if (row.placement == game::Placement::Shield) {
      if (!f.isShield) return ::testing::AssertionFailure() << "no shield";
      const game::ShieldKind* kind = game::ShieldKindOf(shield);
      const std::string name = PieceName(kind->piece);
      if (!HasChildNamed(f.LowerHandLeft, name)) return ::testing::AssertionFailure() << name << " not on the forearm";
      return ::testing::AssertionSuccess();
    }
    if (!f.isArmor) return ::testing::AssertionFailure() << "no armor";
    const game::ArmorSet* pieces = game::ArmorSetOf(set);
    for (std::size_t slot = 0; slot < game::kArmorWearOrder.size(); ++slot) {
      if (!pieces->pieces[slot].piece) continue;
      const std::string name = PieceName(pieces->pieces[slot].piece);
      if (!HasChildNamed(f.PartBody(game::kArmorWearOrder[slot]), name)) {
        return ::testing::AssertionFailure() << name << " not on its part";
      }
    }
    return ::testing::AssertionSuccess();
  }

  // One button on one side: fighter, button, tap, and the fighter wears the item. The arena
  // is reset afterwards.
  void PlayOne(const game::ItemRow& row, Side side) {
    SCOPED_TRACE(std::string(row.handler) + (side == Side::Left ? " Left" : " Right"));
    CharacterController* fighter = PlaceFighter(side);
    ASSERT_NE(fighter, nullptr);
    const platform::Ref<CharacterController> alive(fighter);
    StepSeconds(0.5f);  // it lands

    PressItemButton(row);
    ASSERT_TRUE(manager->*row.flag) << "the button selected its item";
    const std::size_t before = controller->Roster(side).size();
    Tap({SideSign(side) * (kFighterX - kItemGap), kDropHeight});
    ASSERT_EQ(controller->Roster(side).size(), before + 1) << "the tap placed the item";
    const platform::Ref<platform::Object> placed = controller->Roster(side).back();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Name(), std::string(side == Side::Left ? row.leftName : row.rightName));
    game::ItemTypeArmor set{};
    game::ItemTypeShield shield{};
    if (row.placement == game::Placement::Armor) {
      auto* item = placed->Get<game::ArmorManager>();
      ASSERT_NE(item, nullptr);
      set = item->item;
    } else {
      auto* item = placed->Get<game::ShieldManager>();
      ASSERT_NE(item, nullptr);
      shield = item->item;
    }

    const bool worn = StepUntil(
        [&] { return !alive || (row.placement == game::Placement::Shield ? alive->isShield : alive->isArmor); },
        static_cast<int>(kWearCapSeconds / kFrame));
    ASSERT_TRUE(alive) << "the fighter is still there";
    EXPECT_TRUE(worn) << "the fighter put the item on within " << kWearCapSeconds << " s; the item lies at "
                      << (placed ? placed->GetTransform().Position().y : -999.0f);
    if (worn) {
      EXPECT_TRUE(Wears(*alive, row, set, shield));
    }
    Step();
    EXPECT_FALSE(placed) << "the placed item is gone";

    Click(ButtonNamed("BtnReset"));
    Step();
    ASSERT_EQ(controller->value_Left + controller->value_Right, 0);
  }
};

class EverySideArmorPlacementTest : public ArmorPlacementTest, public ::testing::WithParamInterface<Side> {};

TEST_P(EverySideArmorPlacementTest, EveryArmorAndShieldButtonDressesAFighterOfTheSide) {
  const std::vector<const game::ItemRow*> rows = EquipmentRows();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(game::kItemTypeArmorCount + game::kItemTypeShieldCount));
  for (const game::ItemRow* row : rows) PlayOne(*row, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sides, EverySideArmorPlacementTest, ::testing::Values(Side::Left, Side::Right),
                         [](const ::testing::TestParamInfo<Side>& info) {
                           return info.param == Side::Left ? std::string("Left") : std::string("Right");
                         });

}  // namespace
}  // namespace sandbox_test
