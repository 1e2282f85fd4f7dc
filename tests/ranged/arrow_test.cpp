// The sticking arrows: what each does to what it strikes (the outcome table), that a halted
// arrow never turns again, and an arrow stuck in place that a body part then runs into.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/box_collider.h"
#include "ranged/arrow_bullet.h"
#include "ranged/arrow_hawa.h"
#include "strike_fixture.h"

namespace ranged_test {
namespace {

using platform::BodyType;

// Flies both kinds of arrow into body parts, mounts and walls in a stepped physics world, and
// checks whether each halts, what it is parented to and whether its collider turns into a trigger.
// The fixture gives the two arrow components one common way to be built and read, so that most
// tests can run the same steps for both. Each test places the target first, launches the arrow,
// steps long enough for the strike, and then reads the arrow's state.
constexpr platform::Vec2 kLaunch{0.0f, 0.0f};
// In the half second that most tests step, an arrow at this speed would cover 6 units, enough to
// reach a target 3 units away.
constexpr float kSpeed = 12.0f;

enum class Kind { Bullet, Hawa };

class ArrowTest : public StrikeTest {
 protected:
  // An arrow at `at` flying at `velocity`, with the component of `kind`.
  platform::Object* Arrow(Kind kind, platform::Vec2 at = kLaunch, platform::Vec2 velocity = {kSpeed, 0.0f}) {
    platform::Object* obj = Box("Arrow", at, {1.0f, 0.2f});
    obj->Get<platform::RigidBody>()->SetVelocity(velocity);
    if (kind == Kind::Bullet) {
      obj->Add<game::ArrowBullet>();
    } else {
      obj->Add<game::ArrowHawa>();
    }
    return obj;
  }
  // The two components each have their own `isHit`. An object without an ArrowBullet is taken to
  // hold an ArrowHawa, so call this only on objects made by Arrow().
  static bool IsHit(platform::Object& arrow) {
    if (auto* a = arrow.Get<game::ArrowBullet>()) return a->isHit;
    return arrow.Get<game::ArrowHawa>()->isHit;
  }
  static bool Trigger(platform::Object& arrow) { return arrow.Get<platform::BoxCollider>()->IsTrigger(); }
  static BodyType Type(platform::Object& arrow) { return arrow.Get<platform::RigidBody>()->Type(); }
};

TEST_F(ArrowTest, OutcomeByWhatWasStruck) {
  enum class Struck { Part, MountByContact, MountByTrigger, Wall, WallTrigger };
  enum class Parent { None, Struck, Bone };
  struct Case {
    Kind kind;
    Struck struck;
    bool halted;
    Parent parent;
    bool trigger;  // the arrow's collider afterwards
  };
  // The two kinds differ only on mounts: a Hawa attaches to the bone whether it touches a solid
  // mount or a trigger one, while a Bullet stops unattached at a solid mount and flies through a
  // trigger. In every row the collider ends as a trigger exactly when the arrow has gained a
  // parent.
  const Case cases[] = {
      {Kind::Bullet, Struck::Part, true, Parent::Struck, true},
      {Kind::Hawa, Struck::Part, true, Parent::Struck, true},
      {Kind::Bullet, Struck::MountByContact, true, Parent::None, false},
      {Kind::Hawa, Struck::MountByContact, true, Parent::Bone, true},
      {Kind::Bullet, Struck::MountByTrigger, false, Parent::None, false},
      {Kind::Hawa, Struck::MountByTrigger, true, Parent::Bone, true},
      {Kind::Bullet, Struck::Wall, true, Parent::None, false},
      {Kind::Hawa, Struck::Wall, true, Parent::None, false},
      {Kind::Bullet, Struck::WallTrigger, false, Parent::None, false},
      {Kind::Hawa, Struck::WallTrigger, false, Parent::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " struck " << static_cast<int>(c.struck));
    const platform::Vec2 at{3.0f, 0.0f};
    platform::Object* struck = nullptr;
    switch (c.struck) {
      case Struck::Part: struck = Part(at); break;
      case Struck::MountByContact: struck = Mount(at); break;
      case Struck::MountByTrigger: struck = Mount(at, true); break;
      case Struck::Wall: struck = Wall(at); break;
      case Struck::WallTrigger: struck = Box("TriggerWall", at, {1.0f, 4.0f}, false, BodyType::Static, true); break;
    }
    platform::Object* arrow = Arrow(c.kind);
    StepSeconds(0.5f);
    EXPECT_EQ(IsHit(*arrow), c.halted);
    // A halt also changes the body's type: kinematic bodies are no longer moved by gravity or
    // impacts, so the arrow stays where it struck.
    EXPECT_EQ(Type(*arrow), c.halted ? BodyType::Kinematic : BodyType::Dynamic);
    const platform::Object* parent = arrow->Parent();
    switch (c.parent) {
      case Parent::None: EXPECT_EQ(parent, nullptr); break;
      case Parent::Struck: EXPECT_EQ(parent, struck); break;
      case Parent::Bone: EXPECT_EQ(parent, struck->Get<FakeMount>()->bone.Get()); break;
    }
    EXPECT_EQ(Trigger(*arrow), c.trigger);
    // The arrow may be a child of what it struck, so it is destroyed first. The step lets the
    // removals take effect before the next row puts a new target in the same place.
    rt().Destroy(arrow);
    rt().Destroy(struck);
    Step();
  }
}

TEST_F(ArrowTest, AFlyingArrowFacesAlongItsVelocityAndAHaltedOneNeverTurnsAgain) {
  for (Kind kind : {Kind::Bullet, Kind::Hawa}) {
    platform::Object* wall = Wall({6.0f, 3.0f});
    platform::Object* arrow = Arrow(kind, kLaunch, {6.0f, 3.0f});
    Step(2);
    // The wall is straight along the line of flight, and two steps leave the arrow well short of
    // it. A velocity of (6, 3) gives atan2(3, 6), about 26.6 degrees; the factor turns radians
    // into degrees.
    EXPECT_NEAR(arrow->GetTransform().AngleZ(), std::atan2(3.0f, 6.0f) * 57.29578f, 0.5f);
    StepSeconds(1.5f);
    ASSERT_TRUE(IsHit(*arrow));
    const float stuckAt = arrow->GetTransform().AngleZ();
    // Struck at a slant it took a spin, which the halt dropped: pushed on after the halt, it
    // keeps its angle.
    arrow->Get<platform::RigidBody>()->SetVelocity({0.0f, -5.0f});
    // An arrow that still followed its velocity would swing towards -90 degrees during these
    // steps.
    Step(3);
    EXPECT_NEAR(arrow->GetTransform().AngleZ(), stuckAt, 1e-3f);
    rt().Destroy(arrow);
    rt().Destroy(wall);
    Step();
  }
}

TEST_F(ArrowTest, AnArrowStuckInPlaceAttachesToABodyPartThatRunsIntoIt) {
  for (Kind kind : {Kind::Bullet, Kind::Hawa}) {
    platform::Object* wall = Wall({3.0f, 0.0f});
    platform::Object* arrow = Arrow(kind);
    StepSeconds(0.5f);
    ASSERT_TRUE(IsHit(*arrow));
    ASSERT_EQ(arrow->Parent(), nullptr);
    ASSERT_FALSE(Trigger(*arrow)) << "stuck in place, still solid";
    platform::Object* part = Part({1.5f, 5.0f});
    // From 5 units up at 8 units a second, the part reaches the arrow's height after about 0.6 s,
    // within the second stepped below.
    part->Get<platform::RigidBody>()->SetVelocity({0.0f, -8.0f});
    StepSeconds(1.0f);
    EXPECT_EQ(arrow->Parent(), part);
    EXPECT_TRUE(Trigger(*arrow));
    // And rides it.
    const platform::Vec3 before = arrow->GetTransform().Position();
    // Moving only the part must lift the arrow by more than 5 units, which shows that it follows
    // its parent's transform.
    part->GetTransform().SetPosition2D({10.0f, 10.0f});
    Step(2);
    EXPECT_GT(arrow->GetTransform().Position().y, before.y + 5.0f);
    rt().Destroy(arrow);
    rt().Destroy(wall);
    rt().Destroy(part);
    Step();
  }
}

TEST_F(ArrowTest, AHwachaArrowStuckInAFighterMovesOverToACreatureItLaterOverlaps) {
  platform::Object* part = Part({3.0f, 0.0f});
  // A kinematic part is not pushed by the strike, so the arrow stays near y = 0, where the
  // creature is placed next.
  part->Get<platform::RigidBody>()->SetType(BodyType::Kinematic);
  platform::Object* arrow = Arrow(Kind::Hawa);
  StepSeconds(0.5f);
  ASSERT_EQ(arrow->Parent(), part);
  // The creature is a trigger centred on the arrow, so the two overlap without being pushed apart.
  // Being halted and already attached does not stop a Hawa from taking a new parent.
  platform::Object* creature = Mount({arrow->GetTransform().Position().x, 0.0f}, true);
  StepSeconds(0.2f);
  EXPECT_EQ(arrow->Parent(), creature->Get<FakeMount>()->bone.Get());
}

TEST_F(ArrowTest, AHwachaArrowOnAMountWithoutABoneStaysWhereItStruck) {
  // The mount is solid and has no bone. The arrow still halts on contact, but with nothing to
  // attach to it is left without a parent.
  platform::Object* mount = Mount({3.0f, 0.0f}, false, false);
  platform::Object* arrow = Arrow(Kind::Hawa);
  StepSeconds(0.5f);
  EXPECT_TRUE(IsHit(*arrow));
  EXPECT_EQ(arrow->Parent(), nullptr);
  (void)mount;
}

}  // namespace
}  // namespace ranged_test
