#include "ranged/double_gun.h"

#include <cmath>

#include "core/damageable.h"
#include "core/game_data.h"
#include "platform/log.h"
#include "platform/scene/runtime.h"
#include "ranged/launch_velocity.h"
#include "sandbox/game_manager.h"

namespace game {

namespace {

constexpr float kEffectStep = 0.1f;      // seconds per step of the muzzle-effect routine
constexpr float kEffectThreshold = 2.0f; // the effect is hidden when the counter reaches it

// Every repeating call the gun arms, as data: who arms it, its first delay and its period.
enum class Routine { Shoot, ShootAuto, UpdateEnemyList, FindEnemy };
enum class ArmedBy { Battle, FindEnemy, Reload, NoEnemy };
inline constexpr float kTime = -1.0f;  // the gun's `time`
struct ArmRow {
  ArmedBy by;
  Routine routine;
  bool forAuto, forSingle;  // the kinds it is armed for (M249, M1911)
  float delay, period;      // seconds (kTime: the gun's time)
};
constexpr ArmRow kArming[] = {
    {ArmedBy::Battle, Routine::ShootAuto, true, false, 0.0f, 0.1f},
    {ArmedBy::Battle, Routine::Shoot, false, true, kTime, kTime},
    {ArmedBy::Battle, Routine::UpdateEnemyList, true, true, 1.0f, 1.0f},
    {ArmedBy::FindEnemy, Routine::UpdateEnemyList, true, true, 1.0f, 1.0f},
    {ArmedBy::FindEnemy, Routine::ShootAuto, true, false, 0.0f, 0.1f},
    {ArmedBy::FindEnemy, Routine::Shoot, false, true, 1.0f, kTime},
    {ArmedBy::Reload, Routine::ShootAuto, true, false, kTime, 0.1f},
    {ArmedBy::Reload, Routine::UpdateEnemyList, true, false, 1.0f, 1.0f},
    {ArmedBy::NoEnemy, Routine::FindEnemy, true, true, 1.0f, 1.0f},
};

}  // namespace

void DoubleGun::Start() {
  if (GameManager* game = GameManager::Instance()) {
    game->m_StartAction_L.Add(this, &DoubleGun::Battle);
    game->m_StartAction_R.Add(this, &DoubleGun::Battle);
    if (game->isBattle) Battle();
  }
  // The fighter of the body part that holds the gun.
  platform::Object* hand = Owner().Parent();
  if (hand && hand->Get<IDamageable>()) character = hand->GetInParent<IRangedTarget>();
}

void DoubleGun::Battle() { Arm(static_cast<int>(ArmedBy::Battle)); }

void DoubleGun::Arm(int armedBy) {
  const bool automatic = item == ItemTypeDoubleGun::M249;
  const bool single = item == ItemTypeDoubleGun::M1911;
  for (const ArmRow& row : kArming) {
    if (static_cast<int>(row.by) != armedBy || !((automatic && row.forAuto) || (single && row.forSingle))) continue;
    const float delay = row.delay < 0.0f ? time : row.delay;
    const float period = row.period < 0.0f ? time : row.period;
    switch (row.routine) {
      case Routine::Shoot: InvokeRepeating(&DoubleGun::Shoot, delay, period); break;
      case Routine::ShootAuto: InvokeRepeating(&DoubleGun::ShootAuto, delay, period); break;
      case Routine::UpdateEnemyList: InvokeRepeating(&DoubleGun::UpdateEnemyList, delay, period); break;
      case Routine::FindEnemy: InvokeRepeating(&DoubleGun::FindEnemy, delay, period); break;
    }
  }
}

void DoubleGun::UpdateEnemyList() {
  player.clear();
  for (platform::Object* enemy : GetRuntime().FindAllWithTag(str)) player.emplace_back(enemy);
}

void DoubleGun::FindEnemy() {
  UpdateEnemyList();
  if (player.empty() || isAttack) return;
  CancelInvoke();
  Arm(static_cast<int>(ArmedBy::FindEnemy));
  isAttack = true;
}

// ---- Shots

platform::Vec2 DoubleGun::RightAxis(const platform::Transform& point) {
  // A gun in a hand mirrored by the fighter's facing and mirrored again by its own scale
  // reads, in world, as turned half round and flipped on y; its right axis is still the one
  // that flips with a mirror, so a gun mirrored in world points it against its muzzle.
  const platform::Affine2D world = point.World2D();
  const float length = std::sqrt(world.col0.x * world.col0.x + world.col0.y * world.col0.y);
  if (length <= 0.0f) return {1.0f, 0.0f};
  const float sign = world.IsReflection() ? -1.0f : 1.0f;
  return world.col0 * (sign / length);
}

bool DoubleGun::Shot() {
  const int leftLayer = GetRuntime().LayerIndex(layers.left);
  const int rightLayer = GetRuntime().LayerIndex(layers.right);
  if (effect) effect->SetActive(true);
  const int layer = Owner().Layer();
  const bool left = leftLayer >= 0 && layer == leftLayer;
  const bool right = !left && rightLayer >= 0 && layer == rightLayer;
  if (!left && !right) return false;
  // No facing without a fighter: no bullet.
  if (!character || !Ready()) return false;
  const bool facesLeft = character->FacesLeft();
  direction = left ? (facesLeft ? -1 : 1) : (facesLeft ? 1 : -1);
  const TemplateRef& shot = left ? bulletObj_L : bulletObj_R;
  const platform::Transform& at = bulletSpawnPoint->GetTransform();
  platform::Object* made = shot.Instantiate(at.Position(), at.Rotation());
  if (!made) return false;
  const float speed = (left ? bulletSpeed : -bulletSpeed) * static_cast<float>(direction);
  return SetLaunchVelocity(*made, shot, RightAxis(at) * speed, "dual gun " + Owner().Name(), reportedMissing_);
}

void DoubleGun::Shoot() {
  if (Shot()) RangedAudioAtk();
  StartWaitEffect();
  WatchIfNoEnemy();
}

void DoubleGun::ShootAuto() {
  numBullet += 1;
  if (numBullet == 2) RangedAudioAtk();  // the burst's sound starts with its second call
  if (numBullet < limit) {
    Shot();
    StartWaitEffect();
  } else {
    // The reload: this call makes no bullet; the next burst comes `time` later.
    RangedAudioAtkOff();
    CancelInvoke();
    Arm(static_cast<int>(ArmedBy::Reload));
    numBullet = 0;
  }
  WatchIfNoEnemy();
}

void DoubleGun::WatchIfNoEnemy() {
  if (!player.empty()) return;
  RangedAudioAtkOff();
  CancelInvoke();
  Arm(static_cast<int>(ArmedBy::NoEnemy));
  isAttack = false;
}

void DoubleGun::StartWaitEffect() {
  if (Owner().ActiveInHierarchy()) StartRoutine(WaitEffect(0.0f));
}

platform::Routine DoubleGun::WaitEffect(float vaTimer) {
  float timeWaiting = vaTimer;
  while (timeWaiting < kEffectThreshold) {
    timeWaiting += 1.0f;
    if (timeWaiting >= kEffectThreshold && effect) effect->SetActive(false);
    co_await platform::Wait(kEffectStep);
  }
  co_await platform::NextFrame();
}

// ---- Stop and sound

void DoubleGun::StopAllAction() {
  StopAllRoutines();
  CancelInvoke();
  RangedAudioAtkOff();
  if (effect) effect->SetActive(false);
}

void DoubleGun::RangedAudioAtk() {
  if (GameData::Sound() && audio) audio->Play();
}

void DoubleGun::RangedAudioAtkOff() {
  if (audio) audio->Stop();
}

bool DoubleGun::Shooting() const {
  return IsInvoking(&DoubleGun::Shoot) || IsInvoking(&DoubleGun::ShootAuto);
}

bool DoubleGun::Watching() const { return IsInvoking(&DoubleGun::FindEnemy); }

// ---- References

const char* DoubleGun::MissingReference() const {
  if (!bulletSpawnPoint) return "bulletSpawnPoint";
  if (!bulletObj_L.Get()) return "bulletObj_L";
  if (!bulletObj_R.Get()) return "bulletObj_R";
  return nullptr;
}

bool DoubleGun::Ready() {
  const char* missing = MissingReference();
  if (!missing) return true;
  if (!reportedMissing_) {
    platform::Log().error("dual gun {} has no {}; it launches nothing", Owner().Name(), missing);
    reportedMissing_ = true;
  }
  return false;
}

}  // namespace game
