// The catalogue's pages as the gameplay scene builds them: every item's button once, on its
// category's page, and the buttons the tutorial's arrays are read at by index are the
// tutorial's own items (the first fighter, the Sword, the Pistol).
#include <gtest/gtest.h>

#include <map>

#include "gameplay_fixture.h"
#include "sandbox/catalogue_pages.h"

namespace {

using game::GameController;
using game::ItemId;

TEST(CataloguePagesTest, EveryItemShowsOnceOnItsCategorysPage) {
  std::map<ItemId, int> seen;
  for (std::size_t page = 0; page < game::PanelGameplay::kPageCount; ++page) {
    for (const ItemId id : game::PageItems(page)) {
      ++seen[id];
      EXPECT_EQ(game::PanelPageOf(game::RowOf(id).page), page) << game::RowOf(id).handler;
    }
  }
  EXPECT_EQ(seen.size(), game::ItemRows().size());
  for (const auto& [id, times] : seen) EXPECT_EQ(times, 1) << game::RowOf(id).handler;
  EXPECT_TRUE(game::PageItems(game::PanelGameplay::kPageCount).empty());
}

class BuiltCatalogueTest : public sandbox_test::GameplayTest {};

TEST_F(BuiltCatalogueTest, TheTutorialsArraysHoldItsItemsAtTheirIndices) {
  LoadGameplay();
  const struct {
    const std::vector<platform::Ref<platform::Button>>* array;
    std::size_t index;
    const char* handler;
  } expected[] = {
      {&controller->btnItemCharacter, GameController::kChainFighter, "Ragdoll_Xam"},
      {&controller->btnItemItemStabb, GameController::kChainSword, "Stab_Sword"},
      {&controller->btnItemItemRanger, GameController::kChainPistol, "Rang_Pistol"},
      {&controller->btnChose, 0, "TabFighters"},
      {&controller->btnChose, 1, "TabMelee"},
      {&controller->btnChose, 2, "TabRanged"},
  };
  for (const auto& entry : expected) {
    ASSERT_LT(entry.index, entry.array->size()) << entry.handler;
    EXPECT_EQ((*entry.array)[entry.index]->Owner().Name(), entry.handler);
  }
  EXPECT_EQ(controller->btnItemCharacter.size(), 4u);
  EXPECT_EQ(controller->btnItemItemStabb.size(), 24u);
  EXPECT_EQ(controller->btnItemItemRanger.size(), 23u);
  // A press of the Sword's button through the pointer selects the Sword.
  Click(ButtonNamed("TabMelee"));
  Click(controller->btnItemItemStabb[GameController::kChainSword]->Owner());
  EXPECT_TRUE(manager->isSword);
}

}  // namespace
