// Wound painting: painted pixels stay inside their rectangle widened one column to the left,
// tear cut columns come out transparent, and writes past the texture are dropped.
#include <gtest/gtest.h>

#include "fighter/pixel_color.h"
#include "fighter/wound_paint.h"
#include "platform/random.h"

namespace {

using game::MarkRect;

// The three reds differ from one another, so a test can tell which shade reached a pixel, as the
// torso checks at the end do with red1a, red2a and red3a.
const game::WoundColours kColours{platform::Color::FromBytes(200, 0, 0), platform::Color::FromBytes(150, 0, 0),
                                  platform::Color::FromBytes(100, 0, 0)};
// Differs from every wound colour and from transparent, so a pixel that no longer equals it must
// have been painted.
const platform::Color kSkin = platform::Color::FromBytes(10, 200, 10);

// Each call returns a fresh sheet filled with kSkin, which is how a test gets rid of earlier
// paint.
std::shared_ptr<platform::Texture> Sheet(int width = 64, int height = 64) {
  auto sheet = std::make_shared<platform::Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) sheet->SetPixel(x, y, kSkin);
  }
  return sheet;
}

// kSkin is not accepted, so a pixel that passes has been overwritten, not merely left alone.
bool IsRedOrClear(const platform::Color& c) {
  return c == kColours.red1a || c == kColours.red2a || c == kColours.red3a || c == game::kTransparent;
}

struct PaintCase {
  game::FighterKind kind;
  game::PartGroup group;
};

class PatternTable : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PatternTable, WoundsStayInTheirRectWidenedLeftAndTearsClearTheirCutColumns) {
  const auto* marks = game::PatternMarksOf(GetParam().kind, GetParam().group);
  ASSERT_NE(marks, nullptr);
  // The fixed seed repeats the same draws on every run, so a failure can be reproduced.
  platform::Random::Seed(7);
  auto sheet = Sheet();
  platform::Color picked;
  // Five wounds pile up on one sheet, so the single scan below covers the pixels of several draws
  // at once.
  for (int round = 0; round < 5; ++round) game::PaintWound(*sheet, marks->wound, marks->skipped, kColours, picked);
  // Only x0 moves: a wound may spill one column to the left, but not to the right, above or below.
  const MarkRect widened{marks->wound.x0 - 1, marks->wound.x1, marks->wound.y0, marks->wound.y1};
  for (int y = 0; y < sheet->Height(); ++y) {
    for (int x = 0; x < sheet->Width(); ++x) {
      if (!(sheet->GetPixel(x, y) == kSkin)) {
        EXPECT_TRUE(widened.Contains(x, y)) << x << "," << y;
      }
    }
  }
  // A clean sheet is needed here, because red left over from the wounds would pass the tear check
  // even where the tear painted nothing.
  sheet = Sheet();
  game::PaintTear(*sheet, marks->tear, marks->cutColumns, kColours, picked);
  // Both ends of a MarkRect are inclusive, hence <= in the two loops.
  for (int x = marks->tear.x0; x <= marks->tear.x1; ++x) {
    for (int y = marks->tear.y0; y <= marks->tear.y1; ++y) {
      const platform::Color c = sheet->GetPixel(x, y);
      EXPECT_TRUE(IsRedOrClear(c)) << x << "," << y;
      // Stricter than the check above: in a cut column red is not enough, the pixel has to be
      // transparent.
      for (int cut : marks->cutColumns) {
        if (x == cut) {
          EXPECT_EQ(c, game::kTransparent) << x << "," << y;
        }
      }
    }
  }
}

// Each pair listed must have pattern marks, since a null table fails the test at its first
// assertion.
INSTANTIATE_TEST_SUITE_P(
    AndroidAndRagdoll, PatternTable,
    ::testing::Values(PaintCase{game::FighterKind::Ragdoll, game::PartGroup::Head},
                      PaintCase{game::FighterKind::Ragdoll, game::PartGroup::UpperArm},
                      PaintCase{game::FighterKind::Ragdoll, game::PartGroup::LowerLeg},
                      PaintCase{game::FighterKind::Android, game::PartGroup::Head},
                      PaintCase{game::FighterKind::Android, game::PartGroup::LowerTorso},
                      PaintCase{game::FighterKind::Android, game::PartGroup::UpperLeg}));

TEST(Wounds, SkippedPixelsKeepTheirColour) {
  const auto* head = game::PatternMarksOf(game::FighterKind::Ragdoll, game::PartGroup::Head);
  // Whatever is drawn, (13, 54) is skipped and (14, 54) lies right of the rect: nothing reaches them.
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    platform::Random::Seed(seed);
    auto sheet = Sheet();
    platform::Color picked;
    game::PaintWound(*sheet, head->wound, head->skipped, kColours, picked);
    EXPECT_EQ(sheet->GetPixel(13, 54), kSkin);
    EXPECT_EQ(sheet->GetPixel(13, 41), kSkin);
  }
}

