// The toilets: the first volley and the list it reads, three muzzles in one frame, the
// direction by facing and side, a toilet on neither side's layer, two volleys when placed
// before the battle, the move step's band; and EnemyToilet's turn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/layers.h"
#include "pet_fixture.h"
#include "pets/enemy_toilet.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;
using platform::Object;

// Ties the templates to the tests: what they spawn carries this tag, and Shots() finds it by
// nothing else.
constexpr const char* kShotTag = "TestShot";

// Toilets fire into a scene whose bullets are replaced by bare tagged bodies, so a test can count
// them by tag and read their position and velocity. Most tests place a toilet, call one of its
// steps or start the battle, look at Shots(), then destroy everything they made before the next
// pass.
class PetToilet : public PetTest {
 protected:
  PetToilet() {
    AddManagers();
    for (const char* name : {"ShotL", "ShotR"}) {
      // Both names build the same object, so a shot does not tell which side's template it came
      // from; the tests judge the direction by velocity instead.
      rt().RegisterTemplate(name, [](platform::Runtime& r, const platform::Spawn&) {
        Object* shot = r.CreateObject("Shot");
        shot->SetTag(kShotTag);
        shot->SetLayer(game::kLayerTapArea);  // meets nothing: the test only counts and measures
        // Without gravity a shot keeps the vertical speed it was fired with.
        shot->Add<platform::RigidBody>()->SetGravityScale(0.0f);
        shot->Add<platform::CircleCollider>(0.1f);
        return shot;
      });
    }
  }

  // A toilet hovering at (x, 10) with three muzzles 1, 2 and 3 units up its front.
  PetManager& PlaceToilet(ItemTypePet kind, bool left, float x = 0.0f) {
    PetManager& toilet = Place({kind, left}, x, 10.0f);
    // Place leaves the creature to start in the next frame, so this frame lets it start before the
    // fields below are set.
    Step();
    toilet.parentRb2d->SetGravityScale(0.0f);
    toilet.i = 700;
    // A mask of the opposing side's layer: a Left toilet gets the Right bit, and a Right one the
    // Left bit.
    toilet.layer = game::LayerBit(left ? game::kLayerPlayerRight : game::kLayerPlayerLeft);
    game::PetManager::ObjectRef* muzzles[] = {&toilet.bulletSpawnPoint, &toilet.bulletSpawnPoint2,
                                              &toilet.bulletSpawnPoint3};
    for (int n = 0; n < 3; ++n) {
      Object* muzzle = rt().CreateObject("Muzzle", &toilet.Owner());
      // The toilet's root stands at y = 10, so the muzzles end up at y = 11, 12 and 13, far enough
      // apart to tell which one a shot left.
      muzzle->GetTransform().SetLocalPosition({2.0f, 1.0f + static_cast<float>(n), 0});
      *muzzles[n] = muzzle;
    }
    toilet.bulletObj_L = game::TemplateRef("ShotL");
    toilet.bulletObj_R = game::TemplateRef("ShotR");
    return toilet;
  }
  std::vector<Object*> Shots() { return rt().FindAllWithTag(kShotTag); }
  void ClearShots() {
    // Shots() searches the whole scene, so a shot left over from one pass would be counted in the
    // next.
    for (Object* shot : Shots()) rt().Destroy(shot);
    Step();
  }
};

TEST_F(PetToilet, TheFirstVolleyReadsTheMoveStepsListAndNeedsAnEnemy) {
  for (bool enemy : {true, false}) {
    PetManager& toilet = PlaceToilet(ItemTypePet::Toilet_1, true);
    Object* target = enemy ? &Place({ItemTypePet::Wolf, false}, 40.0f).Owner() : nullptr;
    Step();
    game->isBattle = true;
    // Battle() is called directly with the flag set by hand, without StartBattle's broadcasts, so
    // a single volley is expected here, where a toilet that hears the broadcast gives two.
    toilet.Battle();
    const double armed = Now();
    // The checks at 0.95 s and 1.05 s bracket a first volley due one second after Battle(). The
    // cap of 200 frames is over three seconds at 1/60 s each, so the time condition ends the wait
    // first.
    StepUntil([&] { return Now() >= armed + 0.95; }, 200);
    EXPECT_TRUE(Shots().empty());
    StepUntil([&] { return Now() >= armed + 1.05; }, 200);
    EXPECT_EQ(Shots().size(), enemy ? 1u : 0u);
    rt().Destroy(&toilet.Owner());
    if (target) rt().Destroy(target);
    // The manager outlives the pass, so the flag must go back for the second toilet to be placed
    // before a battle as the first was.
    game->isBattle = false;
    ClearShots();
  }
}

