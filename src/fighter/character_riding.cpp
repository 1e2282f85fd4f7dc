// CharacterController: riding. A fighter that touches its side's mount takes it up: its
// lower torso is held on the mount, its root hangs under the mount's seat, its legs sit
// astride and it stops walking, while its arms go on fighting with longer reaches. The
// mount drives it (charging or standing, the facing of its head, shins and weapons) and,
// when the mount dies, sets it down on foot to fight on.
#include <initializer_list>

#include "core/audio_manager.h"
#include "core/layers.h"
#include "fighter/body_tuning.h"
#include "fighter/character_controller.h"
#include "fighter/part_pose.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/scene/object.h"
#include "pets/pet_manager.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

using C = CharacterController;
using platform::Object;

constexpr float kMeleeReachBonus = 3.0f;   // limitX1 grows by this on a mount, for good
constexpr float kRangedReachBonus = 4.0f;  // limitX2 likewise
constexpr float kPoseStart = 78.0f;        // the pose routine's first count
constexpr int kPoseEnd = 80;               // it seats the rider when the count reaches this
constexpr float kPoseStep = 0.05f;         // seconds between pose steps
constexpr float kRideOnDelay = 1.0f;       // seconds from the seat to the loop's restart
constexpr float kDucatiArms = 60.0f;       // a Left rider's four arm parts on the motorbike
constexpr float kDucatiHips = -20.0f;      // a Left rider's lower torso on the motorbike

bool IsMount(ItemTypePet kind) {
  return kind == ItemTypePet::Horse || kind == ItemTypePet::Camel || kind == ItemTypePet::Elephants ||
         kind == ItemTypePet::Ducati;
}

// Riding masses: the head, the four arm parts, the upper and middle torso (kg).
struct RidingMasses {
  float head, arms, torso;
};
constexpr RidingMasses kRidingMasses{1.0f, 1.0f, 3.0f};       // Ragdoll, Bone, Android
constexpr RidingMasses kBamboRidingMasses{1.0f, 1.0f, 6.0f};  // Bambo

void SetRidingMasses(C& f, const RidingMasses& m) {
  SetMass(f.Head, m.head);
  for (const C::BodyRef* arm : {&f.UpHandLeft, &f.LowerHandLeft, &f.UpHandRight, &f.LowerHandRight}) {
    SetMass(*arm, m.arms);
  }
  SetMass(f.Body1, m.torso);
  SetMass(f.Body2, m.torso);
}

platform::HingeJoint* HingeOf(const C::BodyRef& rb) { return rb ? rb->Owner().Get<platform::HingeJoint>() : nullptr; }

// The torso held rigid (welds on, hinges off) or bending on its hinges.
void WeldTorso(C& f, bool welded) {
  for (const C::BodyRef* rb : {&f.Body1, &f.Body2, &f.Body3}) {
    if (!*rb) continue;
    if (auto* weld = (*rb)->Owner().Get<platform::FixedJoint>()) weld->SetEnabled(welded);
    if (platform::HingeJoint* hinge = HingeOf(*rb)) hinge->SetEnabled(!welded);
  }
}

void SetConstraints(const C::BodyRef& rb, std::uint32_t constraints) {
  if (rb) rb->SetConstraints(constraints);
}

// The lower torso held on the mount: kinematic, its place frozen, at the mount's origin.
void HoldHipsOn(C& f, const Object& mount) {
  if (!f.Body3) return;
  f.Body3->SetType(platform::BodyType::Kinematic);
  f.Body3->SetConstraints(platform::kFreezePosition);
  // A kinematic body keeps the speed it had: held still on the mount, it moves only with it.
  f.Body3->SetVelocity({0, 0});
  f.Body3->SetAngularVelocity(0.0f);
  const platform::Vec3 seat = mount.GetTransform().Position();
  platform::Transform& hips = f.Body3->GetTransform();
  hips.SetPosition({seat.x, seat.y, hips.Position().z});
}

