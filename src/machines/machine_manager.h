// MachineManager: one placed war machine, for all eight kinds that fight (Ballista,
// Trebuchet, Canon, Hwacha, Panzer, Terminator, Drone, RobotBom). It sits on the machine's
// root (see machine_templates.h for how a machine is put together) beside its rigid body,
// and it makes the machine a unit: side, enemy search, battle start, health, wreck and the
// side's count when it goes.
//
// Life: when first updated it subscribes Battle to its own side's battle start (joining a
// running battle at once) and looks for an enemy every 0.5 s. Battle arms the kind's
// repeating step once in the machine's life. The steps (machine_routines.cpp) find the
// closest enemy, drive toward it on the wheel motors while it is out of range and fire by
// kind when it is in range; the Drone flies and the RobotBom walks at it.
//
// Health (machine_wreck.cpp): TakeDamage takes health; strictly below 0 the machine is
// wrecked: every timed call and routine ends, its wheels come loose by kind, the wreck
// smoke shows below it and the machine goes 3 s later, lowering its side's count by one.
//
// Nothing is set by construction: every field is zero, false or empty until the template
// builder or the code sets it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/damageable.h"
#include "core/item_types.h"
#include "core/template_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/math.h"
#include "platform/physics/joint.h"
#include "platform/physics/wheel_joint.h"
#include "platform/render/clip_player.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {
class Object;
}

namespace game {

class MachineManager : public platform::Component, public IDamageableMachine {
 public:
  using ObjectRef = platform::Ref<platform::Object>;
  using WheelRef = platform::Ref<platform::WheelJoint>;
  using ClipRef = platform::Ref<platform::ClipPlayer>;
  using ClipSound = std::shared_ptr<platform::AudioClip>;

  // ---- The record (template: set by the builder; code: set here)
  ItemTypeMachine itemTypeMachine{};  // template: the kind
  bool isStop{};                      // template: carried, read by nothing
  TemplateRef bullet_L, bullet_R;     // template: the projectile a Left / Right machine launches
  bool isLeft{};                      // template: the side
  ObjectRef point;                    // template: the muzzle
  ObjectRef point2, point3, point4;   // template: the Hwacha's other muzzles
  ObjectRef pSpawn;                   // template: the Ballista's launch reference for its bolts
  int Damage{};                       // template: carried, read by nothing
  WheelRef wheelL, wheelR;            // template: the wheel joints
  float time{};                       // template: the battle step's period (see Battle), the reload pause
  ObjectRef arow;                     // template: the Ballista's loaded bolt
  std::string str;                    // template: the enemy side's tag
  int numberHawcha{};                 // code: the Hwacha's volley count
  float speed{};                      // template or code: the launch speed, world units per second
  ObjectRef effect;                   // template: the muzzle flash (a child)
  TemplateRef effectTemplate;         // template: what the flash was built from; AudioShoot's copy
  ClipRef anim;                       // template: the throw / shot clips (switched off between shots)
  ObjectRef Enemy;                    // code: the target FindEnemy keeps
  float farValue{};                   // template: firing range and stop distance, world units
  float Healthy{};                    // template, then damage
  std::vector<ObjectRef> enemyList;   // code: the enemies found at the last step
  int closestStabbIndex{};            // code: the closest entry of enemyList (-1: none measured)
  int i{};                            // code: battle start calls received
  platform::Ref<platform::AudioSource> audioShoot;  // template: the machine's sound source
  ClipSound panzerMove, panzerShoot;  // template: the drive and tank-shot sounds
  bool isCanon{};                     // template: AudioShoot also leaves a 1 s flash copy
  ClipRef animRobot;                  // template: the robot's walk clip player
  std::uint32_t layerPoint{};         // template: layers whose presence lets the Drone and RobotBom move
  ObjectRef arow1, arow2, arow3, arow4;  // template: the Hwacha's loaded arrows
  platform::JointMotor jointMotor{0.0f, 0.0f};  // code: the motor the drive writes
  std::vector<WheelRef> wheel_Panzer;  // template: the tanks' row of wheels
  float distCheckGun{};               // code: the drive's last measurement
  ObjectRef bulletTre;                // template: the Trebuchet's loaded stone
  int numBullet{};                    // code: the Terminator's shot count
  bool isDie{};                       // code: wrecked; later damage is ignored
  TemplateRef Effect;                 // template: the wreck smoke
  std::string animState;              // template: the clip `anim` plays (throw or shot)
  std::string robotClip;              // template: the clip `animRobot` plays (walk)