TEST_F(PetToilet, ThreeMuzzlesInOneFrameAtOneSpeed) {
  PetManager& toilet = PlaceToilet(ItemTypePet::Toilet_3, true);
  Place({ItemTypePet::Wolf, false}, 40.0f);
  Step();
  // Fills the enemy list by hand, since no battle is running and a volley with no enemy fires
  // nothing.
  toilet.FindEnemyGame();
  toilet.Shoot_Toilet3();
  // No frame is stepped after the volley, so the shots are still at their muzzles with their
  // launch velocity.
  const std::vector<Object*> shots = Shots();
  ASSERT_EQ(shots.size(), 3u);
  const Object* muzzles[] = {toilet.bulletSpawnPoint.Get(), toilet.bulletSpawnPoint2.Get(),
                             toilet.bulletSpawnPoint3.Get()};
  for (int n = 0; n < 3; ++n) {
    // Shots and muzzles are paired by index, so this also relies on the shots being found in
    // muzzle order.
    EXPECT_NEAR(shots[static_cast<std::size_t>(n)]->GetTransform().Position().y,
                muzzles[n]->GetTransform().Position().y, 1e-4);
    const platform::Vec2 v = shots[static_cast<std::size_t>(n)]->Get<platform::RigidBody>()->Velocity();
    EXPECT_NEAR(v.x, 100.0f, 1e-3);
    EXPECT_NEAR(v.y, 0.0f, 1e-3);
  }
}

// By facing and side: both a Left toilet facing 180 and a Right one facing 0 fire toward
// smaller x; on neither side's layer nothing.
TEST_F(PetToilet, TheDirectionBySideAndFacing) {
  struct Case {
    bool left;
    float facing;
    int layer;
    int shots;
    float vx;
  };
  // On a Left toilet, facing 0 gives +100 and facing 180 turns it to -100; a Right one gives -100
  // at facing 0 already. In the last row vx is not read, because no shot is expected.
  const Case cases[] = {{true, 180.0f, game::kLayerPlayerLeft, 1, -100.0f},
                        {false, 0.0f, game::kLayerPlayerRight, 1, -100.0f},
                        {true, 0.0f, game::kLayerPlayerLeft, 1, 100.0f},
                        {true, 0.0f, game::kLayerItem, 0, 0.0f}};
  for (const Case& c : cases) {
    PetManager& toilet = PlaceToilet(ItemTypePet::Toilet_1, c.left);
    toilet.Owner().SetLayer(c.layer);
    toilet.GetTransform().SetEuler({0, c.facing, 0});
    toilet.enemyList.emplace_back(&toilet.Owner());  // anything: the list is not empty
    toilet.Shoot_Toilet();
    const std::vector<Object*> shots = Shots();
    // A fatal check, so shots[0] below is not read from an empty list.
    ASSERT_EQ(shots.size(), static_cast<std::size_t>(c.shots));
    if (c.shots) {
      EXPECT_NEAR(shots[0]->Get<platform::RigidBody>()->Velocity().x, c.vx, 1e-3);
    }
    rt().Destroy(&toilet.Owner());
    ClearShots();
  }
}

TEST_F(PetToilet, PlacedBeforeTheBattleTwoVolleysEveryShot) {
  PetManager& toilet = PlaceToilet(ItemTypePet::Toilet_1, true);
  Place({ItemTypePet::Wolf, false}, 40.0f);
  Step();
  // The real start sequence, flag and broadcasts, reaches a toilet that was already standing
  // there.
  StartBattle();
  const double armed = Now();
  StepUntil([&] { return Now() >= armed + 1.05; }, 200);
  EXPECT_EQ(Shots().size(), 2u);
  StepUntil([&] { return Now() >= armed + 1.65; }, 200);
  EXPECT_EQ(Shots().size(), 4u);
  // Toilet_1 fires one shot per call, so two shots a volley mean two chains of calls. Both are
  // still waiting for their next turn after four shots: they neither merge nor stop.
  EXPECT_EQ(toilet.PendingCalls(&PetManager::Shoot_Toilet).size(), 2u);
}

