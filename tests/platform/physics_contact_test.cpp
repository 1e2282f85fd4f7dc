/*
 * Steps small scenes through the physics world and checks which contact and trigger events reach
 * the components on each side, how often and in what order. Each test builds its objects with the
 * fixture, adds a listening component, steps, then reads what the listener recorded. The expected
 * numbers follow from the geometry: the fixture floor has its top at y = 0, and a unit box rests
 * with its centre at 0.5. Layer filtering is checked through its effect, a box that either lands
 * or falls through.
 */
#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"

using namespace platform;
using testing_support::EventCounter;
using testing_support::PhysicsTest;

struct LayerCase {
  int boxLayer, floorLayer;
  bool collide;
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, MatrixDecidesWhetherTheBoxLandsOnTheFloor) {
  const LayerCase& c = GetParam();
  // The game's matrix at start-up: a few pairs switched off, some above layer 15.
  world_.SetLayersCollide(8, 9, false);
  // A layer switched off against itself must leave its other pairs alone: 20 with 21 still
  // collides.
  world_.SetLayersCollide(20, 20, false);
  world_.SetLayersCollide(17, 30, false);
  Object* floor = MakeFloor(0.0f);
  floor->SetLayer(c.floorLayer);
  Object* box = MakeBox({0.0f, 1.0f});
  box->SetLayer(c.boxLayer);
  StepSeconds(1.0f);
  EXPECT_EQ(world_.LayersCollide(c.boxLayer, c.floorLayer), c.collide);
  // The box's centre starts at 1.0. If it lands it rests near 0.5; if the pair is off, nothing
  // holds it and it drops below 0.
  EXPECT_EQ(box->GetTransform().Position2D().y > 0.0f, c.collide);
}

// Pairs 8/9 and 17/30 come in both orders because switching off (a, b) must also switch off (b,
// a). Layers 16 to 31 have no bit in a 16-bit mask, so those cases fail if the filter is narrowed
// to one.
INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrixTest,
                         ::testing::Values(LayerCase{0, 0, true}, LayerCase{8, 9, false}, LayerCase{9, 8, false},
                                           LayerCase{8, 8, true}, LayerCase{20, 20, false}, LayerCase{20, 21, true},
                                           LayerCase{17, 30, false}, LayerCase{30, 17, false},
                                           LayerCase{16, 31, true}));

TEST_F(PhysicsTest, ChangingLayerRefiltersExistingFixtures) {
  world_.SetLayersCollide(0, 5, false);
  MakeFloor(0.0f);
  Object* box = MakeBox({0.0f, 0.5f});
  StepSeconds(0.5f);
  EXPECT_NEAR(box->GetTransform().Position2D().y, 0.5f, 0.05f);
  // The box is already resting on the floor here, so the change has to drop a live contact as well
  // as filter new ones.
  box->SetLayer(5);
  StepSeconds(0.5f);
  EXPECT_LT(box->GetTransform().Position2D().y, -0.5f);
}

TEST_F(PhysicsTest, ContactBeginsAndEndsOncePerPairAlsoForDisabledComponent) {
  Object* floor = MakeFloor(0.0f);
  // Two pieces on the floor side: still one pair.
  floor->Add<BoxCollider>(Vec2(40.0f, 1.0f))->SetOffset({0.0f, 0.0f});
  auto* floorCounter = floor->Add<EventCounter>();
  Object* box = MakeBox({0.0f, 2.0f});
  auto* boxCounter = box->Add<EventCounter>();
  // Being disabled must not silence the component: the counts below still expect its events.
  boxCounter->SetEnabled(false);
  StepSeconds(1.0f);
  // Both floor colliders have their top at y = 0, so the box touches them together and events are
  // counted per pair of colliders, not per pair of objects.
  EXPECT_EQ(boxCounter->contactEnters, 2);  // one per floor collider
  EXPECT_EQ(floorCounter->contactEnters, 2);
  // Each receiver sees the contact from its own side: `object` and `rigidBody` name the other
  // party.
  EXPECT_EQ(boxCounter->last.object, floor);
  EXPECT_EQ(floorCounter->last.object, box);
  EXPECT_EQ(floorCounter->last.rigidBody, &BodyOf(box));
  EXPECT_NEAR(floorCounter->last.point.y, 0.0f, 0.05f);
  // At 20 units a second the box rises nearly 4 units in 0.2 s, well clear of the floor, so both
  // pairs end.
  BodyOf(box).SetVelocity({0.0f, 20.0f});
  StepSeconds(0.2f);
  EXPECT_EQ(boxCounter->contactExits, 2);
  EXPECT_EQ(floorCounter->contactExits, 2);
}

