// The thrown things in flight and on contact: the side rule of StoneObj and MoveHatche (what
// each struck object does to the damage, the spin and the removal), a javelin head stuck in a
// part and riding it as the part falls, the javelin tip along its flight until it strikes, and
// the hatchet's spin sign and life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fake_fighter.h"
#include "gun_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "ranged/move_hatche.h"
#include "ranged/move_javan.h"
#include "ranged/stone_obj.h"

namespace ranged_test {
namespace {

constexpr int kDamage = 77;  // equal bounds: the roll gives it
constexpr int kPush = 3000;

// Two ways of striking are used: most tests call Contact by hand at a chosen time, and the stuck
// javelin test lets the physics find the contact.
class Thrown : public GunTest {
 protected:
  // A thrown object of the Left side, floating still: a stone, a hatchet spin, or both.
  platform::Object& MakeThrown(bool stone, bool hatchet, float spin = 90.0f) {
    platform::Object* made = nullptr;
    rt().RunBuilder([&] {
      made = rt().CreateObject("Thrown");
      made->Add<platform::RigidBody>()->SetGravityScale(0.0f);
      made->Add<platform::BoxCollider>(platform::Vec2(1.0f, 0.2f));
      if (stone) {
        auto* s = made->Add<game::StoneObj>();
        s->damage_Min = s->damage_Max = kDamage;
        s->force = kPush;
        s->isLeft = true;
      }
      if (hatchet) {
        auto* h = made->Add<game::MoveHatche>();
        // Degrees per second: the spin test below sees 90 turn the object by 90 degrees in one
        // second.
        h->speed = spin;
        h->isLeft = true;
      }
    });
    return *made;
  }
  // Something struck: on `layer`, a body part or not.
  platform::Object& Struck(int layer, bool bodyPart) {
    // It has no body and no collider, so the physics cannot report a contact with it. What strikes
    // it, and when, is up to the test's calls to Contact.
    platform::Object* obj = rt().CreateObject("Struck");
    obj->SetLayer(layer);
    if (bodyPart) obj->Add<FakeBodyPart>();
    return *obj;
  }
  // Stands in for the physics by handing the contact to each component of the thrown object, so a
  // stone and a spin on the same object would both react. Only the struck object is filled in; the
  // other contact fields keep their defaults.
  static void Contact(platform::Object& thrown, platform::Object& struck) {
    platform::Contact c;
    c.object = &struck;
    for (const auto& component : thrown.Components()) component->OnContactEnter(c);
  }
};

// One struck object and what it does to a Left stone and a Left hatchet. The layer decides whether
// it counts as the other side, and the body part decides whether there is something to hurt.
struct SideCase {
  const char* struck;
  int layer;
  bool bodyPart;
  const char* rightLayerName;  // the configured name of the Right fighter layer
  bool hurt;                   // the part takes the stone's hit
  // Either 4.0, the stone's full life when the contact does not count, or 1.5, which is the
  // contact at 0.5 s plus one second.
  double stoneGoneAt;          // seconds after the start (the contact comes at 0.5 s)
  bool spins;                  // the hatchet still spins after the contact
};
// The third row separates the two rules: the opposing layer alone shortens the stone's life, but
// without a body part nothing is hurt and the hatchet spins on. In the last row the configured
// name matches no layer, so even an opposing body part is treated like the ground.
const SideCase kSides[] = {
    {"own side's body part", game::kLayerPlayerLeft, true, "Player_R", false, 4.0, true},
    {"ground", game::kLayerGround, false, "Player_R", false, 4.0, true},
    {"opposing layer, no body part", game::kLayerPlayerRight, false, "Player_R", false, 1.5, true},
    {"opposing body part", game::kLayerPlayerRight, true, "Player_R", true, 1.5, false},
    {"unknown layer name", game::kLayerPlayerRight, true, "NoSuchLayer", false, 4.0, true},
};

TEST_F(Thrown, TheSideRuleDecidesTheHitTheSpinAndTheRemoval) {
  for (const SideCase& c : kSides) {
    SCOPED_TRACE(c.struck);
    platform::Object& stone = MakeThrown(true, false);
    platform::Object& hatchet = MakeThrown(false, true);
    // Both thrown objects belong to the Left, so the Right layer's name is the one their side test
    // depends on. It is set before the first frame runs.
    stone.Get<game::StoneObj>()->layers.right = c.rightLayerName;
    hatchet.Get<game::MoveHatche>()->layers.right = c.rightLayerName;
    // These references turn false once their objects are gone, which is how the removal is seen.
    // The plain C++ references must not be used after that point.
    platform::Ref<platform::Object> keptStone(&stone), keptHatchet(&hatchet);
    platform::Object& struck = Struck(c.layer, c.bodyPart);
    Tick();
    const double start = Now();
    RunTo(start + 0.5);
    Contact(stone, struck);
    Contact(hatchet, struck);
    if (auto* part = struck.Get<FakeBodyPart>()) {
      // Both thrown objects have struck the same part by now, so a single hit means the hatchet's
      // own component added none.
      ASSERT_EQ(part->hits.size(), c.hurt ? 1u : 0u) << "only the stone hurts";
      if (c.hurt) {
        EXPECT_EQ(part->hits[0].damage, kDamage);
        EXPECT_EQ(part->hits[0].force, kPush);
      }
    }
    EXPECT_EQ(hatchet.Get<game::MoveHatche>()->isMove, c.spins);
    RunTo(start + c.stoneGoneAt - 0.05);
    EXPECT_TRUE(keptStone);
    RunTo(start + c.stoneGoneAt + 0.02);
    EXPECT_FALSE(keptStone);
    // A stone gone at 1.5 s leaves the clock at 1.52 s, short of the hatchet's end, so the run
    // goes on to 2.05 s. After a 4.0 s stone the clock is already past it, and max keeps the
    // target from lying in the past.
    RunTo(start + std::max(c.stoneGoneAt + 0.02, 2.05));
    EXPECT_FALSE(keptHatchet) << "the hatchet goes 2 s after its start whatever it struck";
    rt().Destroy(&struck);
    Tick();
  }
}

TEST_F(Thrown, AStoneThatBouncesOntoASecondPartWithinItsLastSecondHurtsBoth) {
  platform::Object& thrown = MakeThrown(true, false);
  platform::Ref<platform::Object> kept(&thrown);
  platform::Object& first = Struck(game::kLayerPlayerRight, true);
  platform::Object& second = Struck(game::kLayerPlayerRight, true);
  Tick();
  const double start = Now();
  Contact(thrown, first);
  RunTo(start + 0.6);
  // If this contact restarted the one-second countdown, the stone would last until 1.6 s. The
  // check at 1.05 s shows that the countdown from the first contact still holds.
  Contact(thrown, second);
  EXPECT_EQ(first.Get<FakeBodyPart>()->hits.size(), 1u);
  EXPECT_EQ(second.Get<FakeBodyPart>()->hits.size(), 1u);
  RunTo(start + 0.95);
  EXPECT_TRUE(kept);
  RunTo(start + 1.05);
  EXPECT_FALSE(kept) << "the later contact did not put the removal off";
}

TEST_F(Thrown, AStoneThatStrikesNothingLivesFourSeconds) {
  platform::Object* made = nullptr;
  rt().RunBuilder([&] {
    made = rt().CreateObject("Stone");
    made->Add<platform::RigidBody>()->SetGravityScale(0.0f);
    made->Add<game::StoneObj>();
  });
  platform::Ref<platform::Object> kept(made);
  Tick();
  const double start = Now();
  // The two checks lie 0.05 s either side of four seconds. No contact is delivered, so the life
  // set at the start is what ends the stone.
  RunTo(start + 3.95);
  EXPECT_TRUE(kept);
  RunTo(start + 4.05);
  EXPECT_FALSE(kept);
}

TEST_F(Thrown, AJavelinHeadStuckInAPartRidesItAsThePartFalls) {
  // A Right part falling under gravity, a Left javelin flying at it.
  FakeHolder& enemy = MakeFakeFighter(rt(), false);
  FakeBodyPart& part = MakeFakePart(enemy, "Body2");
  part.Owner().GetTransform().SetPosition({3.0f, 5.0f, 0.0f});
  // Weightless at first, so the part stays at the javelin's height until it is struck. Gravity is
  // turned on afterwards.
  part.Owner().Add<platform::RigidBody>()->SetGravityScale(0.0f);
  part.Owner().Add<platform::BoxCollider>(platform::Vec2(0.6f, 1.2f));
  platform::Object* javelin = nullptr;
  rt().RunBuilder([&] {
    javelin = rt().CreateObject("Javelin");
    javelin->SetLayer(game::kLayerBulletLeft);
    javelin->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    javelin->Add<platform::RigidBody>()->SetGravityScale(0.0f);
    javelin->Add<platform::BoxCollider>(platform::Vec2(1.6f, 0.2f));
    javelin->Add<game::MoveJavan>();
    auto* stone = javelin->Add<game::StoneObj>();
    stone->damage_Min = stone->damage_Max = kDamage;
    stone->isLeft = true;
    stone->isJava = true;
  });
  platform::Ref<platform::Object> kept(javelin);
  Tick();
  // The javelin's front is at x = 0.8 and the part's near edge at 2.7, so at 12 units a second the
  // 1.9 gap closes in about 0.16 s, well within the 60-frame cap.
  javelin->Get<platform::RigidBody>()->SetVelocity({12.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return !part.hits.empty(); }, 60));
  EXPECT_EQ(part.hits[0].damage, kDamage);
  auto* body = javelin->Get<platform::RigidBody>();
  // A kinematic body no longer falls or gets pushed by itself, and a trigger does not shove the
  // part, so being the part's child is what moves the head from here on.
  EXPECT_EQ(body->Type(), platform::BodyType::Kinematic);
  EXPECT_TRUE(javelin->Get<platform::BoxCollider>()->IsTrigger());
  EXPECT_EQ(javelin->Parent(), &part.Owner());
  EXPECT_TRUE(javelin->Get<game::MoveJavan>()->isHit);
  // Measured after the head has stuck. The later comparison is against this offset, not against a
  // fixed position.
  const platform::Vec2 offset = javelin->GetTransform().Position2D() - part.Owner().GetTransform().Position2D();
  // The part falls; the head rides it.
  part.Owner().Get<platform::RigidBody>()->SetGravityScale(1.0f);
  // Long enough for a visible fall, yet it must end before the head's last second does, because
  // the head's transform is read straight afterwards.
  Tick(40);
  // Guards the offset checks below: if the part had not dropped from 5.0, an unchanged offset
  // would prove nothing.
  EXPECT_LT(part.Owner().GetTransform().Position2D().y, 4.5f);
  const platform::Vec2 now = javelin->GetTransform().Position2D() - part.Owner().GetTransform().Position2D();
  EXPECT_NEAR(now.x, offset.x, 0.05f);
  EXPECT_NEAR(now.y, offset.y, 0.05f);
  EXPECT_EQ(part.hits.size(), 1u) << "a stuck head (a trigger now) strikes nothing more";
  RunTo(Now() + 0.7);
  EXPECT_FALSE(kept) << "gone 1 s after it struck";
}

TEST_F(Thrown, AJavelinTurnsItsTipAlongItsFlightThenDropsFromItsFirstContact) {
  platform::Object* javelin = nullptr;
  rt().RunBuilder([&] {
    javelin = rt().CreateObject("Javelin");
    javelin->Add<platform::RigidBody>()->SetGravityScale(0.0f);
    // There is no StoneObj here, so the turning and the drop come from MoveJavan alone and no
    // damage rule takes part.
    javelin->Add<game::MoveJavan>();
  });
  Tick();
  auto* body = javelin->Get<platform::RigidBody>();
  body->SetVelocity({3.0f, 4.0f});
  Tick(2);
  // The angle of (3, 4) is atan2(4, 3), about 53.13 degrees.
  EXPECT_NEAR(javelin->GetTransform().Euler().z, 53.13f, 0.1f);
  platform::Object& ground = Struck(game::kLayerGround, false);
  Contact(*javelin, ground);
  EXPECT_FLOAT_EQ(body->Velocity().x, 0.0f);
  EXPECT_FLOAT_EQ(body->Velocity().y, 0.0f);
  // Unlike a head stuck in a body part, one that meets the ground stays dynamic, so gravity can
  // still pull it down.
  EXPECT_EQ(body->Type(), platform::BodyType::Dynamic);
  body->SetGravityScale(1.0f);
  Tick(20);
  EXPECT_LT(body->Velocity().y, -1.0f) << "it falls";
  // The velocity now points straight down. A tip still following it would read 270 degrees.
  EXPECT_NEAR(javelin->GetTransform().Euler().z, 53.13f, 0.1f) << "and is no longer turned";
}

TEST_F(Thrown, AHatchetSpinsBySignNeverAtZeroAndIsGoneAtTwoSeconds) {
  for (float spin : {90.0f, -90.0f, 0.0f}) {
    SCOPED_TRACE(spin);
    platform::Object& thrown = MakeThrown(false, true, spin);
    platform::Ref<platform::Object> kept(&thrown);
    Tick();
    const double start = Now();
    const float before = thrown.GetTransform().Euler().z;
    RunTo(start + 1.0);
    float turned = thrown.GetTransform().Euler().z - before;
    // A spin of -90 starting from 0 reads as 270 after one second; taking off a full turn gives
    // -90 to compare. Spins of 90 and 0 stay below the limit and are left as they are.
    if (turned > 180.0f) turned -= 360.0f;
    // The two degrees of tolerance allow for a frame boundary that does not fall exactly on one
    // second: at 90 degrees a second they are worth about 0.02 s.
    EXPECT_NEAR(turned, spin * 1.0f, 2.0f) << "counter-clockwise when positive";
    RunTo(start + 1.95);
    EXPECT_TRUE(kept);
    RunTo(start + 2.05);
    EXPECT_FALSE(kept);
  }
}

}  // namespace
}  // namespace ranged_test
