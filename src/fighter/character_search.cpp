// The fighter's item searches and walking: the fourteen find handlers with their guards, the
// seven searches (nearest item of a kind with the side's item tag, strictly within the kind's
// radius), the seven checks every 0.1 s that stop the walk when the target is taken or gone,
// FaceCharacter and the small walks built on it.
//
// The walking routines (Move_L, Move_R, made at set-up) move the fighter's root; the body
// parts are its children and travel with it.
#include <cfloat>

#include "core/item_tags.h"
#include "core/item_types.h"
#include "equipment/ranged_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter/blance.h"
#include "fighter/armor_sets.h"
#include "fighter/body_tuning.h"
#include "fighter/character_controller.h"
#include "pets/pet_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using C = CharacterController;

constexpr float kSearchDelay = 1.0f;   // seconds from an arming to its search
constexpr float kCheckPeriod = 0.1f;   // seconds between a kind's checks
constexpr float kWalkRightExtra = 0.02f; // the walk clip a touch faster facing right

// One item kind: what it is called by, how far it is looked for, where its search keeps its
// list and nearest index, and the flag that makes its search and check skip.
struct SearchKind {
  PickKind tag;                      // item tag of the kind (per side)
  float radius;                      // world units, strict
  std::vector<C::ObjectRef> C::*list;
  int C::*nearest;
  bool C::*skip;                     // already held, worn or ridden
};

constexpr SearchKind kStab{PickKind::Stabbing, 10.0f, &C::listStabbing, &C::closestStabbIndex, &C::isWeapon};
constexpr SearchKind kGun{PickKind::Ranged, 15.0f, &C::listGun, &C::closestGunIndex, &C::isWeapon};
constexpr SearchKind kPet{PickKind::Mount, 15.0f, &C::listPet, &C::closestPetIndex, &C::isPetMounts};
constexpr SearchKind kArmor{PickKind::Armor, 15.0f, &C::listArmor, &C::closestArmorIndex, &C::isArmor};
constexpr SearchKind kShield{PickKind::Shield, 7.0f, &C::listShiled, &C::closestShiledIndex, &C::isShield};
constexpr SearchKind kXmen{PickKind::Xmen, 15.0f, &C::listXmen, &C::closestXmenIndex, &C::isXmen};
constexpr SearchKind kBomb{PickKind::Bomb, 15.0f, &C::listBomb, &C::closestBombIndex, &C::isBomb};

// ---- Arming

void Arm(C& f, void (C::*search)(), void (C::*check)()) {
  f.Invoke(search, kSearchDelay);
  f.InvokeRepeating(check, 0.0f, kCheckPeriod);
}

// The shield can be held: a free left hand (no ride, no gun, no two-handed or dual blade),
// or a one-handed gun or throwable, riding or not.
bool ShieldHandFree(const C& f) {
  if (!f.isPetMounts && !f.isRanger) {
    const StabbingManager* melee = f.isStabbing && f.stabbing ? f.stabbing->Get<StabbingManager>() : nullptr;
    if (!melee) return true;
    const ItemTypeStabbing kind = melee->itemTypeStabbing;
    return kind != ItemTypeStabbing::ChainSaw && kind != ItemTypeStabbing::Blade && kind != ItemTypeStabbing::Dual_Sword;
  }
  if (f.isRanger) {
    const RangedManager* gun = f.ranged ? f.ranged->Get<RangedManager>() : nullptr;
    if (!gun) return false;
    return RangedKindAllowsShield(gun->itemTypeRanged);
  }
  return false;
}

// ---- Searching

