/*
 * Carries a war machine from its placing to its removal. Start subscribes Battle and begins the
 * enemy search; Battle takes the kind's step from StepOf and repeats it until DestroyMachine
 * cancels the timed calls. TakeDamage leads to DestroyMachine, and OnDestroy reports the unit
 * gone. Two fields keep this in order: i lets Battle arm only once, and isDie lets damage wreck
 * the machine only once.
 */
#include "machines/machine_manager.h"

#include "core/game_data.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

// The kind's repeating battle step: the step, its first delay and its period. A period of
// 0 stands for the template's `time`; a first delay of 0 too (the Terminator's).
struct BattleStep {
  void (MachineManager::*step)();
  float delay;
  float period;
};

BattleStep StepOf(ItemTypeMachine kind) {
  using K = ItemTypeMachine;
  switch (kind) {
    case K::Ballista: return {&MachineManager::Shoot_Ballista, 1.0f, 0.0f};
    case K::Trebuchet: return {&MachineManager::Shoot_Trebuchet, 0.5f, 0.0f};
    case K::Canon: return {&MachineManager::Shoot_Canon, 1.0f, 0.0f};
    case K::Hwacha: return {&MachineManager::Shoot_Hwacha, 1.0f, 1.0f};
    case K::Panzer: return {&MachineManager::Shoot_Panzer, 1.0f, 0.0f};
    // The zero here is the first delay, so the first shot waits for `time` and the next ones
    // follow every 0.1 s.
    case K::Terminator: return {&MachineManager::Shoot_Terminator, 0.0f, 0.1f};
    case K::Drone: return {&MachineManager::Action_Drone, 1.0f, 0.0f};
    case K::RobotBom: return {&MachineManager::Action_RobotBom, 1.0f, 0.0f};
    // These kinds have no battle step; Battle sees the nullptr and arms nothing.
    case K::Trap:
    case K::LandMine:
    case K::Dragon: break;
  }
  return {nullptr, 0.0f, 0.0f};
}

}  // namespace

void MachineManager::Start() {
  // 1-2. Its own side's battle start, or the running battle at once. Without a GameManager
  // there is no battle to hear.
  if (GameManager* game = GameManager::Instance()) {
    (isLeft ? game->m_StartAction_L : game->m_StartAction_R).Add(this, &MachineManager::Battle);
    // The subscription stays in place as well; if the start is raised later, the count in i keeps
    // the step from being armed twice.
    if (game->isBattle) Battle();
  }
  // 3. The enemy search.
  if (Owner().ActiveInHierarchy()) InvokeRepeating(&MachineManager::FindEnemy, kFindFirst, kFindPeriod);
  // 4. The robot walks on the spot from the moment it is placed.
  if (itemTypeMachine == ItemTypeMachine::RobotBom) {
    if (platform::ClipPlayer* clips = animRobot.Get()) {
      clips->SetSpeed(robotClip, 1.0f);
      clips->Play(robotClip);
    }
  }
}

void MachineManager::Battle() {
  ++i;
  if (i > 1) return;
  const BattleStep step = StepOf(itemTypeMachine);
  if (!step.step) return;
  // A Canon with a `time` of 4 first fires after 1 s and then every 4 s.
  const float delay = step.delay > 0.0f ? step.delay : time;
  const float period = step.period > 0.0f ? step.period : time;
  InvokeRepeating(step.step, delay, period);
}

// With 10 health left, a hit of 10 leaves 0 and the machine stands; one more point wrecks it.
void MachineManager::TakeDamage(int damage) {
  if (isDie) return;
  Healthy -= static_cast<float>(damage);
  // 0 itself still stands.
  if (Healthy < 0.0f) {
    DestroyMachine();
    isDie = true;
  }
}

