// CharacterController: taking up a ranged weapon and holding it.
//
// A gun is held in both fists (hidden on pointRanged_Type1, fixed to both lower hands 0.1 s
// later), in the right fist (on pointStabb_1, fixed to LowerHandRight a frame later), as two
// dual guns from the Armor catalogue in the lower hands, or as the fighter's own magic book.
// While it waits for its attach step the weapon is frozen and follows its grip point.
#include <array>

#include "core/audio_manager.h"
#include "core/layers.h"
#include "equipment/ranged_manager.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/melee_grip.h"
#include "fighter/part_pose.h"
#include "fighter/ranged_grip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {
namespace {

using C = CharacterController;
using K = ItemTypeRanged;
using H = RangedGrip::Hold;

constexpr float kTwoHandStep = 0.1f;    // seconds between the two-hand grip's placings
constexpr float kOneHandStep = 0.001f;  // and the one-hand grip's: in effect the next frame
constexpr float kGripSteps = 2.0f;      // the weapon is fixed at this count
constexpr float kPickGravity = 0.5f;    // the weapon body's gravity scale as it is taken up
constexpr float kTwoHandTurn = 90.0f;   // degrees the two-hand weapon is first placed at
constexpr int kGripTwoHands = 1;
constexpr int kGripOneHand = 2;

constexpr std::array<float, 3> kKeep{-1, -1, -1};
constexpr std::array<float, 3> kWalk32{0.32f, 0.36f, 0.33f};

}  // namespace

// ---- The per-kind table

const RangedGrip& RangedGripOf(ItemTypeRanged kind) {
  //  kind, hold, limitX2, gravity, walk, shield, arm mass, collider off first, mirrored,
  //  collider off at attach, along the forearm, re-grips
  static const std::array<RangedGrip, kItemTypeRangedCount> kTable{{
      {K::Cross, H::TwoHands, 25, 0.5f, {0.32f, 0.36f, 0.33f}, false, -1, false, false, false, false, 0},
      {K::Bow, H::OneHand, 30, 0.5f, kKeep, false, -1, false, true, true, true, 0},
      {K::Flame, H::TwoHands, 15, 0.5f, {0.28f, 0.32f, 0.29f}, false, -1, false, false, false, false, 0},
      {K::Javalin, H::OneHand, 30, 0, kKeep, true, -1, true, false, false, false, 0},
      {K::Machine, H::TwoHands, 25, 0.5f, {0.3f, 0.34f, 0.31f}, false, -1, false, false, false, false, 0},
      {K::Magic, H::TwoHands, 40, 0.5f, kKeep, false, -1, false, false, false, false, 0},
      {K::Ninja, H::OneHand, 20, 1, kKeep, true, 0.8f, false, false, false, false, 0},
      {K::Piston, H::OneHand, 15, 0.5f, kKeep, true, -1, false, true, false, true, 7},
      {K::Rifle, H::TwoHands, 20, 0.5f, kWalk32, false, -1, false, false, false, false, 0},
      {K::Rocket, H::TwoHands, 27, 0.5f, {0.29f, 0.33f, 0.3f}, false, -1, false, false, false, false, 0},
      {K::Shotgun, H::TwoHands, 27, 0.5f, kWalk32, false, -1, false, false, false, false, 0},
      {K::Sniper, H::TwoHands, 30, 0.5f, kWalk32, false, -1, false, false, false, false, 0},
      {K::Sonic, H::TwoHands, 25, 1, kWalk32, false, -1, false, false, false, false, 0},
      {K::Stone, H::OneHand, 20, 1, kKeep, true, -1, false, false, true, false, 0},
      {K::Tesla, H::TwoHands, 20, 0.5f, kKeep, false, -1, false, false, false, false, 0},
      {K::XM25, H::TwoHands, 25, 0.5f, {0.31f, 0.35f, 0.32f}, false, -1, false, false, false, false, 0},
      {K::ShotgunAuto, H::TwoHands, 27, 0.5f, kWalk32, false, -1, false, false, false, false, 0},
      {K::bzk, H::TwoHands, 100, 0.5f, {0.29f, 0.33f, 0.3f}, false, -1, false, false, false, false, 0},
      {K::hatche, H::OneHand, 30, 0, kKeep, true, -1, true, true, false, false, 0},
      {K::grenade, H::OneHand, 20, 1, kKeep, true, 0.8f, false, false, true, false, 0},
      {K::molotov, H::OneHand, 20, 1, kKeep, true, 0.8f, false, false, true, false, 0},
      {K::revoler, H::OneHand, 15, 0.5f, kKeep, true, -1, false, true, false, true, 7},
      {K::M1911, H::DualPistols, 50, 0.5f, kWalk32, false, -1, false, false, false, false, 0},
      {K::M249, H::DualMachineGuns, 50, 0.5f, kWalk32, false, -1, false, false, false, false, 0},
      {K::bookMagic, H::Book, 10, 0.5f, kKeep, false, -1, false, false, false, false, 0},
  }};
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kItemTypeRangedCount) return kTable[0];
  return kTable[static_cast<std::size_t>(index)];
}