  // Seconds and distances of the routines.
  static constexpr float kFindFirst = 0.1f;       // FindEnemy's first call
  static constexpr float kFindPeriod = 0.5f;      // and its period
  static constexpr float kDriveStep = 0.5f;       // between a drive's measurements
  static constexpr float kDriveSpeed = 100.0f;    // wheel motor, degrees per second
  static constexpr float kMotorTorque = 10000.0f;
  static constexpr float kWreckSeconds = 3.0f;    // from the wreck to the removal
  static constexpr float kEffectSeconds = 1.0f;   // a SpawnEffect copy's life
  static constexpr float kNearRadius = 110.0f;    // CheckPointNear's circle
  static constexpr float kRobotPace = 8.0f;       // the robot's step, world units per second of frame
  static constexpr float kDroneRate = 2.0f;       // the drone's share of the way per second of frame
  static constexpr float kArrowGap = 0.2f;       // between the Hwacha's arrows of a volley
  static constexpr int kVolleys = 6;              // the Hwacha's volleys before its reload
  static constexpr int kBurst = 9;                // the Terminator's shells before its pause

  // ---- Engine
  void Start() override;
  void OnDestroy() override;

  // ---- Battle
  void Battle();                      // once in the machine's life: arms the kind's step
  void TakeDamage(int damage) override;
  void DestroyMachine();
  void Spawn_Topping(const TemplateRef& effectObj);
  void SpawnEffect(const TemplateRef& effectObj, const platform::Vec3& position);
  void AudioShoot();
  void AudioPanMove();
  void AudioPanShoot();
  void ActionAnim();                  // the Trebuchet throw clip's release event

  // The closest enemy of the last targeting step (nullptr: none measured or gone).
  [[nodiscard]] platform::Object* ClosestEnemy() const;
  // The aim point of `target`: its second child (nullptr when it has none).
  [[nodiscard]] static platform::Object* AimPoint(const platform::Object* target);
  // Distance from the machine to `target`'s aim point.
  [[nodiscard]] float DistanceTo(const platform::Object& target) const;

  // Registers ActionAnim as the clip event "ActionAnim" (once, at start-up).
  static void RegisterClipEvents();

  // ---- The steps (machine_routines.cpp), public for tests
  void FindEnemy();
  // The targeting step: fills enemyList, sets closestStabbIndex; false when nothing was
  // measured (no Enemy, or no entry with an aim point): the step does nothing then.
  bool Targeting();
  // Targeting and range test; false when the step must stop (nothing found, or it drove).
  bool InRange();
  void Shoot_Ballista();
  void Shoot_Trebuchet();
  void Shoot_Canon();
  void Shoot_Hwacha();
  void Shoot_Hwacha2();
  void Shoot_Hwacha3();
  void Shoot_Hwacha4();
  void Reload_Hwacha();
  void Reload_Ballista();
  void Shoot_Panzer();
  void Shoot_Terminator();
  void Action_Drone();
  void Action_RobotBom();
  [[nodiscard]] bool CheckPointNear() const;
  // A copy of the side's projectile at `muzzle` with its rotation, at the launch velocity.
  platform::Object* Launch(const ObjectRef& muzzle);

 private:
  // The drive: the kind's joints, their first action, the loop of measurements.
  struct DriveRow {
    bool wheelL, wheelR, panzerRow;  // which joints it drives
    bool playsMoveSound;             // AudioPanMove first
  };
  [[nodiscard]] static DriveRow DriveOf(ItemTypeMachine kind);
  void StartDrive();
  platform::Routine Drive(DriveRow row);
  void WriteMotor(const DriveRow& row, float motorSpeed);
  // The timers: count from `start` to `limit` in steps of `step`, then the action.
  enum class TimerAction { StopAnim, ReloadTrebuchet, HideEffect };
  platform::Routine Timer(float step, int limit, TimerAction action, float start);
  void StartTimer(TimerAction action);
  void DoTimerAction(TimerAction action);
  void PlayAnimState();
  void FireShell();  // the Panzer's steps 3 to 7, shared with the Terminator
  void RestartAfterReload(void (MachineManager::*step)(), float period);
  void PlayOn(const ClipSound& clip);
  // One of the Hwacha's later arrows: hides its loaded arrow, launches, calls `next` soon.
  void NextArrow(const ObjectRef& loaded, const ObjectRef& muzzle, void (MachineManager::*next)());
};

}  // namespace game