// Local scale of an object, its x sign by `facingRight`.
void Face(const C::ObjectRef& obj, bool facingRight, float size) {
  if (obj) obj->GetTransform().SetLocalScale({facingRight ? size : -size, size, size});
}
void Face(const C::BodyRef& rb, bool facingRight, float size) {
  if (rb) rb->GetTransform().SetLocalScale({facingRight ? size : -size, size, size});
}

void BackToSide(C& f, bool left) {
  Face(f.Head, left, kFighterPartScale);
  Face(f.LowerLegLeft, left, kFighterPartScale);
  Face(f.LowerLegRight, left, kFighterPartScale);
  Face(f.ranged, left, 1.0f);
  Face(f.stabbing, left, 1.0f);
}

// The side's battle loop started afresh, for a living fighter while a battle runs (a start
// outside the battle would spend its side's start broadcast).
void RestartLoopInBattle(C& f) {
  const GameManager* game = GameManager::Instance();
  if (f.isDie || !game || !game->isBattle) return;
  if (f.isPlayer_Left) {
    f.Battle_L();
  } else {
    f.Battle_R();
  }
}

}  // namespace

// ---- Taking a mount

void C::Pick_PetMounst(Object* item) {
  if (isPetMounts) return;
  PetManager* pet = item ? item->Get<PetManager>() : nullptr;
  if (!pet) {
    platform::Log().warn("fighter {} touched a mount without a PetManager; not taken", Owner().Name());
    return;
  }
  limitX1 += kMeleeReachBonus;
  limitX2 += kRangedReachBonus;
  OffActionSound();
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.itemUser);
  petMounts = item;
  pet->isPicked = true;
  pet->player = this;
  if (IsMount(pet->itemTypePet)) MomustPet(item);
  isPetMounts = true;
  // The riding clip: the standing pose held still (its head and torso straight; the seat
  // holds the legs).
  if (anim) {
    anim->Rewind();
    anim->Play(kRestClip);
    anim->SetSpeed(kRestClip, 0.0f);
  }
  ResetAllBody();
  speed = 0.0f;
  speedAnim = 0.0f;
  if (Move_L.Valid()) StopRoutine(Move_L);
  if (Move_R.Valid()) StopRoutine(Move_R);
  OffActionSound();
}

void C::MomustPet(Object* mount) {
  PetManager* pet = mount ? mount->Get<PetManager>() : nullptr;
  if (!pet) return;
  // 1. Light arms and torso, at normal gravity (the Bambo keeps its gravity).
  if (isRagdoll || isBone || isAndroid) {
    for (const BodyRef* rb : {&Head, &Body1, &Body2, &UpHandLeft, &LowerHandLeft, &UpHandRight, &LowerHandRight}) {
      if (*rb) (*rb)->SetGravityScale(1.0f);
    }
    SetRidingMasses(*this, kRidingMasses);
  } else if (isBambo) {
    SetRidingMasses(*this, kBamboRidingMasses);
  }
  // 2. The lower torso on the mount.
  HoldHipsOn(*this, *mount);
  // 3. The torso rigid, the thighs kept within their angles.
  WeldTorso(*this, true);
  for (const BodyRef* leg : {&UpLegLeft, &UpLegRight}) {
    if (platform::HingeJoint* hinge = HingeOf(*leg)) hinge->SetUseLimits(true);
  }
  // 4. Under the seat (keeping where it is).
  if (Object* seat = pet->parent2.Get()) Owner().SetParent(seat);
  // 5. The mount meets what the rider's weapon meets: the ground and the enemy, never the
  // rider's own side, so the rider neither shakes on it nor cuts it.
  LayerIgnoreRaycast = HeldWeaponLayer(isPlayer_Left);
  mount->SetLayer(LayerIgnoreRaycast);
  // 6. The pose.
  StartRoutine(MountPet_Pose(kPoseStart, ObjectRef(mount)));
}

