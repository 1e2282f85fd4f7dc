// The fire routines of a held gun and which one Battle starts, as data: the gun table
// (everything that is not a throwable), the throw table, the bow's fixed row, and the four
// step routines that hide the muzzle effect and show the in-hand sprite after a shot.
#pragma once

#include "core/item_types.h"

namespace game {

enum class FireRoutine {
  None,              // nothing starts
  Shoot,             // one projectile a run
  ShootShotgun,      // five pellets a run
  ShootFlame,        // a flame jet riding the muzzle
  ShootAuto,         // bursts with a reload pause
  ShootShotgunAuto,  // volleys in bursts with a reload pause
  ThrowJavalin,
  ThrowForward,
  ThrowTurned,
};

// A first delay or period: fixed seconds, or the gun's own `time` when negative.
inline constexpr float kGunTime = -1.0f;

struct FireRow {
  FireRoutine routine;
  float delay;   // seconds before the first run (kGunTime: the gun's `time`)
  float period;  // seconds between runs (kGunTime: the gun's `time`)
};

// The bow's row, whatever its kind and layer: Shoot after 1 s, every 1.5 s.
[[nodiscard]] const FireRow& BowFireRow();
// The gun table's row of `kind` (bookMagic: None).
[[nodiscard]] const FireRow& GunFireRow(ItemTypeRanged kind);
// The throw table's row of `kind` (None for a kind without a row).
[[nodiscard]] const FireRow& ThrowFireRow(ItemTypeRanged kind);
// The row of the routine an automatic routine restarts itself with at a reload.
[[nodiscard]] const FireRow& ReloadFireRow(FireRoutine automatic);

// The four step routines: a counter from the start value up to the threshold, one step of
// `step` seconds each; at the threshold the action runs.
enum class WaitRoutine { Effect, Effect2, Ninja, NinjaThrow };
struct WaitRow {
  WaitRoutine routine;
  float step;       // seconds per step
  float threshold;  // the action runs when the counter reaches it
  bool showsNinja;  // the action: show the in-hand sprite (true) or hide the muzzle effect
};
[[nodiscard]] const WaitRow& WaitRowOf(WaitRoutine routine);

}  // namespace game
