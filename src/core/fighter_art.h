// src/core/fighter_art.h
//
// The fighter's drawn pieces: where each lies on its kind's sheet and where it sits in the
// standing fighter. The fighter root is at the soles' level (y = 0 is the bottom of the feet),
// on the body's centre line (x = 0 under the middle of the torso). Positions are in sheet
// pixels; the fighter's parts are scaled by 10 and the sheets hold 100 pixels per unit, so one
// sheet pixel is 0.1 world units.
#pragma once
#include <array>
#include <string>
#include "platform/math.h"
#include "platform/render/sprite.h"
namespace game {
// The four body kinds, in the catalogue's order.
enum class FighterKind { Ragdoll, Android, Bambo, Bone };
// The fourteen drawn pieces of a fighter: twelve body parts and the two leg overlays.
enum class FighterPiece { Head, Body1, Body2, Body3, UpHandLeft, UpHandRight, LowerHandLeft, LowerHandRight,
                          UpLegLeft, UpLegRight, LowerLegLeft, LowerLegRight, LegLeft, LegRight };
inline constexpr int kFighterPieceCount = 14;
// One piece as drawn on its sheet and placed in the standing fighter.
struct FighterPieceArt {
  platform::PixelRect rect;     // on the sheet, y from the bottom (wound-mark rectangles lie inside it)
  platform::Vec2 pivot;         // 0..1 within rect
  platform::Vec2 restPosition;  // piece pivot relative to the fighter root, in sheet pixels, standing, facing right
  platform::Vec2 hingeAnchor;   // where it hangs from its parent part, in sheet pixels relative to its own pivot
  FighterPiece parent;          // the part it hangs from (Body2 hangs from nothing: give Body2 itself)
  int sortingOrder;             // drawing order within the fighter (higher draws on top)
};
// Sheet file relative to assets/, e.g. "sprites/fighters/ragdoll_left.xpm" (Left side green, Right red).
std::string FighterSheetPath(FighterKind kind, bool leftSide);
// The layout is the same for both sides of one kind.
const FighterPieceArt& FighterPieceArtOf(FighterKind kind, FighterPiece piece);
// Sheet pixels per world unit before the part scale of 10 (so one sheet pixel is 0.1 world units).
inline constexpr float kFighterPixelsPerUnit = 100.0f;
// The parts' local scale (a Right-facing fighter mirrors x by its sign).
inline constexpr float kFighterPartScale = 10.0f;
// The sorting layer fighters, the items they hold or wear and placed items draw on (the
// arena draws on 0, effects above).
inline constexpr int kFighterSortingLayer = 1;
// World units per sheet pixel: 100 pixels per unit on the sheet, parts scaled by 10.
inline constexpr float kWorldUnitsPerSheetPixel = kFighterPartScale / kFighterPixelsPerUnit;  // 0.1
}  // namespace game
