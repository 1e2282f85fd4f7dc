// Where each fighter piece lies on its kind's sheet and where it stands in the fighter.
//
// The sheets are drawn by tools/fighter_sheets.py (assets/sprites/fighters/<kind>_<side>.xpm,
// 112 x 64 pixels, both sides of a kind share one layout). Each piece sits on the sheet where
// the game's wound painters write for that kind, so a piece's rect holds every mark its
// painters make; neighbouring pieces are kept apart by transparent rows and columns (where two
// rects must share a row, that row is transparent on the sheet).
//
// Standing layout, facing right, in sheet pixels (one pixel = 0.1 world units at part scale 10):
// the root is at the soles (y = 0 is the bottom of the feet) on the torso's centre line. A
// fighter stands about 9.2 (Ragdoll, Bone) to 9.6 (Android, Bambo) world units tall. Every
// pivot is the rect's centre, (0.5, 0.5), so a sprite rebuilt around a texture copy keeps its
// place. Head and limbs stand on the torso's centre line (the left limbs draw behind the
// torso, the right ones over it): a facing change flips every part about its own centre, so
// only parts that share one vertical line make a true mirror image. A part set off that line
// would stay on the same side of it facing either way, and a fighter facing left would stand
// with its near arm and leg behind and its head at its back. The leg overlays
// are the feet (shoes, boots, bone toes): they cover the bottom of the lower legs, hang from
// them and are drawn over them; their rects are 61 px wide with the foot at the left end.
#include "core/fighter_art.h"

#include <array>
#include <cstddef>

#include "platform/log.h"

