// The strike of the drone and the robot: the damage draw's bounds, the push on half the hits
// on a body part and its armor reduction kept for good, one draw and no armor test on a
// machine, mount or pet, the rocket burst at the contact point, the ground leaving it armed;
// and on the templates: both sides carry it on the root, the drone's zap edge comes on by its
// clip, and a strike removes the whole unit, its side counting one less.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "hazard_fakes.h"
#include "machine_fixture.h"
#include "machines/dame_drone.h"
#include "platform/physics/contact.h"
#include "platform/physics/edge_collider.h"
#include "platform/random.h"

namespace machines_test {
namespace {

using game::DameDrone;


// The injected draw: knockback choices from a queue; damage draws give their lower bound.
std::deque<int> gChoices;
// Draws add up across a whole test, so a test that checks the count for one strike sets it back to
// zero first.
int gDraws = 0;
// Stands in for the strike's random source. A request for 0 to 4 is the knockback choice and takes
// the next queued value; any other range, or an empty queue, gives the lower bound. So damage from
// 5 to 10 comes out as 5, and an unqueued knockback choice comes out as 0, which is one that
// pushes.
int Draw(int minInclusive, int maxExclusive) {
  ++gDraws;
  if (minInclusive == 0 && maxExclusive == 4 && !gChoices.empty()) {
    const int r = gChoices.front();
    gChoices.pop_front();
    return r;
  }
  return minInclusive;
}

// The strikes built here are bare objects carrying the component alone, so a test sees its effects
// without the drone's flight or colliders.
class DroneStrike : public MachineTest {
 protected:
  // The queue and the counter are globals that outlive a test, so both are cleared here; a
  // leftover choice would otherwise decide the first hit of the next test.
  DroneStrike() {
    gChoices.clear();
    gDraws = 0;
    rt().RegisterTemplate("TestBurst", [](platform::Runtime& r, const platform::Spawn&) {
      return r.CreateObject("TestBurst");
    });
  }
  // With injected false the component keeps its own random draw, which the range test needs. The
  // burst template is set even when rocket is false.
  DameDrone& MakeStrike(bool rocket = false, bool injected = true) {
    platform::Object* obj = rt().CreateObject("Strike");
    auto* d = obj->Add<DameDrone>();
    d->damage_Min = 5;
    d->damage_Max = 10;
    d->force = 5000;
    d->isRocket = rocket;
    d->effectRock = game::TemplateRef("TestBurst");
    if (injected) d->drawRange = &Draw;
    return *d;
  }
  // The part hangs under the root that holds the armor flag, since the strike has to get from the
  // struck part to its fighter to learn about armor.
  FakePart& MakePart(bool armored) {
    platform::Object* root = rt().CreateObject("Fighter");
    root->Add<FakeFighter>()->armored = armored;
    return *rt().CreateObject("Body1", root)->Add<FakePart>();
  }
  // Calls the handler directly with a hand-made contact, so no physics is involved. Hits can be
  // read as soon as it returns, while the removal of the strike shows only after a Step.
  static void Touch(DameDrone& d, platform::Object& struck, platform::Vec2 at = {1, 2}) {
    platform::Contact c;
    c.object = &struck;
    c.point = at;
    d.OnContactEnter(c);
  }
  bool Alive(const char* name) const { return Count(name) > 0; }
};

TEST_F(DroneStrike, TheDamageDrawKeepsToItsRangeAndAnEmptyRangeGivesItsMinimum) {
  // A fixed seed makes the 300 draws the same on each run, so the check that all five values turn
  // up cannot fail by chance.
  platform::Random::Seed(29);
  std::vector<int> seen(11, 0);
  for (int n = 0; n < 300; ++n) {
    DameDrone& d = MakeStrike(false, false);
    platform::Object* pet = rt().CreateObject("Pet");
    auto* fake = pet->Add<FakePet>();
    Touch(d, *pet);
    ASSERT_EQ(fake->hits.size(), 1u);
    ASSERT_GE(fake->hits[0], 5);
    // The upper bound is exclusive: with damage_Max at 10 the highest hit is 9.
    ASSERT_LE(fake->hits[0], 9);
    ++seen[static_cast<std::size_t>(fake->hits[0])];
    EXPECT_EQ(d.damage, fake->hits[0]);
  }
  for (int v = 5; v <= 9; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << v;
  DameDrone& fixed = MakeStrike(false, false);
  // Equal bounds leave nothing to draw from, and the hit must then be the minimum, 7.
  fixed.damage_Min = fixed.damage_Max = 7;
  platform::Object* pet = rt().CreateObject("Pet");
  pet->Add<FakePet>();
  Touch(fixed, *pet);
  EXPECT_EQ(pet->Get<FakePet>()->hits, std::vector<int>{7});
}

TEST_F(DroneStrike, HalfTheHitsOnAFighterPushAndArmorLowersThePushForGood) {
  struct Case {
    bool armored;
    std::vector<int> choices;
    std::vector<int> forces;  // pushes the part takes, hit by hit
    int left;                 // the strike's force afterwards
  };
  // Choices 0 and 2 push, 1 and 3 do not. Armor takes 3000 off the stored force at each hit: 5000
  // becomes 2000, then -1000, so the second push is reversed. The last row shows the reduction
  // happening without a push: the part takes 0, yet 2000 is left.
  const Case cases[] = {
      {false, {0, 1, 2, 3}, {5000, 0, 5000, 0}, 5000},
      {true, {0, 2}, {2000, -1000}, -1000},
      {true, {1}, {0}, 2000},
  };
  for (const Case& c : cases) {
    // A new strike for each case, because the armor reduction stays in its force and would spoil
    // the next row.
    DameDrone& d = MakeStrike();
    FakePart& part = MakePart(c.armored);
    gChoices.assign(c.choices.begin(), c.choices.end());
    // No Step runs between the touches, so the same strike is still there to deliver them all.
    for (std::size_t n = 0; n < c.choices.size(); ++n) Touch(d, part.Owner());
    ASSERT_EQ(part.hits.size(), c.forces.size());
    for (std::size_t n = 0; n < c.forces.size(); ++n) {
      EXPECT_EQ(part.hits[n].force, c.forces[n]) << n;
      EXPECT_EQ(part.hits[n].damage, 5);
    }
    EXPECT_EQ(d.force, c.left);
  }
}

// The loose part has no parent to ask about armor, so the queued push arrives with the full 5000.
TEST_F(DroneStrike, APartWithoutAFighterIsStruckWithoutTheArmorTest) {
  DameDrone& d = MakeStrike();
  auto* part = rt().CreateObject("LoosePart")->Add<FakePart>();
  gChoices = {0};
  Touch(d, part->Owner());
  ASSERT_EQ(part->hits.size(), 1u);
  EXPECT_EQ(part->hits[0].force, 5000);
}

TEST_F(DroneStrike, AMachineMountOrPetTakesOneDrawAndTheUnitGoes) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    DameDrone& d = MakeStrike(true);
    d.force = 5000;
    platform::Object* victim = rt().CreateObject("Victim");
    // Points into the victim's own component, which lets one set of checks serve all three kinds.
    std::vector<int>* hits = nullptr;
    if (kind == 0) hits = &victim->Add<FakeMachine>()->hits;
    if (kind == 1) hits = &victim->Add<FakeMount>()->hits;
    if (kind == 2) hits = &victim->Add<FakePet>()->hits;
    gDraws = 0;
    Touch(d, *victim, {3.0f, 4.0f});
    EXPECT_EQ(*hits, std::vector<int>{5});
    EXPECT_EQ(gDraws, 1);  // the damage alone: no knockback choice
    EXPECT_EQ(d.force, 5000);
    Step();
    EXPECT_FALSE(Alive("Strike"));
    // Bursts from the earlier kinds are still alive, as far less than their one second has passed,
    // so the count grows from 1 to 3.
    EXPECT_EQ(Count("TestBurst"), kind + 1);
  }
}

TEST_F(DroneStrike, TheRocketBurstsAtTheContactPointForOneSecond) {
  DameDrone& d = MakeStrike(true);
  FakePart& part = MakePart(false);
  // Moves the strike away from the contact point; otherwise a burst placed at the strike itself
  // could pass unnoticed.
  d.Owner().GetTransform().SetPosition2D({-4.0f, 0.0f});
  Touch(d, part.Owner(), {2.5f, 1.5f});
  Step();
  EXPECT_FALSE(Alive("Strike"));
  const platform::Object* burst = nullptr;
  for (const auto& o : runtime_->Objects()) {
    if (o->Name() == "TestBurst") burst = o.get();
  }
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->GetTransform().Position(), platform::Vec3(2.5f, 1.5f, 0.0f));
  EXPECT_FLOAT_EQ(burst->GetTransform().Euler().z, 0.0f);
  StepSeconds(1.1f);
  EXPECT_FALSE(Alive("TestBurst"));
}