namespace {

K KindOf(const platform::Object* weapon) {
  const auto* gun = weapon ? weapon->Get<RangedManager>() : nullptr;
  return gun ? gun->itemTypeRanged : K::Cross;
}

platform::Vec3 FacingScale(bool faceRight) { return {faceRight ? 1.0f : -1.0f, 1.0f, 1.0f}; }

void SetBoxEnabled(platform::Object& weapon, bool enabled) {
  if (auto* box = weapon.Get<platform::BoxCollider>()) box->SetEnabled(enabled);
}

void SetConstraints(platform::Object& weapon, std::uint32_t constraints) {
  if (auto* rb = weapon.Get<platform::RigidBody>()) rb->SetConstraints(constraints);
}

// The two-hand grip point: its position, and (first placing) a turn of 90 degrees.
void PlaceTwoHands(platform::Object& weapon, const C::ObjectRef& point, bool firstPlacing) {
  if (!point) return;
  weapon.GetTransform().SetPosition(point->GetTransform().Position());
  weapon.GetTransform().SetRotation(firstPlacing ? platform::QuatFromEuler({0, 0, kTwoHandTurn})
                                                 : point->GetTransform().Rotation());
}

// The one-hand grip point. A gun held along the forearm is turned down the hanging arm
// (-90 degrees facing right, 90 facing left, as the dual guns are), so that it points where
// the raised arm points: a turn between a mirrored gun and its muzzle would send its shots
// backward, so the whole gun turns.
void PlaceOneHand(platform::Object& weapon, const C::ObjectRef& point, bool alongForearm, bool faceRight) {
  if (!point) return;
  weapon.GetTransform().SetPosition(point->GetTransform().Position());
  platform::Quat rotation = point->GetTransform().Rotation();
  if (alongForearm) rotation = rotation * platform::QuatFromEuler({0, 0, faceRight ? -90.0f : 90.0f});
  weapon.GetTransform().SetRotation(rotation);
}

}  // namespace

// ---- Pick-up

void C::Pick_Ranged(platform::Object* item) {
  if (item == nullptr) return;
  auto* weapon = item->Get<RangedManager>();
  const RangedGrip& grip = RangedGripOf(weapon ? weapon->itemTypeRanged : K::Cross);
  // 1.
  if (isShield && !grip.shield) return;
  // 2.
  isRanger = true;
  if (isWeapon) return;
  // 3.
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  // 4.
  ranged = ObjectRef(item);
  auto* rb = item->Get<platform::RigidBody>();
  if (rb) rb->SetGravityScale(kPickGravity);
  // 5. The kind's own changes, reach, hold and walk speed.
  if (grip.armMass >= 0) {
    if (UpHandRight) UpHandRight->SetMass(grip.armMass);
    if (LowerHandRight) LowerHandRight->SetMass(grip.armMass);
  }
  if (rb) rb->SetGravityScale(grip.gravity);
  if (grip.colliderOffFirst) SetBoxEnabled(*item, false);
  limitX2 = grip.limitX2;
  switch (grip.hold) {
    case H::TwoHands: GrapRanged_Point(kGripTwoHands, item); break;
    case H::OneHand: GrapRanged_Point(kGripOneHand, item); break;
    case H::DualPistols: Rang_M1991(item); break;
    case H::DualMachineGuns: Rang_M249(item); break;
    case H::Book: Rang_BookMagic(item); break;
  }
  SetWalkSpeed(grip.walkSpeed);
  // 6. Each re-grip finds no joint yet and starts the one-hand grip again.
  for (int n = 0; n < grip.regrips; ++n) ResetFace_Weapon();
  // 7.-11.
  if (weapon) weapon->isPicked = true;
  FinishPickUp(false);
  isWeapon = true;
}

// ---- Grips

