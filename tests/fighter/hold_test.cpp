// Where a taken-up weapon sits: in the fist, blade toward the facing side, for both sides and
// after a turn; the chainsaw in both fists; and every placed item lying on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "core/game_data.h"
#include "equipment/armor_templates.h"
#include "equipment/melee_templates.h"
#include "equipment/stabbing_manager.h"
#include "fighter/melee_grip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;
using K = game::ItemTypeStabbing;
using platform::Vec2;

constexpr float kHandWidth = 0.8f;  // world units, a forearm's drawn width

// A drawn point of `obj`'s picture, from the picture's pivot in picture units (x, y in 0..1).
Vec2 PicturePoint(const platform::Object& obj, Vec2 at) {
  const platform::Sprite& s = *obj.Get<platform::SpriteRenderer>()->sprite;
  const Vec2 size = s.WorldSize();
  return obj.GetTransform().World2D().Apply({(at.x - s.pivot.x) * size.x, (at.y - s.pivot.y) * size.y});
}
// The top middle of a weapon's picture (drawn blade up): the blade's tip.
Vec2 Tip(const platform::Object& weapon) { return PicturePoint(weapon, {0.5f, 1.0f}); }
// The weapon's grip: its pivot.
Vec2 Grip(const platform::Object& weapon) { return weapon.GetTransform().Position2D(); }
// The end of a forearm, where its fist is drawn.
Vec2 Fist(const CharacterController::BodyRef& forearm) { return PicturePoint(forearm->Owner(), {0.5f, 0.0f}); }

class HoldTest : public BattleTest {
 protected:
  // A fighter of `left`'s side holding a weapon of `kind`, 1 s after the pick-up; turned once
  // more (and another second) when `turn` is set.
  struct Held {
    CharacterController* fighter;
    platform::Object* weapon;
  };
  Held TakeUp(K kind, bool left, bool turn) {
    CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -12.0f : 12.0f);
    platform::Object* weapon = rt().Instantiate(game::MeleeTemplateName(kind, left), {left ? -8.0f : 8.0f, 1, 0});
    StepSeconds(0.2f);
    f.Pick_Stabbing(weapon);
    StepSeconds(1.0f);
    if (turn) {
      f.FaceCharacter(f.isFaceR);  // face the other way
      StepSeconds(1.0f);
    }
    return {&f, weapon};
  }
  void Clear(const Held& held) {
    rt().Destroy(&held.fighter->Owner());
    Step(1);
  }
};

TEST_F(HoldTest, OneHandBladesPointToTheFacingSideFromTheFist) {
  for (int k = 0; k < game::kItemTypeStabbingCount; ++k) {
    const K kind = static_cast<K>(k);
    if (game::MeleeGripOf(kind).hold != game::MeleeGrip::Hold::OneHand) continue;
    for (bool left : {true, false}) {
      for (bool turn : {false, true}) {
        SCOPED_TRACE(game::MeleeTemplateName(kind, left) + (turn ? " turned" : ""));
        const Held held = TakeUp(kind, left, turn);
        const CharacterController& f = *held.fighter;
        ASSERT_TRUE(f.joint1);
        EXPECT_EQ(f.isFaceR, left != turn);
        const float forward = f.isFaceR ? 1.0f : -1.0f;
        EXPECT_GT((Tip(*held.weapon).x - Grip(*held.weapon).x) * forward, 0.3f) << "the blade points ahead";
        EXPECT_LT(glm::distance(Grip(*held.weapon), Fist(f.LowerHandRight)), kHandWidth) << "held in the fist";
        Clear(held);
      }
    }
  }
}

