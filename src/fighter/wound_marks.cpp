/*
 * Holds the constant tables that say when a part is hurt and which sheet pixels its marks cover,
 * and the lookups into them. A body part is first turned into its group with GroupOf; group and
 * fighter kind then pick the thresholds, the stage and either pattern or solid marks. No state
 * about a fighter is kept here: the stage is worked out from the health passed in. Tables are
 * handed out as references, pointers or spans to static data, so callers neither free nor change
 * them.
 */
#include "fighter/wound_marks.h"

#include <vector>

namespace game {
namespace {

constexpr int K(FighterKind kind) { return static_cast<int>(kind); }

// Thresholds W / B by part group, columns in FighterKind order: Ragdoll, Android, Bambo, Bone.
// For the first three every B is W / 2 rounded half up; Bone keeps only B.
const Thresholds kThresholds[kPartGroupCount][4] = {
    {{260, 130}, {650, 325}, {390, 195}, {std::nullopt, 130}},        // head
    {{988, 494}, {2600, 1300}, {1235, 618}, {std::nullopt, 394}},     // upper torso
    {{1235, 618}, {3250, 1625}, {1482, 741}, {std::nullopt, 518}},    // middle torso
    {{865, 433}, {2275, 1138}, {988, 494}, {std::nullopt, 333}},      // lower torso
    {{309, 155}, {813, 407}, {309, 155}, {std::nullopt, 155}},        // upper arm
    {{247, 124}, {650, 325}, {247, 124}, {std::nullopt, 124}},        // lower arm
    {{371, 186}, {1300, 650}, {618, 309}, {std::nullopt, 186}},       // upper leg
    {{185, 93}, {975, 488}, {556, 278}, {std::nullopt, 93}},          // lower leg
};

// The cut lists hold sheet columns, not offsets into a rectangle, and the mark tables keep spans
// to them, so they need static lifetime. With kCutA, the Android head's tear over columns 4 to 17
// loses the two outermost columns on each side, while 6 to 15 stay random.
constexpr int kCutA[] = {4, 5, 16, 17};
constexpr int kCutB[] = {5, 15, 16};
constexpr int kCutC[] = {12, 13};
constexpr int kCutArmAndroid[] = {23, 28};
constexpr int kCutLegAndroid[] = {35, 40};
constexpr int kCutHeadRagdoll[] = {0, 1, 2, 12, 13};
constexpr int kCutTorsoRagdoll[] = {1, 2, 11, 12};
constexpr int kCutArmRagdoll[] = {19, 24};
constexpr int kCutLegRagdoll[] = {31, 36};
// Each run of skipped pixels reaches the right edge of its wound rectangle. That matters because a
// painted pixel may shift one column left: if column 12 were not skipped in row 41, its colour
// could land on the skipped column 11.
constexpr MarkPixel kSkipHeadRagdoll[] = {{11, 41}, {12, 41}, {13, 41}, {13, 42}, {13, 43}, {13, 53}, {13, 54}};
constexpr MarkPixel kSkipUpArmRagdoll[] = {{24, 38}};

// Wound and tear of a group span the same rows, but the tear starts further left. The upper arm's
// wound covers columns 25 to 28 and can shift to 24, which its tear over 23 to 28 still repaints.
const PatternMarks kAndroid[kPartGroupCount] = {
    {{6, 17, 41, 54}, {}, {4, 17, 41, 54}, kCutA},
    {{10, 16, 28, 39}, {}, {5, 16, 28, 39}, kCutB},
    {{9, 16, 15, 26}, {}, {5, 16, 15, 26}, kCutB},
    {{11, 16, 0, 13}, {}, {5, 16, 0, 13}, kCutC},
    {{25, 28, 22, 38}, {}, {23, 28, 22, 38}, kCutArmAndroid},
    {{25, 28, 5, 20}, {}, {23, 28, 5, 20}, kCutArmAndroid},
    {{39, 40, 26, 44}, {}, {35, 40, 26, 44}, kCutLegAndroid},
    {{39, 40, 5, 24}, {}, {35, 40, 5, 24}, kCutLegAndroid},
};

const PatternMarks kRagdoll[kPartGroupCount] = {
    {{5, 13, 41, 54}, kSkipHeadRagdoll, {0, 13, 41, 54}, kCutHeadRagdoll},
    {{5, 12, 28, 39}, {}, {1, 12, 28, 39}, kCutTorsoRagdoll},
    {{5, 12, 15, 26}, {}, {1, 12, 15, 26}, kCutTorsoRagdoll},
    {{5, 12, 0, 13}, {}, {1, 12, 0, 13}, kCutTorsoRagdoll},
    {{22, 24, 22, 38}, kSkipUpArmRagdoll, {19, 24, 22, 38}, kCutArmRagdoll},
    {{22, 24, 5, 22}, {}, {19, 24, 5, 22}, kCutArmRagdoll},
    {{34, 36, 26, 44}, {}, {31, 36, 26, 44}, kCutLegRagdoll},
    {{31, 36, 5, 24}, {}, {31, 36, 5, 24}, kCutLegRagdoll},
};

// The two rectangles need not overlap: the head's wounded mark fills rows 41 to 46 and its broken
// mark rows 51 to 56, so painting the second leaves the first standing.
const SolidMarks kBambo[kPartGroupCount] = {
    {{25, 30, 41, 46}, {22, 30, 51, 56}},
    {{26, 29, 30, 36}, {23, 29, 31, 39}},
    {{24, 29, 15, 23}, {22, 29, 18, 26}},
    {{23, 29, 0, 9}, {22, 29, 4, 9}},
    {{38, 40, 22, 31}, {37, 40, 29, 38}},
    {{38, 40, 5, 20}, {37, 40, 12, 20}},
    {{52, 55, 26, 40}, {52, 55, 34, 43}},
    {{51, 55, 5, 20}, {50, 55, 11, 24}},
};

constexpr int kCutLegOverlayAndroid[] = {35, 49};
constexpr int kCutLegOverlayBambo[] = {48, 60};
const LegMarks kLegAndroid{{35, 49, 0, 3}, {35, 49, 0, 3}, kCutLegOverlayAndroid};
const LegMarks kLegBambo{{48, 60, 0, 3}, {48, 60, 0, 3}, kCutLegOverlayBambo};
// The empty span means no column is always cleared: every pixel of this tear is a random choice
// between red and transparent.
const LegMarks kLegRagdoll{{34, 40, 0, 5}, {31, 40, 0, 5}, {}};

// The torso patterns as runs: column, first row, last row, colour (0 transparent, 1..3 reds).
struct Run {
  int x, y0, y1, colour;
};
// A pixel that no run names, such as column 12 row 39, is absent from the result, unlike colour 0,
// which is an entry of its own.
const Run kBody1Dead[] = {
    {4, 31, 37, 3},
    {5, 30, 33, 3}, {5, 34, 36, 1}, {5, 37, 38, 3},
    {6, 28, 28, 2}, {6, 29, 33, 3}, {6, 34, 37, 1}, {6, 38, 38, 3}, {6, 39, 39, 2},
    {7, 28, 28, 2}, {7, 29, 29, 3}, {7, 30, 32, 2}, {7, 33, 33, 3}, {7, 34, 38, 1}, {7, 39, 39, 2},
    {8, 28, 30, 2}, {8, 31, 31, 1}, {8, 32, 34, 0}, {8, 35, 38, 1}, {8, 39, 39, 2},
    {9, 28, 30, 2}, {9, 31, 31, 1}, {9, 32, 35, 0}, {9, 36, 38, 1}, {9, 39, 39, 2},
    {10, 28, 29, 2}, {10, 30, 31, 1}, {10, 32, 37, 0}, {10, 38, 38, 1}, {10, 39, 39, 2},
    {11, 28, 28, 2}, {11, 29, 30, 1}, {11, 31, 36, 0}, {11, 37, 38, 1}, {11, 39, 39, 2},
    {12, 28, 28, 2}, {12, 29, 29, 1}, {12, 30, 37, 0}, {12, 38, 38, 1},
};
// Close to kBody1Dead moved down 13 rows, but not equal: from column 7 on, the top row 26 is
// transparent here, so one table cannot be derived from the other.
const Run kBody2Dead[] = {
    {4, 18, 24, 3},
    {5, 17, 20, 3}, {5, 21, 23, 1}, {5, 24, 25, 3},
    {6, 15, 15, 2}, {6, 16, 20, 3}, {6, 21, 24, 1}, {6, 25, 25, 3}, {6, 26, 26, 2},
    {7, 15, 15, 2}, {7, 16, 16, 3}, {7, 17, 19, 2}, {7, 20, 20, 3}, {7, 21, 25, 1}, {7, 26, 26, 0},
    {8, 15, 17, 2}, {8, 18, 18, 1}, {8, 19, 21, 0}, {8, 22, 25, 1}, {8, 26, 26, 0},
    {9, 15, 17, 2}, {9, 18, 18, 1}, {9, 19, 22, 0}, {9, 23, 25, 1}, {9, 26, 26, 0},
    {10, 15, 16, 2}, {10, 17, 18, 1}, {10, 19, 24, 0}, {10, 25, 25, 1}, {10, 26, 26, 0},
    {11, 15, 15, 2}, {11, 16, 17, 1}, {11, 18, 26, 0},
    {12, 15, 15, 2}, {12, 16, 16, 1}, {12, 17, 26, 0},
};
// Has no colour 0: where kBody1Dead opens a hole, as in column 8 rows 32 to 34, the second red
// stands instead.
const Run kBody1Dead1[] = {
    {6, 31, 33, 3}, {6, 34, 35, 1},
    {7, 30, 32, 2}, {7, 33, 33, 3}, {7, 34, 36, 1},
    {8, 29, 30, 2}, {8, 31, 31, 1}, {8, 32, 34, 2}, {8, 35, 37, 1},
    {9, 28, 30, 2}, {9, 31, 31, 1}, {9, 32, 35, 2}, {9, 36, 38, 1},
    {10, 28, 29, 2}, {10, 30, 31, 1}, {10, 32, 37, 2}, {10, 38, 38, 1}, {10, 39, 39, 2},
    {11, 28, 28, 2}, {11, 29, 30, 1}, {11, 31, 36, 2}, {11, 37, 38, 1}, {11, 39, 39, 2},
    {12, 28, 28, 2}, {12, 29, 29, 1}, {12, 30, 37, 2}, {12, 38, 38, 1},
};
const Run kBody2Dead1[] = {
    {6, 18, 20, 3}, {6, 21, 22, 1},
    {7, 17, 19, 2}, {7, 20, 20, 3}, {7, 21, 23, 1},
    {8, 16, 16, 3}, {8, 17, 17, 2}, {8, 18, 19, 1}, {8, 20, 21, 2}, {8, 22, 24, 1},
    {9, 15, 17, 2}, {9, 18, 19, 1}, {9, 20, 22, 2}, {9, 23, 25, 1},
    {10, 15, 16, 2}, {10, 17, 18, 1}, {10, 19, 20, 2}, {10, 21, 22, 1}, {10, 23, 24, 2}, {10, 25, 25, 1}, {10, 26, 26, 2},
    {11, 15, 15, 2}, {11, 16, 17, 1}, {11, 18, 21, 2}, {11, 22, 22, 1}, {11, 23, 23, 2}, {11, 24, 25, 1}, {11, 26, 26, 2},
    {12, 15, 16, 2}, {12, 17, 17, 1}, {12, 18, 25, 2}, {12, 26, 26, 1},
};

// Expands runs into pixels, `down` rows lower (Body3's patterns are Body2's moved down 13).
std::vector<TorsoMarkPixel> Expand(std::span<const Run> runs, int down) {
  std::vector<TorsoMarkPixel> pixels;
  for (const Run& r : runs) {
    // Both ends count, so the run {9, 15, 17, 2} moved down 13 gives rows 2, 3 and 4 of column 9.
    for (int y = r.y0; y <= r.y1; ++y) pixels.push_back({r.x, y - down, r.colour});
  }
  return pixels;
}

}  // namespace

PartGroup GroupOf(BodyPart part) {
  static constexpr PartGroup kGroups[kBodyPartCount] = {
      PartGroup::Head,     PartGroup::UpperTorso, PartGroup::MiddleTorso, PartGroup::LowerTorso,
      PartGroup::UpperArm, PartGroup::UpperArm,   PartGroup::LowerArm,    PartGroup::LowerArm,
      PartGroup::UpperLeg, PartGroup::UpperLeg,   PartGroup::LowerLeg,    PartGroup::LowerLeg};
  const int index = static_cast<int>(part);
  // An index outside the table falls back to Head instead of reading past the array.
  return (index >= 0 && index < kBodyPartCount) ? kGroups[index] : PartGroup::Head;
}

FighterPiece PieceOf(PartGroup group) {
  static constexpr FighterPiece kPieces[kPartGroupCount] = {
      FighterPiece::Head,       FighterPiece::Body1,         FighterPiece::Body2,     FighterPiece::Body3,
      FighterPiece::UpHandLeft, FighterPiece::LowerHandLeft, FighterPiece::UpLegLeft, FighterPiece::LowerLegLeft};
  return kPieces[static_cast<int>(group)];
}

const Thresholds& ThresholdsOf(FighterKind kind, PartGroup group) {
  return kThresholds[static_cast<int>(group)][K(kind)];
}

// A missing wounded limit skips the first test, so Bone goes straight from None to Broken. For a
// Ragdoll head (260 and 130), health 261 is None, 260 is Wounded and 130 is Broken.
WoundStage StageFor(FighterKind kind, PartGroup group, float health) {
  const Thresholds& limits = ThresholdsOf(kind, group);
  if (limits.wounded && health <= *limits.wounded && health > limits.broken) return WoundStage::Wounded;
  if (health <= limits.broken) return WoundStage::Broken;
  return WoundStage::None;
}

const PatternMarks* PatternMarksOf(FighterKind kind, PartGroup group) {
  if (kind == FighterKind::Android) return &kAndroid[static_cast<int>(group)];
  if (kind == FighterKind::Ragdoll) return &kRagdoll[static_cast<int>(group)];
  return nullptr;
}

const SolidMarks* SolidMarksOf(FighterKind kind, PartGroup group) {
  return kind == FighterKind::Bambo ? &kBambo[static_cast<int>(group)] : nullptr;
}

const LegMarks* LegMarksOf(FighterKind kind) {
  switch (kind) {
    case FighterKind::Android: return &kLegAndroid;
    case FighterKind::Bambo: return &kLegBambo;
    case FighterKind::Ragdoll: return &kLegRagdoll;
    case FighterKind::Bone: return nullptr;
  }
  return nullptr;
}

std::span<const TorsoMarkPixel> TorsoPatternPixels(TorsoPattern pattern) {
  // Built once, on the first call, and kept, so the returned spans stay valid between calls. The
  // order must match TorsoPattern; the Body3 entries reuse the Body2 runs.
  static const std::vector<TorsoMarkPixel> kPatterns[6] = {
      Expand(kBody1Dead, 0),  Expand(kBody2Dead, 0),  Expand(kBody2Dead, 13),
      Expand(kBody1Dead1, 0), Expand(kBody2Dead1, 0), Expand(kBody2Dead1, 13),
  };
  return kPatterns[static_cast<int>(pattern)];
}

}  // namespace game