TEST_F(PetToilet, TheMoveStepWalksOnlyBeyond18) {
  for (float d : {18.0f, 18.01f}) {
    PetManager& toilet = PlaceToilet(ItemTypePet::Toilet_1, true);
    toilet.Owner().SetLayer(game::kLayerTapArea);  // only the probe matters
    // The distance is measured from the child at index 1, so the order in which BuildTestCreature
    // creates the root's children matters here.
    const platform::Vec2 probe = toilet.Owner().Child(1)->GetTransform().Position2D();
    Object* wall = rt().CreateObject("Wall");
    wall->SetLayer(game::kLayerPlayerRight);
    // The wall is 1 wide, so adding half of that puts its near face exactly d away: for d = 18 the
    // centre is at 18.5 and the face at 18.
    wall->GetTransform().SetPosition2D({probe.x + d + 0.5f, probe.y});
    wall->Add<platform::BoxCollider>(platform::Vec2(1.0f, 10.0f));
    Step();
    const float x = toilet.Owner().GetTransform().Position().x;
    toilet.Move_Toilet();
    StepSeconds(0.2f);
    const float moved = toilet.Owner().GetTransform().Position().x - x;
    // At exactly 18 the toilet stays put. At 18.01 one call must carry it at speedMove for the
    // full 0.2 s, with no allowance for stopping once the gap has closed to 18.
    EXPECT_NEAR(moved, d > 18.0f ? toilet.speedMove * 0.2f : 0.0f, 0.05f) << d;
    rt().Destroy(&toilet.Owner());
    rt().Destroy(wall);
    Step();
  }
}

TEST_F(PetToilet, EnemyToiletTurnsTheShorterWay) {
  struct Case {
    float from, target, force;
    float low, high;  // where the angle (0..360) stays, frame after frame
    float settled;    // and where it ends
  };
  const float wholeWay = 60.0f;  // x the fixture's frame of 1/60 s: all of the way at once
  // Targets may lie outside 0..360: 400 means 40, and -170 means 190. From 170 the short way is 20
  // up through 180, and the window of 169.5 to 190.5 would catch a turn down through 0. Half of
  // wholeWay gives 30 x 1/60 = 0.5 a frame, so that row needs several frames to settle; zero force
  // must not turn at all.
  const Case cases[] = {{30.0f, 90.0f, 0.0f, 29.5f, 30.5f, 30.0f},
                        {30.0f, 400.0f, wholeWay, 29.5f, 40.5f, 40.0f},
                        {170.0f, -170.0f, wholeWay * 0.5f, 169.5f, 190.5f, 190.0f}};
  for (const Case& c : cases) {
    Object* thing = rt().CreateObject("Turned");
    thing->GetTransform().SetPosition2D({0, 30});
    thing->GetTransform().SetEuler({0, 0, c.from});
    auto* body = thing->Add<platform::RigidBody>();
    body->SetGravityScale(0.0f);
    auto* turner = thing->Add<game::EnemyToilet>();
    turner->targetRotation = c.target;
    turner->force = c.force;
    float angle = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      // fmod keeps the sign of its input, so -170 stays -170 and the next line lifts it to 190.
      angle = std::fmod(body->Rotation(), 360.0f);
      if (angle < 0) angle += 360.0f;
      // Checked in every frame, because a turn the long way round would still end at the right
      // angle.
      ASSERT_GE(angle, c.low) << c.from << " to " << c.target << " frame " << frame;
      ASSERT_LE(angle, c.high) << c.from << " to " << c.target << " frame " << frame;
    }
    EXPECT_NEAR(angle, c.settled, 0.5f) << c.from << " to " << c.target;
    rt().Destroy(thing);
    Step();
  }
}

}  // namespace
}  // namespace pets_test
