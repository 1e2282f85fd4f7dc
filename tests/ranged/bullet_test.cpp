// The common bullet's contact rules: removal by kind and by what it meets, the damage roll's
// bounds, the push on half the hits and its armor reduction kept on the bullet, each damage
// interface with its own roll, the impact, explosion and electric effects, and the bullet
// layers that let a Left bullet pass Left fighters.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/damageable.h"
#include "core/ranged_target.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "gun_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/contact.h"
#include "ranged/bullet_ak47.h"
#include "support/ground_floor.h"


namespace ranged_test {
namespace {

struct Hit {
  int damage, force;
};
// Records only the two-argument TakeDamage. The stab, armor and shield calls do nothing, so a
// bullet that used one of them would leave hits empty and fail the tests.
class FakePart : public platform::Component, public game::IDamageable {
 public:
  void TakeDamage(int damage, int force) override { hits.push_back({damage, force}); }
  void TakeDamage_Stab(int, int) override {}
  void TakeDamage_Armor(int) override {}
  void TakeDamage_Shield(int) override {}
  std::vector<Hit> hits;
};
// Stands on the fighter's root, not on the struck part. It answers the armor question and notes
// the name of each part it is asked to electrify.
class FakeFighter : public platform::Component, public game::IRangedTarget {
 public:
  [[nodiscard]] bool IsArmored() const override { return armored; }
  void Electrify(platform::Object& part) override { electrified.push_back(part.Name()); }
  bool armored = false;
  std::vector<std::string> electrified;
};
// One recording body for three interfaces. Each instantiation is a type of its own, so a single
// object can carry all three and each keeps its own list of hits.
template <class Interface>
class FakeUnit : public platform::Component, public Interface {
 public:
  void TakeDamage(int damage) override { hits.push_back(damage); }
  std::vector<int> hits;
};
using FakeMachine = FakeUnit<game::IDamageableMachine>;
using FakeMount = FakeUnit<game::IDamageableMount>;
using FakePet = FakeUnit<game::IDamageablePet>;

// The injected draw: r values from a queue; damage rolls give their lower bound and count.
std::deque<int> gRolls;
int gDamageRolls = 0;
// Tells the two draws apart by their bounds: (0, 4) is the push decision, anything else a damage
// roll. With bounds 10 and 20 it returns 10 and counts one roll. An empty queue makes the push
// draw 0, which pushes. A bullet with damage bounds 0 and 4 would be taken for a push draw, so
// keep the test bullets clear of them.
int Draw(int minInclusive, int maxExclusive) {
  if (minInclusive == 0 && maxExclusive == 4 && !gRolls.empty()) {
    const int r = gRolls.front();
    gRolls.pop_front();
    return r;
  }
  if (minInclusive != 0 || maxExclusive != 4) ++gDamageRolls;
  return minInclusive;
}

enum class Kind { Plain, Flame, Machine, Magic };

class BulletTest : public GunTest {
 protected:
  BulletTest() {
    // The queue and the counter are globals because the bullet takes a plain function that carries
    // no state. They outlive a test, so each one starts by clearing them.
    gRolls.clear();
    gDamageRolls = 0;
    // The template makes a bare object under the very name that Effects() counts, so the two names
    // must stay the same.
    rt().RegisterTemplate("TestEffect", [](platform::Runtime& r, const platform::Spawn&) {
      return r.CreateObject("TestEffect");
    });
  }

