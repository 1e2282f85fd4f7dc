// Catalogue buttons show each item's own picture once its templates' subsystem names one,
// and the category placeholder until then.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "sandbox/item_table.h"
#include "sandbox/item_art.h"
#include "support/runtime_fixture.h"

namespace {

class ItemPictureTest : public testing_support::RuntimeTest {
 protected:
  ItemPictureTest() {
    InstallEngine();
    game::RegisterGame(rt());
  }
};

TEST_F(ItemPictureTest, FightersMeleeHeadsMachinesMinesTrapsAndTheClaymoreHavePictures) {
  struct Case {
    game::ItemId item;
    bool hasPicture;
  };
  const Case cases[] = {
      {game::ItemId::Stab_Knife, true},
      {game::ItemId::MC_Paner, true},
      {game::ItemId::MC_Trap, true},
      {game::ItemId::MC_Landmine, true},
      {game::ItemId::MC_Clay, true},
  };
  for (const Case& c : cases) {
    auto sprite = game::ItemButtonSprite(c.item);
    EXPECT_EQ(sprite != nullptr, c.hasPicture) << static_cast<int>(c.item);
    if (sprite) {
      ASSERT_TRUE(sprite->texture);
      EXPECT_GT(sprite->texture->Width(), 0);
      // Not the magenta stand-in of a missing file.
      EXPECT_NE(sprite->texture->GetPixel(0, 0), platform::Color::FromBytes(255, 0, 255));
    }
  }
  // Every fighter shows its head.
  for (const game::ItemRow& row : game::ItemRows()) {
    if (row.page == game::ItemPage::Fighters) {
      EXPECT_TRUE(game::ItemButtonSprite(row.id)) << row.handler;
    }
  }
}

}  // namespace
