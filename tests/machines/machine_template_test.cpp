// Every machine template, both sides: what a unit needs (kind, side, tag, layer, aim point,
// enemy tag, health, wreck smoke) and what its kind uses (joints, muzzles, projectiles,
// loaded bolt, arrows or stone, clips, flash, near-layers); and the catalogue button of each.
#include <gtest/gtest.h>

#include <string>

#include "core/data_equids.h"
#include "core/item_pictures.h"
#include "machine_fixture.h"
#include "ranged/arrow_ballisa.h"
#include "ranged/arrow_hawa.h"
#include "ranged/bullet_ak47.h"

namespace machines_test {
namespace {

using game::MachineManager;
using K = game::ItemTypeMachine;

// The flag sits on a component of the projectile, so a copy is made, read and destroyed again.
// False covers three cases: no copy, no Bullet_Ak47 on it, or the flag not set.
bool HasRocket(const game::TemplateRef& shot, platform::Runtime& rt) {
  platform::Object* copy = shot.Instantiate({0, 50, 0});
  if (!copy) return false;
  const auto* bullet = copy->Get<game::Bullet_Ak47>();
  const bool rocket = bullet && bullet->isRocket;
  rt.Destroy(copy);
  return rocket;
}

// A failed ASSERT ends the whole test, so the templates after it in the list go unchecked; a
// failed EXPECT lets the loop go on.
TEST_F(MachineTest, EachMachineTemplateSetsWhatItsKindUses) {
  float x = -80.0f;
  for (const game::MachineStem& stem : game::MachineStems()) {
    for (bool left : {true, false}) {
      const std::string name = std::string(stem.stem) + (left ? "_L" : "_R");
      SCOPED_TRACE(name);
      // x grows before it is used, so the first machine stands at -70 and the next at -60.
      platform::Object* root = rt().Instantiate(name, {x += 10.0f, 5.0f, 0});
      ASSERT_NE(root, nullptr);
      const MachineManager* m = root->Get<MachineManager>();
      ASSERT_NE(m, nullptr);
      // A unit of its side.
      EXPECT_EQ(m->itemTypeMachine, stem.kind);
      EXPECT_EQ(m->isLeft, left);
      EXPECT_EQ(root->Tag(), left ? game::kTagPlayerLeft : game::kTagPlayerRight);
      EXPECT_EQ(root->Layer(), left ? game::kLayerPlayerLeft : game::kLayerPlayerRight);
      // str names the side to attack and so is the opposite of the root's own tag: a Left machine
      // is tagged kTagPlayerLeft and holds kTagPlayerRight.
      EXPECT_EQ(m->str, left ? game::kTagPlayerRight : game::kTagPlayerLeft);
      // Targeting aims at the second child and skips objects without one, so the order of a
      // template's children matters.
      ASSERT_NE(root->Child(1), nullptr);
      EXPECT_EQ(root->Child(1)->Name(), "AimPoint");
      EXPECT_GT(m->Healthy, 0.0f);
      EXPECT_TRUE(m->Effect.Get());
      EXPECT_NE(root->Get<platform::RigidBody>(), nullptr);
      EXPECT_NE(m->audioShoot.Get(), nullptr);
      // Its wheels.
      const bool tank = stem.kind == K::Panzer || stem.kind == K::Terminator;
      const bool twoWheels = stem.kind == K::Ballista || stem.kind == K::Trebuchet || stem.kind == K::Canon ||
                             stem.kind == K::Hwacha;
      // Comparing with the group's flag checks both directions: the four two-wheeled kinds must
      // have both joints, and the tanks, the drone and the robot must have neither.
      EXPECT_EQ(static_cast<bool>(m->wheelL), twoWheels);
      EXPECT_EQ(static_cast<bool>(m->wheelR), twoWheels);
      EXPECT_EQ(m->wheel_Panzer.empty(), !tank);
      for (const auto& joint : m->wheel_Panzer) EXPECT_TRUE(joint);
      // What it launches, from where.
      const bool fires = twoWheels || tank;
      EXPECT_EQ(static_cast<bool>(m->point), fires);
      EXPECT_EQ(m->bullet_L.Get(), fires);
      EXPECT_EQ(m->bullet_R.Get(), fires);
      if (fires) {
        EXPECT_GT(m->farValue, 0.0f);
      }
      switch (stem.kind) {
        case K::Ballista: {
          EXPECT_TRUE(m->pSpawn);
          EXPECT_TRUE(m->arow);
          platform::Object* bolt = m->bullet_L.Instantiate({0, 60, 0});
          ASSERT_NE(bolt, nullptr);
          EXPECT_NE(bolt->Get<game::ArrowBallisa>(), nullptr);
          EXPECT_TRUE(bolt->Get<game::Bullet_Ak47>()->isMachine);
          rt().Destroy(bolt);
          break;
        }
        case K::Trebuchet:
          EXPECT_TRUE(m->bulletTre);
          ASSERT_TRUE(m->anim);
          EXPECT_EQ(&m->anim->Owner(), root) << "its clip events reach MachineManager";
          // The state's name and the clip are set separately, so the name is looked up among the
          // animator's clips.
          EXPECT_TRUE(m->anim->HasClip(m->animState));
          EXPECT_FALSE(HasRocket(m->bullet_L, rt()));
          break;
        case K::Canon:
          // With isCanon set, a shot also leaves a free copy of the flash at the muzzle, apart
          // from the flash the machine carries and shows.
          EXPECT_TRUE(m->isCanon);
          EXPECT_TRUE(m->effect);
          EXPECT_TRUE(m->effectTemplate.Get());
          // Each template holds the projectiles of both sides, so one of the two is sampled here.
          EXPECT_TRUE(HasRocket(m->bullet_R, rt()));
          break;
        case K::Hwacha: {
          // The first muzzle is point, already checked with the firing kinds above; these are the
          // other three of the four.
          for (const auto* muzzle : {&m->point2, &m->point3, &m->point4}) EXPECT_TRUE(*muzzle);
          for (const auto* arrow : {&m->arow1, &m->arow2, &m->arow3, &m->arow4}) EXPECT_TRUE(*arrow);
          platform::Object* arrow = m->bullet_R.Instantiate({0, 60, 0});
          ASSERT_NE(arrow, nullptr);
          EXPECT_NE(arrow->Get<game::ArrowHawa>(), nullptr);
          EXPECT_TRUE(arrow->Get<game::Bullet_Ak47>()->isMachine);
          rt().Destroy(arrow);
          break;
        }
        case K::Panzer:
        case K::Terminator:
          ASSERT_TRUE(m->anim);
          EXPECT_TRUE(m->anim->HasClip(m->animState));
          EXPECT_TRUE(m->effect);
          EXPECT_TRUE(m->panzerMove);
          EXPECT_TRUE(m->panzerShoot);
          // The tanks need a speed from their template. The Canon's case has no such check because
          // it draws a new speed at each shot.
          EXPECT_GT(m->speed, 0.0f);
          EXPECT_TRUE(HasRocket(m->bullet_L, rt()));
          break;
        case K::Drone:
        case K::RobotBom:
          // The movers stand still until something of the other side is near, and an empty layer
          // mask could never match anything, so they would not move.
          EXPECT_NE(m->layerPoint, 0u);
          EXPECT_GT(m->time, 0.0f);
          // The robot plays its clip through animRobot and robotClip, not through the anim and
          // animState of the tanks and the trebuchet. The drone needs neither.
          if (stem.kind == K::RobotBom) {
            ASSERT_TRUE(m->animRobot);
            EXPECT_TRUE(m->animRobot->HasClip(m->robotClip));
          }
          break;
        default: break;
      }
      // Removed before the next template is placed, so machines do not pile up in the scene during
      // the loop.
      rt().Destroy(root);
      Step();
    }
  }
}

TEST_F(MachineTest, EveryMachineButtonHasItsTemplatesAndPictures) {
  const game::DataEquids catalogue = game::DataEquids::Catalogue();
  // Pointers to members let one loop visit the catalogue's Left and Right entries. A machine added
  // to the catalogue is only covered once its pair stands in this table.
  const game::TemplateRef game::Equids::*fields[][2] = {
      {&game::Equids::mcBallisa_L, &game::Equids::mcBallisa_R}, {&game::Equids::trebuchet_L, &game::Equids::trebuchet_R},
      {&game::Equids::canon_L, &game::Equids::canon_R},         {&game::Equids::hwacha_L, &game::Equids::hwacha_R},
      {&game::Equids::panzer_L, &game::Equids::panzer_R},       {&game::Equids::Terminator_L, &game::Equids::Terminator_R},
      {&game::Equids::drone_L, &game::Equids::drone_R},         {&game::Equids::robot_L, &game::Equids::robot_R},
  };
  for (const auto& pair : fields) {
    for (const auto field : pair) {
      const game::TemplateRef& ref = catalogue.data.*field;
      SCOPED_TRACE(ref.Name());
      EXPECT_TRUE(ref.Get());
      // Pictures are looked up by the template's name, so renaming a template without its picture
      // entry fails here.
      EXPECT_FALSE(game::ItemPictureOf(ref.Name()).empty());
    }
  }
}

}  // namespace
}  // namespace machines_test