  // A bullet set up as its template would be: its flags are in place when it wakes.
  game::Bullet_Ak47& MakeBullet(Kind kind = Kind::Plain) {
    game::Bullet_Ak47* made = nullptr;
    rt().RunBuilder([&] { made = &BuildBullet(kind); });
    return *made;
  }
  // Sets at most one of the three kind flags; Plain leaves them all false. The rocket and tesla
  // flags are set by the tests that need them.
  game::Bullet_Ak47& BuildBullet(Kind kind) {
    platform::Object* obj = rt().CreateObject("Bullet");
    obj->Add<platform::CircleCollider>(0.1f);
    auto* b = obj->Add<game::Bullet_Ak47>();
    b->damage_Min = 10;
    b->damage_Max = 20;
    b->force = 5000;
    b->isFlame = kind == Kind::Flame;
    b->isMachine = kind == Kind::Machine;
    b->isMagic = kind == Kind::Magic;
    b->drawRange = &Draw;
    b->effect = game::TemplateRef("TestEffect");
    b->effectRock = game::TemplateRef("TestEffect");
    return *b;
  }
  // A fighter root with one part under it.
  FakePart& MakePart(bool armored = false) {
    // The fighter component goes on the parent and the damage interface on the child, so a bullet
    // that strikes the part has to look further up for armor and for Electrify.
    platform::Object* root = rt().CreateObject("Fighter");
    root->Add<FakeFighter>()->armored = armored;
    platform::Object* part = rt().CreateObject("Body1", root);
    return *part->Add<FakePart>();
  }
  platform::Object& MakeGround() {
    platform::Object* ground = rt().CreateObject("Ground");
    ground->SetTag(game::kTagGround);
    return *ground;
  }
  // Calls the handler directly, without a physics step, so the effects of a hit can be checked on
  // the next line. Only the struck object and the point are filled in.
  static void Collide(game::Bullet_Ak47& b, platform::Object& struck, platform::Vec2 at = {1, 2}) {
    platform::Contact c;
    c.object = &struck;
    c.point = at;
    b.OnContactEnter(c);
  }
  // Here the contact carries a collider in place of the object, so the other object needs one. A
  // box is added on the first call and used again on later ones.
  static void Trigger(game::Bullet_Ak47& b, platform::Object& other) {
    auto* collider = other.Get<platform::BoxCollider>();
    if (!collider) collider = other.Add<platform::BoxCollider>(platform::Vec2(1, 1));
    platform::Contact c;
    c.collider = collider;
    c.isTrigger = true;
    b.OnTriggerEnter(c);
  }
  // Counts the effects that exist now, not those ever made: one that has been removed drops out of
  // the total.
  int Effects() const {
    int n = 0;
    for (const auto& o : runtime_->Objects()) n += o->Name() == "TestEffect" ? 1 : 0;
    return n;
  }
};

// When the bullet goes: 'N' at the end of the frame, 'T' 3 s later, 'S' it stays.
struct RemovalCase {
  const char* meets;
  char plain, flame, machine, magic;
};
// Read the first row as: on the ground a plain and a magic bullet go that frame, a flame stays and
// a machine bullet goes after 3 s. A pet, or either trigger, removes every kind at once.
const RemovalCase kRemovals[] = {
    {"ground", 'N', 'S', 'T', 'N'},
    {"body part", 'N', 'S', 'T', 'N'},
    {"mount", 'N', 'S', 'T', 'N'},
    {"pet", 'N', 'N', 'N', 'N'},
    {"pet trigger", 'N', 'N', 'N', 'N'},
    {"mount trigger", 'N', 'N', 'N', 'N'},
};

TEST_F(BulletTest, RemovalByKindAndByWhatItMeets) {
  for (const RemovalCase& c : kRemovals) {
    for (Kind kind : {Kind::Plain, Kind::Flame, Kind::Machine, Kind::Magic}) {
      const char want = kind == Kind::Plain ? c.plain : kind == Kind::Flame ? c.flame
                        : kind == Kind::Machine ? c.machine : c.magic;
      SCOPED_TRACE(std::string(c.meets) + " kind " + std::to_string(static_cast<int>(kind)));
      game::Bullet_Ak47& b = MakeBullet(kind);
      Tick();
      // The reference turns false once the object is gone, so it can be tested after the removal,
      // when b itself must no longer be used.
      platform::Ref<platform::Object> bullet(&b.Owner());
      const std::string meets = c.meets;
      platform::Object* other = nullptr;
      if (meets == "ground") other = &MakeGround();
      if (meets == "body part") other = &MakePart().Owner();
      if (meets == "mount" || meets == "mount trigger") other = &rt().CreateObject("Mount")->Add<FakeMount>()->Owner();
      if (meets == "pet" || meets == "pet trigger") other = &rt().CreateObject("Pet")->Add<FakePet>()->Owner();
      // The row's name picks the handler: any name containing "trigger" goes through
      // OnTriggerEnter, the others through OnContactEnter. A new row needs a name that the lines
      // above recognize, or other stays null.
      if (meets.find("trigger") != std::string::npos) {
        Trigger(b, *other);
      } else {
        Collide(b, *other);
      }
      Tick();
      if (want == 'N') {
        EXPECT_FALSE(bullet);
        continue;
      }
      EXPECT_TRUE(bullet);
      // The two waits bracket the 3 s removal at 2.9 s and 3.1 s. Both end before the 4 s lifetime
      // of a plain bullet, so that cannot be mistaken for the delayed removal.
      RunTo(Now() + 2.9);
      EXPECT_TRUE(bullet);
      RunTo(Now() + 0.2);
      EXPECT_EQ(static_cast<bool>(bullet), want == 'S');
      // A flame that stayed is cleared away here, so it does not live on into the next case.
      if (bullet) rt().Destroy(bullet.Get());
    }
  }
}

TEST_F(BulletTest, APlainBulletThatTouchesNothingGoesAtFourSecondsAndAMagicOneTurnsToATrigger) {
  game::Bullet_Ak47& plain = MakeBullet();
  game::Bullet_Ak47& flame = MakeBullet(Kind::Flame);
  platform::Ref<platform::Object> a(&plain.Owner()), f(&flame.Owner());
  Tick();
  // Checks at about 3.95 s and 4.05 s, on either side of the four-second lifetime.
  RunTo(Now() + 3.95);
  EXPECT_TRUE(a);
  RunTo(Now() + 0.1);
  EXPECT_FALSE(a);
  EXPECT_TRUE(f) << "a jet has no lifetime of its own";

  game::Bullet_Ak47& magic = MakeBullet(Kind::Magic);
  // No frame runs between the contact and the check. The ground removes a magic bullet at the end
  // of the frame, so its collider has to be read before the next Tick.
  Collide(magic, MakeGround());
  EXPECT_TRUE(magic.Owner().Get<platform::CircleCollider>()->IsTrigger());
}

TEST_F(BulletTest, TheDamageRollKeepsToItsBounds) {
  // Flame bullets stay after striking a body part, so one bullet can strike again and again.
  // Clearing drawRange puts the bullet's own random draw in place of the scripted one.
  game::Bullet_Ak47& exact = MakeBullet(Kind::Flame);
  exact.drawRange = nullptr;
  exact.damage_Min = 10;
  // The upper bound is exclusive: 10 and 11 leave only 10, while 10 and 20 give the ten values
  // from 10 to 19. If the draw is even, 400 rolls make missing one of them vanishingly unlikely.
  exact.damage_Max = 11;
  game::Bullet_Ak47& range = MakeBullet(Kind::Flame);
  range.drawRange = nullptr;
  FakePart& part = MakePart();
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    Collide(exact, part.Owner());
    EXPECT_EQ(part.hits.back().damage, 10);
    Collide(range, part.Owner());
    seen.insert(part.hits.back().damage);
  }
  EXPECT_EQ(*seen.begin(), 10);
  EXPECT_EQ(*seen.rbegin(), 19);
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(BulletTest, HalfTheHitsPushAndArmorLowersThePushForGood) {
  game::Bullet_Ak47& shot = MakeBullet(Kind::Flame);
  FakePart& bare = MakePart();
  // One hit for each possible push draw: 0 and 2 pass the full 5000, 1 and 3 pass no force.
  gRolls = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i) Collide(shot, bare.Owner());
  ASSERT_EQ(bare.hits.size(), 4u);
  EXPECT_EQ(bare.hits[0].force, 5000);
  EXPECT_EQ(bare.hits[1].force, 0);
  EXPECT_EQ(bare.hits[2].force, 5000);
  EXPECT_EQ(bare.hits[3].force, 0);
  EXPECT_EQ(bare.hits[1].damage, bare.hits[0].damage) << "drawn before the push decision";