void C::GrapRanged_Point(int gripKind, platform::Object* weapon) {
  if (weapon == nullptr) return;
  LayerIgnoreRaycast = HeldItemLayer(isPlayer_Left);
  weapon->SetLayer(LayerIgnoreRaycast);
  SetConstraints(*weapon, platform::kFreezeAll);
  weapon->SetParent(&Owner(), true);
  if (gripKind == kGripTwoHands) {
    PlaceTwoHands(*weapon, pointRanged_Type1, true);
    weapon->SetActive(false);
    const float s = isFaceR ? 1.0f : -1.0f;
    SetTarget(UpHandLeft, 40 * s);
    SetTarget(UpHandRight, -40 * s);
    SetTarget(LowerHandLeft, 40 * s);
    SetTarget(LowerHandRight, 10 * s);
    StartRoutine(GrapRanged_TwoHand(0.0f, 1, ObjectRef(weapon)));
    return;
  }
  for (const BodyRef* limb : {&UpHandLeft, &UpHandRight, &LowerHandLeft, &LowerHandRight, &UpLegLeft, &UpLegRight,
                              &LowerLegRight, &LowerLegLeft}) {
    SetTarget(*limb, 0);
  }
  PlaceOneHand(*weapon, pointStabb_1, RangedGripOf(KindOf(weapon)).alongForearm, isFaceR);
  StartRoutine(GrapRanged_OneHand(0.0f, 1, ObjectRef(weapon)));
}

platform::Routine C::GrapRanged_TwoHand(float vaTimer, int isPoint1, ObjectRef col) {
  float timeWaiting = vaTimer;
  if (col) PlaceTwoHands(*col, pointRanged_Type1, true);
  while (timeWaiting < kGripSteps) {
    if (!col) co_return;
    PlaceTwoHands(*col, pointRanged_Type1, false);
    timeWaiting += 1.0f;
    if (timeWaiting >= kGripSteps && isPoint1 == 1) {
      platform::Object& weapon = *col;
      auto* right = weapon.Add<platform::FixedJoint>();
      auto* left = weapon.Add<platform::FixedJoint>();
      joint1 = platform::Ref<platform::FixedJoint>(right);
      joint2 = platform::Ref<platform::FixedJoint>(left);
      right->SetConnectedBody(LowerHandRight.Get());
      left->SetConnectedBody(LowerHandLeft.Get());
      SetConstraints(weapon, platform::kConstraintNone);
      weapon.SetActive(true);
      weapon.SetTag(kTagHeldWeapon);
      SetBoxEnabled(weapon, false);
      right->SetAutoConfigureConnectedAnchor(false);
      left->SetAutoConfigureConnectedAnchor(false);
      weapon.GetTransform().SetLocalScale(FacingScale(isFaceR));
    }
    co_await platform::Wait(kTwoHandStep);
  }
  co_await platform::NextFrame();
}

platform::Routine C::GrapRanged_OneHand(float vaTimer, int isPoint1, ObjectRef col) {
  float timeWaiting = vaTimer;
  const bool along = RangedGripOf(KindOf(col.Get())).alongForearm;
  if (col) PlaceOneHand(*col, pointStabb_1, along, isFaceR);
  while (timeWaiting < kGripSteps) {
    if (!col) co_return;
    PlaceOneHand(*col, pointStabb_1, along, isFaceR);
    timeWaiting += 1.0f;
    if (timeWaiting >= kGripSteps && isPoint1 == 1) {
      platform::Object& weapon = *col;
      auto* joint = weapon.Add<platform::FixedJoint>();
      joint1 = platform::Ref<platform::FixedJoint>(joint);
      joint->SetConnectedBody(LowerHandRight.Get());
      joint->SetAutoConfigureConnectedAnchor(false);
      SetConstraints(weapon, platform::kConstraintNone);
      const RangedGrip& held = RangedGripOf(KindOf(ranged.Get()));
      if (held.mirrored) weapon.GetTransform().SetLocalScale(FacingScale(isFaceR));
      if (held.colliderOffAtAttach) SetBoxEnabled(weapon, false);
      // The gun arm holds the angle the attack aims it at, as the shield's forearm does.
      if (held.alongForearm) {
        for (const BodyRef* arm : {&UpHandRight, &LowerHandRight}) {
          if (*arm) {
            if (auto* part = (*arm)->Owner().Get<Blance>()) part->isHeldPose = true;
          }
        }
      }
    }
    co_await platform::Wait(kOneHandStep);
  }
  co_await platform::NextFrame();
}

