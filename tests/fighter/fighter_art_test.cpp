// The fighter sheets and their layout: every wound mark a piece's painters write lies inside
// that piece's rect, the sheets load, and each rect holds drawn pixels inside its sheet.
#include "core/fighter_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/texture.h"

namespace {

using game::FighterKind;
using game::FighterPiece;
using game::FighterPieceArtOf;

constexpr FighterKind kKinds[] = {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo,
                                  FighterKind::Bone};

// Gives readable names to the failure traces. With no default case, a compiler can warn when a new
// kind is not handled, and the "?" covers values outside the enum.
const char* KindName(FighterKind kind) {
  switch (kind) {
    case FighterKind::Ragdoll: return "Ragdoll";
    case FighterKind::Android: return "Android";
    case FighterKind::Bambo: return "Bambo";
    case FighterKind::Bone: return "Bone";
  }
  return "?";
}

// A group of pieces that share one set of marks: a limb group is the left and the right piece.
enum class Group { Head, Body1, Body2, Body3, UpHand, LowerHand, UpLeg, LowerLeg, Leg };

// Expands a group into the pieces its marks are checked against. Limb groups give two pieces, so a
// rect changed on one side alone is still caught.
std::vector<FighterPiece> PiecesOf(Group group) {
  switch (group) {
    case Group::Head: return {FighterPiece::Head};
    case Group::Body1: return {FighterPiece::Body1};
    case Group::Body2: return {FighterPiece::Body2};
    case Group::Body3: return {FighterPiece::Body3};
    case Group::UpHand: return {FighterPiece::UpHandLeft, FighterPiece::UpHandRight};
    case Group::LowerHand: return {FighterPiece::LowerHandLeft, FighterPiece::LowerHandRight};
    case Group::UpLeg: return {FighterPiece::UpLegLeft, FighterPiece::UpLegRight};
    case Group::LowerLeg: return {FighterPiece::LowerLegLeft, FighterPiece::LowerLegRight};
    case Group::Leg: return {FighterPiece::LegLeft, FighterPiece::LegRight};
  }
  // Reached only for a value outside the enum. An empty list means the mark loop would check
  // nothing for that group.
  return {};
}

// One painted rectangle, columns and rows inclusive, y from the bottom. A wound pattern
// writes each pixel at x or x - 1, so its written area reaches one column further left.
struct Mark {
  // Coordinates are sheet pixels, the same space as the piece rects, so the two can be compared
  // without conversion.
  FighterKind kind;
  Group group;
  const char* what;
  // Both ends belong to the mark: x0 = 6 and x1 = 17 cover twelve columns.
  int x0, x1, y0, y1;
  // Set for patterns that also write at x - 1. The Ragdoll's leg wound is listed from column 34
  // but really touches column 33.
  bool reachesLeft;
};

// The wounded and broken marks of the body-part handlers, the leg painters on the feet and
// the fixed torso patterns (on the kinds whose torso stands in their columns).
const Mark kMarks[] = {
    // Android: wound pattern, tear pattern
    {FighterKind::Android, Group::Head, "wound", 6, 17, 41, 54, true},
    {FighterKind::Android, Group::Head, "tear", 4, 17, 41, 54, false},
    {FighterKind::Android, Group::Body1, "wound", 10, 16, 28, 39, true},
    {FighterKind::Android, Group::Body1, "tear", 5, 16, 28, 39, false},
    {FighterKind::Android, Group::Body2, "wound", 9, 16, 15, 26, true},
    {FighterKind::Android, Group::Body2, "tear", 5, 16, 15, 26, false},
    {FighterKind::Android, Group::Body3, "wound", 11, 16, 0, 13, true},
    {FighterKind::Android, Group::Body3, "tear", 5, 16, 0, 13, false},
    {FighterKind::Android, Group::UpHand, "wound", 25, 28, 22, 38, true},
    {FighterKind::Android, Group::UpHand, "tear", 23, 28, 22, 38, false},
    {FighterKind::Android, Group::LowerHand, "wound", 25, 28, 5, 20, true},
    {FighterKind::Android, Group::LowerHand, "tear", 23, 28, 5, 20, false},
    {FighterKind::Android, Group::UpLeg, "wound", 39, 40, 26, 44, true},
    {FighterKind::Android, Group::UpLeg, "tear", 35, 40, 26, 44, false},
    {FighterKind::Android, Group::LowerLeg, "wound", 39, 40, 5, 24, true},
    {FighterKind::Android, Group::LowerLeg, "tear", 35, 40, 5, 24, false},
    {FighterKind::Android, Group::Leg, "leg wound", 35, 49, 0, 3, true},
    {FighterKind::Android, Group::Leg, "leg tear", 35, 49, 0, 3, false},
    {FighterKind::Android, Group::Body1, "torso pattern", 4, 12, 28, 39, false},
    {FighterKind::Android, Group::Body2, "torso pattern", 4, 12, 15, 26, false},
    {FighterKind::Android, Group::Body3, "torso pattern", 4, 12, 2, 13, false},
    // Ragdoll: wound pattern, tear pattern
    {FighterKind::Ragdoll, Group::Head, "wound", 5, 13, 41, 54, true},
    {FighterKind::Ragdoll, Group::Head, "tear", 0, 13, 41, 54, false},
    {FighterKind::Ragdoll, Group::Body1, "wound", 5, 12, 28, 39, true},
    {FighterKind::Ragdoll, Group::Body1, "tear", 1, 12, 28, 39, false},
    {FighterKind::Ragdoll, Group::Body2, "wound", 5, 12, 15, 26, true},
    {FighterKind::Ragdoll, Group::Body2, "tear", 1, 12, 15, 26, false},
    {FighterKind::Ragdoll, Group::Body3, "wound", 5, 12, 0, 13, true},
    {FighterKind::Ragdoll, Group::Body3, "tear", 1, 12, 0, 13, false},
    {FighterKind::Ragdoll, Group::UpHand, "wound", 22, 24, 22, 38, true},
    {FighterKind::Ragdoll, Group::UpHand, "tear", 19, 24, 22, 38, false},
    {FighterKind::Ragdoll, Group::LowerHand, "wound", 22, 24, 5, 22, true},
    {FighterKind::Ragdoll, Group::LowerHand, "tear", 19, 24, 5, 22, false},
    {FighterKind::Ragdoll, Group::UpLeg, "wound", 34, 36, 26, 44, true},
    {FighterKind::Ragdoll, Group::UpLeg, "tear", 31, 36, 26, 44, false},
    {FighterKind::Ragdoll, Group::LowerLeg, "wound", 31, 36, 5, 24, true},
    {FighterKind::Ragdoll, Group::LowerLeg, "tear", 31, 36, 5, 24, false},
    {FighterKind::Ragdoll, Group::Leg, "leg wound", 34, 40, 0, 5, true},
    {FighterKind::Ragdoll, Group::Leg, "leg tear", 31, 40, 0, 5, false},
    {FighterKind::Ragdoll, Group::Body1, "torso pattern", 4, 12, 28, 39, false},
    {FighterKind::Ragdoll, Group::Body2, "torso pattern", 4, 12, 15, 26, false},
    {FighterKind::Ragdoll, Group::Body3, "torso pattern", 4, 12, 2, 13, false},
    // Bambo: solid rectangles, wounded and broken
    {FighterKind::Bambo, Group::Head, "wounded", 25, 30, 41, 46, false},
    {FighterKind::Bambo, Group::Head, "broken", 22, 30, 51, 56, false},
    {FighterKind::Bambo, Group::Body1, "wounded", 26, 29, 30, 36, false},
    {FighterKind::Bambo, Group::Body1, "broken", 23, 29, 31, 39, false},
    {FighterKind::Bambo, Group::Body2, "wounded", 24, 29, 15, 23, false},
    {FighterKind::Bambo, Group::Body2, "broken", 22, 29, 18, 26, false},
    {FighterKind::Bambo, Group::Body3, "wounded", 23, 29, 0, 9, false},
    {FighterKind::Bambo, Group::Body3, "broken", 22, 29, 4, 9, false},
    {FighterKind::Bambo, Group::UpHand, "wounded", 38, 40, 22, 31, false},
    {FighterKind::Bambo, Group::UpHand, "broken", 37, 40, 29, 38, false},
    {FighterKind::Bambo, Group::LowerHand, "wounded", 38, 40, 5, 20, false},
    {FighterKind::Bambo, Group::LowerHand, "broken", 37, 40, 12, 20, false},
    {FighterKind::Bambo, Group::UpLeg, "wounded", 52, 55, 26, 40, false},
    {FighterKind::Bambo, Group::UpLeg, "broken", 52, 55, 34, 43, false},
    {FighterKind::Bambo, Group::LowerLeg, "wounded", 51, 55, 5, 20, false},
    {FighterKind::Bambo, Group::LowerLeg, "broken", 50, 55, 11, 24, false},
    {FighterKind::Bambo, Group::Leg, "leg wound", 48, 60, 0, 3, true},
    {FighterKind::Bambo, Group::Leg, "leg tear", 48, 60, 0, 3, false},
};

// The rect is half-open while marks are inclusive: a rect with x = 0 and width 14 accepts columns
// 0 to 13 and rejects 14. A mark's last column can therefore be passed in as it stands.
bool Inside(const platform::PixelRect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

TEST(FighterArt, EveryWoundMarkLiesInsideItsPiece) {
  for (const Mark& mark : kMarks) {
    // Widens the mark to what is really written. The Android head wound starts at 6 in the table,
    // so column 5 is the one that must lie inside the rect.
    const int left = mark.reachesLeft ? mark.x0 - 1 : mark.x0;
    for (FighterPiece piece : PiecesOf(mark.group)) {
      const platform::PixelRect& rect = FighterPieceArtOf(mark.kind, piece).rect;
      SCOPED_TRACE(std::string(KindName(mark.kind)) + " piece " + std::to_string(static_cast<int>(piece)) + " " +
                   mark.what);
      // Mark and rect are both axis-aligned, so if the lower-left and upper-right corners are
      // inside, every pixel between them is too.
      EXPECT_TRUE(Inside(rect, left, mark.y0)) << "lower-left corner outside";
      EXPECT_TRUE(Inside(rect, mark.x1, mark.y1)) << "upper-right corner outside";
    }
  }
}

TEST(FighterArt, OverlaysAndTorsoHaveTheSizesThePaintersAssume) {
  for (FighterKind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    for (FighterPiece leg : {FighterPiece::LegLeft, FighterPiece::LegRight}) {
      // Columns 0 to 60 and rows 0 to 5 need 61 by 6 pixels. These are the furthest column and row
      // that the leg marks above reach: the Bambo's up to column 60, the Ragdoll's up to row 5. A
      // smaller overlay would leave no room for them.
      EXPECT_GE(FighterPieceArtOf(kind, leg).rect.width, 61);
      EXPECT_GE(FighterPieceArtOf(kind, leg).rect.height, 6);
    }
    const auto& top = FighterPieceArtOf(kind, FighterPiece::Body1).rect;
    const auto& bottom = FighterPieceArtOf(kind, FighterPiece::Body3).rect;
    // Measured from the bottom edge of Body3 to the top edge of Body1, so it covers the whole
    // torso including space between the pieces. The highest torso mark is in row 39, which takes
    // 40 rows counted from 0.
    EXPECT_GE(top.y + top.height - bottom.y, 40) << "torso rows";
    for (FighterPiece torso : {FighterPiece::Body1, FighterPiece::Body2, FighterPiece::Body3}) {
      // The torso patterns end in column 12, so a piece needs 13 columns when counted from 0.
      EXPECT_GE(FighterPieceArtOf(kind, torso).rect.width, 13);
    }
  }
}

// Fixes the file naming that the sheet-loading tests below depend on: the flag true selects the
// left sheet, so Bone with false gives sprites/fighters/bone_right.xpm.
TEST(FighterArt, SheetPathsNameKindAndSide) {
  const std::pair<FighterKind, const char*> stems[] = {
      {FighterKind::Ragdoll, "ragdoll"}, {FighterKind::Android, "android"},
      {FighterKind::Bambo, "bambo"}, {FighterKind::Bone, "bone"}};
  for (const auto& [kind, stem] : stems) {
    EXPECT_EQ(game::FighterSheetPath(kind, true), std::string("sprites/fighters/") + stem + "_left.xpm");
    EXPECT_EQ(game::FighterSheetPath(kind, false), std::string("sprites/fighters/") + stem + "_right.xpm");
  }
}

// Loads one sheet, failing the test when it does not load.
std::shared_ptr<platform::Texture> LoadSheet(FighterKind kind, bool leftSide) {
  bool ok = false;
  auto sheet = platform::Texture::Load(platform::Texture::AssetPath(game::FighterSheetPath(kind, leftSide)), &ok);
  // A non-fatal check, because gtest's ASSERT macros work only in functions that return void. The
  // sheet is returned in either case, and the path in the message tells which file failed.
  EXPECT_TRUE(ok) << game::FighterSheetPath(kind, leftSide);
  return sheet;
}

// Counts every pixel with some alpha, so half-transparent edges count as drawn.
int OpaquePixels(const platform::Texture& sheet, const platform::PixelRect& rect) {
  int count = 0;
  for (int x = rect.x; x < rect.x + rect.width; ++x) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      count += sheet.GetPixel(x, y).a > 0.0f ? 1 : 0;
    }
  }
  return count;
}

