// Where wounds are painted and when a part is hurt: the health thresholds of the eight part
// groups of each body kind, and the mark rectangles in sheet pixels (x from the left edge,
// y from the bottom edge, both ends inclusive). The body parts (Blance) and the leg
// overlays (PixelColor) paint from these tables; the art is drawn so that each part's
// sprite rectangle holds its own marks.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/body_part.h"
#include "core/fighter_art.h"

namespace game {

// Parts that share thresholds and marks: left and right limbs are one group.
enum class PartGroup { Head, UpperTorso, MiddleTorso, LowerTorso, UpperArm, LowerArm, UpperLeg, LowerLeg };
inline constexpr int kPartGroupCount = 8;

// The group of a part (Head, Body1..3, then the limbs in pairs).
[[nodiscard]] PartGroup GroupOf(BodyPart part);
// The drawn piece a group's marks lie on (the left one of a pair; both share a picture).
[[nodiscard]] FighterPiece PieceOf(PartGroup group);
// True for the arm and leg groups.
[[nodiscard]] inline bool IsLimbGroup(PartGroup group) { return static_cast<int>(group) >= 4; }

struct MarkRect {
  int x0, x1;  // first and last column
  int y0, y1;  // first and last row
  [[nodiscard]] constexpr bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct MarkPixel {
  int x, y;
};

// Health at or below which a part is wounded / broken. Bone parts have no wounded stage.
struct Thresholds {
  std::optional<float> wounded;
  float broken;
};
[[nodiscard]] const Thresholds& ThresholdsOf(FighterKind kind, PartGroup group);

// The stage a health value puts a part in: wounded at or below W and above B, broken at or
// below B, otherwise none. Derived afresh on every hit; never stored.
enum class WoundStage { None, Wounded, Broken };
[[nodiscard]] WoundStage StageFor(FighterKind kind, PartGroup group, float health);

// Android and Ragdoll marks: a wound pattern (random reds, each shifted by 0 or 1 column to
// the left, some pixels skipped) and a tear pattern (holes and reds, cut columns always clear).
struct PatternMarks {
  MarkRect wound;
  std::span<const MarkPixel> skipped;  // pixels of `wound` the pattern leaves alone
  MarkRect tear;
  std::span<const int> cutColumns;     // columns of `tear` made fully transparent
};
// Bambo marks: solid rectangles of the darkest red.
struct SolidMarks {
  MarkRect wounded;
  MarkRect broken;
};

// nullptr / empty for kinds that paint no such marks (Bambo has no patterns, Bone paints nothing).
[[nodiscard]] const PatternMarks* PatternMarksOf(FighterKind kind, PartGroup group);
[[nodiscard]] const SolidMarks* SolidMarksOf(FighterKind kind, PartGroup group);
// The Bambo head's mark painted on every call of its handler, before the damage counts.
inline constexpr MarkRect kBamboHeadEveryHit{26, 29, 30, 36};

// The leg overlays' painters (PixelColor): the rectangle of a wound and of a tear, and the
// columns a tear always clears.
struct LegMarks {
  MarkRect wound;
  MarkRect tear;
  std::span<const int> cutColumns;
};
// nullptr for Bone, whose legs paint nothing.
[[nodiscard]] const LegMarks* LegMarksOf(FighterKind kind);

// The three fixed torso patterns of the overlays' painter: a pixel and the colour it gets
// (1, 2, 3 for the three reds, 0 for transparent).
struct TorsoMarkPixel {
  int x, y;
  int colour;
};
enum class TorsoPattern { Body1Dead, Body2Dead, Body3Dead, Body1Dead1, Body2Dead1, Body3Dead1 };
[[nodiscard]] std::span<const TorsoMarkPixel> TorsoPatternPixels(TorsoPattern pattern);

}  // namespace game