namespace game {
namespace {

using platform::PixelRect;
using platform::Vec2;
using Table = std::array<FighterPieceArt, kFighterPieceCount>;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Drawing order, back to front: far (left) arm, far leg and foot, torso bottom to top, head,
// near (right) leg and foot, near arm. Upper limbs cover lower ones at the elbow and knee;
// feet cover the lower legs' ends.
enum Order : int {
  kLowerHandLeftOrder = 1, kUpHandLeftOrder, kLowerLegLeftOrder, kLegLeftOrder, kUpLegLeftOrder,
  kBody3Order, kBody2Order, kBody1Order, kHeadOrder,
  kLowerLegRightOrder, kLegRightOrder, kUpLegRightOrder, kLowerHandRightOrder, kUpHandRightOrder,
};

// Columns of each table row:
//   rect          {x, y, width, height} on the sheet, y from the bottom
//   pivot         always the rect's centre
//   restPosition  the rect centre's place in the standing fighter (root at the soles)
//   hingeAnchor   the joint with the parent, from the piece's own centre: the neck, the waist
//                 seams, shoulders, elbows, hips, knees and ankles
//   parent        the part the piece hangs from (Body2 is the trunk and hangs from itself)
//   sortingOrder  drawing order within the fighter
//
// Ragdoll: stitched cloth doll. Head 16x18, torso sections 14 wide (12, 12 and 14 rows),
// arms 8x18 / 8x19 (they share sheet row 22, left transparent), legs 8x28 / 8x20.
const Table kRagdoll = {{
    {{0, 41, 16, 18}, kCentre, {0.0f, 83.0f}, {0.0f, -8.0f}, FighterPiece::Body1, kHeadOrder},
    {{0, 28, 14, 12}, kCentre, {0.0f, 70.0f}, {0.0f, -6.0f}, FighterPiece::Body2, kBody1Order},
    {{0, 15, 14, 12}, kCentre, {0.0f, 58.0f}, {0.0f, 0.0f}, FighterPiece::Body2, kBody2Order},
    {{0, 0, 14, 14}, kCentre, {0.0f, 45.0f}, {0.0f, 7.0f}, FighterPiece::Body2, kBody3Order},
    {{18, 22, 8, 18}, kCentre, {0.0f, 66.0f}, {0.0f, 7.0f}, FighterPiece::Body1, kUpHandLeftOrder},
    {{18, 22, 8, 18}, kCentre, {0.0f, 66.0f}, {0.0f, 7.0f}, FighterPiece::Body1, kUpHandRightOrder},
    {{18, 4, 8, 19}, kCentre, {0.0f, 51.5f}, {0.0f, 7.5f}, FighterPiece::UpHandLeft, kLowerHandLeftOrder},
    {{18, 4, 8, 19}, kCentre, {0.0f, 51.5f}, {0.0f, 7.5f}, FighterPiece::UpHandRight, kLowerHandRightOrder},
    {{30, 26, 8, 28}, kCentre, {0.0f, 35.0f}, {0.0f, 10.0f}, FighterPiece::Body3, kUpLegLeftOrder},
    {{30, 26, 8, 28}, kCentre, {0.0f, 35.0f}, {0.0f, 10.0f}, FighterPiece::Body3, kUpLegRightOrder},
    {{30, 5, 8, 20}, kCentre, {0.0f, 13.0f}, {0.0f, 9.0f}, FighterPiece::UpLegLeft, kLowerLegLeftOrder},
    {{30, 5, 8, 20}, kCentre, {0.0f, 13.0f}, {0.0f, 9.0f}, FighterPiece::UpLegRight, kLowerLegRightOrder},
    {{30, 0, 61, 6}, kCentre, {26.5f, 3.0f}, {-26.5f, 1.0f}, FighterPiece::LowerLegLeft, kLegLeftOrder},
    {{30, 0, 61, 6}, kCentre, {26.5f, 3.0f}, {-26.5f, 1.0f}, FighterPiece::LowerLegRight, kLegRightOrder},
}};

// Android: metal robot. Head and torso 16 wide (helmet 16x17; plates 12, 12 and 14 rows),
// arms 8x18 / 8x17, legs 8x28 / 8x20, boots 16 px long.
const Table kAndroid = {{
    {{3, 41, 16, 17}, kCentre, {0.0f, 86.5f}, {0.0f, -7.5f}, FighterPiece::Body1, kHeadOrder},
    {{3, 28, 16, 12}, kCentre, {0.0f, 73.0f}, {0.0f, -6.0f}, FighterPiece::Body2, kBody1Order},
    {{3, 15, 16, 12}, kCentre, {0.0f, 61.0f}, {0.0f, 0.0f}, FighterPiece::Body2, kBody2Order},
    {{3, 0, 16, 14}, kCentre, {0.0f, 48.0f}, {0.0f, 7.0f}, FighterPiece::Body2, kBody3Order},
    {{22, 22, 8, 18}, kCentre, {0.0f, 69.0f}, {0.0f, 7.0f}, FighterPiece::Body1, kUpHandLeftOrder},
    {{22, 22, 8, 18}, kCentre, {0.0f, 69.0f}, {0.0f, 7.0f}, FighterPiece::Body1, kUpHandRightOrder},
    {{22, 4, 8, 17}, kCentre, {0.0f, 53.5f}, {0.0f, 7.5f}, FighterPiece::UpHandLeft, kLowerHandLeftOrder},
    {{22, 4, 8, 17}, kCentre, {0.0f, 53.5f}, {0.0f, 7.5f}, FighterPiece::UpHandRight, kLowerHandRightOrder},
    {{34, 26, 8, 28}, kCentre, {0.0f, 34.0f}, {0.0f, 10.0f}, FighterPiece::Body3, kUpLegLeftOrder},
    {{34, 26, 8, 28}, kCentre, {0.0f, 34.0f}, {0.0f, 10.0f}, FighterPiece::Body3, kUpLegRightOrder},
    {{34, 5, 8, 20}, kCentre, {0.0f, 12.0f}, {0.0f, 9.0f}, FighterPiece::UpLegLeft, kLowerLegLeftOrder},
    {{34, 5, 8, 20}, kCentre, {0.0f, 12.0f}, {0.0f, 9.0f}, FighterPiece::UpLegRight, kLowerLegRightOrder},
    {{33, 0, 61, 6}, kCentre, {25.5f, 3.0f}, {-25.5f, 1.0f}, FighterPiece::LowerLegLeft, kLegLeftOrder},
    {{33, 0, 61, 6}, kCentre, {25.5f, 3.0f}, {-25.5f, 1.0f}, FighterPiece::LowerLegRight, kLegRightOrder},
}};

// Bambo: bamboo canes with nodes. Head 13x18 (a slant-cut cane), torso three canes 13 wide,
// arms 8x18 / 8x17 (4 px canes), legs 8x28 / 8x20 (6 px canes), feet a 14 px cane lying down.
const Table kBambo = {{
    {{20, 41, 13, 18}, kCentre, {0.5f, 87.0f}, {-0.5f, -7.5f}, FighterPiece::Body1, kHeadOrder},
    {{20, 28, 13, 12}, kCentre, {0.5f, 73.0f}, {-0.5f, -6.0f}, FighterPiece::Body2, kBody1Order},
    {{20, 15, 13, 12}, kCentre, {0.5f, 61.0f}, {0.0f, 0.0f}, FighterPiece::Body2, kBody2Order},
    {{20, 0, 13, 14}, kCentre, {0.5f, 48.0f}, {-0.5f, 7.0f}, FighterPiece::Body2, kBody3Order},
    {{35, 22, 8, 18}, kCentre, {0.5f, 69.0f}, {0.0f, 7.0f}, FighterPiece::Body1, kUpHandLeftOrder},
    {{35, 22, 8, 18}, kCentre, {0.5f, 69.0f}, {0.0f, 7.0f}, FighterPiece::Body1, kUpHandRightOrder},
    {{35, 4, 8, 17}, kCentre, {0.5f, 53.5f}, {0.0f, 7.5f}, FighterPiece::UpHandLeft, kLowerHandLeftOrder},
    {{35, 4, 8, 17}, kCentre, {0.5f, 53.5f}, {0.0f, 7.5f}, FighterPiece::UpHandRight, kLowerHandRightOrder},
    {{49, 26, 8, 28}, kCentre, {0.5f, 34.0f}, {0.0f, 10.0f}, FighterPiece::Body3, kUpLegLeftOrder},
    {{49, 26, 8, 28}, kCentre, {0.5f, 34.0f}, {0.0f, 10.0f}, FighterPiece::Body3, kUpLegRightOrder},
    {{49, 5, 8, 20}, kCentre, {0.5f, 12.0f}, {0.0f, 9.0f}, FighterPiece::UpLegLeft, kLowerLegLeftOrder},
    {{49, 5, 8, 20}, kCentre, {0.5f, 12.0f}, {0.0f, 9.0f}, FighterPiece::UpLegRight, kLowerLegRightOrder},
    {{46, 0, 61, 6}, kCentre, {24.0f, 3.0f}, {-23.5f, 1.0f}, FighterPiece::LowerLegLeft, kLegLeftOrder},
    {{46, 0, 61, 6}, kCentre, {24.0f, 3.0f}, {-23.5f, 1.0f}, FighterPiece::LowerLegRight, kLegRightOrder},
}};

// Bone: skeleton. It paints no wounds, so it keeps the Ragdoll's boxes and proportions
// (thin bones inside them, a side-coloured scarf, wrist and shin bands and loincloth).
const Table& kBone = kRagdoll;

const Table& TableOf(FighterKind kind) {
  switch (kind) {
    case FighterKind::Ragdoll: return kRagdoll;
    case FighterKind::Android: return kAndroid;
    case FighterKind::Bambo: return kBambo;
    case FighterKind::Bone: return kBone;
  }
  platform::Log().warn("unknown fighter kind {}; using the Ragdoll layout", static_cast<int>(kind));
  return kRagdoll;
}

const char* FileStem(FighterKind kind) {
  switch (kind) {
    case FighterKind::Ragdoll: return "ragdoll";
    case FighterKind::Android: return "android";
    case FighterKind::Bambo: return "bambo";
    case FighterKind::Bone: return "bone";
  }
  platform::Log().warn("unknown fighter kind {}; using the Ragdoll sheet", static_cast<int>(kind));
  return "ragdoll";
}

}  // namespace

std::string FighterSheetPath(FighterKind kind, bool leftSide) {
  return std::string("sprites/fighters/") + FileStem(kind) + (leftSide ? "_left.xpm" : "_right.xpm");
}

const FighterPieceArt& FighterPieceArtOf(FighterKind kind, FighterPiece piece) {
  const auto index = static_cast<std::size_t>(piece);
  if (index >= static_cast<std::size_t>(kFighterPieceCount)) {
    platform::Log().warn("unknown fighter piece {}; using the middle torso", static_cast<int>(piece));
    return TableOf(kind)[static_cast<std::size_t>(FighterPiece::Body2)];
  }
  return TableOf(kind)[index];
}

}  // namespace game