TEST_F(PhysicsTest, FirstContactCarriesRelativeVelocity) {
  Object* floor = MakeFloor(0.0f);
  auto* counter = floor->Add<EventCounter>();
  // The underside starts at 0.1, a gap that is closed within the two steps.
  Object* box = MakeBox({0.0f, 0.6f});
  BodyOf(box).SetVelocity({0.0f, -5.0f});
  Step(2);
  ASSERT_EQ(counter->contactEnters, 1);
  // The sign is that of the other object's motion as seen by the receiver. The speed must come
  // from before the impact is resolved, as a box already stopped would give about 0.
  EXPECT_LT(counter->last.relativeVelocity.y, -4.0f);  // the box came down on the floor
}

TEST_F(PhysicsTest, DestroyedObjectGetsNoEvents) {
  Object* floor = MakeFloor(0.0f);
  auto* floorCounter = floor->Add<EventCounter>();
  Object* box = MakeBox({0.0f, 0.5f});
  int boxEvents = 0;
  box->Add<testing_support::EventTally>(boxEvents);
  Step(3);
  ASSERT_EQ(boxEvents, 1);
  Destroy(box);
  Step(3);
  EXPECT_EQ(boxEvents, 1);              // no exit for the destroyed box
  EXPECT_EQ(floorCounter->contactExits, 0);  // nor one about it
}

class DestroyOtherOnContact : public Component {
 public:
  void OnContactEnter(const Contact& c) override {
    ++hits;
    Destroy(c.object);
  }
  int hits = 0;
};

TEST_F(PhysicsTest, HandlerDestroyingTheOtherObjectInsideTheEventIsSafe) {
  Object* floor = MakeFloor(0.0f);
  // The floor's collider is made first and so hears first: Destroy has already been called on the
  // box when its own tally is told.
  auto* killer = floor->Add<DestroyOtherOnContact>();
  Object* box = MakeBox({0.0f, 0.5f});
  int boxEvents = 0;
  box->Add<testing_support::EventTally>(boxEvents);
  // The Ref turns false once the object is gone, whereas the raw `box` pointer must not be used
  // after the step.
  Ref<Object> boxRef = box;
  Step(3);
  EXPECT_EQ(killer->hits, 1);
  EXPECT_EQ(boxEvents, 1);  // still alive during this step's dispatch
  EXPECT_FALSE(boxRef);
  Step(5);
  EXPECT_EQ(killer->hits, 1);
}

TEST_F(PhysicsTest, TriggerBoxResizedInPlaceGivesOneBeginAndZeroSizeIsAccepted) {
  Object* beam = rt().CreateObject("beam");
  auto* box = beam->Add<BoxCollider>(Vec2(0.5f, 0.1f));
  box->SetTrigger(true);
  auto* beamCounter = beam->Add<EventCounter>();
  Object* target = MakeBox({2.0f, 0.0f}, {0.5f, 0.5f}, "target");
  BodyOf(target).SetGravityScale(0.0f);
  Step(2);
  EXPECT_EQ(beamCounter->triggerEnters, 0);
  // The target's left edge is at 1.75. Widths 5.0, 4.5 and 6.0 reach 2.5, 2.25 and 3.0, so the
  // overlap never breaks and a resize that recreated the contact would show up as extra events.
  box->SetSize({5.0f, 0.1f});
  Step(2);
  box->SetSize({4.5f, 0.1f});
  Step(2);
  box->SetSize({6.0f, 0.1f});
  Step(2);
  EXPECT_EQ(beamCounter->triggerEnters, 1);
  EXPECT_EQ(beamCounter->triggerExits, 0);
  box->SetSize({0.0f, 0.1f});
  Step(2);
  box->SetSize({0.0f, 0.0f});
  Step(2);
  EXPECT_EQ(beamCounter->triggerExits, 1);
  EXPECT_TRUE(box->IsInWorld());
}

