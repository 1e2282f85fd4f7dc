/*
 * Turns a weapon kind into the routine, first delay and period that start it, by searching small
 * constant tables. Kinds without a row fall back: guns to the single shot, throwables to a row
 * that starts nothing. The returned references point into static data and stay valid.
 */
#include "ranged/fire_table.h"

#include <array>

namespace game {
namespace {

using K = ItemTypeRanged;
using R = FireRoutine;

constexpr FireRow kBow{R::Shoot, 1.0f, 1.5f};
constexpr FireRow kNone{R::None, 0.0f, 0.0f};
constexpr FireRow kSingle{R::Shoot, 1.0f, kGunTime};

// Gun table rows that differ from the single shot.
struct KindRow {
  K kind;
  FireRow row;
};
constexpr std::array<KindRow, 6> kGunRows{{
    {K::Flame, {R::ShootFlame, 1.0f, kGunTime}},
    {K::Machine, {R::ShootAuto, kGunTime, 0.1f}},
    {K::Rifle, {R::ShootAuto, kGunTime, 0.1f}},
    {K::Shotgun, {R::ShootShotgun, 1.0f, kGunTime}},
    {K::ShotgunAuto, {R::ShootShotgunAuto, kGunTime, 1.2f}},
    {K::bookMagic, kNone},
}};
constexpr std::array<KindRow, 5> kThrowRows{{
    {K::Stone, {R::ThrowForward, 0.1f, kGunTime}},
    {K::hatche, {R::ThrowJavalin, 1.0f, 1.5f}},
    {K::Javalin, {R::ThrowJavalin, 1.0f, 1.5f}},
    {K::grenade, {R::ThrowTurned, 0.1f, kGunTime}},
    {K::molotov, {R::ThrowTurned, 0.1f, kGunTime}},
}};

// RunWait adds 1 before each wait, so the action comes threshold - 1 steps after the start: 0.1 s
// for both effects, 0.3 s for Ninja, 0.5 s for NinjaThrow.
constexpr std::array<WaitRow, 4> kWaits{{
    {WaitRoutine::Effect, 0.1f, 2.0f, false},
    {WaitRoutine::Effect2, 0.1f, 2.0f, false},
    {WaitRoutine::Ninja, 0.1f, 4.0f, true},
    {WaitRoutine::NinjaThrow, 0.5f, 2.0f, true},
}};

template <std::size_t N>
const FireRow* Find(const std::array<KindRow, N>& rows, K kind) {
  for (const KindRow& r : rows) {
    if (r.kind == kind) return &r.row;
  }
  return nullptr;
}

}  // namespace

const FireRow& BowFireRow() { return kBow; }

const FireRow& GunFireRow(ItemTypeRanged kind) {
  const FireRow* row = Find(kGunRows, kind);
  return row ? *row : kSingle;
}

const FireRow& ThrowFireRow(ItemTypeRanged kind) {
  const FireRow* row = Find(kThrowRows, kind);
  return row ? *row : kNone;
}

// A Rifle also restarts with the Machine row; the rows are equal, and editing only Rifle's would
// change its first burst alone.
const FireRow& ReloadFireRow(FireRoutine automatic) {
  return automatic == R::ShootShotgunAuto ? GunFireRow(K::ShotgunAuto) : GunFireRow(K::Machine);
}

const WaitRow& WaitRowOf(WaitRoutine routine) {
  for (const WaitRow& w : kWaits) {
    if (w.routine == routine) return w;
  }
  return kWaits[0];
}

}  // namespace game
