// Blance: one body part of a fighter. Holds the part's health, takes every hit through
// IDamageable, runs the handler of its part group and body kind (thresholds, wound marks,
// effects, bleed-out, limb break, death), and each frame turns the part toward its
// targetRotation. Its wounds are painted into its own writable copy of the sheet.
//
// The 32 handlers (one per part group and body kind) are one table-driven step; the named
// members below are what other fighter code and clip events call.
#pragma once

#include <array>
#include <optional>

#include "core/body_part.h"
#include "core/damageable.h"
#include "core/template_ref.h"
#include "fighter/wound_marks.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {
class Object;
}

namespace game {

class CharacterController;
class PixelColor;

// Head and torso handlers: (damage); limb handlers: (damage, isLeftLimb).
// clang-format off
#define LIMBCLASH_BLANCE_TRUNK_HANDLERS(X) \
  X(Head_Anroid, Android, Head) X(Head_BamBo, Bambo, Head) X(Head_Ragdoll, Ragdoll, Head) X(Head_Bone, Bone, Head) \
  X(Body1_Anroid, Android, UpperTorso) X(Body1_Bambo, Bambo, UpperTorso) X(Body1_Ragdoll, Ragdoll, UpperTorso) X(Body1_Bone, Bone, UpperTorso) \
  X(Body2_Anroid, Android, MiddleTorso) X(Body2_Bambo, Bambo, MiddleTorso) X(Body2_Ragdoll, Ragdoll, MiddleTorso) X(Body2_Bone, Bone, MiddleTorso) \
  X(Body3_Anroid, Android, LowerTorso) X(Body3_Bambo, Bambo, LowerTorso) X(Body3_Ragdoll, Ragdoll, LowerTorso) X(Body3_Bone, Bone, LowerTorso)
#define LIMBCLASH_BLANCE_LIMB_HANDLERS(X) \
  X(UpHand_Android, Android, UpperArm) X(UpHand_Bambo, Bambo, UpperArm) X(UpHand_Ragdoll, Ragdoll, UpperArm) X(UpHand_Bone, Bone, UpperArm) \
  X(LowHand_Androi, Android, LowerArm) X(LowHand_Bambo, Bambo, LowerArm) X(LowerHand_Ragdoll, Ragdoll, LowerArm) X(LowerHand_Bone, Bone, LowerArm) \
  X(UpLeg_Android, Android, UpperLeg) X(UpLeg_Bambo, Bambo, UpperLeg) X(UpLeg_Ragdoll, Ragdoll, UpperLeg) X(UpLeg_Bone, Bone, UpperLeg) \
  X(LowLeg_Android, Android, LowerLeg) X(LowLeg_Bambo, Bambo, LowerLeg) X(LowLeg_Ragdoll, Ragdoll, LowerLeg) X(LowLeg_Bone, Bone, LowerLeg)
// clang-format on

class Blance : public platform::Component, public IDamageable {
 public:
  BodyPart body = BodyPart::Head;  // which part this is
  float targetRotation = 0.0f;     // degrees (world z) the balancing turns toward
  platform::Ref<platform::RigidBody> rb;
  float force = 0.0f;              // per second: each frame turns force x frame time of the remaining angle
  bool isHeldPose = false;         // turns about its hinge and holds the angle (the shield's guard forearm)
  platform::Ref<CharacterController> player;
  float healthy = 0.0f;            // the part's health
  float healthyAll = 0.0f;         // bleed-out reserve: template value plus every part's health at start
  bool isHead_Android_Head = false;  // rebuild the sprite from the copy at start
  bool isHead_Android = false;       // body kind Android
  bool isHead_BamBo_Head = false;    // rebuild the sprite from the copy at start
  bool isHead_Ragdoll = false;       // body kind Ragdoll (also rebuilds the sprite)
  bool isHead_BamBo = false;         // body kind Bambo
  bool isHead_Bone = false;          // body kind Bone
  std::array<platform::Ref<Blance>, kBodyPartCount> blance;  // all twelve parts, in BodyPart order
  TemplateRef Effect_Bleed;          // the bleed effect
  platform::Ref<Blance> bla_Uphand_L, bla_Uphand_R, bla_Lowhand_L, bla_Lowhand_R;
  platform::Ref<Blance> bla_Upleg_L, bla_Upleg_R, bla_Lowleg_L, bla_Lowleg_R;
  TemplateRef effectRagdoll;         // the hit effect
  bool isSoundGround = false;        // the landing sound has played
  platform::Ref<platform::Object> elitric;  // electric-shock effect object on the part
  int valueEffect = 0;               // 2 once the bleed or Left Bambo effect has shown
  TemplateRef effect_S_L, effect_S_R;  // Bambo wound effects, Left and Right side
  int value2 = 0;                    // 2 once the Right Bambo effect has shown
  std::shared_ptr<platform::Texture> characterTexture2D;  // the writable copy the part shows
  std::shared_ptr<platform::Texture> texture;             // the same copy; marks are written here
  platform::Color red3a, red1a, red2a, red4a;  // wound reds (red4a unused)
  platform::Color colo;                        // the colour last picked
  platform::Ref<PixelColor> pixel_L, pixel_R;  // leg overlay painters (lower legs)
  bool isReduceHeal = false;                   // this part's bleed-out has started

