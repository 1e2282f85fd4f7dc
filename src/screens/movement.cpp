#include "screens/movement.h"

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/fixed_joint.h"
#include "platform/render/clip.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace game {

namespace {

using platform::Input;
using platform::Key;
using platform::Vec3;

constexpr float kForcePerSpeed = 1000.0f;  // a push is speed x this x frame time
constexpr float kReleaseDelay = 0.2f;      // seconds a pressed clip holds its first frame
constexpr float kSlowClipSpeed = 0.3f;     // the left press's clip and the right press's release
constexpr float kShowRifleDelay = 0.1f;    // seconds the rifle stays hidden while it is joined
constexpr float kAxeStep = 0.1f;           // seconds between the axe routine's steps
constexpr float kAxeJoinCount = 2.0f;      // the step whose count reaches this makes the joint
// Gun's firing stance: the legs' balancing angles, degrees.
constexpr float kStanceUpLegLeft = 25.0f;
constexpr float kStanceUpLegRight = -10.0f;
constexpr float kStanceLowerLegRight = -10.0f;
const Vec3 kMirrored{-1.0f, 1.0f, 1.0f};
const Vec3 kStraight{1.0f, 1.0f, 1.0f};

}  // namespace

void Movement::Start() {
  if (leftLeg) leftLegBody_ = leftLeg->Get<platform::RigidBody>();
  if (rightLeg) rightLegBody_ = rightLeg->Get<platform::RigidBody>();
}

void Movement::Update() {
  ReadWalkingAxis();
  if (Input::GetKeyDown(Key::G)) {
    PlayHeld(MovementNames::kGPressClip);
    Invoke(&Movement::Attack, kReleaseDelay);
  }
  if (Input::GetKeyDown(Key::K)) SetScale(kMirrored);
  if (Input::GetKeyDown(Key::L)) SetScale(kStraight);
  if (Input::GetKeyDown(Key::P)) Gun();
  if (Input::GetKeyDown(Key::O)) Gun2();
}

void Movement::ReadWalkingAxis() {
  // The raw value only gates; the smoothed one picks the side, so a reversal walks on to
  // the right until the smoothing has come back through 0 (and 0 itself walks left).
  if (Input::GetAxisRaw(MovementNames::kWalkAxis) == 0.0f) return;
  if (Input::GetAxis(MovementNames::kWalkAxis) > 0.0f) {
    PlayHeld(MovementNames::kRightPressClip);
    Invoke(&Movement::PlaySlow, kReleaseDelay);
    StartRoutine(WalkRight(legWait));
  } else {
    PlayAtSpeed(MovementNames::kLeftPressClip, kSlowClipSpeed);
    StartRoutine(WalkLeft(legWait));
  }
}

// ---- The test animation

void Movement::PlayHeld(const char* clip) {
  if (!Has(animTest, "animTest")) return;
  animTest->Rewind();
  animTest->Play(clip);
  animTest->SetSpeed(clip, 0.0f);  // shows its first frame until the release step
}

void Movement::PlayAtSpeed(const char* clip, float clipSpeed) {
  if (!Has(animTest, "animTest")) return;
  animTest->SetSpeed(clip, clipSpeed);
  animTest->Play(clip);
}

void Movement::Attack() { PlayAtSpeed(MovementNames::kGPressClip, 1.0f); }

void Movement::PlaySlow() { PlayAtSpeed(MovementNames::kRightPressClip, kSlowClipSpeed); }

// ---- Mirror keys: set, never toggled

void Movement::SetScale(const Vec3& scale) {
  for (const ObjectRef& part : body) {
    if (part) part->GetTransform().SetLocalScale(scale);
  }
}

// ---- Walking

void Movement::Push(const BodyRef& leg, float direction, const char* which) {
  if (!Has(leg, which)) return;
  leg->AddForce({direction * speed * kForcePerSpeed * platform::Time::DeltaTime(), 0.0f});
}

platform::Routine Movement::WalkRight(float seconds) {
  Push(leftLegBody_, 1.0f, "leftLeg");
  co_await platform::Wait(seconds);
  Push(rightLegBody_, 1.0f, "rightLeg");
}

platform::Routine Movement::WalkLeft(float seconds) {
  Push(rightLegBody_, -1.0f, "rightLeg");
  co_await platform::Wait(seconds);
  Push(leftLegBody_, -1.0f, "leftLeg");
}

// ---- The rifle

void Movement::SetTarget(const BodyRef& part, float degrees, const char* which) {
  if (!Has(part, which)) return;
  const platform::ClipProperties::Setter* set = platform::ClipProperties::Find(MovementNames::kTargetRotation);
  if (!set) {
    WarnMissing(MovementNames::kTargetRotation);
    return;
  }
  (*set)(part->Owner(), degrees);
}

void Movement::Gun() {
  if (!Has(ak_47, "ak_47")) return;
  platform::Object& rifle = *ak_47;
  rifle.SetActive(false);
  SetTarget(UpLegL, kStanceUpLegLeft, "UpLegL");
  SetTarget(UpLegR, kStanceUpLegRight, "UpLegR");
  SetTarget(lowerLegR, kStanceLowerLegRight, "lowerLegR");
  // Made while the rifle is hidden: the joints take hold where it shows again.
  if (Has(lowerHandR, "lowerHandR")) rifle.Add<platform::FixedJoint>()->SetConnectedBody(lowerHandR.Get());
  if (Has(lowerHandL, "lowerHandL")) rifle.Add<platform::FixedJoint>()->SetConnectedBody(lowerHandL.Get());
  if (Has(pointGun, "pointGun")) rifle.GetTransform().SetPosition(pointGun->GetTransform().Position());
  Invoke(&Movement::ShowAk47, kShowRifleDelay);
}

void Movement::ShowAk47() {
  if (Has(ak_47, "ak_47")) ak_47->SetActive(true);
}

void Movement::LetGo(platform::Object& held) {
  for (platform::FixedJoint* joint : held.GetAll<platform::FixedJoint>()) {
    const platform::RigidBody* to = joint->ConnectedBody();
    if (to && (to == lowerHandL.Get() || to == lowerHandR.Get())) GetRuntime().Destroy(joint);
  }
}

void Movement::Gun2() {
  if (Has(ak_47, "ak_47")) LetGo(*ak_47);
}

// ---- The axe

void Movement::Riu() {
  if (!Has(riu, "riu")) return;
  if (Has(pointRiu, "pointRiu")) {
    const platform::Transform& at = pointRiu->GetTransform();
    riu->GetTransform().SetPosition(at.Position());
    riu->GetTransform().SetRotation(at.Rotation());
  }
  StartRoutine(JoinRiu(0.0f));
}

platform::Routine Movement::JoinRiu(float vaTimer) {
  float count = vaTimer;
  while (count < kAxeJoinCount) {
    count += 1.0f;
    if (count >= kAxeJoinCount && riu && Has(lowerHandR, "lowerHandR")) {
      riu->Add<platform::FixedJoint>()->SetConnectedBody(lowerHandR.Get());
    }
    co_await platform::Wait(kAxeStep);
  }
  co_await platform::NextFrame();
}

void Movement::Riu2() {
  if (Has(riu, "riu")) LetGo(*riu);
}

void Movement::WarnMissing(const char* setting) {
  if (!warned_.insert(setting).second) return;
  platform::Log().warn("movement on '{}': '{}' is not set; the step that needs it does nothing", Owner().Name(),
                       setting);
}

}  // namespace game
