#include "pets/pet_manager.h"

#include <limits>

#include "core/game_data.h"
#include "core/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

using platform::Object;

// The kind's repeating steps of Battle: the step, its first delay and its period (seconds).
struct BattleStep {
  void (PetManager::*step)();
  float delay;
  float period;
};

// Every kind's steps, in the order they are armed; at most two.
struct KindSteps {
  BattleStep first;
  BattleStep second;  // step == nullptr: none
};

KindSteps StepsOf(ItemTypePet kind) {
  switch (kind) {
    case ItemTypePet::Dragon: return {{&PetManager::Attack_Dragon, 0.1f, 2.0f}, {}};
    case ItemTypePet::Horse:
    case ItemTypePet::Camel: return {{&PetManager::Action_Horse, 0.1f, 0.5f}, {}};
    case ItemTypePet::Wolf: return {{&PetManager::Attack_Wolf, 0.1f, 2.0f}, {}};
    case ItemTypePet::Elephants: return {{&PetManager::Action_Elephan, 0.1f, 0.5f}, {}};
    case ItemTypePet::Saber: return {{&PetManager::Attack_Saber, 0.1f, 2.0f}, {}};
    case ItemTypePet::Eagle: return {{&PetManager::Attack_Eagle, 0.1f, 2.0f}, {}};
    case ItemTypePet::Toilet_1:
      return {{&PetManager::Move_Toilet, 0.1f, 2.0f}, {&PetManager::Shoot_Toilet, 1.0f, 0.6f}};
    case ItemTypePet::Toilet_3:
      return {{&PetManager::Move_Toilet, 0.1f, 2.0f}, {&PetManager::Shoot_Toilet3, 1.0f, 0.6f}};
    case ItemTypePet::Ducati: return {{&PetManager::Action_Ducati, 0.1f, 0.5f}, {}};
  }
  return {};
}

// The fighter tag a creature of this side hunts: the other side's.
const char* EnemyTag(bool left) { return left ? kTagPlayerRight : kTagPlayerLeft; }

// The aim point of a target: its second child (nullptr when it has none).
Object* AimPoint(const Object* target) { return target ? target->Child(1) : nullptr; }

}  // namespace

void PetManager::Start() {
  // 1. The body never turns by itself.
  if (parentRb2d) parentRb2d->SetConstraints(platform::kFreezeRotation);
  // 2. Both battle starts, whatever the side. Without a GameManager (the scene is going)
  // there is nothing to hear.
  GameManager* game = GameManager::Instance();
  if (game) {
    game->m_StartAction_L.Add(this, &PetManager::Battle);
    game->m_StartAction_R.Add(this, &PetManager::Battle);
  }
  // 3. Idle by kind.
  IdleByKind();
  // 4. Placed during a battle: join it at once.
  if (game && game->isBattle) Battle();
}

void PetManager::IdleByKind() {
  switch (itemTypePet) {
    case ItemTypePet::Dragon:
      SetAnimLoop(animDragon, kPetIdleAnim);
      if (animDragon) animDragon->AddEventHandler(this, &PetManager::OnDragonEvent);
      break;
    case ItemTypePet::Horse:
    case ItemTypePet::Camel:
    case ItemTypePet::Elephants:
      AudioIdle();
      SetAnimLoop(animHorse, kPetIdleAnim);
      break;
    case ItemTypePet::Wolf:
      SetAnimLoop(animWolf, kPetIdleAnim);
      if (animWolf) animWolf->AddEventHandler(this, &PetManager::OnBiteEvent);
      break;
    case ItemTypePet::Saber:
      SetAnimLoop(animSaber, kPetIdleAnim);
      if (animSaber) animSaber->AddEventHandler(this, &PetManager::OnBiteEvent);
      break;
    case ItemTypePet::Eagle:
      if (parentRb2d) parentRb2d->SetConstraints(platform::kFreezeAll);
      SetAnimLoop(animEgle, kPetIdleAnim);
      if (animEgle) animEgle->AddEventHandler(this, &PetManager::OnEagleEvent);
      break;
    case ItemTypePet::Toilet_1:
    case ItemTypePet::Toilet_3: Start_Toilet(); break;
    case ItemTypePet::Ducati:
      if (animDutica) animDutica->Play(kDucatiStartClip);
      break;
  }
}