  // A bullet of 5000 on an armored fighter passes 2000; a jet that keeps touching armored
  // fighters holds 2000, then -1000, then -4000.
  FakePart& armored = MakePart(true);
  // Zeros make every hit a pushing one. The bare fighter left the force at 5000, so the three hits
  // pass 5000 - 3000 = 2000, then 2000 - 3000 = -1000, then -4000. Nothing stops the value at
  // zero.
  gRolls = {0, 0, 0};
  for (int i = 0; i < 3; ++i) Collide(shot, armored.Owner());
  ASSERT_EQ(armored.hits.size(), 3u);
  EXPECT_EQ(armored.hits[0].force, 2000);
  EXPECT_EQ(armored.hits[1].force, -1000);
  EXPECT_EQ(armored.hits[2].force, -4000);
  EXPECT_EQ(shot.force, -4000);
}

TEST_F(BulletTest, EachInterfaceOnTheStruckObjectTakesItsOwnRoll) {
  game::Bullet_Ak47& shot = MakeBullet(Kind::Flame);
  FakePart& part = MakePart();
  platform::Object& all = part.Owner();
  auto* machine = all.Add<FakeMachine>();
  auto* mount = all.Add<FakeMount>();
  auto* pet = all.Add<FakePet>();
  Collide(shot, all);
  EXPECT_EQ(part.hits.size(), 1u);
  EXPECT_EQ(machine->hits.size(), 1u);
  EXPECT_EQ(mount->hits.size(), 1u);
  EXPECT_EQ(pet->hits.size(), 1u);
  // One roll for each of the four interfaces. The push draw does not count, as Draw leaves out the
  // bounds (0, 4).
  EXPECT_EQ(gDamageRolls, 4);
  // A body part touched as a trigger takes nothing.
  Trigger(shot, part.Owner());
  // Looks only at the part's own hits, because the object also carries a mount and a pet, and
  // those do react to a trigger.
  EXPECT_EQ(part.hits.size(), 1u);
}

TEST_F(BulletTest, TheImpactExplosionAndElectricEffects) {
  // The impact effect on the ground, at the contact point, gone 1 s later.
  game::Bullet_Ak47& plain = MakeBullet();
  Collide(plain, MakeGround(), {3, 4});
  ASSERT_EQ(Effects(), 1);
  platform::Object* effect = rt().FindByName("TestEffect");
  EXPECT_NEAR(effect->GetTransform().Position2D().x, 3.0f, 1e-4f);
  platform::Ref<platform::Object> kept(effect);
  // 0.95 s and then 1.05 s after the hit, on either side of the effect's one second. It also has
  // to be gone for the count of zero below to hold.
  RunTo(Now() + 0.95);
  EXPECT_TRUE(kept);
  RunTo(Now() + 0.1);
  EXPECT_FALSE(kept);
  // None on an untagged object.
  Collide(MakeBullet(), *rt().CreateObject("Wall"));
  EXPECT_EQ(Effects(), 0);

  // A rocket bursts on a body part and a machine, not on a mount.
  game::Bullet_Ak47& rocket = MakeBullet(Kind::Flame);
  rocket.isRocket = true;
  // Without an impact effect, only the explosion in effectRock can add to the count. No frame runs
  // between the three hits, so the numbers add up: 1 after the part, 2 after the machine, still 2
  // after the mount.
  rocket.effect = game::TemplateRef();
  Collide(rocket, MakePart().Owner());
  EXPECT_EQ(Effects(), 1);
  Collide(rocket, rt().CreateObject("Machine")->Add<FakeMachine>()->Owner());
  EXPECT_EQ(Effects(), 2);
  Collide(rocket, rt().CreateObject("Mount")->Add<FakeMount>()->Owner());
  EXPECT_EQ(Effects(), 2);

  // A tesla bolt lights the struck part.
  game::Bullet_Ak47& bolt = MakeBullet(Kind::Flame);
  bolt.isTesla = true;
  FakePart& part = MakePart();
  Collide(bolt, part.Owner());
  // The record is on the part's parent. Comparing the whole list also shows that the part was lit
  // exactly once.
  EXPECT_EQ(part.Owner().Parent()->Get<FakeFighter>()->electrified, std::vector<std::string>{"Body1"});
}

TEST_F(BulletTest, ALeftBulletPassesLeftFightersAndStrikesTheRightOne) {
  testing_support::MakeGroundFloor(rt(), 200.0f);
  // Unlike the tests above, this one uses the real fighter and bullet templates and lets the
  // physics find the contacts, so the collision layers themselves are tested.
  auto place = [&](bool left, float x) -> game::CharacterController& {
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(game::FighterKind::Ragdoll, left), {x, 0, 0});
    return *root->Get<game::CharacterController>();
  };
  // Sums over all body parts, so damage shows wherever the bullet lands.
  auto health = [](const game::CharacterController& f) {
    float sum = 0;
    for (const auto& part : f.body) sum += part->Get<game::Blance>()->healthy;
    return sum;
  };
  game::CharacterController& friendly = place(true, 0.0f);
  game::CharacterController& enemy = place(false, 6.0f);
  // The fighters get 150 frames on the floor before their health is read, so whatever the landing
  // costs them is not put down to the bullet.
  Tick(150);
  const float friendlyHealth = health(friendly);
  const float enemyHealth = health(enemy);
  const float chest = friendly.Body2->Position().y;
  // Starts at x = -3 at the height of the friendly chest, so the way to the enemy at x = 6 leads
  // through the friendly fighter at 0. At 40 units a second those 9 units take about 0.23 s.
  platform::Object* shot = rt().Instantiate("Machine_Shot_L", {-3.0f, chest, 0});
  ASSERT_NE(shot, nullptr);
  shot->Get<platform::RigidBody>()->SetVelocity({40.0f, 0.0f});
  Tick(40);
  EXPECT_FLOAT_EQ(health(friendly), friendlyHealth);
  EXPECT_LT(health(enemy), enemyHealth);
}

}  // namespace
}  // namespace ranged_test