void C::RegripRanged(platform::Object& weapon) {
  const RangedGrip& grip = RangedGripOf(KindOf(&weapon));
  if (grip.hold == H::TwoHands) GrapRanged_Point(kGripTwoHands, &weapon);
  if (grip.hold == H::OneHand) GrapRanged_Point(kGripOneHand, &weapon);
}

// ---- Dual guns and the book

void C::Rang_M1991(platform::Object* item) { TakeDualGuns(item, true); }
void C::Rang_M249(platform::Object* item) { TakeDualGuns(item, false); }

void C::TakeDualGuns(platform::Object* item, bool pistols) {
  if (item == nullptr) return;
  item->SetActive(false);
  item->SetParent(&Owner(), true);
  isDouble = true;
  if (!dataArmor) return;
  const Armor& a = dataArmor->data;
  const TemplateRef& first = pistols ? (isPlayer_Left ? a.m1911_L1 : a.m1911_R1) : (isPlayer_Left ? a.m249_L1 : a.m249_R1);
  const TemplateRef& second = pistols ? (isPlayer_Left ? a.m1911_L2 : a.m1911_R2) : (isPlayer_Left ? a.m249_L2 : a.m249_R2);
  if (LowerHandLeft) Spawn_DoubleGun(first, LowerHandLeft->Owner().GetTransform().Position(), LowerHandLeft);
  if (LowerHandRight) Spawn_DoubleGun(second, LowerHandRight->Owner().GetTransform().Position(), LowerHandRight);
  // Both arms hold the angle the attack aims the guns at, as a one-hand gun's arm does:
  // turned about their centres, the hinges would pull them back down and behind.
  for (const BodyRef* arm : {&UpHandLeft, &LowerHandLeft, &UpHandRight, &LowerHandRight}) {
    if (*arm) {
      if (auto* part = (*arm)->Owner().Get<Blance>()) part->isHeldPose = true;
    }
  }
}

void C::Spawn_DoubleGun(const TemplateRef& piece, const platform::Vec3& position, const BodyRef& hand) {
  if (!hand) return;
  const platform::Quat rotation = platform::QuatFromEuler({0, 0, isFaceR ? -90.0f : 90.0f});
  platform::Object* made = piece.Instantiate(position, rotation);
  if (made == nullptr) return;
  // The new gun is mirrored by facing; its template stays as it is.
  made->GetTransform().SetLocalScale(FacingScale(isFaceR));
  made->SetParent(&hand->Owner(), true);
}

void C::Rang_BookMagic(platform::Object* item) {
  if (item == nullptr) return;
  item->SetActive(false);
  if (Body2) item->SetParent(&Body2->Owner(), true);
  if (isWeapon) return;
  if (bookMagic) bookMagic->SetActive(true);
  isBookMagic = true;
  isWeapon = true;
  isRanger = true;
}

// ---- What the bullets read

void C::Electrify(platform::Object& part) {
  const auto* blance = part.Get<Blance>();
  if (blance && blance->elitric) blance->elitric->SetActive(true);
}

// ---- The electric effect of a body part

platform::Object* AddElectricEffect(platform::Object& part) {
  constexpr float kEffectPixelsPerUnit = 10.0f;
  constexpr int kEffectSortingLayer = 1;   // with the fighters
  constexpr int kEffectSortingOrder = 25;  // over every part and held item
  platform::Object* effect = part.GetRuntime().CreateObject("Electric", &part);
  // The part's scale is undone, so the effect has its drawn size.
  const platform::Vec3 scale = part.GetTransform().LocalScale();
  effect->GetTransform().SetLocalScale({1.0f / scale.x, 1.0f / scale.y, 1.0f});
  if (const auto* box = part.Get<platform::BoxCollider>()) {
    effect->GetTransform().SetLocalPosition({box->Offset().x, box->Offset().y, 0.0f});
  }
  auto texture = platform::RenderService::Of(part.GetRuntime()).LoadTexture("sprites/guns/electric.xpm");
  auto* renderer = effect->Add<platform::SpriteRenderer>(platform::Sprite::Create(
      texture, platform::PixelRect{0, 0, texture->Width(), texture->Height()}, {0.5f, 0.5f}, kEffectPixelsPerUnit,
      "electric"));
  renderer->sortingLayer = kEffectSortingLayer;
  renderer->sortingOrder = kEffectSortingOrder;
  effect->SetActive(false);
  return effect;
}

}  // namespace game
