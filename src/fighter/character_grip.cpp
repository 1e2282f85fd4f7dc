// CharacterController: taking up a melee weapon and holding it.
//
// A weapon is held in one of three ways: in the right fist (placed on pointStabb_1, then
// fixed to LowerHandRight by a fixed joint one 0.01 s step later), in both fists (the
// chainsaw: hidden on pointRanged_Type1, fixed to both lower hands 0.1 s later), or replaced
// by hand pieces from the Armor catalogue (dual swords, blade pair, staff). Every turn takes
// the weapon off the hands and grips it again for the new facing.
#include <array>

#include "core/audio_manager.h"
#include "core/layers.h"
#include "equipment/stabbing_manager.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/melee_grip.h"
#include "fighter/part_pose.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/render/clip_player.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

using C = CharacterController;
using K = ItemTypeStabbing;

constexpr float kOneHandStep = 0.01f;  // seconds between the one-hand grip's placings
constexpr float kTwoHandStep = 0.1f;   // seconds between the two-hand grip's placings
constexpr float kGripSteps = 2.0f;     // the weapon is fixed at this count
constexpr float kHandPieceDrop = 0.5f; // hand pieces sit this far below a lower hand's centre

// How a gripped weapon stands in the fist: the angle (degrees) between the forearm's line,
// elbow to fist, and the blade, opened toward the facing side. At rest the blade points
// forward and a little down; a swing raises the forearm and sweeps the blade up through
// the enemy in front.
constexpr float kOneHandHeld = 60.0f;
constexpr float kTwoHandHeld = 90.0f;  // the saw level, out in front of both fists
// The two-hand weapon's front handle, world units along the blade from its rear grip: the
// left fist takes it.
constexpr float kFrontHandle = 0.5f;

}  // namespace

// ---- The per-kind table

const MeleeGrip& MeleeGripOf(ItemTypeStabbing kind) {
  // gravity, arm mass and the walk speeds: negative means the value is kept.
  static const std::array<MeleeGrip, kItemTypeStabbingCount> kTable{{
      {K::Point_2, MeleeGrip::Hold::None, -1, -1, -1, -1, {-1, -1, -1}, MeleeGrip::Held::Plain},
      {K::Woonden, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 0.9f, {0.32f, 0.36f, 0.33f}, MeleeGrip::Held::Plain},
      {K::Arbiter, MeleeGrip::Hold::OneHand, -1, 0.9f, 10, 2.35f, {0.32f, 0.36f, 0.33f}, MeleeGrip::Held::Flipped},
      {K::Axe, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.65f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Mirrored},
      {K::Cerberus, MeleeGrip::Hold::OneHand, 0.5f, -1, 13, 1.6f, {0.29f, 0.33f, 0.3f}, MeleeGrip::Held::Solid},
      {K::ChainSword, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 0.9f, {0.33f, 0.37f, 0.34f}, MeleeGrip::Held::Solid},
      {K::ChainSaw, MeleeGrip::Hold::TwoHands, 1, 0.8f, 6, 2.1f, {0.28f, 0.32f, 0.29f}, MeleeGrip::Held::Plain},
      {K::Hammer, MeleeGrip::Hold::OneHand, 1, 0.8f, 8, 2, {0.32f, 0.36f, 0.33f}, MeleeGrip::Held::Plain},
      {K::Knife, MeleeGrip::Hold::OneHand, 1, 0.8f, 3, 0.6f, {0.34f, 0.38f, 0.35f}, MeleeGrip::Held::Mirrored},
      {K::LightBlue, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.25f, {0.33f, 0.37f, 0.34f}, MeleeGrip::Held::Plain},
      {K::LightRed, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.25f, {0.33f, 0.37f, 0.34f}, MeleeGrip::Held::Plain},
      {K::Mace, MeleeGrip::Hold::OneHand, 1, -1, 8, 1.8f, {0.32f, 0.36f, 0.33f}, MeleeGrip::Held::Plain},
      {K::Pike, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.35f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Plain},
      {K::PowerPan, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.1f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Plain},
      {K::Scissor, MeleeGrip::Hold::OneHand, 1, 0.8f, 4, 1.5f, {0.34f, 0.38f, 0.35f}, MeleeGrip::Held::Plain},
      {K::Shovel, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.35f, {0.32f, 0.36f, 0.33f}, MeleeGrip::Held::Plain},
      {K::Stormbreaker, MeleeGrip::Hold::OneHand, 1, 0.8f, 8, 1.95f, {0.29f, 0.33f, 0.3f}, MeleeGrip::Held::Flipped},
      {K::Sword, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1, {0.34f, 0.38f, 0.35f}, MeleeGrip::Held::Mirrored},
      {K::Dual_Sword, MeleeGrip::Hold::PiecesWood, 1, 0.8f, 7, 1, {0.34f, 0.38f, 0.35f}, MeleeGrip::Held::Plain},
      {K::Ruyi, MeleeGrip::Hold::PiecesRuyi, 1, 0.8f, 7, 1, {0.34f, 0.38f, 0.35f}, MeleeGrip::Held::Plain},
      {K::Pollase, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.65f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Mirrored},
      {K::ICE, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.65f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Plain},
      {K::Pollase2, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.65f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Mirrored},
      {K::Yamato, MeleeGrip::Hold::OneHand, 1, 0.8f, 7, 1.65f, {0.31f, 0.35f, 0.32f}, MeleeGrip::Held::Mirrored},
      {K::Blade, MeleeGrip::Hold::PiecesBlade, 1, 0.8f, 7, 1, {0.34f, 0.38f, 0.35f}, MeleeGrip::Held::Plain},
  }};
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kItemTypeStabbingCount) return kTable[0];
  return kTable[static_cast<std::size_t>(index)];
}

