// DoubleGun: one of the pair of guns a fighter holds in its lower hands (two M1911 pistols
// or two M249 machine guns). Each gun fires on its own from the battle start: it adds Battle
// to both battle-start broadcasts (so a gun present at the start is armed twice), fires its
// side's bullet along its fighter's facing (single shots every `time`, or bursts of
// limit - 1 bullets 0.1 s apart with a `time` pause), refreshes its list of enemies (the
// objects tagged `str`) once a second, and when a shot finds the list empty hands over to a
// watcher that looks once a second and resumes the fire when enemies appear. Every repeating
// call it arms (the routine, who arms it, the first delay and the period) is a row of the
// arming table at the top of double_gun.cpp.
//
// The gun's side is its object's layer (the two fighter layers, named by configuration and
// read at every shot); its facing is its fighter's HaveL, read at every shot: bullets go
// along the spawn point's right axis while the fighter faces right, against it otherwise.
// The fighter is found when the gun starts, on the body part that is its parent; a gun with
// no fighter makes no bullet and no sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/item_types.h"
#include "core/ranged_target.h"
#include "core/template_ref.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "ranged/fighter_side_layer.h"

namespace game {

class DoubleGun : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::Object>;

  ItemTypeDoubleGun item = ItemTypeDoubleGun::M1911;  // the kind; chooses the fire routine
  ObjectRef effect;               // muzzle effect (optional): shown by a shot, hidden 0.1 s later
  TemplateRef bulletObj_L;        // the Left side's bullet (with a rigid body)
  TemplateRef bulletObj_R;        // the Right side's bullet (with a rigid body)
  ObjectRef bulletSpawnPoint;     // bullets appear here, along its right axis
  float bulletSpeed = 10.0f;      // world units per second
  std::int32_t direction = 0;     // the sign the latest shot used
  float time = 0.0f;              // seconds: M1911 period; M249 reload pause
  std::string str;                // tag of the objects that count as enemies
  std::vector<ObjectRef> player;  // the enemies of the latest refresh
  std::int32_t numBullet = 0;     // M249: calls counted in the current burst
  std::int32_t limit = 0;         // M249: a burst fires limit - 1 bullets, then reloads
  platform::Ref<IRangedTarget> character;  // the holding fighter, found at the start
  bool isAttack = false;          // the watcher resumed the fire (only the watcher reads it)
  platform::Ref<platform::AudioSource> audio;  // the shot sound (optional)
  FighterLayerNames layers;       // the two side layers: the fighter layers

  void Start() override;

  // The battle-start handler: arms the kind's fire routine and the list refresh.
  void Battle();
  // Silences the gun for good: routines, timed calls, the sound, the muzzle effect.
  void StopAllAction();
  // Plays `audio` from its start while sound is on.
  void RangedAudioAtk();
  // Stops `audio` (whatever the sound setting).
  void RangedAudioAtkOff();

  // The required reference a gun template lacks ("bulletSpawnPoint", ...), or nullptr.
  [[nodiscard]] const char* MissingReference() const;
  // Whether a repeating call of the routine is pending (for tests and the look of the gun).
  [[nodiscard]] bool Shooting() const;
  [[nodiscard]] bool Watching() const;

 private:
  void Shoot();
  void ShootAuto();
  void UpdateEnemyList();
  void FindEnemy();
  // Arms the repeating calls of the arming table's rows for `armedBy` and this gun's kind
  // (an item outside the kinds arms nothing).
  void Arm(int armedBy);
  // One shot: the effect shown and, on a side layer with a fighter, one bullet; true when a
  // bullet was made.
  bool Shot();
  // The end of a run that finds no enemy: silence, and the watcher in a second.
  void WatchIfNoEnemy();
  // The muzzle effect hidden 0.1 s after a shot (both kinds' routine).
  void StartWaitEffect();
  platform::Routine WaitEffect(float vaTimer);
  // Logs the first missing reference once; true when the gun can make bullets.
  bool Ready();
  // The spawn point's right axis (unit): its world x, negated where its world frame is a
  // mirror image, so that it flips with the gun's mirroring whatever turn the hand gives it.
  [[nodiscard]] static platform::Vec2 RightAxis(const platform::Transform& point);

  bool reportedMissing_ = false;
};

}  // namespace game