  // ---- IDamageable
  void TakeDamage(int damage, int force) override;
  void TakeDamage_Stab(int damage, int force) override;
  void TakeDamage_Armor(int amount) override;
  void TakeDamage_Shield(int amount) override;

  // ---- The 32 handlers.
#define LIMBCLASH_DECLARE_TRUNK(name, kind, group) void name(int damage) { Handle(FighterKind::kind, PartGroup::group, damage, false); }
#define LIMBCLASH_DECLARE_LIMB(name, kind, group) \
  void name(int damage, bool isLeftLimb) { Handle(FighterKind::kind, PartGroup::group, damage, isLeftLimb); }
  LIMBCLASH_BLANCE_TRUNK_HANDLERS(LIMBCLASH_DECLARE_TRUNK)
  LIMBCLASH_BLANCE_LIMB_HANDLERS(LIMBCLASH_DECLARE_LIMB)
#undef LIMBCLASH_DECLARE_TRUNK
#undef LIMBCLASH_DECLARE_LIMB
  // The handler of group and kind: every-hit mark, health loss, stage and its actions, upload.
  void Handle(FighterKind kind, PartGroup group, int damage, bool isLeftLimb);

  // Starts the bleed-out of the whole fighter, once per fighter.
  void TakeHeal();
  // Starts this part's own bleed-out with its current reserve, unchecked.
  void Heal_All();
  // The bleed-out of one part: counts healthyAll down from `start`; at zero the fighter dies.
  platform::Routine BleedOut(float start);
  // Limb break of this part's row (upper or lower arm or leg, `isLeftLimb` matching it):
  // the bleed effect here, the row's parts stop balancing, the fighter loses the limb.
  // Any other combination does nothing.
  void Break_Body(bool isLeftLimb);
  // Death of the fighter from this part: every part stops balancing, the bleed effect here
  // (not on Bambo), then the fighter's Die.
  void Dead();
  // A lost part: Off_Obj 2 s later.
  void WaitOff();
  // A lost part hurts nobody any more: its contact-damage tag goes once this frame's contacts
  // have all been heard (see Untag in character_life.cpp).
  void DropHitTag();
  // Deactivates the part's object and everything on it.
  void Off_Obj();
  // Turns the fighter toward the enemy side and walks (the fighter's ResetPlayer); no call
  // in the game makes it, a scene binding or a timed call may.
  void ResetPlayer();

  // ---- Touch (see blance_contacts.cpp): pick-ups, contact damage, kill zone, landing sound.
  void OnContactEnter(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

  // ---- Effects (see the table in the source).
  void Spawn_Effect(const TemplateRef& effect, platform::Object& at);
  void Spawn_EffectSmall_Bombo(const TemplateRef& effect, platform::Object& at);
  void Spawn_EffectBig_Bombo(const TemplateRef& effect, platform::Object& at);
  void SpawnEffect(const TemplateRef& effect, platform::Vec3 worldPosition);

  // Makes the writable copy of the sheet and shows it.
  void UpdateCharacterTexture();

  // The fighter's body kind by this part's flags (Android, Bambo, Ragdoll, Bone first true).
  [[nodiscard]] std::optional<FighterKind> Kind() const;

  void Start() override;
  void Update() override;

 private:
  void HitSound(bool boneSilent);
  void Push(int force);
  void RunHandlerOfPart(int damage);
  void PaintMarks(FighterKind kind, PartGroup group, WoundStage stage, bool isLeftLimb);
  void ShowKindEffect(FighterKind kind);
  void PlayHitSound(FighterKind kind);
};

}  // namespace game