namespace {

platform::Vec3 FacingScale(bool faceRight) { return {faceRight ? 1.0f : -1.0f, 1.0f, 1.0f}; }

// Puts the weapon's grip (its pivot) on `point`, a fist point on `hand`, with the blade
// `held` degrees off the forearm toward the facing side. Pictures are drawn blade up (local
// +y); a flipped weapon, turned 180 degrees about x, has its blade on local -y, and a turn
// about z then runs the other way.
void PlaceInFist(platform::Object& weapon, const C::ObjectRef& point, const C::BodyRef& hand, bool faceRight,
                 float held, MeleeGrip::Held how) {
  if (!point || !hand) return;
  platform::Transform& t = weapon.GetTransform();
  const bool flipped = how == MeleeGrip::Held::Flipped;
  if (how == MeleeGrip::Held::Mirrored || flipped) t.SetLocalScale(FacingScale(faceRight));
  const float forearmDown = hand->Rotation() - 90.0f;  // world angle from elbow to fist
  const float blade = forearmDown + (faceRight ? held : -held);
  t.SetEuler(flipped ? platform::Vec3(180.0f, 0.0f, -90.0f - blade) : platform::Vec3(0.0f, 0.0f, blade - 90.0f));
  t.SetPosition(point->GetTransform().Position());
}

// A rigid joint holding the weapon's `anchor` (its own units) in `hand` at `handPoint` (the
// hand's units): built from the two points rather than from where the bodies happen to be,
// so the weapon is pulled into the fist even if it slipped since it was placed.
platform::FixedJoint* FixTo(platform::Object& weapon, const C::BodyRef& hand, platform::Vec2 anchor,
                            platform::Vec2 handPoint) {
  auto* joint = weapon.Add<platform::FixedJoint>();
  joint->SetConnectedBody(hand.Get());
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetAnchor(anchor);
  joint->SetConnectedAnchor(handPoint);
  return joint;
}

platform::Vec2 LocalPoint(const C::ObjectRef& point) {
  if (!point) return {0, 0};
  const platform::Vec3 p = point->GetTransform().LocalPosition();
  return {p.x, p.y};
}

// Removes the joints that tie `weapon` to either lower hand.
void LoosenFromHands(platform::Object& weapon, const C& f) {
  for (platform::FixedJoint* joint : weapon.GetAll<platform::FixedJoint>()) {
    platform::RigidBody* to = joint->ConnectedBody();
    if (to != nullptr && (to == f.LowerHandLeft.Get() || to == f.LowerHandRight.Get())) {
      weapon.GetRuntime().Destroy(joint);
    }
  }
}

K KindOf(const platform::Object* weapon) {
  const auto* stab = weapon ? weapon->Get<StabbingManager>() : nullptr;
  return stab ? stab->itemTypeStabbing : K::Point_2;
}

}  // namespace

