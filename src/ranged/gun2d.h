// Gun2D: the fire component of a held gun, bow or thrower, beside the item's RangedManager.
// It never acts on its own: the holder calls Battle when it starts attacking an enemy in
// line and StopAllAction when it loses sight of the enemy, freezes, breaks an arm or dies.
// Battle picks one fire routine from the weapon kind (fire_table.h) and starts it as a
// repeating timed call; from then on the routine fires by itself until it is stopped.
//
// Every run of a routine first tests the holder's stop flag (RangGun.isStop): once it is
// set, the run cancels every timed call and step routine of the gun and then completes, so
// the run that meets it still fires. The gun's side is the held-weapon layer of its object
// (a gun lying on the item layer fires nothing); a Left gun launches the Left template at
// +bulletSpeed, a Right gun the Right template at -bulletSpeed, both times the spawn
// point's right axis and RangGun.direction.
#pragma once

#include <cstdint>

#include "core/template_ref.h"
#include "equipment/ranged_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "ranged/fire_table.h"

namespace game {

class Gun2D : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::Object>;

  ObjectRef bulletSpawnPoint;   // a single shot, a flame jet, a throw and the first pellet leave here
  ObjectRef bulletSpawnPoint1;  // second to fifth shotgun pellets
  ObjectRef bulletSpawnPoint2;
  ObjectRef bulletSpawnPoint3;
  ObjectRef bulletSpawnPoint4;
  TemplateRef bulletObj_L;      // launched by a gun on the Left side's layer
  TemplateRef bulletObj_R;      // launched by a gun on the Right side's layer
  float bulletSpeed = 10.0f;    // launch speed, world units per second
  platform::Ref<platform::RigidBody> rb;  // takes the recoil
  std::int32_t force = 0;       // recoil force along the gun's right axis, signed, physics force units
  float time = 0.0f;            // seconds: first delay or period by kind, and the reload pause
  platform::Ref<RangedManager> RangGun;  // kind, stop flag and direction
  ObjectRef effect;             // muzzle effect (optional): shown by a shot, hidden 0.1 s later
  std::int32_t numBullet = 0;   // runs counted in the current burst of an automatic routine
  std::int32_t limit = 0;       // the run on which numBullet reaches limit reloads instead of firing
  bool isStone = false;         // a throwable: its routine starts once, from the throw table
  bool isBow = false;           // a bow: fixed timing, no side test
  std::int32_t index = 0;       // 1 once Battle handled a throwable
  platform::Ref<platform::SpriteRenderer> ninja;  // in-hand sprite of what is thrown (optional)
  platform::Ref<platform::AudioSource> audio;     // the attack sound (optional)

  static constexpr float kJetLifeSeconds = 2.0f;  // a flame jet is removed this long after its run

  void Start() override { numBullet = 0; }

  // Starts the weapon's fire routine; each call adds one more repeating call.
  void Battle();
  // Stops all firing: step routines, timed calls, the attack sound, the muzzle effect.
  void StopAllAction();
  // Plays `audio` from its start while sound is on.
  void RangedAudioAtk();
  // Stops `audio` (whatever the sound setting).
  void RangedAudioAtkOff();

  // Whether the repeating call of `routine` is pending (FireRoutine::None: no call at all).
  [[nodiscard]] bool Fires(FireRoutine routine) const;
  // The required reference a gun lacks ("rb", "RangGun", ...), or nullptr when it has all:
  // the gun templates refuse a gun that lacks one.
  [[nodiscard]] const char* MissingReference() const;

 private:
  // The fire routines, run only as repeating timed calls.
  void Shoot();
  void ShootShotgun();
  void ShootFlame();
  void ShootAuto();
  void ShootShotgunAuto();
  // The throws (gun2d_throws.cpp): no recoil, no muzzle effect, no reload.
  void ThrowJavalin();
  void ThrowForward();
  void ThrowTurned();

  using Method = void (Gun2D::*)();
  [[nodiscard]] static Method MethodOf(FireRoutine routine);
  // Starts the repeating call of a table row (its kGunTime values read `time`).
  void StartRow(const FireRow& row);
  // The stop test at the top of every run; true when it met the stop flag.
  bool StopTest(bool automatic);
  // Whether this gun is on the Left (1), the Right (-1) or neither (0) side's layer.
  [[nodiscard]] int Side() const;
  void Recoil();
  // Launches one projectile of the gun's side from `point`; false when none was launched.
  bool Launch(const ObjectRef& point);
  // The five pellets, one from each spawn point in order; false when none was launched.
  bool LaunchVolley();
  // Shows the muzzle effect and hides the in-hand sprite when they are set.
  void ShowShot(bool hideNinja);
  // One of the four step routines (WaitEffect, WaitEffect2, WaitNinja, WaitNinjaThrow).
  void StartWait(WaitRoutine routine);
  platform::Routine RunWait(WaitRoutine routine, float vaTimer);
  // A single shot or a volley (Shoot, ShootShotgun).
  void FireOnce(bool volley);
  // A run of an automatic routine (ShootAuto, ShootShotgunAuto).
  void FireAuto(FireRoutine self, bool volley);
  // Logs the first missing reference once; true when the gun can fire.
  bool Ready();
  // Sets the velocity of `made`, just built from the side's template `shot`, to `axis` x
  // (+bulletSpeed on the Left, -bulletSpeed on the Right, `side` 1 or -1) x direction; a
  // template without a body is logged once and the object removed (false).
  bool Fly(platform::Object& made, const TemplateRef& shot, const platform::Vec3& axis, int side);
  // The enemy test of the throws: an active object carries the other side's fighter tag.
  [[nodiscard]] bool EnemyPresent(int side) const;
  // The side's thrown template (`side` 1 or -1).
  [[nodiscard]] const TemplateRef& ShotOf(int side) const { return side > 0 ? bulletObj_L : bulletObj_R; }

  bool reportedMissing_ = false;  // the missing reference or body was logged
};

}  // namespace game