TEST_F(DroneStrike, TheGroundOrAnythingWithoutADamageInterfaceLeavesItArmed) {
  DameDrone& d = MakeStrike(true);
  platform::Object* ground = rt().CreateObject("Rock");
  Touch(d, *ground);
  platform::Contact none;
  d.OnContactEnter(none);
  Step();
  EXPECT_TRUE(Alive("Strike"));
  EXPECT_EQ(Count("TestBurst"), 0);
  EXPECT_EQ(d.force, 5000);
  // No draw at all means the struck object is turned down before damage or knockback is chosen.
  EXPECT_EQ(gDraws, 0);
}

// ---- On the templates

TEST_F(DroneStrike, DroneAndRobotCarryTheStrikeOnTheirRootOnBothSides) {
  struct Case {
    const char* stem;
    bool rocket, zaps;
  };
  for (const Case& c : {Case{"drone", false, true}, Case{"robot", true, false}}) {
    for (bool left : {true, false}) {
      SCOPED_TRACE(std::string(c.stem) + (left ? "_L" : "_R"));
      platform::Object* root = rt().Instantiate(std::string(c.stem) + (left ? "_L" : "_R"), {left ? -10.0f : 10.0f, 5, 0});
      ASSERT_NE(root, nullptr);
      const DameDrone* d = root->Get<DameDrone>();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->isRocket, c.rocket);
      EXPECT_TRUE(d->effectRock.Get());
      EXPECT_LT(d->damage_Min, d->damage_Max);
      EXPECT_GT(d->force, 0);
      // The robot has no zap edge, so a null reference is the expected result there and the timed
      // checks are skipped.
      const platform::EdgeCollider* edge = d->edgeCollider.Get();
      EXPECT_EQ(edge != nullptr, c.zaps);
      if (edge) {
        EXPECT_FALSE(edge->Enabled());
        StepSeconds(0.6f);
        EXPECT_TRUE(edge->Enabled()) << "the hover clip's event switches the zap on";
        const platform::Object* zap = root->FindChild("Art")->FindChild("Zap");
        ASSERT_NE(zap, nullptr);
        EXPECT_TRUE(zap->ActiveSelf()) << "its crackle shows with it";
      }
    }
  }
}

TEST_F(DroneStrike, AStrikeRemovesTheWholeUnitAndItsSideCountsOneLess) {
  AddManagers();
  for (const char* stem : {"drone", "robot"}) {
    SCOPED_TRACE(stem);
    game::MachineManager& unit = Place(stem, false, 10.0f, 5.0f);
    // Read after the unit is placed, so the check is on the drop of one and not on an absolute
    // count.
    const int before = books->value_Right;
    auto* part = rt().CreateObject("Part")->Add<FakePart>();
    // This strike comes from the template with its own random draw, so damage and push vary; the
    // test relies only on there being one hit.
    Touch(*unit.Owner().Get<DameDrone>(), part->Owner());
    EXPECT_EQ(part->hits.size(), 1u);
    Step();
    EXPECT_EQ(books->value_Right, before - 1);
    EXPECT_EQ(Count(std::string(stem) + "_R"), 0);
  }
}

}  // namespace
}  // namespace machines_test
