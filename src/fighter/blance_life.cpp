// Blance: limb breaks, death from a part, and the timed removal of a lost part.
#include <initializer_list>

#include "core/item_tags.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "platform/scene/object.h"

namespace game {
namespace {

constexpr float kLostPartSeconds = 2.0f;  // a lost limb lies this long before it vanishes

// One row of the limb-break table: the part that breaks and the side it must be given,
// the parts that stop balancing, and the fighter's limb loss.
struct BreakRow {
  BodyPart part;
  bool isLeftLimb;
  platform::Ref<Blance> Blance::*limp[2];  // second entry may be null
  void (CharacterController::*loss)();
};

constexpr BreakRow kBreakRows[] = {
    {BodyPart::UpHandLeft, true, {&Blance::bla_Uphand_L, &Blance::bla_Lowhand_L}, &CharacterController::Break_UpHand_L},
    {BodyPart::LowerHandLeft, true, {&Blance::bla_Lowhand_L, nullptr}, &CharacterController::Break_LowHand_L},
    {BodyPart::UpLegLeft, true, {&Blance::bla_Upleg_L, &Blance::bla_Lowleg_L}, &CharacterController::Break_UpLeg_L},
    {BodyPart::LowerLegLeft, true, {&Blance::bla_Lowleg_L, nullptr}, &CharacterController::Break_LowLeg_L},
    {BodyPart::UpHandRight, false, {&Blance::bla_Uphand_R, &Blance::bla_Lowhand_R}, &CharacterController::Break_UpHand_R},
    {BodyPart::LowerHandRight, false, {&Blance::bla_Lowhand_R, nullptr}, &CharacterController::Break_LowHand_R},
    {BodyPart::UpLegRight, false, {&Blance::bla_Upleg_R, &Blance::bla_Lowleg_R}, &CharacterController::Break_UpLeg_R},
    {BodyPart::LowerLegRight, false, {&Blance::bla_Lowleg_R, nullptr}, &CharacterController::Break_LowLeg_R},
};

}  // namespace

void Blance::Break_Body(bool isLeftLimb) {
  for (const BreakRow& row : kBreakRows) {
    if (row.part != body || row.isLeftLimb != isLeftLimb) continue;
    // The joint the limb hung from shows no second effect: the part's one effect is spent here.
    Spawn_Effect(Effect_Bleed, Owner());
    for (platform::Ref<Blance> Blance::*limp : row.limp) {
      if (!limp) continue;
      if (Blance* part = (this->*limp).Get()) part->SetEnabled(false);
    }
    if (CharacterController* fighter = player.Get()) (fighter->*row.loss)();
    return;
  }
}

void Blance::Dead() {
  for (const auto& part : blance) {
    if (part) part->SetEnabled(false);
  }
  if (!isHead_BamBo) Spawn_Effect(Effect_Bleed, Owner());
  if (CharacterController* fighter = player.Get()) fighter->Die();
}

void Blance::WaitOff() { Invoke(&Blance::Off_Obj, kLostPartSeconds); }

void Blance::Off_Obj() { Owner().SetActive(false); }

void Blance::DropHitTag() { Owner().SetTag(kTagNone); }

void Blance::ResetPlayer() {
  if (CharacterController* fighter = player.Get()) fighter->ResetPlayer();
}

}  // namespace game