// ---- Pick-up

void C::Pick_Stabbing(platform::Object* item) {
  if (isWeapon || item == nullptr) return;
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  stabbing = ObjectRef(item);
  isStabbing = true;
  auto* weapon = item->Get<StabbingManager>();
  const MeleeGrip& grip = MeleeGripOf(weapon ? weapon->itemTypeStabbing : K::Point_2);
  if (grip.hold != MeleeGrip::Hold::None) {
    auto* rb = item->Get<platform::RigidBody>();
    if (rb && grip.gravity >= 0) rb->SetGravityScale(grip.gravity);
    if (grip.armMass >= 0) {
      if (UpHandRight) UpHandRight->SetMass(grip.armMass);
      if (LowerHandRight) LowerHandRight->SetMass(grip.armMass);
    }
    if (grip.kind == K::Scissor) {
      if (auto* clips = item->Get<platform::ClipPlayer>()) clips->SetEnabled(true);
    }
    limitX1 = grip.limitX1;
    speed_Stabbing = grip.speedStabbing;
    switch (grip.hold) {
      case MeleeGrip::Hold::OneHand: GrapStabbing_Point(true, item); break;
      case MeleeGrip::Hold::TwoHands: GrapStabbing_Point(false, item); break;
      case MeleeGrip::Hold::PiecesWood: Stab_Wood(item); break;
      case MeleeGrip::Hold::PiecesBlade: Stab_Blade(item); break;
      case MeleeGrip::Hold::PiecesRuyi: Stab_Ruyi(item); break;
      case MeleeGrip::Hold::None: break;
    }
    SetWalkSpeed(grip.walkSpeed);
  }
  if (weapon) weapon->isPicked = true;
  FinishPickUp(true);
  isWeapon = true;
}

// ---- The common ending of a pick-up

void C::SetWalkSpeed(const std::array<float, 3>& byKind) {
  float speed = -1.0f;
  if (isAndroid) {
    speed = byKind[0];
  } else if (isBambo) {
    speed = byKind[1];
  } else if (isRagdoll || isBone) {
    speed = byKind[2];
  }
  if (speed >= 0.0f) speedAnim = speed;
}

void C::FinishPickUp(bool relaxArms) {
  const GameManager* game = GameManager::Instance();
  if (game && game->isBattle) {
    if (isPlayer_Left) {
      Battle_L();
    } else {
      Battle_R();
    }
  } else {
    if (anim) {
      anim->Rewind();
      anim->Play(kRestClip);
      anim->SetSpeed(kRestClip, 0.0f);
    }
    if (relaxArms) {
      ResetAllBody();
    } else if (!isPetMounts) {
      SetTarget(UpLegLeft, 0);
      SetTarget(UpLegRight, 0);
      SetTarget(LowerLegRight, 0);
      SetTarget(LowerLegLeft, 0);
    }
    if (Move_L.Valid()) StopRoutine(Move_L);
    if (Move_R.Valid()) StopRoutine(Move_R);
  }
  ArmItemSearches();
  OffActionSound();
}

// ---- Grips

void C::GrapStabbing_Point(bool isOneHand, platform::Object* weapon) {
  if (weapon == nullptr) return;
  LayerIgnoreRaycast = HeldItemLayer(isPlayer_Left);
  weapon->SetLayer(LayerIgnoreRaycast);
  weapon->SetParent(&Owner(), true);
  if (isOneHand) {
    StartRoutine(GrapStabbing_OneHand(0.0f, true, ObjectRef(weapon)));
    return;
  }
  PlaceInFist(*weapon, pointRanged_Type1, LowerHandRight, isFaceR, kTwoHandHeld, MeleeGrip::Held::Mirrored);
  weapon->SetActive(false);
  const float s = isFaceR ? 1.0f : -1.0f;
  SetTarget(UpHandLeft, 20 * s);
  SetTarget(UpHandRight, -40 * s);
  SetTarget(LowerHandLeft, 20 * s);
  SetTarget(LowerHandRight, 10 * s);
  StartRoutine(GrapStabbing_TwoHand(0.0f, true, ObjectRef(weapon)));
}

