// Gun2D's three throws, by which a held thrower throws instead of shooting. Battle starts one
// of them once in the thrower's life, from the throw table:
//
//                 ThrowJavalin            ThrowForward           ThrowTurned
//   kinds         hatchet, javelin        stone                  grenade, molotov
//   enemy test    yes                     yes                    no
//   rotation      the spawn point's       the template's own     -90 x direction (Left),
//                                                                +90 x direction (Right)
//   launch axis   spawn point's right     template's right       spawn point's right; a
//                                                                javelin gets no velocity
//   in-hand       javelins only: hidden,  hidden, shown 0.5 s    hidden, shown 0.5 s later
//   sprite        shown 0.5 s later       later
//   sound         after a launch          after a launch         once the object is made
//
// The enemy test asks for an active object with the other side's fighter tag; a failed test
// ends the run before the launch and before the in-hand sprite is shown again. The stop test
// does not end a run: the run that meets the stop flag still throws.
#include "core/layers.h"
#include "platform/math.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "ranged/gun2d.h"

namespace game {

namespace {
constexpr float kTurnedThrowDegrees = 90.0f;  // a turned throw lies across its flight
}  // namespace

bool Gun2D::EnemyPresent(int side) const {
  const char* enemyTag = side > 0 ? kTagPlayerRight : kTagPlayerLeft;
  return !GetRuntime().FindAllWithTag(enemyTag).empty();
}

void Gun2D::ThrowJavalin() {
  if (!Ready()) return;
  StopTest(false);
  const bool javelin = RangGun->itemTypeRanged == ItemTypeRanged::Javalin;
  if (javelin && ninja) ninja->SetEnabled(false);
  if (const int side = Side(); side != 0) {
    if (!EnemyPresent(side)) return;
    const platform::Transform& at = bulletSpawnPoint->GetTransform();
    platform::Object* made = ShotOf(side).Instantiate(at.Position(), at.Rotation());
    if (made && Fly(*made, ShotOf(side), at.Right(), side)) RangedAudioAtk();
  }
  if (javelin) StartWait(WaitRoutine::NinjaThrow);
}

void Gun2D::ThrowForward() {
  if (!Ready()) return;
  StopTest(false);
  if (ninja) ninja->SetEnabled(false);
  if (const int side = Side(); side != 0) {
    if (!EnemyPresent(side)) return;
    // The template keeps the rotation it was built with and flies along its own right axis,
    // whatever the pose of the arm.
    platform::Object* made = ShotOf(side).InstantiateOwnRotation(bulletSpawnPoint->GetTransform().Position());
    if (made && Fly(*made, ShotOf(side), made->GetTransform().Right(), side)) RangedAudioAtk();
  }
  StartWait(WaitRoutine::NinjaThrow);
}

void Gun2D::ThrowTurned() {
  if (!Ready()) return;
  StopTest(false);
  if (ninja) ninja->SetEnabled(false);
  if (const int side = Side(); side != 0) {
    const float turn = (side > 0 ? -kTurnedThrowDegrees : kTurnedThrowDegrees) * static_cast<float>(RangGun->direction);
    const platform::Transform& at = bulletSpawnPoint->GetTransform();
    platform::Object* made = ShotOf(side).Instantiate(at.Position(), platform::QuatFromEuler({0.0f, 0.0f, turn}));
    if (made) {
      if (RangGun->itemTypeRanged != ItemTypeRanged::Javalin) Fly(*made, ShotOf(side), at.Right(), side);
      RangedAudioAtk();
    }
  }
  StartWait(WaitRoutine::NinjaThrow);
}

}  // namespace game