platform::Routine C::MountPet_Pose(float vaTimer, ObjectRef obj) {
  int timeWaiting = static_cast<int>(vaTimer);
  const platform::Wait step{kPoseStep};
  while (timeWaiting < kPoseEnd) {
    // 1. Both sides sit facing their home direction.
    MirrorParts(body, isPlayer_Left);
    isFaceR = true;
    // 2. Astride, or bent over the motorbike's bars.
    const float sign = isPlayer_Left ? 1.0f : -1.0f;
    const PetManager* pet = obj ? obj->Get<PetManager>() : nullptr;
    if (pet && pet->itemTypePet == ItemTypePet::Ducati) {
      for (const BodyRef* arm : {&UpHandLeft, &LowerHandLeft, &UpHandRight, &LowerHandRight}) {
        SetTarget(*arm, sign * kDucatiArms);
      }
      SetTarget(Body3, sign * kDucatiHips);
    } else {
      SetTarget(UpLegLeft, sign * kRideLegs);
      SetTarget(UpLegRight, sign * kRideLegs);
    }
    // 3. Seated at the last step.
    ++timeWaiting;
    if (timeWaiting == kPoseEnd) {
      ResetFacing();
      if (obj) HoldHipsOn(*this, *obj);
      Invoke(&C::RideOn, kRideOnDelay);
    }
    co_await step;
  }
}

void C::RideOn() {
  // Seated during a battle, the rider faces the nearest enemy and takes up its loop on the
  // seat (a stop of the walk to the mount may have cancelled it); before the battle its
  // start does that.
  if (isPetMounts) RestartLoopInBattle(*this);
}

// ---- Postures the mount sets

void C::CharacterCuoiThu() {
  SetConstraints(Head, platform::kFreezeAll);
  for (const BodyRef* leg : {&UpLegLeft, &UpLegRight, &LowerLegLeft, &LowerLegRight}) {
    SetConstraints(*leg, platform::kFreezePosition);
  }
  SetConstraints(Body1, platform::kFreezeAll);
  SetConstraints(Body2, platform::kFreezeAll);
  SetConstraints(UpHandLeft, platform::kFreezeRotation);
  SetConstraints(UpHandRight, platform::kFreezeRotation);
  WeldTorso(*this, false);
}

void C::CharacterEndCuoiThu() {
  SetConstraints(UpHandLeft, platform::kConstraintNone);
  SetConstraints(UpHandRight, platform::kConstraintNone);
}

void C::Back_Horse_Green() { BackToSide(*this, true); }
void C::Back_Horse_Red() { BackToSide(*this, false); }

// ---- Release

void C::OutThu() {
  // 1. On foot again, at the body kind's walk-clip speed.
  isPetMounts = false;
  ChangeSpeed(0.0f);
  if (anim) anim->SetEnabled(true);
  // 2.-4. Every part loose, the hinges without limits. The torso is welded again, as it
  // stands on foot: on its hinges alone a living body folds up and never rises.
  for (const BodyRef* rb : {&Body1, &Body2, &Body3}) {
    if (*rb) (*rb)->SetType(platform::BodyType::Dynamic);
  }
  WeldTorso(*this, true);
  for (const BodyRef* rb : {&Body1, &Body2, &UpLegLeft, &UpLegRight}) {
    if (platform::HingeJoint* hinge = HingeOf(*rb)) hinge->SetUseLimits(false);
  }
  // Free to move: the head, torso and legs held upright as on foot (loose they topple the
  // fighter, who never stands again), the arms free.
  for (BodyPart part : {BodyPart::Body1, BodyPart::Body2, BodyPart::Body3, BodyPart::Head, BodyPart::UpLegLeft,
                        BodyPart::UpLegRight, BodyPart::LowerLegLeft, BodyPart::LowerLegRight, BodyPart::UpHandLeft,
                        BodyPart::UpHandRight}) {
    SetConstraints(PartBody(part), HeldUpright(part) ? platform::kFreezeRotation : platform::kConstraintNone);
  }
  // 5. Off the seat where it is. Keeping its world pose under a mirrored mount would write
  // the mirror into the root's scale and turn every later facing the wrong way: the root
  // stands upright at scale 1.
  Owner().SetParent(nullptr);
  GetTransform().SetLocalScale({1, 1, 1});
  GetTransform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
  // 6. The body kind's own masses.
  ResetVatLy();
  // 7. On foot it fights on (a corpse does not, nor anyone before the battle).
  RestartLoopInBattle(*this);
}

}  // namespace game
