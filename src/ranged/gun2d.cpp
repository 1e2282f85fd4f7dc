/*
 * Arms a repeating call for a held gun or throwable and launches projectiles along the muzzle's
 * right axis. Battle picks a fire row, StartRow turns it into a timed method call, and the shot
 * runs then check references and the stop flag, push the body back, launch, and start a routine
 * that hides the effect. The object's layer gives the side, which selects the template and the
 * sign of the speed. Ready must pass before RangGun or a spawn point is read.
 */
#include "ranged/gun2d.h"

#include "core/game_data.h"
#include "core/layers.h"
#include "platform/log.h"
#include "platform/scene/runtime.h"
#include "ranged/launch_velocity.h"

namespace game {

using platform::Vec2;

Gun2D::Method Gun2D::MethodOf(FireRoutine routine) {
  switch (routine) {
    case FireRoutine::Shoot: return &Gun2D::Shoot;
    case FireRoutine::ShootShotgun: return &Gun2D::ShootShotgun;
    case FireRoutine::ShootFlame: return &Gun2D::ShootFlame;
    case FireRoutine::ShootAuto: return &Gun2D::ShootAuto;
    case FireRoutine::ShootShotgunAuto: return &Gun2D::ShootShotgunAuto;
    case FireRoutine::ThrowJavalin: return &Gun2D::ThrowJavalin;
    case FireRoutine::ThrowForward: return &Gun2D::ThrowForward;
    case FireRoutine::ThrowTurned: return &Gun2D::ThrowTurned;
    case FireRoutine::None: break;
  }
  return nullptr;
}

// None has no method, so it holds only when no timed call at all is pending.
bool Gun2D::Fires(FireRoutine routine) const {
  const Method method = MethodOf(routine);
  return method ? IsInvoking(method) : !IsInvoking();
}

// ---- Battle and stop

void Gun2D::Battle() {
  // A bow is armed before the layer and reference checks; its Shoot runs make both themselves.
  if (isBow) {
    StartRow(BowFireRow());
    return;
  }
  if (Side() == 0) return;
  if (!Ready()) return;
  const ItemTypeRanged kind = RangGun->itemTypeRanged;
  if (!isStone) {
    StartRow(GunFireRow(kind));
    return;
  }
  // A throwable is armed only while index is 0, so a second Battle does not stack another
  // repeating call. The index is set even if the kind's row starts nothing.
  if (index != 0) return;
  StartRow(ThrowFireRow(kind));
  index = 1;
}

// Negative times stand for the gun's `time`: with time 0.8, the single-shot row gives delay 1 and
// period 0.8, the Machine row delay 0.8 and period 0.1. A period of zero or less is refused with a
// warning.
void Gun2D::StartRow(const FireRow& row) {
  const Method method = MethodOf(row.routine);
  if (!method) return;
  const float delay = row.delay < 0.0f ? time : row.delay;
  const float period = row.period < 0.0f ? time : row.period;
  if (period <= 0.0f) {
    platform::Log().warn("gun {}: period {} is not positive; it does not fire", Owner().Name(), period);
    return;
  }
  InvokeRepeating(method, delay, period);
}

void Gun2D::StopAllAction() {
  StopAllRoutines();
  CancelInvoke();
  RangedAudioAtkOff();
  if (effect) effect->SetActive(false);
}

void Gun2D::RangedAudioAtk() {
  if (GameData::Sound() && audio) audio->Play();
}

void Gun2D::RangedAudioAtkOff() {
  if (audio) audio->Stop();
}

// Reads RangGun unchecked, so callers run Ready first. It cancels future runs but not the current
// one; waits that run starts afterwards survive StopAllRoutines and still hide the effect.
bool Gun2D::StopTest(bool automatic) {
  if (!RangGun->isStop) return false;
  if (automatic) RangedAudioAtkOff();
  CancelInvoke();
  StopAllRoutines();
  return true;
}

// ---- References

const char* Gun2D::MissingReference() const {
  // The order matters: RangGun is tested before its kind is read. Both sides' templates are
  // required, whichever side holds the gun.
  if (!rb) return "rb";
  if (!RangGun) return "RangGun";
  if (!bulletSpawnPoint) return "bulletSpawnPoint";
  const ItemTypeRanged kind = RangGun->itemTypeRanged;
  if (kind == ItemTypeRanged::Shotgun || kind == ItemTypeRanged::ShotgunAuto) {
    if (!bulletSpawnPoint1) return "bulletSpawnPoint1";
    if (!bulletSpawnPoint2) return "bulletSpawnPoint2";
    if (!bulletSpawnPoint3) return "bulletSpawnPoint3";
    if (!bulletSpawnPoint4) return "bulletSpawnPoint4";
  }
  if (!bulletObj_L.Get()) return "bulletObj_L";
  if (!bulletObj_R.Get()) return "bulletObj_R";
  return nullptr;
}

bool Gun2D::Ready() {
  const char* missing = MissingReference();
  if (!missing) return true;
  if (!reportedMissing_) {
    platform::Log().error("gun {} has no {}; it launches nothing", Owner().Name(), missing);
    reportedMissing_ = true;
  }
  return false;
}

// ---- What every run shares

int Gun2D::Side() const {
  // 1 is Left, -1 is Right, and 0 means the object is not on a held-weapon layer.
  const int layer = Owner().Layer();
  if (!IsHeldWeaponLayer(layer)) return 0;
  return layer == HeldWeaponLayer(true) ? 1 : -1;
}

void Gun2D::Recoil() {
  const platform::Vec3 axis = GetTransform().Right();
  rb->AddForce(Vec2(axis.x, axis.y) * static_cast<float>(force));
}

bool Gun2D::Launch(const ObjectRef& point) {
  const int side = Side();
  if (side == 0 || !point) return false;
  const TemplateRef& shot = ShotOf(side);
  const platform::Transform& at = point->GetTransform();
  platform::Object* made = shot.Instantiate(at.Position(), at.Rotation());
  return made && Fly(*made, shot, at.Right(), side);
}

// With bulletSpeed 40 and direction 1, a Left shot gets +40 along the axis and a Right shot -40;
// direction -1 swaps the signs.
bool Gun2D::Fly(platform::Object& made, const TemplateRef& shot, const platform::Vec3& axis, int side) {
  const float speed = (side > 0 ? bulletSpeed : -bulletSpeed) * static_cast<float>(RangGun->direction);
  return SetLaunchVelocity(made, shot, Vec2(axis.x, axis.y) * speed, "gun " + Owner().Name(), reportedMissing_);
}

bool Gun2D::LaunchVolley() {
  bool launched = false;
  for (const ObjectRef* point :
       {&bulletSpawnPoint, &bulletSpawnPoint1, &bulletSpawnPoint2, &bulletSpawnPoint3, &bulletSpawnPoint4}) {
    // Launch stands before the `||` so that it runs for every point; the other way round, the
    // first success would skip the rest.
    launched = Launch(*point) || launched;
  }
  return launched;
}

void Gun2D::ShowShot(bool hideNinja) {
  if (effect) effect->SetActive(true);
  if (hideNinja && ninja) ninja->SetEnabled(false);
}

void Gun2D::StartWait(WaitRoutine routine) {
  if (Owner().ActiveInHierarchy()) StartRoutine(RunWait(routine, 0.0f));
}

platform::Routine Gun2D::RunWait(WaitRoutine routine, float vaTimer) {
  const WaitRow row = WaitRowOf(routine);
  float timeWaiting = vaTimer;
  while (timeWaiting < row.threshold) {
    timeWaiting += 1.0f;
    // The action runs before the wait of the same step, so the last wait only delays the routine's
    // end.
    if (timeWaiting >= row.threshold) {
      if (row.showsNinja) {
        if (ninja) ninja->SetEnabled(true);
      } else if (effect) {
        effect->SetActive(false);
      }
    }
    co_await platform::Wait(row.step);
  }
  co_await platform::NextFrame();
}

// ---- The fire routines

void Gun2D::Shoot() { FireOnce(false); }
void Gun2D::ShootShotgun() { FireOnce(true); }
void Gun2D::ShootAuto() { FireAuto(FireRoutine::ShootAuto, false); }
void Gun2D::ShootShotgunAuto() { FireAuto(FireRoutine::ShootShotgunAuto, true); }

// Recoil and the effect come whether or not a projectile is made, but the sound needs a successful
// launch.
void Gun2D::FireOnce(bool volley) {
  if (!Ready()) return;
  StopTest(false);
  Recoil();
  ShowShot(true);
  const bool launched = volley ? LaunchVolley() : Launch(bulletSpawnPoint);
  if (launched) RangedAudioAtk();
  StartWait(WaitRoutine::Effect2);
  if (ninja) StartWait(WaitRoutine::Ninja);
}

void Gun2D::FireAuto(FireRoutine self, bool volley) {
  if (!Ready()) return;
  // A run that met the stop flag has stopped the burst's sound and starts none again: with
  // every call cancelled nothing would stop it any more.
  const bool stopped = StopTest(true);
  const std::int32_t p = numBullet;
  // The counter includes the reload run: with limit 8, runs 1 to 7 fire and run 8 only reloads. A
  // limit of 1 or less makes every run a reload.
  numBullet = p + 1;
  if (p == 0 && !stopped) RangedAudioAtk();
  if (numBullet >= limit) {
    // The reload run: the burst's sound stops and the routine starts over after `time`.
    RangedAudioAtkOff();
    // Cancelling first removes the current repeating call; otherwise it would keep running beside
    // the one StartRow adds.
    CancelInvoke();
    StartRow(ReloadFireRow(self));
    numBullet = 0;
    return;
  }
  Recoil();
  ShowShot(false);
  if (volley) {
    // Each launched volley plays the sound again, while single-bullet bursts rely on the one start
    // at their first run.
    if (LaunchVolley() && !stopped) RangedAudioAtk();
  } else {
    Launch(bulletSpawnPoint);
  }
  StartWait(WaitRoutine::Effect);
}

void Gun2D::ShootFlame() {
  if (!Ready()) return;
  StopTest(false);
  const int side = Side();
  if (side == 0) return;
  const TemplateRef& jetTemplate = side > 0 ? bulletObj_L : bulletObj_R;
  platform::Transform& at = bulletSpawnPoint->GetTransform();
  platform::Object* jet = jetTemplate.Instantiate(at.Position(), at.Rotation());
  if (!jet) return;
  // The jet rides the muzzle; a Right jet takes the muzzle's scale, mirroring included.
  jet->SetParent(bulletSpawnPoint.Get(), true);
  if (side < 0) jet->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Every run makes a new jet, so the timed destroy keeps old ones from piling up on the muzzle.
  GetRuntime().Destroy(jet, kJetLifeSeconds);
}

}  // namespace game