platform::Routine C::GrapStabbing_OneHand(float vaTimer, bool isPoint1, ObjectRef col) {
  float timeWaiting = vaTimer;
  const MeleeGrip::Held how = MeleeGripOf(KindOf(col.Get())).held;
  if (col) PlaceInFist(*col, pointStabb_1, LowerHandRight, isFaceR, kOneHandHeld, how);
  while (timeWaiting < kGripSteps) {
    if (!col) co_return;
    PlaceInFist(*col, pointStabb_1, LowerHandRight, isFaceR, kOneHandHeld, how);
    timeWaiting += 1.0f;
    if (timeWaiting >= kGripSteps && isPoint1) {
      platform::Object& weapon = *col;
      if (!LowerHandRight || !pointStabb_1) co_return;
      joint1 = platform::Ref<platform::FixedJoint>(FixTo(weapon, LowerHandRight, {0, 0}, LocalPoint(pointStabb_1)));
      SetTarget(UpHandLeft, 0);
      SetTarget(UpHandRight, 0);
      if (!isShield) SetTarget(LowerHandLeft, 0);
      SetTarget(LowerHandRight, 0);
      if (!isPetMounts) {
        SetTarget(UpLegLeft, 0);
        SetTarget(UpLegRight, 0);
        SetTarget(LowerLegRight, 0);
        SetTarget(LowerLegLeft, 0);
      }
      const MeleeGrip& grip = MeleeGripOf(KindOf(stabbing.Get()));
      if (grip.held == MeleeGrip::Held::Mirrored || grip.held == MeleeGrip::Held::Flipped) {
        weapon.GetTransform().SetLocalScale(FacingScale(isFaceR));
      }
      if (grip.held == MeleeGrip::Held::Flipped) {
        const float z = weapon.GetTransform().LocalEuler().z;
        weapon.GetTransform().SetLocalEuler({180.0f, 0.0f, z});
      }
      const K kind = grip.kind;
      if (kind != K::ChainSword && kind != K::Cerberus) {
        if (auto* box = weapon.Get<platform::BoxCollider>()) box->SetTrigger(true);
      }
    }
    co_await platform::Wait(kOneHandStep);
  }
  co_await platform::NextFrame();
}

platform::Routine C::GrapStabbing_TwoHand(float vaTimer, bool isPoint1, ObjectRef col) {
  float timeWaiting = vaTimer;
  if (col) PlaceInFist(*col, pointRanged_Type1, LowerHandRight, isFaceR, kTwoHandHeld, MeleeGrip::Held::Mirrored);
  while (timeWaiting < kGripSteps) {
    if (!col) co_return;
    PlaceInFist(*col, pointRanged_Type1, LowerHandRight, isFaceR, kTwoHandHeld, MeleeGrip::Held::Mirrored);
    timeWaiting += 1.0f;
    if (timeWaiting >= kGripSteps && isPoint1) {
      platform::Object& weapon = *col;
      if (!LowerHandRight || !LowerHandLeft || !pointRanged_Type1) co_return;
      // The rear grip in the right fist, the front handle in the left: both forearms share
      // one shape, so the left fist is the grip point's place on the left forearm.
      weapon.SetActive(true);
      const platform::Vec2 fist = LocalPoint(pointRanged_Type1);
      joint1 = platform::Ref<platform::FixedJoint>(FixTo(weapon, LowerHandRight, {0, 0}, fist));
      joint2 = platform::Ref<platform::FixedJoint>(FixTo(weapon, LowerHandLeft, {0, kFrontHandle}, fist));
      weapon.SetTag(kTagHeldWeapon);
      if (auto* box = weapon.Get<platform::BoxCollider>()) box->SetTrigger(true);
    }
    co_await platform::Wait(kTwoHandStep);
  }
  co_await platform::NextFrame();
}