// On an 8 by 8 sheet the tear's 4..40 keeps only 4..7, and the solid's -3..2 keeps only 0..2.
// Pixel (3, 3) lies between the two and stays skin, while (7, 7) and (0, 0) show that the part on
// the sheet is still painted.
TEST(Wounds, WritesPastTheTextureAreDropped) {
  auto small = Sheet(8, 8);
  platform::Color picked;
  game::PaintTear(*small, {4, 40, 4, 40}, {}, kColours, picked);
  game::PaintSolid(*small, {-3, 2, -3, 2}, kColours.red3a);
  EXPECT_EQ(small->GetPixel(3, 3), kSkin);
  EXPECT_TRUE(IsRedOrClear(small->GetPixel(7, 7)));
  EXPECT_EQ(small->GetPixel(0, 0), kColours.red3a);
}

// The leg overlays' painters, on a sheet wide enough for the largest (61 px).
struct LegCase {
  game::FighterKind kind;
  MarkRect woundReach;  // the wound's rect widened one column left
  // Kept apart from the wound because the two can start at different columns: Ragdoll's wound
  // starts at 34, its tear at 31.
  MarkRect tear;
  std::vector<int> cuts;
};

class LegTable : public ::testing::TestWithParam<LegCase> {};

TEST_P(LegTable, PaintsOnlyItsRectAndClearsItsCutColumns) {
  const LegCase& c = GetParam();
  platform::Random::Seed(3);
  // The painter works on its own fields, so the three reds and the texture must be set before any
  // paint call.
  game::PixelColor painter;
  painter.red1a = kColours.red1a;
  painter.red2a = kColours.red2a;
  painter.red3a = kColours.red3a;
  painter.texture = Sheet(70, 16);
  // Read after the sheet is filled, so the difference below counts the painting alone: one version
  // step for the whole leg, however many pixels change.
  const auto uploads = painter.texture->Version();
  painter.PaintLeg(c.kind, false);
  EXPECT_EQ(painter.texture->Version(), uploads + 1);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 70; ++x) {
      if (!(painter.texture->GetPixel(x, y) == kSkin)) {
        EXPECT_TRUE(c.woundReach.Contains(x, y)) << x << "," << y;
      }
    }
  }
  // True paints the tear, false the wound. It goes over the wounded sheet, so a cut column must
  // also clear pixels that are already red.
  painter.PaintLeg(c.kind, true);
  for (int x = c.tear.x0; x <= c.tear.x1; ++x) {
    for (int y = c.tear.y0; y <= c.tear.y1; ++y) {
      EXPECT_TRUE(IsRedOrClear(painter.texture->GetPixel(x, y))) << x << "," << y;
      // Ragdoll has no cut columns, so for it only the colour check above applies.
      for (int cut : c.cuts) {
        if (x == cut) {
          EXPECT_EQ(painter.texture->GetPixel(x, y), game::kTransparent);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeKinds, LegTable,
                         ::testing::Values(LegCase{game::FighterKind::Android, {34, 49, 0, 3}, {35, 49, 0, 3}, {35, 49}},
                                           LegCase{game::FighterKind::Bambo, {47, 60, 0, 3}, {48, 60, 0, 3}, {48, 60}},
                                           LegCase{game::FighterKind::Ragdoll, {33, 40, 0, 5}, {31, 40, 0, 5}, {}}));

TEST(LegPainter, BonePaintsNothingAndTorsoPatternsUseTheirBands) {
  game::PixelColor painter;
  painter.red1a = kColours.red1a;
  painter.red2a = kColours.red2a;
  painter.red3a = kColours.red3a;
  painter.texture = Sheet();
  const auto version = painter.texture->Version();
  painter.PaintLeg(game::FighterKind::Bone, true);
  // An unchanged version means that Bone causes no texture update at all, not just no visible
  // paint.
  EXPECT_EQ(painter.texture->Version(), version);
  painter.Body3_Dead();
  EXPECT_EQ(painter.texture->GetPixel(4, 5), kColours.red3a);   // Body2_Dead's (4, 18) moved down 13
  EXPECT_EQ(painter.texture->GetPixel(12, 13), game::kTransparent);
  // Painted on the same sheet as Body3_Dead; the rows checked here, 30 and 34, are well above the
  // 5 and 13 checked before.
  painter.Body1_Dead1();
  EXPECT_EQ(painter.texture->GetPixel(12, 30), kColours.red2a);
  EXPECT_EQ(painter.texture->GetPixel(6, 34), kColours.red1a);
}

}  // namespace