void PetManager::Battle() {
  const int kind = static_cast<int>(itemTypePet);
  if (kind < 0 || kind >= kItemTypePetCount) return;
  if (itemTypePet == ItemTypePet::Eagle) FindEnemyGame();
  const KindSteps steps = StepsOf(itemTypePet);
  InvokeRepeating(steps.first.step, steps.first.delay, steps.first.period);
  if (steps.second.step) InvokeRepeating(steps.second.step, steps.second.delay, steps.second.period);
}

bool PetManager::CollectTargets() {
  Object* root = parent.Get();
  if (!root) return false;
  // 1. The other side's targets, in the runtime's search order.
  enemyList.clear();
  for (Object* found : GetRuntime().FindAllWithTag(EnemyTag(isLeft))) enemyList.emplace_back(found);
  // 2. The nearest aim point; a tie keeps the earlier entry. An entry without an aim point
  // is passed over, and a walk that measures nothing acts as an empty list.
  const platform::Vec3 from = root->GetTransform().Position();
  float best = std::numeric_limits<float>::max();
  bool measured = false;
  for (std::size_t n = 0; n < enemyList.size(); ++n) {
    Object* aim = AimPoint(enemyList[n].Get());
    if (!aim) continue;
    const float distance = glm::length(aim->GetTransform().Position() - from);
    measured = true;
    if (distance < best) {
      best = distance;
      closestStabbIndex = static_cast<int>(n);
    }
  }
  return measured;
}

void PetManager::FindEnemyGame() {
  // 3. Nothing to face: a, the facing and the index stay.
  if (!CollectTargets()) return;
  Object* root = parent.Get();
  Object* target = ClosestEnemy();
  if (!target) return;
  Object* aim = AimPoint(target);
  // 4. Level in x counts as at or left.
  const bool targetLeft = aim->GetTransform().Position().x <= root->GetTransform().Position().x;
  a = targetLeft ? -1 : 1;
  // 5. A Left creature's art faces +x, a Right one's -x: turn about y to face the target.
  const bool turned = isLeft ? targetLeft : !targetLeft;
  GetTransform().SetEuler({0, turned ? 180.0f : 0.0f, 0});
}

Object* PetManager::ClosestEnemy() const {
  if (closestStabbIndex < 0 || static_cast<std::size_t>(closestStabbIndex) >= enemyList.size()) return nullptr;
  Object* target = enemyList[static_cast<std::size_t>(closestStabbIndex)].Get();
  return AimPoint(target) ? target : nullptr;
}

platform::Routine PetManager::MoveLoop(float seconds) {
  double previous = platform::Time::Now();
  for (;;) {
    co_await platform::Wait(seconds);
    const double now = platform::Time::Now();
    const float elapsed = static_cast<float>(now - previous);
    previous = now;
    if (Object* root = parent.Get()) {
      platform::Vec3 p = root->GetTransform().Position();
      p.x += speedMove * static_cast<float>(a) * elapsed;
      root->GetTransform().SetPosition(p);
    }
  }
}

void PetManager::PlayAnim(const SkeletonRef& skeleton, const std::string& name, bool loop) {
  if (skeleton) skeleton->SetAnimation(kPetTrack, name, loop);
}

void PetManager::SetAnimLoop(const SkeletonRef& skeleton, const std::string& name) {
  if (!skeleton) return;
  skeleton->Initialize();
  skeleton->ClearTracks();
  skeleton->SetAnimation(kPetTrack, name, true);
  skeleton->SetToSetupPose();
}

void PetManager::PlaySound(const ClipSound& clip) {
  if (!GameData::Sound()) return;
  if (platform::AudioSource* source = audioShoot.Get()) {
    source->clip = clip;
    source->Play();
  }
}

void PetManager::AudioIdle() { PlaySound(panzerIdle); }

void PetManager::AudioPanMove() {
  if (IndexAudio != 0) return;
  PlaySound(panzerMove);
  IndexAudio = 10;
}

void PetManager::AudioAttack() {
  if (IndexAudio != 1) return;
  PlaySound(panzerShoot);
  IndexAudio = 10;
}

void PetManager::AudioDie() { PlaySound(panzerDie); }

void PetManager::Spawn_Topping(const TemplateRef& effect) {
  if (Object* copy = effect.Instantiate(GetTransform().Position())) GetRuntime().Destroy(copy, 1.0f);
}

}  // namespace game
