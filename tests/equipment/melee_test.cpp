// Melee damage: the weapon's contact rule strikes only the other side's fighters; its held
// trigger strikes every damage interface of what it touches with a roll each; only the held
// trigger freezes with the ice weapon; the hand-held blade and the three-headed blade's
// heads; the spinning staff waits for the battle; the held-weapon layers keep a weapon off
// its own side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "equipment/cerberus_col.h"
#include "equipment/dual_sword.h"
#include "equipment/melee_strike.h"
#include "equipment/melee_tuning.h"
#include "equipment/ruyi_rotation.h"
#include "equipment/stabbing_manager.h"
#include "fighter/blance.h"
#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "strike_fixture.h"

namespace equipment_test {
namespace {

using game::ItemTypeStabbing;
using game::kLayerItem;
using game::kLayerPlayerLeft;
using game::kLayerPlayerRight;
using game::kLayerWeaponLeft;
using game::kLayerWeaponRight;

class Melee : public StrikeTest {
 protected:
  // Sets every field before a step runs, so the first contact already sees them. The defaults roll
  // 40 to 59, since the maximum is excluded. The returned weapon belongs to `body` and goes with
  // it.
  game::StabbingManager& AddWeapon(platform::Object& body, bool left, ItemTypeStabbing kind, int min = 40,
                                   int max = 60, int force = 1500) {
    game::StabbingManager* weapon = body.Add<game::StabbingManager>();
    weapon->isLeft = left;
    weapon->itemTypeStabbing = kind;
    weapon->damge_Min = min;
    weapon->damge_Max = max;
    weapon->force = force;
    return *weapon;
  }
};

TEST(MeleeRoll, RangeExcludesMaxAndAFlatOrInvertedRangeDealsMin) {
  // A fixed seed makes the rolls below the same in each run.
  platform::Random::Seed(3);
  struct Case {
    // Equal bounds, inverted bounds and zeros: {80, 20} must deal 80 each time, neither 20 nor a
    // value between.
    int min, max;
  } const cases[] = {{50, 50}, {80, 20}, {0, 0}};
  for (const Case& c : cases) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(game::RollDamage(c.min, c.max), c.min) << c.min << ".." << c.max;
  }
  std::set<int> seen;
  // With 400 draws over three possible values, missing one is practically impossible, so the set
  // shows both that 10, 11 and 12 all occur and that 13 does not.
  for (int i = 0; i < 400; ++i) seen.insert(game::RollDamage(10, 13));
  EXPECT_EQ(seen, (std::set<int>{10, 11, 12})) << "max is never dealt";
}

TEST_F(Melee, ContactRuleStrikesOnlyTheOtherSidesFighter) {
  struct Case {
    const char* name;
    bool weaponLeft;
    bool fighter;
    bool fighterLeft;
    bool hurts;
  } const cases[] = {
      {"Left weapon, Right fighter", true, true, false, true},
      {"Right weapon, Left fighter", false, true, true, true},
      {"Left weapon, Left fighter", true, true, true, false},
      {"Right weapon, Right fighter", false, true, false, false},
      {"a part no fighter owns", true, false, false, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Targets and weapons of earlier cases stay in the scene, so each case moves 10 units on to
    // keep them from touching. The first stands at x = 10.
    x += 10;
    Target target = MakeTarget({.fighter = c.fighter, .fighterLeft = c.fighterLeft,
                                .layer = c.fighterLeft ? kLayerPlayerLeft : kLayerPlayerRight},
                               {x, 0});
    // A solid body set 0.6 to the side meets the target as a contact. This puts the contact rule
    // to the test and leaves the held trigger out of it.
    platform::Object* body = MakeWeaponBody(kLayerItem, false, {x + 0.6f, 0});
    AddWeapon(*body, c.weaponLeft, ItemTypeStabbing::Sword, 40, 60, 1500);
    Step(3);
    if (!c.hurts) {
      EXPECT_TRUE(target.hits->empty());
      continue;
    }
    // Exactly one hit after three steps: lasting contact must not strike again in each step. The
    // ASSERT also guards the front() below, which needs a non-empty list.
    ASSERT_EQ(target.hits->size(), 1u);
    const Hit& hit = target.hits->front();
    EXPECT_TRUE(hit.stab);
    EXPECT_EQ(hit.force, 1500);
    EXPECT_GE(hit.damage, 40);
    EXPECT_LT(hit.damage, 60);
  }
}

TEST_F(Melee, HeldTriggerGivesOneRollPerInterfaceAndForceOnlyToTheBodyPart) {
  Target target = MakeTarget({.machine = true, .mount = true, .pet = true});
  platform::Object* body = MakeWeaponBody(kLayerWeaponLeft, true);
  // The range is this wide so that four separate rolls hardly ever coincide: the chance that any
  // two are equal is about 6 in 100000. With the default 40 to 60, equal rolls would be common and
  // the count of distinct values would prove little.
  AddWeapon(*body, true, ItemTypeStabbing::Axe, 1, 100000, 2500);
  Step(3);
  ASSERT_EQ(target.hits->size(), 4u);
  // The body part is struck first, then machine, mount and pet. The force check below relies on
  // this order, since only index 0 carries the 2500.
  const Via order[] = {Via::Part, Via::Machine, Via::Mount, Via::Pet};
  std::set<int> rolls;
  for (std::size_t i = 0; i < 4; ++i) {
    const Hit& hit = (*target.hits)[i];
    EXPECT_EQ(hit.via, order[i]);
    EXPECT_EQ(hit.force, i == 0 ? 2500 : 0);
    EXPECT_GE(hit.damage, 1);
    EXPECT_LT(hit.damage, 100000);
    rolls.insert(hit.damage);
  }
  EXPECT_EQ(rolls.size(), 4u) << "each interface has its own roll";
  EXPECT_TRUE((*target.hits)[0].stab);
}

TEST_F(Melee, TriggerOffTheHeldWeaponLayersDealsNothing) {
  for (int layer : {kLayerItem, game::kLayerDefault, game::kLayerIgnoreRaycast}) {
    SCOPED_TRACE(layer);
    // The target offers two interfaces, a body part and a machine, so a strike through either one
    // would show up in the hits.
    Target target = MakeTarget({.machine = true});
    platform::Object* body = MakeWeaponBody(layer, true);
    AddWeapon(*body, true, ItemTypeStabbing::Sword);
    Step(3);
    EXPECT_TRUE(target.hits->empty());
    // The next layer is tried on the same spot, so both objects have to go first, and the step
    // below lets the scene settle without them.
    platform::Destroy(target.object);
    platform::Destroy(body);
    Step(1);
  }
}

TEST_F(Melee, IceFreezesOnlyThroughTheHeldTrigger) {
  struct Case {
    const char* name;
    ItemTypeStabbing kind;
    int layer;
    bool trigger;
    int freezes;
  } const cases[] = {
      {"held ice, trigger", ItemTypeStabbing::ICE, kLayerWeaponLeft, true, 1},
      {"ice with its hand broken, solid", ItemTypeStabbing::ICE, kLayerWeaponLeft, false, 0},
      {"ice lying in the arena", ItemTypeStabbing::ICE, kLayerItem, false, 0},
      {"held sword, trigger", ItemTypeStabbing::Sword, kLayerWeaponLeft, true, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10;
    Target target = MakeTarget({}, {x, 0});
    // A trigger is laid right over the target, while a solid body sits 0.6 beside it so that the
    // two touch instead of starting inside each other.
    platform::Object* body = MakeWeaponBody(c.layer, c.trigger, {x + (c.trigger ? 0.0f : 0.6f), 0});
    AddWeapon(*body, true, c.kind);
    Step(3);
    // Without this check a freeze count of 0 could simply mean that the weapon missed. One hit in
    // every case proves that the contact took place.
    EXPECT_EQ(target.hits->size(), 1u) << "every case strikes once";
    EXPECT_EQ(target.fighter->freezes, c.freezes);
  }
}

TEST_F(Melee, HeldWeaponLayersKeepAWeaponOffItsOwnSide) {
  struct Case {
    int weaponLayer, partLayer;
    bool hurts;
  } const cases[] = {
      {kLayerWeaponLeft, kLayerPlayerLeft, false},
      {kLayerWeaponLeft, kLayerPlayerRight, true},
      {kLayerWeaponRight, kLayerPlayerRight, false},
      {kLayerWeaponRight, kLayerPlayerLeft, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weaponLayer << " on " << c.partLayer);
    x += 10;
    // Only the part's layer varies; its owner keeps the fixture's default side in every row. The
    // outcome thus follows from the pair of layers: in the last row the Right weapon strikes
    // because the part is on the Left layer, although the owner is not a Left fighter.
    Target target = MakeTarget({.layer = c.partLayer}, {x, 0});
    AddWeapon(*MakeWeaponBody(c.weaponLayer, true, {x, 0}), c.weaponLayer == kLayerWeaponLeft,
              ItemTypeStabbing::Sword);
    Step(3);
    EXPECT_EQ(target.hits->size(), c.hurts ? 1u : 0u);
  }
}

TEST_F(Melee, HandHeldBladeStrikesEveryInterfaceOnlyOnAHeldLayer) {
  Target held = MakeTarget({.machine = true, .mount = true, .pet = true, .fighterLeft = true, .layer = kLayerPlayerLeft},
                           {0, 0});
  game::DualSword* blade = MakeWeaponBody(kLayerWeaponRight, true, {0, 0})->Add<game::DualSword>();
  // The wide range serves the count of distinct rolls below: four interfaces with a roll each
  // should give four different numbers.
  blade->damge_Min = 1;
  blade->damge_Max = 100000;
  blade->force = 900;
  Target loose = MakeTarget({.machine = true}, {10, 0});
  game::DualSword* unheld = MakeWeaponBody(kLayerItem, true, {10, 0})->Add<game::DualSword>();
  // The loose blade gets real damage values, so its empty hit list comes from the layer and not
  // from a strike of zero.
  game::ApplyBladeTuning(*unheld, ItemTypeStabbing::Dual_Sword);
  Step(3);
  ASSERT_EQ(held.hits->size(), 4u);
  // The part comes first in the hits, and the blade's force is checked on it.
  EXPECT_EQ((*held.hits)[0].force, 900);
  std::set<int> rolls;
  for (const Hit& hit : *held.hits) rolls.insert(hit.damage);
  EXPECT_EQ(rolls.size(), 4u);
  EXPECT_TRUE(loose.hits->empty()) << "a blade off the held layers never deals damage";
}

TEST_F(Melee, ThreeHeadedBladeBitesEnemyPartsWithItsFixedDamage) {
  struct Case {
    const char* name;
    bool headLeft;
    // The plan names only what differs from the defaults. The last row has to switch `part` off
    // explicitly, leaving machine, mount and creature as the only things to bite.
    TargetPlan target;
    std::size_t hits;
  } const cases[] = {
      {"Left head, Right part", true, {.layer = kLayerPlayerRight}, 1},
      {"Right head, Left part", false, {.fighterLeft = true, .layer = kLayerPlayerLeft}, 1},
      {"Left head, Left part", true, {.fighterLeft = true, .layer = kLayerPlayerLeft}, 0},
      {"Left head, machine, mount, creature", true,
       {.part = false, .machine = true, .mount = true, .pet = true, .layer = kLayerPlayerRight}, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10;
    Target target = MakeTarget(c.target, {x, 0});
    // Lying in the arena, not held: the heads bite all the same.
    game::Cerberus_Col* head = MakeWeaponBody(kLayerItem, false, {x + 0.6f, 0})->Add<game::Cerberus_Col>();
    head->isLeft = c.headLeft;
    head->Damage = 77;
    Step(3);
    // An ASSERT, because a wrong count would make the front() calls below read from an empty list.
    // Rows that expect no hit leave the loop body just after it for the same reason.
    ASSERT_EQ(target.hits->size(), c.hits);
    if (c.hits == 0) continue;
    EXPECT_EQ(target.hits->front().damage, 77);
    // The test sets only isLeft and Damage, so the force of 1000 is the component's own.
    EXPECT_EQ(target.hits->front().force, 1000);
    EXPECT_TRUE(target.hits->front().stab);
  }
}

TEST_F(Melee, RealFightersAWeaponHurtsOnlyTheEnemyAndHeldIceFreezesIt) {
  // The floor is centred at zero and wide enough for both fighters, who stand at -10 and 10.
  rt().CreateObject("Ground")->Add<platform::BoxCollider>(platform::Vec2(200, 1));
  auto place = [&](bool left, float x) -> game::CharacterController& {
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(game::FighterKind::Ragdoll, left), {x, 0.5f, 0});
    // Runs a frame before the controller is handed out, so the fighter has started by the time its
    // parts are looked up through `body`.
    Step(1);
    return *root->Get<game::CharacterController>();
  };
  auto torso = [](game::CharacterController& f) -> platform::Object& {
    return *f.body[static_cast<std::size_t>(game::BodyPart::Body2)].Get();
  };
  game::CharacterController& friendly = place(true, -10);
  game::CharacterController& enemy = place(false, 10);
  // Health is read before any weapon exists, so each fighter is compared with its own starting
  // value.
  const float friendlyHealth = torso(friendly).Get<game::Blance>()->healthy;
  const float enemyHealth = torso(enemy).Get<game::Blance>()->healthy;

  // A Left weapon lying solid against each fighter's torso: only the Right one is hurt.
  for (game::CharacterController* f : {&friendly, &enemy}) {
    const platform::Vec2 at = torso(*f).GetTransform().Position2D();
    // The range 40 to 41 leaves 40 as the only possible roll. The weapon is ICE on purpose: with
    // another kind, the check that a solid contact does not freeze would mean nothing.
    AddWeapon(*MakeWeaponBody(kLayerItem, false, at + platform::Vec2(0.3f, 0)), true, ItemTypeStabbing::ICE, 40, 41);
  }
  Step(3);
  EXPECT_FLOAT_EQ(torso(friendly).Get<game::Blance>()->healthy, friendlyHealth);
  EXPECT_LT(torso(enemy).Get<game::Blance>()->healthy, enemyHealth);
  // Has to be checked before the held weapon below is added, since that one does freeze the same
  // fighter.
  EXPECT_FALSE(enemy.isIce) << "the contact rule never freezes";

  // A held Left ice weapon's trigger on the Right fighter freezes it.
  AddWeapon(*MakeWeaponBody(kLayerWeaponLeft, true, torso(enemy).GetTransform().Position2D()), true,
            ItemTypeStabbing::ICE, 40, 41);
  Step(3);
  EXPECT_TRUE(enemy.isIce);
  // The solid ice weapon still lies against the friendly fighter, so this also shows that further
  // steps of contact do not freeze it.
  EXPECT_FALSE(friendly.isIce);
}

TEST_F(Melee, StaffIsStillBeforeTheBattleAndTurnsAfter) {
  // The manager is made before the staff, so the staff can find it when it starts and hear the
  // battle's start actions.
  game::GameManager& game = MakeGameManager();
  platform::Object* staff = rt().CreateObject("Staff");
  game::RuyiRotation* spin = staff->Add<game::RuyiRotation>();
  spin->speed = 90.0f;
  StepSeconds(1.0f);
  // The speed is already 90, so a full second without any turn shows that isRot holds the staff
  // back, not a missing speed.
  EXPECT_FALSE(spin->isRot);
  EXPECT_NEAR(staff->GetTransform().LocalEuler().z, 0.0f, 1e-4f);

  // The flag and the start actions are both set off here, as the staff placed earlier waits for
  // the action, while the ones placed further down have only the flag to go by.
  game.isBattle = true;
  game.m_StartAction_L.Fire();
  game.m_StartAction_R.Fire();  // the second call changes nothing
  EXPECT_TRUE(spin->isRot);
  StepSeconds(1.0f);
  const float turned = staff->GetTransform().LocalEuler().z;
  // The tolerance of 3 degrees equals a thirtieth of a second at this speed, which leaves room for
  // a frame more or less.
  EXPECT_NEAR(turned, 90.0f, 3.0f) << "90 degrees a second, whatever the frame rate";

  // A staff placed while the battle runs spins from its first frame; a negative speed turns
  // the other way, and a zero speed stays still although it spins.
  platform::Object* late = rt().CreateObject("LateStaff");
  game::RuyiRotation* lateSpin = late->Add<game::RuyiRotation>();
  lateSpin->speed = -90.0f;
  platform::Object* idle = rt().CreateObject("IdleStaff");
  // Its speed is left at the default, which the last check relies on being zero: isRot turns true,
  // yet the angle does not change.
  game::RuyiRotation* idleSpin = idle->Add<game::RuyiRotation>();
  StepSeconds(0.5f);
  EXPECT_TRUE(lateSpin->isRot);
  // Half a second at -90 degrees a second gives -45, which the Euler angle reports as 360 - 45 =
  // 315.
  EXPECT_NEAR(late->GetTransform().LocalEuler().z, 315.0f, 3.0f);
  EXPECT_TRUE(idleSpin->isRot);
  EXPECT_NEAR(idle->GetTransform().LocalEuler().z, 0.0f, 1e-4f);
}

TEST_F(Melee, TuningTableCoversEveryKindWithASaneRange) {
  // Starts at 0, unlike the template test, because the table needs a row for every value,
  // including kinds without a template.
  for (int k = 0; k < game::kItemTypeStabbingCount; ++k) {
    const auto kind = static_cast<ItemTypeStabbing>(k);
    const game::StabbingTuning& row = game::StabbingTuningOf(kind);
    // Each row repeats its own kind, so a row inserted or moved out of order is caught here
    // instead of handing one weapon's damage to another.
    EXPECT_EQ(row.kind, kind) << "row " << k << " in kind order";
    // These kinds strike through their held pieces, whose damage is in the blade tuning, so their
    // rows here are exempt from the damage limits below.
    const bool hidden = kind == ItemTypeStabbing::Dual_Sword || kind == ItemTypeStabbing::Blade ||
                        kind == ItemTypeStabbing::Ruyi;
    if (hidden) continue;
    EXPECT_GT(row.damageMin, 30) << k << ": beats a fist";
    // Strictly greater, because the maximum is excluded from the roll: a row with equal bounds
    // would deal one fixed number.
    EXPECT_GT(row.damageMax, row.damageMin) << k;
  }
  // Compares the hammer's weakest blow with the top of the knife's range, so no lucky knife roll
  // can match a hammer.
  EXPECT_GT(game::StabbingTuningOf(ItemTypeStabbing::Hammer).damageMin,
            game::StabbingTuningOf(ItemTypeStabbing::Knife).damageMax)
      << "heavier weapons hit harder";
}

}  // namespace
}  // namespace equipment_test
