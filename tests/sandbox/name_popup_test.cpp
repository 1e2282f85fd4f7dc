// The name pop-up: the campaign price text, one pop-up at a time, gone after 2 s, the
// category title one unit above its anchor.
#include <gtest/gtest.h>

#include <string>

#include "core/root_manager.h"
#include "sandbox_scene.h"

namespace {

using sandbox_test::SandboxTest;

// Outside campaign mode the name comes back unchanged. In campaign mode the price is wrapped in
// the two constants, with no special case for zero, negative prices or an empty name.
TEST(ItemLabelText, ShowsThePriceInPlainDecimalOnlyInCampaignMode) {
  // Expected strings are built from the constants, so rewording them does not break this table;
  // the literal wording is pinned in the campaign test further down.
  const std::string before(game::kPriceBefore);
  const std::string after(game::kPriceAfter);
  struct Case {
    const char* name;
    std::int32_t price;
    bool campaign;
    std::string expected;
  };
  const Case cases[] = {
      {"Knife", 150, false, "Knife"},
      {"Knife", 150, true, "Knife" + before + "150" + after},
      {"Knife", 0, true, "Knife" + before + "0" + after},
      {"Knife", -5, true, "Knife" + before + "-5" + after},
      {"", 150, true, before + "150" + after},
      {"", 150, false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::ItemLabelText(c.name, c.price, c.campaign), c.expected) << c.price;
}

// The second pop-up arrives at 1 s, while the first still has a second to live, so its
// disappearance can only come from being replaced.
TEST_F(SandboxTest, OnePopupAtATimeEachGoneAfterTwoSeconds) {
  const game::TemplateRef popup(kPopup);
  panel->Spawn_Topping(popup, anchor, "Knife", 5);
  ASSERT_EQ(panel->listLevelObject.size(), 1u);
  platform::Object* first = panel->listLevelObject[0].Get();
  EXPECT_EQ(first->Parent(), anchor);
  EXPECT_EQ(first->GetTransform().Position(), anchor->GetTransform().Position());
  EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().y, 1.0f);

  StepSeconds(1.0f);
  panel->Spawn_Main(popup, anchor, "Melee");
  Step();
  EXPECT_EQ(LivePopups(), 1) << "the first one went at once";
  // Index 0 now holds the new pop-up, so the replaced one has also left the list.
  platform::Object* second = panel->listLevelObject[0].Get();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetTransform().Position(), anchor->GetTransform().Position() + platform::Vec3(0, 1, 0));
  EXPECT_EQ(second->Get<platform::Text>()->GetText(), "Melee");

  // This is 2.8 s after the first pop-up and 1.8 s after the second, so the second runs on its own
  // time. The next 0.3 s takes it to 2.1 s, past its limit.
  StepSeconds(1.8f);
  EXPECT_EQ(LivePopups(), 1);
  StepSeconds(0.3f);
  EXPECT_EQ(LivePopups(), 0);
}

TEST_F(SandboxTest, ItemLabelWritesNothingWhileTheModeIsUnknown) {
  // No switchboard in this scene: the mode cannot be read, so the label stays as it was.
  panel->Spawn_Topping(game::TemplateRef(kPopup), anchor, "Knife", 150);
  // The pop-up still appears; only its text is left alone.
  ASSERT_EQ(LivePopups(), 1);
  EXPECT_EQ(panel->listLevelObject[0]->Get<platform::Text>()->GetText(), "");
}

// The mode is read at each spawn, so changing the flag between two spawns is enough to change the
// label.
TEST_F(SandboxTest, ItemLabelShowsThePriceOnlyInCampaignMode) {
  auto* root = rt().CreateObject("RootManager")->Add<game::RootManager>();
  for (const bool campaign : {false, true}) {
    root->isCampaigns = campaign;
    panel->Spawn_Topping(game::TemplateRef(kPopup), anchor, "Knife", 150);
    ASSERT_EQ(LivePopups(), 1);
    EXPECT_EQ(panel->listLevelObject.back()->Get<platform::Text>()->GetText(),
              campaign ? "Knife - 150 coins" : "Knife");
    Step();
  }
}

// Each call lacks one thing, first a registered template, then an anchor. Neither may leave an
// entry in the list.
TEST_F(SandboxTest, PopupWithoutTemplateOrAnchorShowsNothing) {
  panel->Spawn_Topping(game::TemplateRef("NoSuchPopup"), anchor, "Knife", 1);
  panel->Spawn_Main(game::TemplateRef(kPopup), nullptr, "Melee");
  EXPECT_TRUE(panel->listLevelObject.empty());
}

}  // namespace
