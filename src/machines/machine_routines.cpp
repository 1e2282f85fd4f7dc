// The battle steps of a war machine: the enemy search, the targeting step and range test,
// the drive on the wheel motors, the six fire steps, the two movers and the short timers.
#include <algorithm>
#include <limits>

#include "machines/machine_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"
#include "ranged/arrow_ballisa.h"

namespace game {
namespace {

using platform::Object;

void Show(const MachineManager::ObjectRef& object, bool shown) {
  if (Object* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// ---- Search and targeting

void MachineManager::FindEnemy() {
  if (Enemy) return;
  // The first tagged object with an aim point: drive and bolt always have one to go to.
  for (Object* found : GetRuntime().FindAllWithTag(str)) {
    if (found->ActiveInHierarchy() && AimPoint(found)) {
      Enemy = found;
      return;
    }
  }
}

bool MachineManager::Targeting() {
  if (!Enemy) return false;
  enemyList.clear();
  for (Object* found : GetRuntime().FindAllWithTag(str)) enemyList.emplace_back(found);
  // The nearest aim point; a tie keeps the earlier entry. Entries without one are passed
  // over, and a list that measures nothing leaves no index behind.
  closestStabbIndex = -1;
  float smallest = std::numeric_limits<float>::max();
  for (std::size_t n = 0; n < enemyList.size(); ++n) {
    const Object* entry = enemyList[n].Get();
    if (!entry || !AimPoint(entry)) continue;
    const float distance = DistanceTo(*entry);
    if (distance < smallest) {
      smallest = distance;
      closestStabbIndex = static_cast<int>(n);
    }
  }
  return closestStabbIndex >= 0;
}

bool MachineManager::InRange() {
  if (!Targeting()) return false;
  const Object* closest = ClosestEnemy();
  if (!closest) return false;
  if (DistanceTo(*closest) < farValue) return true;
  if (itemTypeMachine == ItemTypeMachine::Hwacha) numberHawcha = 0;
  StartDrive();
  return false;
}

// ---- The drive

MachineManager::DriveRow MachineManager::DriveOf(ItemTypeMachine kind) {
  using K = ItemTypeMachine;
  switch (kind) {
    case K::Hwacha:
    case K::Canon: return {true, false, false, false};
    case K::Ballista:
    case K::Trebuchet: return {true, true, false, false};
    case K::Panzer:
    case K::Terminator: return {false, false, true, true};
    default: return {false, false, false, false};
  }
}

void MachineManager::StartDrive() { StartRoutine(Drive(DriveOf(itemTypeMachine))); }

void MachineManager::WriteMotor(const DriveRow& row, float motorSpeed) {
  jointMotor = {motorSpeed, kMotorTorque};
  auto write = [this](const WheelRef& joint) {
    if (platform::WheelJoint* live = joint.Get()) {
      live->SetMotor(jointMotor);
      live->SetUseMotor(true);
    }
  };
  if (row.wheelL) write(wheelL);
  if (row.wheelR) write(wheelR);
  if (row.panzerRow) {
    for (const WheelRef& joint : wheel_Panzer) write(joint);
  }
}

platform::Routine MachineManager::Drive(DriveRow row) {
  if (row.playsMoveSound) AudioPanMove();
  WriteMotor(row, isLeft ? kDriveSpeed : -kDriveSpeed);
  const Object* target = Enemy.Get();
  if (!target) co_return;
  distCheckGun = DistanceTo(*target);
  // Already in range at the first measurement: it stops here and now.
  if (distCheckGun <= farValue) {
    WriteMotor(row, 0.0f);
    co_return;
  }
  while (distCheckGun > farValue) {
    if (const Object* live = Enemy.Get()) {
      distCheckGun = DistanceTo(*live);
      if (distCheckGun <= farValue) WriteMotor(row, 0.0f);
    } else {
      // The target is gone: every routine of the machine ends; the motors keep rolling.
      StopAllRoutines();
      co_return;
    }
    co_await platform::Wait(kDriveStep);
  }
}

// ---- Timers

platform::Routine MachineManager::Timer(float step, int limit, TimerAction action, float start) {
  float counter = start;
  while (counter < static_cast<float>(limit)) {
    counter += 1.0f;
    if (counter >= static_cast<float>(limit)) DoTimerAction(action);
    co_await platform::Wait(step);
  }
}

void MachineManager::StartTimer(TimerAction action) {
  switch (action) {
    case TimerAction::StopAnim:
    case TimerAction::ReloadTrebuchet: StartRoutine(Timer(0.5f, 3, action, 0.0f)); break;
    case TimerAction::HideEffect: StartRoutine(Timer(0.1f, 2, action, 0.0f)); break;
  }
}

void MachineManager::DoTimerAction(TimerAction action) {
  switch (action) {
    case TimerAction::ReloadTrebuchet:
      Show(bulletTre, true);
      [[fallthrough]];
    case TimerAction::StopAnim:
      if (platform::ClipPlayer* clips = anim.Get()) clips->SetEnabled(false);
      break;
    case TimerAction::HideEffect: Show(effect, false); break;
  }
}

// ---- Launching

platform::Object* MachineManager::Launch(const ObjectRef& muzzle) {
  const Object* from = muzzle.Get();
  if (!from) return nullptr;
  const platform::Transform& pose = from->GetTransform();
  Object* copy = (isLeft ? bullet_L : bullet_R).Instantiate(pose.Position(), pose.Rotation());
  if (!copy) return nullptr;
  if (auto* body = copy->Get<platform::RigidBody>()) {
    const platform::Vec3 r = pose.Right();
    const float v = isLeft ? -speed : speed;
    body->SetVelocity({r.x * v, r.y * v});
  }
  return copy;
}

void MachineManager::PlayAnimState() {
  platform::ClipPlayer* clips = anim.Get();
  if (!clips) return;
  clips->SetEnabled(true);
  clips->Rewind();
  clips->Play(animState);
}

// ---- The fire steps

void MachineManager::Shoot_Hwacha() {
  if (!InRange()) return;
  ++numberHawcha;
  if (numberHawcha > kVolleys) {
    numberHawcha = 0;
    RestartAfterReload(&MachineManager::Shoot_Hwacha, 1.0f);
    return;
  }
  speed = static_cast<float>(platform::Random::Range(30, 40));
  Launch(point);
  Show(arow1, false);
  AudioShoot();
  Invoke(&MachineManager::Shoot_Hwacha2, kArrowGap);
}

void MachineManager::NextArrow(const ObjectRef& loaded, const ObjectRef& muzzle, void (MachineManager::*next)()) {
  Show(loaded, false);
  Launch(muzzle);
  Invoke(next, kArrowGap);
}

void MachineManager::Shoot_Hwacha2() { NextArrow(arow2, point2, &MachineManager::Shoot_Hwacha3); }

void MachineManager::Shoot_Hwacha3() { NextArrow(arow3, point3, &MachineManager::Shoot_Hwacha4); }

void MachineManager::Shoot_Hwacha4() { NextArrow(arow4, point4, &MachineManager::Reload_Hwacha); }

void MachineManager::Reload_Hwacha() {
  for (const ObjectRef* arrow : {&arow1, &arow2, &arow3, &arow4}) Show(*arrow, true);
}

void MachineManager::RestartAfterReload(void (MachineManager::*step)(), float period) {
  CancelInvoke();
  InvokeRepeating(step, time, period);
  InvokeRepeating(&MachineManager::FindEnemy, kFindFirst, kFindPeriod);
}

void MachineManager::Shoot_Canon() {
  if (!InRange()) return;
  Show(effect, true);
  speed = static_cast<float>(platform::Random::Range(30, 50));
  Launch(point);
  AudioShoot();
  if (effect) StartTimer(TimerAction::HideEffect);
}

void MachineManager::Shoot_Trebuchet() {
  if (!InRange()) return;
  PlayAnimState();
  AudioShoot();
  StartTimer(TimerAction::ReloadTrebuchet);
}

void MachineManager::ActionAnim() {
  // A wreck throws nothing, even when its clip reaches the release.
  if (isDie) return;
  Show(bulletTre, false);
  Launch(point);
}

void MachineManager::Shoot_Ballista() {
  if (!InRange()) return;
  Show(arow, false);
  const Object* muzzle = point.Get();
  if (muzzle) {
    const platform::Transform& pose = muzzle->GetTransform();
    if (Object* bolt = (isLeft ? bullet_L : bullet_R).Instantiate(pose.Position(), pose.Rotation())) {
      if (auto* flight = bolt->Get<ArrowBallisa>()) {
        flight->player = pSpawn.Get();
        flight->target = AimPoint(Enemy.Get());
      }
    }
  }
  AudioShoot();
  Invoke(&MachineManager::Reload_Ballista, 1.0f);
}

void MachineManager::Reload_Ballista() { Show(arow, true); }

void MachineManager::FireShell() {
  StartTimer(TimerAction::StopAnim);
  Show(effect, true);
  Launch(point);
  AudioPanShoot();
  if (effect) StartTimer(TimerAction::HideEffect);
}

void MachineManager::Shoot_Panzer() {
  if (!InRange()) return;
  PlayAnimState();
  FireShell();
}

void MachineManager::Shoot_Terminator() {
  if (!InRange()) return;
  PlayAnimState();
  ++numBullet;
  if (numBullet > kBurst) {
    RestartAfterReload(&MachineManager::Shoot_Terminator, 0.1f);
    numBullet = 0;
    return;
  }
  FireShell();
}

// ---- The movers

bool MachineManager::CheckPointNear() const {
  const platform::Vec2 centre = GetTransform().Position2D();
  return !platform::OverlapCircle(centre, kNearRadius, layerPoint).empty();
}

void MachineManager::Action_Drone() {
  if (!CheckPointNear()) return;
  if (!Targeting()) return;
  const Object* aim = AimPoint(ClosestEnemy());
  if (!aim) return;
  const float t = std::clamp(kDroneRate * platform::Time::DeltaTime(), 0.0f, 1.0f);
  const platform::Vec3 from = GetTransform().Position();
  GetTransform().SetPosition(from + (aim->GetTransform().Position() - from) * t);
}

void MachineManager::Action_RobotBom() {
  if (!CheckPointNear()) return;
  if (!Enemy) return;
  if (platform::ClipPlayer* clips = animRobot.Get()) {
    clips->SetSpeed(robotClip, 1.0f);
    clips->Play(robotClip);
  }
  if (!Targeting()) return;
  const Object* aim = AimPoint(ClosestEnemy());
  if (!aim) return;
  const platform::Vec3 from = GetTransform().Position();
  const platform::Vec3 to = aim->GetTransform().Position();
  const float gap = glm::length(to - from);
  const float step = kRobotPace * platform::Time::DeltaTime();
  GetTransform().SetPosition(gap <= step ? to : from + (to - from) * (step / gap));
}

}  // namespace game