void MachineManager::DestroyMachine() {
  // 1. Everything it had going ends; the motors keep their last setting.
  CancelInvoke();
  StopAllRoutines();
  // 2. The wheels come loose by kind.
  using K = ItemTypeMachine;
  auto freeWheel = [](const WheelRef& joint) {
    if (platform::WheelJoint* live = joint.Get()) live->SetEnabled(false);
  };
  switch (itemTypeMachine) {
    case K::Ballista:
      freeWheel(wheelL);
      freeWheel(wheelR);
      if (platform::Object* bolt = arow.Get()) bolt->SetActive(false);
      break;
    case K::Trebuchet:
      freeWheel(wheelL);
      freeWheel(wheelR);
      break;
    case K::Canon:
    case K::Hwacha: freeWheel(wheelL); break;
    case K::Panzer:
    case K::Terminator:
      for (const WheelRef& joint : wheel_Panzer) freeWheel(joint);
      break;
    default: break;
  }
  // 3. The wreck smoke, riding the machine.
  Spawn_Topping(Effect);
  // 4. Gone 3 s later.
  GetRuntime().Destroy(&Owner(), kWreckSeconds);
}

// Reporting here rather than in DestroyMachine covers a removal without a wreck too, and a wreck
// is reported only when it finally goes.
void MachineManager::OnDestroy() {
  GameController::ReportUnitGone(Owner(), isLeft);
}

void MachineManager::Spawn_Topping(const TemplateRef& effectObj) {
  const platform::Vec3 at = GetTransform().Position() + platform::Vec3(0.0f, -1.0f, 0.0f);
  platform::Object* copy = effectObj.Instantiate(at);
  if (!copy) return;
  copy->SetParent(&Owner());
  // The scale is local to the parent, so it is set after SetParent. The copy gets no timer of its
  // own; as a child it goes with the machine.
  copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void MachineManager::SpawnEffect(const TemplateRef& effectObj, const platform::Vec3& position) {
  if (platform::Object* copy = effectObj.Instantiate(position)) GetRuntime().Destroy(copy, kEffectSeconds);
}

void MachineManager::AudioShoot() {
  if (GameData::Sound()) {
    if (platform::AudioSource* source = audioShoot.Get()) source->Play();
  }
  // The flash does not depend on the sound setting. With no muzzle it appears at the machine's own
  // position.
  if (isCanon) {
    const platform::Object* muzzle = point.Get();
    SpawnEffect(effectTemplate, muzzle ? muzzle->GetTransform().Position() : GetTransform().Position());
  }
}

void MachineManager::PlayOn(const ClipSound& clip) {
  if (!GameData::Sound()) return;
  if (platform::AudioSource* source = audioShoot.Get()) {
    // The source is shared and keeps this clip, so a later AudioShoot plays whichever clip was set
    // last.
    source->clip = clip;
    source->Play();
  }
}

void MachineManager::AudioPanMove() { PlayOn(panzerMove); }

void MachineManager::AudioPanShoot() { PlayOn(panzerShoot); }

void MachineManager::RegisterClipEvents() {
  platform::ClipHandlers::Register<MachineManager>("ActionAnim", &MachineManager::ActionAnim);
}

platform::Object* MachineManager::AimPoint(const platform::Object* target) {
  return target ? target->Child(1) : nullptr;
}

float MachineManager::DistanceTo(const platform::Object& target) const {
  const platform::Object* aim = AimPoint(&target);
  // A target without an aim point measures 0, the same as one right on the machine; AimPoint tells
  // the two apart.
  if (!aim) return 0.0f;
  return glm::length(aim->GetTransform().Position2D() - GetTransform().Position2D());
}

platform::Object* MachineManager::ClosestEnemy() const {
  // Covers -1 as well as the initial index 0 while the list is still empty.
  if (closestStabbIndex < 0 || static_cast<std::size_t>(closestStabbIndex) >= enemyList.size()) return nullptr;
  platform::Object* target = enemyList[static_cast<std::size_t>(closestStabbIndex)].Get();
  // A target that is gone or has no second child gives nullptr, so a returned enemy has an aim
  // point.
  return AimPoint(target) ? target : nullptr;
}

}  // namespace game