// ---- Hand pieces

void C::Stab_Wood(platform::Object* item) {
  if (item == nullptr || !dataArmor) return;
  item->SetActive(false);
  const platform::Quat rotation = HandPieceRotation(isFaceR);
  if (LowerHandRight) {
    Spawn_Stabb(dataArmor->data.stab_Woon, LowerHandRight->Owner().GetTransform().Position() +
                platform::Vec3(0, -kHandPieceDrop, 0), LowerHandRight, rotation);
  }
  if (LowerHandLeft) {
    Spawn_Stabb(dataArmor->data.stab_Woon, LowerHandLeft->Owner().GetTransform().Position() +
                platform::Vec3(0, -kHandPieceDrop, 0), LowerHandLeft, rotation);
  }
}

void C::Stab_Blade(platform::Object* item) {
  if (item == nullptr || !dataArmor) return;
  item->SetActive(false);
  const platform::Quat rotation = HandPieceRotation(isFaceR);
  if (LowerHandRight) {
    Spawn_Stabb(dataArmor->data.stab_blade_R, LowerHandRight->Owner().GetTransform().Position() +
                platform::Vec3(0, -kHandPieceDrop, 0), LowerHandRight, rotation);
  }
  if (LowerHandLeft) {
    Spawn_Stabb(dataArmor->data.stab_blade_L, LowerHandLeft->Owner().GetTransform().Position() +
                platform::Vec3(0, -kHandPieceDrop, 0), LowerHandLeft, rotation);
  }
}

void C::Stab_Ruyi(platform::Object* item) {
  if (item == nullptr || !dataArmor) return;
  item->SetActive(false);
  if (!LowerHandRight) return;
  Spawn_Stabb(dataArmor->data.stab_arbiter, LowerHandRight->Owner().GetTransform().Position() +
              platform::Vec3(0, -kHandPieceDrop, 0), LowerHandRight, HandPieceRotation(isFaceR));
}

void C::Spawn_Stabb(const TemplateRef& piece, const platform::Vec3& position, const BodyRef& hand,
                    const platform::Quat& rotation) {
  if (!hand) return;
  platform::Object* made = piece.Instantiate(position, rotation);
  if (made == nullptr) return;
  made->SetParent(&hand->Owner(), true);
  LayerIgnoreRaycast = HandPieceLayer(isPlayer_Left, isFaceR);
  made->SetLayer(LayerIgnoreRaycast);
}

// ---- Re-grip after a turn

void C::ResetFace_Weapon() {
  if (isStabbing) {
    SetTarget(UpHandLeft, 0);
    SetTarget(UpHandRight, 0);
    if (!isShield) SetTarget(LowerHandLeft, 0);
    SetTarget(LowerHandRight, 0);
    if (!stabbing) return;
    platform::Object& weapon = *stabbing;
    LoosenFromHands(weapon, *this);
    const K kind = KindOf(&weapon);
    if (kind == K::ChainSaw) {
      GrapStabbing_Point(false, &weapon);
    } else if (kind != K::Point_2) {
      GrapStabbing_Point(true, &weapon);
    }
    return;
  }
  // A held ranged weapon: off the hands, then gripped again by its kind.
  if (ranged) {
    LoosenFromHands(*ranged, *this);
    RegripRanged(*ranged);
  }
}

// ---- Held-item layers

platform::Quat HandPieceRotation(bool faceRight) {
  return platform::QuatFromEuler(faceRight ? platform::Vec3(0, 0, -90) : platform::Vec3(180, 0, 90));
}

int HeldItemLayer(bool leftSide) { return HeldWeaponLayer(leftSide); }

int HandPieceLayer(bool leftSide, bool faceRight) {
  (void)faceRight;  // the side's held-weapon layer whatever the facing: it keeps off its own side
  return HeldWeaponLayer(leftSide);
}

}  // namespace game
