// Stand-in layout until the drawn sheets arrive: one Ragdoll-shaped layout for every kind.
#include "fighter/fighter_art.h"

namespace game {
namespace {
using P = FighterPiece;
// rect, pivot, restPosition, hingeAnchor, parent, sortingOrder
const FighterPieceArt kLayout[kFighterPieceCount] = {
    {{0, 41, 14, 14}, {0.5f, 0.1f}, {0, 42}, {0, -1}, P::Body1, 5},         // Head
    {{0, 28, 13, 12}, {0.5f, 0.5f}, {0, 36}, {0, -4}, P::Body2, 4},         // Body1
    {{0, 15, 13, 12}, {0.5f, 0.5f}, {0, 26}, {0, 0}, P::Body2, 4},          // Body2
    {{0, 0, 13, 14}, {0.5f, 0.5f}, {0, 16}, {0, 4}, P::Body2, 4},           // Body3
    {{19, 22, 6, 17}, {0.5f, 0.9f}, {-2, 40}, {0, 0}, P::Body1, 2},         // UpHandLeft
    {{19, 22, 6, 17}, {0.5f, 0.9f}, {2, 40}, {0, 0}, P::Body1, 7},          // UpHandRight
    {{19, 5, 6, 18}, {0.5f, 0.9f}, {-2, 26}, {0, 0}, P::UpHandLeft, 2},     // LowerHandLeft
    {{19, 5, 6, 18}, {0.5f, 0.9f}, {2, 26}, {0, 0}, P::UpHandRight, 7},     // LowerHandRight
    {{31, 26, 6, 19}, {0.5f, 0.9f}, {-2, 12}, {0, 0}, P::Body3, 3},         // UpLegLeft
    {{31, 26, 6, 19}, {0.5f, 0.9f}, {2, 12}, {0, 0}, P::Body3, 6},          // UpLegRight
    {{31, 5, 6, 20}, {0.5f, 0.95f}, {-2, 0}, {0, 0}, P::UpLegLeft, 3},      // LowerLegLeft (placeholder: y set below)
    {{31, 5, 6, 20}, {0.5f, 0.95f}, {2, 0}, {0, 0}, P::UpLegRight, 6},      // LowerLegRight
    {{31, 0, 30, 6}, {0.1f, 0.0f}, {-2, 0}, {0, 0}, P::LowerLegLeft, 3},    // LegLeft
    {{31, 0, 30, 6}, {0.1f, 0.0f}, {2, 0}, {0, 0}, P::LowerLegRight, 6},    // LegRight
};
}  // namespace

std::string FighterSheetPath(FighterKind kind, bool leftSide) {
  static const char* kNames[] = {"ragdoll", "android", "bambo", "bone"};
  return std::string("sprites/fighters/") + kNames[static_cast<int>(kind)] + (leftSide ? "_left.xpm" : "_right.xpm");
}

const FighterPieceArt& FighterPieceArtOf(FighterKind, FighterPiece piece) { return kLayout[static_cast<int>(piece)]; }

}  // namespace game