TEST(FighterArt, SheetsLoadAndEveryPieceIsDrawnInsideIt) {
  for (FighterKind kind : kKinds) {
    for (bool leftSide : {true, false}) {
      SCOPED_TRACE(game::FighterSheetPath(kind, leftSide));
      auto sheet = LoadSheet(kind, leftSide);
      for (int i = 0; i < game::kFighterPieceCount; ++i) {
        const auto& art = FighterPieceArtOf(kind, static_cast<FighterPiece>(i));
        SCOPED_TRACE("piece " + std::to_string(i));
        // The four bounds together keep the rect within the sheet. A right edge equal to the
        // sheet's width is allowed, since the rect's last column is one less.
        EXPECT_GE(art.rect.x, 0);
        EXPECT_GE(art.rect.y, 0);
        EXPECT_LE(art.rect.x + art.rect.width, sheet->Width());
        EXPECT_LE(art.rect.y + art.rect.height, sheet->Height());
        // Catches a rect that fits the sheet but points at an empty area, which the bounds alone
        // would let through.
        EXPECT_GT(OpaquePixels(*sheet, art.rect), 0);
      }
    }
  }
}

// Where two pieces' rects overlap on the sheet, the shared pixels are transparent, so no
// piece draws a bit of its neighbour.
TEST(FighterArt, PiecesShareOnlyTransparentPixels) {
  for (FighterKind kind : kKinds) {
    for (bool leftSide : {true, false}) {
      SCOPED_TRACE(game::FighterSheetPath(kind, leftSide));
      auto sheet = LoadSheet(kind, leftSide);
      for (int a = 0; a < game::kFighterPieceCount; ++a) {
        // Starting at a + 1 visits each pair once and never compares a piece with itself.
        for (int b = a + 1; b < game::kFighterPieceCount; ++b) {
          const auto& ra = FighterPieceArtOf(kind, static_cast<FighterPiece>(a)).rect;
          const auto& rb = FighterPieceArtOf(kind, static_cast<FighterPiece>(b)).rect;
          // All four values must match. Rects that merely share a corner or a size still go
          // through the overlap check.
          const bool twins = ra.x == rb.x && ra.y == rb.y && ra.width == rb.width && ra.height == rb.height;
          if (twins) continue;  // the left and right piece of a limb share one drawing
          // The intersection runs from the larger of the two left edges to the smaller of the two
          // right edges, and likewise for the rows. Rects at x = 0 with width 14 and x = 10 with
          // width 10 give x = 10 and width 14 - 10 = 4.
          const platform::PixelRect overlap{std::max(ra.x, rb.x), std::max(ra.y, rb.y),
                                            std::min(ra.x + ra.width, rb.x + rb.width) - std::max(ra.x, rb.x),
                                            std::min(ra.y + ra.height, rb.y + rb.height) - std::max(ra.y, rb.y)};
          // A negative size means the rects lie apart and zero means they only touch. Neither
          // shares a pixel.
          if (overlap.width <= 0 || overlap.height <= 0) continue;
          EXPECT_EQ(OpaquePixels(*sheet, overlap), 0) << "pieces " << a << " and " << b;
        }
      }
    }
  }
}