TEST_F(PhysicsTest, SwitchingTriggerEndsContactsAndBeginsThemAsTheNewKind) {
  Object* floor = MakeFloor(0.0f);
  auto* counter = floor->Add<EventCounter>();
  Object* box = MakeBox({0.0f, 0.5f});
  // Once it is a trigger the floor no longer carries the box; without gravity it stays in place
  // and keeps touching.
  BodyOf(box).SetGravityScale(0.0f);
  Step(2);
  ASSERT_EQ(counter->contactEnters, 1);
  box->Get<BoxCollider>()->SetTrigger(true);
  Step(2);
  EXPECT_EQ(counter->contactExits, 1);
  EXPECT_EQ(counter->triggerEnters, 1);
}

TEST_F(PhysicsTest, ColliderOnChildJoinsParentBodyAndEventsReachBoth) {
  MakeFloor(0.0f);
  Object* body = rt().CreateObject("body");
  body->GetTransform().SetPosition2D({0.0f, 3.0f});
  body->Add<RigidBody>();
  auto* bodyCounter = body->Add<EventCounter>();
  Object* foot = rt().CreateObject("foot", body);
  foot->GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  auto* footCollider = foot->Add<CircleCollider>(0.5f);
  auto* footCounter = foot->Add<EventCounter>();
  StepSeconds(2.0f);
  EXPECT_EQ(footCollider->AttachedBody(), body->Get<RigidBody>());
  // The foot hangs 1.0 below the body and has radius 0.5, so it meets the floor when the body is
  // at 1.5.
  EXPECT_NEAR(body->GetTransform().Position2D().y, 1.5f, 0.05f);
  EXPECT_EQ(footCounter->contactEnters, 1);
  EXPECT_EQ(bodyCounter->contactEnters, 1);
}

// Writes its name into a shared list when a contact begins, so a test sees who heard first.
class HearingOrder : public Component {
 public:
  HearingOrder(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
  void OnContactEnter(const Contact&) override { heard_.push_back(name_); }

 private:
  std::string name_;
  // Owned by the test, and must outlive this component.
  std::vector<std::string>& heard_;
};

// Two boxes dropped onto each other: the one made first hears the contact first, wherever the
// allocator put them. Objects made and destroyed in between free memory, so the later box
// often lands below the earlier one in memory; the order must not follow the addresses.
TEST_F(PhysicsTest, TheColliderMadeFirstHearsTheContactFirstWhateverItsAddress) {
  bool laterBelow = false, laterAbove = false;  // where the later collider lay in memory
  for (int round = 0; round < 6; ++round) {
    std::vector<std::string> heard;
    std::vector<Object*> fillers;
    // 0, 3, 6 up to 15 fillers vary the memory layout from round to round; they sit far off so
    // that they touch neither box.
    for (int n = 0; n < round * 3; ++n) fillers.push_back(MakeBox({100.0f + n * 3.0f, 50.0f}));
    Object* first = MakeBox({0.0f, 0.5f}, {1, 1}, "first");
    BodyOf(first).SetType(BodyType::Static);
    for (Object* filler : fillers) rt().Destroy(filler);
    // Lets the fillers' destruction finish, so that their memory can be reused for the second box.
    Step(1);
    Object* second = MakeBox({0.0f, 1.6f}, {1, 1}, "second");
    first->Add<HearingOrder>("first", heard);
    second->Add<HearingOrder>("second", heard);
    // std::less orders unrelated pointers consistently, which the built-in < does not promise.
    const bool below = std::less<const void*>()(second->Get<BoxCollider>(), first->Get<BoxCollider>());
    (below ? laterBelow : laterAbove) = true;
    StepSeconds(0.5f);
    ASSERT_GE(heard.size(), 2u) << "round " << round;
    EXPECT_EQ(heard[0], "first") << "round " << round;
    EXPECT_EQ(heard[1], "second") << "round " << round;
    rt().Destroy(first);
    rt().Destroy(second);
    // Clears both boxes before the next round uses the same places, and while `heard`, which their
    // components refer to, still exists.
    Step(1);
  }
#ifndef LIMBCLASH_SANITIZED  // the sanitizers' allocator holds freed memory back
  // Both layouts were met, so the order cannot have come from the addresses.
  EXPECT_TRUE(laterBelow && laterAbove) << "below " << laterBelow << ", above " << laterAbove;
#endif
}