void Search(C& f, const SearchKind& kind) {
  if (f.*kind.skip) return;
  std::vector<C::ObjectRef>& list = f.*kind.list;
  list.clear();
  for (platform::Object* item : f.GetRuntime().FindAllWithTag(ItemTag(kind.tag, f.isPlayer_Left))) list.emplace_back(item);
  if (!f.LowerLegRight) return;
  const platform::Vec3 foot = f.LowerLegRight->GetTransform().Position();
  float best = FLT_MAX;
  int found = -1;
  for (std::size_t n = 0; n < list.size(); ++n) {
    if (!list[n]) continue;
    const float distance = glm::distance(foot, list[n]->GetTransform().Position());
    if (distance < kind.radius && distance < best) {
      best = distance;
      found = static_cast<int>(n);
    }
  }
  if (found < 0) return;
  f.*kind.nearest = found;
  for (const auto& part : f.body) {
    if (!part) continue;
    if (auto* rb = part->Get<platform::RigidBody>()) rb->SetGravityScale(1.0f);
  }
  const float itemX = list[static_cast<std::size_t>(found)]->GetTransform().Position().x;
  f.FaceCharacter(!(itemX > foot.x));  // equal x walks left
  f.isBattle = false;
}

// ---- Checking

// True when the kind's target was taken up (melee, ranged, mount: its isPicked) or is gone
// (armor, shield, special head, bomb: destroyed by the pick-up).
template <class Item>
bool TakenUp(const platform::Object* target) {
  if (!target) return false;
  const Item* item = target->Get<Item>();
  return item && item->isPicked;
}

// The target is lost: the walk stops, every timed call goes, and the kind is armed again.
void Lose(C& f, const SearchKind& kind, void (C::*rearm)()) {
  f.*kind.list = {};
  f.StopWalking();
  f.CancelInvoke();
  if (rearm) (f.*rearm)();
}

// The kind's listed target, or false when the list has no entry at the nearest index.
bool Target(const C& f, const SearchKind& kind, const platform::Object*& target) {
  if (f.*kind.skip) return false;
  const std::vector<C::ObjectRef>& list = f.*kind.list;
  const int index = f.*kind.nearest;
  if (list.empty() || index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
  target = list[static_cast<std::size_t>(index)].Get();
  return true;
}

template <class Item>
void CheckPicked(C& f, const SearchKind& kind, void (C::*rearmLeft)(), void (C::*rearmRight)()) {
  const platform::Object* target = nullptr;
  if (!Target(f, kind, target) || !TakenUp<Item>(target)) return;
  Lose(f, kind, rearmLeft ? (f.isPlayer_Left ? rearmLeft : rearmRight) : nullptr);
}

void CheckGone(C& f, const SearchKind& kind, void (C::*rearmLeft)(), void (C::*rearmRight)()) {
  const platform::Object* target = nullptr;
  if (!Target(f, kind, target) || target) return;
  Lose(f, kind, f.isPlayer_Left ? rearmLeft : rearmRight);
}

}  // namespace

// ---- Find handlers

void C::WaitStab_L() {
  if (isPlayer_Left && !isPetMounts) Arm(*this, &C::FindWeapon, &C::CheckWeapon_Stabb);
}
void C::WaitStab_R() {
  if (!isPlayer_Left && !isPetMounts) Arm(*this, &C::FindWeapon, &C::CheckWeapon_Stabb);
}
void C::WaitGun_L() {
  if (isPlayer_Left && !isPetMounts && !isShield) Arm(*this, &C::FindGun, &C::CheckWeapon_Gun);
}
void C::WaitGun_R() {
  if (!isPlayer_Left && !isPetMounts && !isShield) Arm(*this, &C::FindGun, &C::CheckWeapon_Gun);
}
void C::WaitPet_L() {
  if (isPlayer_Left) Arm(*this, &C::FindPet, &C::CheckWeapon_Pet);
}
void C::WaitPet_R() {
  if (!isPlayer_Left) Arm(*this, &C::FindPet, &C::CheckWeapon_Pet);
}
void C::WaitArmor_L() {
  if (isPlayer_Left && !isPetMounts) Arm(*this, &C::FindArmor, &C::CheckArmor);
}
void C::WaitArmor_R() {
  if (!isPlayer_Left && !isPetMounts) Arm(*this, &C::FindArmor, &C::CheckArmor);
}
void C::WaitShiled_L() {
  if (isPlayer_Left && ShieldHandFree(*this)) Arm(*this, &C::FindShiled, &C::CheckShiled);
}
void C::WaitShiled_R() {
  if (!isPlayer_Left && ShieldHandFree(*this)) Arm(*this, &C::FindShiled, &C::CheckShiled);
}
void C::WaitXmen_L() {
  if (isPlayer_Left) Arm(*this, &C::FindXmen, &C::CheckXmen);
}
void C::WaitXmen_R() {
  if (!isPlayer_Left) Arm(*this, &C::FindXmen, &C::CheckXmen);
}
void C::WaitBomb_L() {
  if (isPlayer_Left) Arm(*this, &C::FindBomb, &C::CheckBomb);
}
void C::WaitBomb_R() {
  if (!isPlayer_Left) Arm(*this, &C::FindBomb, &C::CheckBomb);
}