// Compares how many pixels are drawn in each rect, not their colours or positions, so the two
// sides may be coloured differently as long as each piece covers the same amount.
TEST(FighterArt, BothSidesDrawTheSamePieces) {
  for (FighterKind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    auto left = LoadSheet(kind, true);
    auto right = LoadSheet(kind, false);
    // The layout is looked up by kind and piece with no side, so one rect is applied to both
    // sheets. That only makes sense if they have the same size, hence the fatal check.
    ASSERT_EQ(left->Width(), right->Width());
    ASSERT_EQ(left->Height(), right->Height());
    for (int i = 0; i < game::kFighterPieceCount; ++i) {
      const auto& rect = FighterPieceArtOf(kind, static_cast<FighterPiece>(i)).rect;
      EXPECT_EQ(OpaquePixels(*left, rect), OpaquePixels(*right, rect)) << "piece " << i;
    }
  }
}

TEST(FighterArt, LayoutHangsEveryPieceFromAPartAndPivotsAtItsCentre) {
  for (FighterKind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    // The middle torso names itself as parent, which marks it as the root of the layout. Code that
    // climbs the parents has to stop there, or it would loop for ever.
    EXPECT_EQ(FighterPieceArtOf(kind, FighterPiece::Body2).parent, FighterPiece::Body2);
    std::vector<int> orders;
    for (int i = 0; i < game::kFighterPieceCount; ++i) {
      const auto& art = FighterPieceArtOf(kind, static_cast<FighterPiece>(i));
      EXPECT_FLOAT_EQ(art.pivot.x, 0.5f);
      EXPECT_FLOAT_EQ(art.pivot.y, 0.5f);
      // The feet must stay at the ends of the hierarchy: no piece may hang from either of them.
      EXPECT_NE(art.parent, FighterPiece::LegLeft);
      EXPECT_NE(art.parent, FighterPiece::LegRight);
      orders.push_back(art.sortingOrder);
      // The feet stand on the root's level: their rect's bottom row is at y = 0.
      if (i == static_cast<int>(FighterPiece::LegLeft) || i == static_cast<int>(FighterPiece::LegRight)) {
        // The rest position is that of the pivot, so subtracting the pivot's share of the height
        // gives the bottom edge. A foot 6 pixels high with its pivot at 0.5 has to rest at y = 3.
        EXPECT_FLOAT_EQ(art.restPosition.y - art.pivot.y * static_cast<float>(art.rect.height), 0.0f);
      }
    }
    // Sorting puts equal orders side by side, where adjacent_find can see them: 3, 1, 3 becomes 1,
    // 3, 3. A repeat would leave it undecided which of two pieces is drawn in front.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(std::adjacent_find(orders.begin(), orders.end()), orders.end()) << "drawing orders repeat";
  }
}

TEST(FighterArt, UnknownPieceFallsBackToTheMiddleTorso) {
  // 99 stands for a value that matches no piece. The lookup must still return a usable entry.
  const auto& art = FighterPieceArtOf(FighterKind::Ragdoll, static_cast<FighterPiece>(99));
  // Compares addresses, so the fallback has to be the very same table entry and not an equal copy.
  // This also needs the lookup to return a reference to lasting storage.
  EXPECT_EQ(&art, &FighterPieceArtOf(FighterKind::Ragdoll, FighterPiece::Body2));
}

}  // namespace