TEST_F(HoldTest, TheChainsawIsHeldInBothFistsPointingAhead) {
  for (bool left : {true, false}) {
    for (bool turn : {false, true}) {
      SCOPED_TRACE(std::string(left ? "Left" : "Right") + (turn ? " turned" : ""));
      const Held held = TakeUp(K::ChainSaw, left, turn);
      const CharacterController& f = *held.fighter;
      ASSERT_TRUE(f.joint1);
      ASSERT_TRUE(f.joint2);
      const platform::Object& saw = *held.weapon;
      EXPECT_TRUE(saw.ActiveSelf());
      const float forward = f.isFaceR ? 1.0f : -1.0f;
      EXPECT_GT((Tip(saw).x - Grip(saw).x) * forward, 1.0f) << "the bar points ahead";
      const Vec2 frontHandle = saw.GetTransform().World2D().Apply(f.joint2->Anchor());
      EXPECT_LT(glm::distance(Grip(saw), Fist(f.LowerHandRight)), kHandWidth) << "rear grip in the right fist";
      EXPECT_LT(glm::distance(frontHandle, Fist(f.LowerHandLeft)), kHandWidth) << "front handle in the left fist";
      Clear(held);
    }
  }
}

// A weapon picked up while a battle runs stays loose until the next turn grips it, and the
// turn grips it in the fist wherever the fighter's body has got to (not where its root is).
TEST_F(HoldTest, AWeaponTakenInBattleIsGrippedInTheFistAfterTheNextTurn) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -12);
  PlaceUnit(FighterKind::Ragdoll, false, 12);
  manager->Btn_Battle();
  StepSeconds(3.0f);
  platform::Object* sword = rt().Instantiate(game::MeleeTemplateName(K::Sword, true), {-14, 3, 0});
  StepSeconds(0.2f);
  f.Pick_Stabbing(sword);
  StepSeconds(0.5f);
  f.ResetFace_Weapon();
  StepSeconds(1.0f);
  ASSERT_TRUE(f.joint1);
  EXPECT_LT(glm::distance(Grip(*sword), Fist(f.LowerHandRight)), kHandWidth);
}

// ---- The swing's sound

TEST_F(HoldTest, ASwingPlaysTheWeaponsSwishOnceOnItsOwnSourceWhileSoundIsOn) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    game::GameData::SetSound(sound);
    const Held held = TakeUp(K::Sword, true, false);
    CharacterController& f = *held.fighter;
    CharacterController& enemy = PlaceUnit(FighterKind::Ragdoll, false, -8.0f);
    auto* source = held.weapon->Get<game::StabbingManager>()->audio.Get();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip);
    EXPECT_FALSE(source->IsPlaying());
    f.HaveR = true;
    f.HaveL = false;
    f.SwingStab_ToRight();
    EXPECT_EQ(source->IsPlaying(), sound);
    StepSeconds(static_cast<float>(source->clip->Duration()) + 0.1f);
    EXPECT_FALSE(source->IsPlaying()) << "played once, not looped";
    rt().Destroy(&enemy.Owner());
    Clear(held);
  }
  game::GameData::SetSound(true);
}

// ---- Placed items fall and lie

TEST_F(HoldTest, EveryDroppedItemLiesOnTheFloorWithinTwoSeconds) {
  std::vector<std::string> names;
  for (int k = 1; k < game::kItemTypeStabbingCount; ++k) {
    for (bool left : {true, false}) names.push_back(game::MeleeTemplateName(static_cast<K>(k), left));
  }
  for (int a = 0; a < 11; ++a) {
    for (bool left : {true, false}) names.push_back(game::ArmorItemName(static_cast<game::ItemTypeArmor>(a), left));
  }
  for (int s = 0; s < 6; ++s) {
    for (bool left : {true, false}) names.push_back(game::ShieldItemName(static_cast<game::ItemTypeShield>(s), left));
  }
  for (const char* head : {"xmenBlast", "camera", "speakerBlast", "bomb"}) {
    for (bool left : {true, false}) names.push_back(std::string(head) + (left ? "_L" : "_R"));
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    platform::Object* item = rt().Instantiate(name, {0, 6, 0});
    ASSERT_NE(item, nullptr);
    StepSeconds(2.0f);
    float lowest = 1e9f;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) lowest = std::min(lowest, PicturePoint(*item, corner).y);
    EXPECT_NEAR(lowest, 0.0f, 0.25f) << "the picture's lowest corner rests on the floor";
    EXPECT_LT(glm::length(item->Get<platform::RigidBody>()->Velocity()), 0.1f) << "lying still";
    rt().Destroy(item);
    Step(1);
  }
}

}  // namespace
}  // namespace fighter_test