// ---- Searches

void C::FindWeapon() {
  Search(*this, kStab);
  // A worn shield is held forward, toward the facing.
  if (isShield && Body1 && LowerHandLeft) {
    const bool facingLeft = Body1->GetTransform().LocalScale().x < 0.0f;
    if (auto* forearm = LowerHandLeft->Owner().Get<Blance>()) forearm->targetRotation = facingLeft ? -kShieldForward : kShieldForward;
  }
}
void C::FindGun() { Search(*this, kGun); }
void C::FindPet() { Search(*this, kPet); }
void C::FindArmor() { Search(*this, kArmor); }
void C::FindShiled() { Search(*this, kShield); }
void C::FindXmen() { Search(*this, kXmen); }
void C::FindBomb() { Search(*this, kBomb); }

// ---- Checks

void C::CheckWeapon_Stabb() { CheckPicked<StabbingManager>(*this, kStab, &C::WaitStab_L, &C::WaitStab_R); }
void C::CheckWeapon_Gun() { CheckPicked<RangedManager>(*this, kGun, &C::WaitGun_L, &C::WaitGun_R); }
void C::CheckWeapon_Pet() { CheckPicked<PetManager>(*this, kPet, nullptr, nullptr); }  // a lost mount is not sought again
void C::CheckArmor() { CheckGone(*this, kArmor, &C::WaitArmor_L, &C::WaitArmor_R); }
void C::CheckShiled() { CheckGone(*this, kShield, &C::WaitShiled_L, &C::WaitShiled_R); }
void C::CheckXmen() { CheckGone(*this, kXmen, &C::WaitXmen_L, &C::WaitXmen_R); }
void C::CheckBomb() { CheckGone(*this, kBomb, &C::WaitBomb_L, &C::WaitBomb_R); }

void C::StopWalking() {
  if (anim) {
    anim->Rewind();
    anim->Play(kRestClip);
    anim->SetSpeed(kRestClip, 0.0f);
  }
  ResetAllBody();
  if (Move_L.Valid()) StopRoutine(Move_L);
  if (Move_R.Valid()) StopRoutine(Move_R);
}

// ---- Turning and walking

void C::FaceCharacter(bool faceLeft) {
  if (isDie) return;  // a dead body neither turns nor walks
  MirrorParts(body, !faceLeft);
  if (anim) {
    anim->SetSpeed(WalkClipFor(faceLeft), faceLeft ? speedAnim : speedAnim + kWalkRightExtra);
    anim->Play(WalkClipFor(faceLeft));
  }
  isFaceR = !faceLeft;
  ResetFace_Weapon();
  platform::Routine& walk = faceLeft ? Move_L : Move_R;
  if (walk.Valid()) StartRoutine(walk);
}

void C::ResetPlayer() { FaceCharacter(!isPlayer_Left); }
void C::WalkForward() { FaceCharacter(!isFaceR); }
void C::WalkToLeft() { FaceCharacter(true); }

}  // namespace game
