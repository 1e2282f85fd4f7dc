// The marks the body parts paint must land on the part's own picture: every rectangle of
// the painters' tables lies inside the sprite rectangle of the piece it is painted on.
#include <gtest/gtest.h>

#include "core/fighter_art.h"
#include "fighter/wound_marks.h"

namespace {

using game::FighterKind;
using game::FighterPiece;
using game::MarkRect;
using game::PartGroup;

// `reachesLeft`: the painter may put a pixel one column left of the rectangle (the wound
// pattern does), so that column must lie on the piece too.
bool Inside(const MarkRect& mark, const platform::PixelRect& rect, bool reachesLeft = false) {
  const int firstColumn = reachesLeft ? mark.x0 - 1 : mark.x0;
  return firstColumn >= rect.x && mark.x1 < rect.x + rect.width && mark.y0 >= rect.y && mark.y1 < rect.y + rect.height;
}

TEST(MarksInArt, EveryPaintedRectangleLiesOnItsPiece) {
  for (FighterKind kind : {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo}) {
    for (int g = 0; g < game::kPartGroupCount; ++g) {
      const auto group = static_cast<PartGroup>(g);
      const platform::PixelRect& rect = game::FighterPieceArtOf(kind, game::PieceOf(group)).rect;
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " group " << g);
      if (const game::PatternMarks* marks = game::PatternMarksOf(kind, group)) {
        EXPECT_TRUE(Inside(marks->wound, rect, true));
        EXPECT_TRUE(Inside(marks->tear, rect));
      }
      if (const game::SolidMarks* marks = game::SolidMarksOf(kind, group)) {
        EXPECT_TRUE(Inside(marks->wounded, rect));
        EXPECT_TRUE(Inside(marks->broken, rect));
      }
    }
    if (const game::LegMarks* legs = game::LegMarksOf(kind)) {
      for (FighterPiece overlay : {FighterPiece::LegLeft, FighterPiece::LegRight}) {
        const platform::PixelRect& rect = game::FighterPieceArtOf(kind, overlay).rect;
        EXPECT_TRUE(Inside(legs->wound, rect, true));
        EXPECT_TRUE(Inside(legs->tear, rect));
      }
    }
  }
}

}  // namespace
