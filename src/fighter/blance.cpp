#include "fighter/blance.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "fighter/character_controller.h"
#include "fighter/pixel_color.h"
#include "fighter/wound_paint.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"

namespace game {
namespace {

// What a stage does, in order (the marks include the lower leg's overlay painter).
enum class Action { Marks, Effect, Bleed, Death, Break };
struct ActionList {
  int count;
  Action steps[3];
};
// [kind][stage: 0 wounded, 1 broken][0 head or torso, 1 limb]; kinds in FighterKind order.
constexpr ActionList kStageActions[4][2][2] = {
    // Ragdoll
    {{{3, {Action::Marks, Action::Bleed, Action::Effect}}, {2, {Action::Marks, Action::Effect}}},
     {{2, {Action::Marks, Action::Death}}, {3, {Action::Marks, Action::Bleed, Action::Break}}}},
    // Android: no effect in its handlers
    {{{2, {Action::Marks, Action::Bleed}}, {1, {Action::Marks}}},
     {{2, {Action::Marks, Action::Death}}, {3, {Action::Marks, Action::Bleed, Action::Break}}}},
    // Bambo
    {{{3, {Action::Marks, Action::Effect, Action::Bleed}}, {2, {Action::Marks, Action::Effect}}},
     {{2, {Action::Marks, Action::Death}}, {3, {Action::Marks, Action::Bleed, Action::Break}}}},
    // Bone: no wounded stage, paints nothing
    {{{0, {}}, {0, {}}}, {{1, {Action::Death}}, {2, {Action::Bleed, Action::Break}}}},
};

// Bleed-out: reserve lost per step (one step per frame at most), by kind.
float BleedStep(const Blance& part) {
  if (part.isHead_Android) return 150.0f;
  if (part.isHead_BamBo || part.isHead_Ragdoll) return 30.0f;
  return 0.0f;
}

constexpr float kBleedWaitSeconds = 0.01f;
constexpr float kHitEffectSeconds = 1.5f;
constexpr float kBamboEffectSeconds = 1.0f;
constexpr float kBamboSmallScale = 0.8f;
constexpr float kBamboBigScale = 0.7f;

}  // namespace

std::optional<FighterKind> Blance::Kind() const {
  if (isHead_Android) return FighterKind::Android;
  if (isHead_BamBo) return FighterKind::Bambo;
  if (isHead_Ragdoll) return FighterKind::Ragdoll;
  if (isHead_Bone) return FighterKind::Bone;
  return std::nullopt;
}

// ---- Start and the texture copy

void Blance::Start() {
  if (!isHead_Bone) UpdateCharacterTexture();
  rb = Owner().Get<platform::RigidBody>();
  for (const auto& part : blance) {
    if (part) healthyAll += part->healthy;
  }
}

void Blance::UpdateCharacterTexture() {
  auto* renderer = Owner().Get<platform::SpriteRenderer>();
  if (!renderer || !renderer->sprite) {
    platform::Log().warn("body part '{}' has no sprite to copy", Owner().Name());
    return;
  }
  // Every part shows its own copy through a sprite with the drawn rect and pivot.
  characterTexture2D = renderer->MakeWritableCopy();
  texture = characterTexture2D;
  texture->Apply();
}

// ---- Per frame: the test key, then balancing

void Blance::Update() {
  if (platform::Input::GetKeyDown(platform::Key::A)) Head_BamBo(0);
  if (!rb) return;
  const float fraction = std::min(1.0f, force * platform::Time::DeltaTime());
  const float angle = platform::LerpAngle(rb->Rotation(), targetRotation, fraction);
  // A held pose (the shield's guard forearm) turns about the part's hinge and holds there.
  // Turned about its own centre, the part would have its hinge pull it back toward where it
  // hung, taking most of every turn with it, and gather unseen spin against the hold.
  const platform::HingeJoint* hinge = Owner().Get<platform::HingeJoint>();
  if (isHeldPose && hinge && hinge->IsActiveAndEnabled()) {
    rb->HoldRotationAbout(angle, hinge->WorldAnchor());
  } else {
    rb->MoveRotation(angle);
  }
}

// ---- Hits

void Blance::TakeDamage(int damage, int force) {
  HitSound(false);
  SpawnEffect(effectRagdoll, GetTransform().Position());
  Push(force);
  RunHandlerOfPart(damage);
}

void Blance::TakeDamage_Stab(int damage, int force) {
  HitSound(true);
  Push(force);
  RunHandlerOfPart(damage);
}

void Blance::TakeDamage_Armor(int amount) {
  for (const auto& part : blance) {
    if (part) part->healthy += static_cast<float>(amount);
  }
}

void Blance::TakeDamage_Shield(int amount) {
  for (const auto& part : blance) {
    if (part) part->healthy += static_cast<float>(amount);
  }
}

void Blance::HitSound(bool boneSilent) {
  if (!player || player->isHit) return;
  if (const auto kind = Kind(); kind && !(boneSilent && *kind == FighterKind::Bone)) PlayHitSound(*kind);
  player->HitSoundOn();
  player->isHit = true;
}

void Blance::Push(int force) {
  const int part = static_cast<int>(body);
  if (part < 0 || part > 3 || !rb) return;
  const platform::Transform& t = GetTransform();
  const platform::Vec3 right = t.Right();
  const float s = t.LocalScale().x > 0.0f ? -static_cast<float>(force) : static_cast<float>(force);
  rb->AddForce(platform::Vec2(right.x, right.y) * s);
}

void Blance::RunHandlerOfPart(int damage) {
  const int part = static_cast<int>(body);
  const auto kind = Kind();
  if (part < 0 || part >= kBodyPartCount || !kind) return;
  const bool isLeftLimb = part >= 4 && part % 2 == 0;
  Handle(*kind, GroupOf(body), damage, isLeftLimb);
}

void Blance::Handle(FighterKind kind, PartGroup group, int damage, bool isLeftLimb) {
  if (kind == FighterKind::Bambo && group == PartGroup::Head && texture) PaintSolid(*texture, kBamboHeadEveryHit, red3a);
  if (kind == FighterKind::Bone) Spawn_EffectSmall_Bombo(Effect_Bleed, Owner());
  healthy -= static_cast<float>(damage);

  const WoundStage stage = StageFor(kind, group, healthy);
  if (stage != WoundStage::None) {
    const ActionList& actions =
        kStageActions[static_cast<int>(kind)][stage == WoundStage::Broken ? 1 : 0][IsLimbGroup(group) ? 1 : 0];
    for (int n = 0; n < actions.count; ++n) {
      switch (actions.steps[n]) {
        case Action::Marks: PaintMarks(kind, group, stage, isLeftLimb); break;
        case Action::Effect: ShowKindEffect(kind); break;
        case Action::Bleed: TakeHeal(); break;
        case Action::Death: Dead(); break;
        case Action::Break: Break_Body(isLeftLimb); break;
      }
    }
  }
  if (kind != FighterKind::Bone && texture) texture->Apply();
}

void Blance::PaintMarks(FighterKind kind, PartGroup group, WoundStage stage, bool isLeftLimb) {
  const bool broken = stage == WoundStage::Broken;
  if (texture) {
    const WoundColours colours{red1a, red2a, red3a};
    if (const PatternMarks* marks = PatternMarksOf(kind, group)) {
      if (broken) {
        PaintTear(*texture, marks->tear, marks->cutColumns, colours, colo);
      } else {
        PaintWound(*texture, marks->wound, marks->skipped, colours, colo);
      }
    } else if (const SolidMarks* solid = SolidMarksOf(kind, group)) {
      PaintSolid(*texture, broken ? solid->broken : solid->wounded, red3a);
    }
  }
  if (group == PartGroup::LowerLeg) {
    if (PixelColor* overlay = (isLeftLimb ? pixel_L : pixel_R).Get()) overlay->PaintLeg(kind, broken);
  }
}

void Blance::ShowKindEffect(FighterKind kind) {
  if (kind == FighterKind::Bambo) {
    if (player && player->isPlayer_Left) {
      Spawn_EffectSmall_Bombo(effect_S_L, Owner());
    } else {
      Spawn_EffectBig_Bombo(effect_S_R, Owner());
    }
  } else if (kind == FighterKind::Ragdoll) {
    Spawn_Effect(Effect_Bleed, Owner());
  }
}

// ---- Bleed-out (limb breaks and death: blance_life.cpp)

void Blance::TakeHeal() {
  if (player && player->isHealAll) return;
  if (!isReduceHeal) {
    for (const auto& part : blance) {
      if (!part) continue;
      part->StartRoutine(part->BleedOut(part->healthyAll));
      part->isReduceHeal = true;
    }
  }
  if (player) player->isHealAll = true;
}

void Blance::Heal_All() { StartRoutine(BleedOut(healthyAll)); }

platform::Routine Blance::BleedOut(float start) {
  float counter = start;
  for (;;) {
    if (counter <= 0.0f) {
      co_await platform::NextFrame();
      co_return;
    }
    counter -= BleedStep(*this);
    healthyAll = counter;
    if (counter <= 0.0f) Dead();
    co_await platform::Wait(kBleedWaitSeconds);
  }
}

// ---- Effects
//   operation                shown while        rotation   local scale   mark          removed
//   Spawn_Effect             valueEffect == 0   template   1             valueEffect   with the part
//   Spawn_EffectSmall_Bombo  valueEffect == 0   identity   0.8           valueEffect   after 1 s
//   Spawn_EffectBig_Bombo    value2 == 0        identity   0.7           value2        after 1 s
//   SpawnEffect              always             identity   unchanged     -             after 1.5 s
// Each is placed at the world position given and parented to the part, keeping its world pose.

void Blance::Spawn_Effect(const TemplateRef& effect, platform::Object& at) {
  if (valueEffect != 0) return;
  if (platform::Object* made = effect.Instantiate(at.GetTransform().Position(), platform::Quat(1, 0, 0, 0), &at)) {
    made->GetTransform().SetLocalScale({1, 1, 1});
  }
  valueEffect = 2;
}

void Blance::Spawn_EffectSmall_Bombo(const TemplateRef& effect, platform::Object& at) {
  if (valueEffect != 0) return;
  if (platform::Object* made = effect.Instantiate(at.GetTransform().Position(), platform::Quat(1, 0, 0, 0), &at)) {
    made->GetTransform().SetLocalScale({kBamboSmallScale, kBamboSmallScale, kBamboSmallScale});
    GetRuntime().Destroy(made, kBamboEffectSeconds);
  }
  valueEffect = 2;
}

void Blance::Spawn_EffectBig_Bombo(const TemplateRef& effect, platform::Object& at) {
  if (value2 != 0) return;
  if (platform::Object* made = effect.Instantiate(at.GetTransform().Position(), platform::Quat(1, 0, 0, 0), &at)) {
    made->GetTransform().SetLocalScale({kBamboBigScale, kBamboBigScale, kBamboBigScale});
    GetRuntime().Destroy(made, kBamboEffectSeconds);
  }
  value2 = 2;
}

void Blance::SpawnEffect(const TemplateRef& effect, platform::Vec3 worldPosition) {
  if (platform::Object* made = effect.Instantiate(worldPosition, platform::Quat(1, 0, 0, 0), &Owner())) {
    GetRuntime().Destroy(made, kHitEffectSeconds);
  }
}

// ---- The hit sound: the kind's shared hit source and clip (Bone sounds like Ragdoll).
void Blance::PlayHitSound(FighterKind kind) {
  AudioManager& audio = AudioManager::Instance();
  switch (kind) {
    case FighterKind::Bambo: audio.PlaySound_Drop(audio.hBambo.Get(), audio.hitBambo); break;
    case FighterKind::Android: audio.PlaySound_Drop(audio.hAndroid.Get(), audio.hitAndroid); break;
    case FighterKind::Ragdoll:
    case FighterKind::Bone: audio.PlaySound_Drop(audio.hRagdoll.Get(), audio.hitRagdoll); break;
  }
}

}  // namespace game
