// Fighter life: the limb-break table, bleed-out step counts per kind, a Bone that never bleeds
// out, the kill zone, Die twice, bare-handed contact damage, touch pick-ups, the landing sound,
// limb loss with held items, the pose reset, and the side count on removal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/audio_manager.h"
#include "core/damageable.h"
#include "core/item_tags.h"
#include "equipment/armor_manager.h"
#include "equipment/bomb_manager.h"
#include "equipment/ranged_manager.h"
#include "equipment/shield_manager.h"
#include "equipment/stabbing_manager.h"
#include "equipment/xmen_manager.h"
#include "fighter_scene.h"
#include "platform/physics/contact.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::FighterKind;
using game::PickKind;

// Stand-ins for a mount and a war machine: they count the damage they take.
class TestMount : public platform::Component, public game::IDamageableMount {
 public:
  // The amounts are added up, not the calls, so a total of 60 after two contacts means 30 for
  // each.
  int taken = 0;
  void TakeDamage(int damage) override { taken += damage; }
};
class TestMachine : public platform::Component, public game::IDamageableMachine {
 public:
  int taken = 0;
  void TakeDamage(int damage) override { taken += damage; }
};

// What a part hears when it touches `other` (its collider and its object).
platform::Contact TouchOf(platform::Object& other) {
  // Such a contact is passed straight to OnContactEnter or OnTriggerEnter, so a test can choose
  // the touching part without moving bodies. Only the collider and the object are filled in; the
  // other fields keep their defaults.
  platform::Contact contact;
  contact.collider = other.Get<platform::Collider>();
  contact.object = &other;
  return contact;
}

class Life : public FighterTest {
 protected:
  // The gameplay scene's two managers, on one object.
  void AddManagers(bool persistent = false) {
    // Both managers share one object, so destroying the owner of either removes both. A persistent
    // one outlives a scene change, which the unload test needs to read the count afterwards.
    platform::Object* managers = rt().CreateObject("Managers");
    if (persistent) managers->MarkPersistent();
    game = managers->Add<game::GameManager>();
    books = managers->Add<game::GameController>();
  }
  // A fighter placed and counted for its side, before its first frame.
  platform::Object* PlaceCounted(FighterKind kind, bool left, platform::Vec2 at) {
    // Unlike Place, this runs no frame and returns the root object. The caller must step before it
    // relies on the fighter's set-up.
    platform::Object* root = rt().Instantiate(game::FighterTemplateName(kind, left), {at.x, at.y, 0});
    if (left) {
      books->Addpeople_Left(root, 1);
    } else {
      books->Addpeople_Right(root, 1);
    }
    return root;
  }
  // A loose thing with a box, a tag and (for items) a component.
  platform::Object* MakeThing(const char* name, const char* tag, bool trigger = false) {
    platform::Object* thing = rt().CreateObject(name);
    thing->SetTag(tag);
    // Things are parked at (50, 50), far from the fighters, so the physics makes no contact of its
    // own and only the touches sent by the test count.
    thing->GetTransform().SetPosition2D({50, 50});
    thing->Add<platform::BoxCollider>(platform::Vec2(1, 1))->SetTrigger(trigger);
    return thing;
  }
  // The body array is indexed by BodyPart. Part gives the Blance on the same object, while this
  // gives the object itself, for its joints, body and active state.
  static platform::Object& PartObject(game::CharacterController& fighter, BodyPart part) {
    return *fighter.body[static_cast<std::size_t>(part)];
  }

  // Both stay null until AddManagers runs, so tests that use them must call it first. The member
  // does not hide the namespace in names such as game::GameManager, because lookup before :: skips
  // variables.
  game::GameManager* game = nullptr;
  game::GameController* books = nullptr;
};

// ---- Limb breaks

struct BreakRow {
  BodyPart part;
  bool isLeftLimb;
  // Losing an upper limb also limps the lower one that hangs on it, while losing a lower limb
  // limps only that one. For example, UpLegLeft lists UpLegLeft and LowerLegLeft.
  std::vector<BodyPart> limp;  // parts that stop balancing
  bool arm;                    // breakHand is set
};

TEST_F(Life, EachLimbBreakLimpsItsRowLosesItsPartAndHidesItTwoSecondsLater) {
  const BreakRow rows[] = {
      {BodyPart::UpHandLeft, true, {BodyPart::UpHandLeft, BodyPart::LowerHandLeft}, true},
      {BodyPart::LowerHandLeft, true, {BodyPart::LowerHandLeft}, true},
      {BodyPart::UpLegLeft, true, {BodyPart::UpLegLeft, BodyPart::LowerLegLeft}, false},
      {BodyPart::LowerLegLeft, true, {BodyPart::LowerLegLeft}, false},
      {BodyPart::UpHandRight, false, {BodyPart::UpHandRight, BodyPart::LowerHandRight}, true},
      {BodyPart::LowerHandRight, false, {BodyPart::LowerHandRight}, true},
      {BodyPart::UpLegRight, false, {BodyPart::UpLegRight, BodyPart::LowerLegRight}, false},
      {BodyPart::LowerLegRight, false, {BodyPart::LowerLegRight}, false},
  };
  float x = 0;
  for (const BreakRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.part));
    // Each row gets a new fighter 10 units further on, from x = 10 to x = 80, so earlier breaks
    // neither touch nor influence the next one.
    game::CharacterController& fighter = Place(FighterKind::Ragdoll, true, {x += 10, 0});
    game::Blance& broken = Part(fighter, row.part);
    broken.Break_Body(row.isLeftLimb);
    // All parts are checked, not only the listed ones, so a break that limps too much fails as
    // well as one that limps too little.
    for (int p = 0; p < game::kBodyPartCount; ++p) {
      const auto part = static_cast<BodyPart>(p);
      const bool limp = std::find(row.limp.begin(), row.limp.end(), part) != row.limp.end();
      EXPECT_EQ(Part(fighter, part).Enabled(), !limp) << "part " << p;
    }
    EXPECT_EQ(fighter.breakHand, row.arm);
    EXPECT_EQ(broken.valueEffect, 2) << "the bleed effect shows on the broken part";
    EXPECT_FALSE(PartObject(fighter, row.part).Get<platform::HingeJoint>()->Enabled()) << "it falls away";
    // The two waits enclose the 2 s delay: the part must still be there at 1.9 s and be hidden at
    // 2.1 s.
    StepSeconds(1.9f);
    EXPECT_TRUE(PartObject(fighter, row.part).ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(PartObject(fighter, row.part).ActiveSelf()) << "hidden 2 s after the loss";
    EXPECT_TRUE(PartObject(fighter, BodyPart::Body1).ActiveSelf());
  }
}

TEST_F(Life, ABreakOfAPartWithoutARowOrWithTheWrongSideDoesNothing) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  // The first two cases name a real limb with the wrong side flag, and the last two name parts
  // that have no row at all. One fighter can take all four because none may change it.
  const std::pair<BodyPart, bool> cases[] = {
      {BodyPart::UpHandLeft, false}, {BodyPart::LowerLegRight, true}, {BodyPart::Head, true}, {BodyPart::Body2, false}};
  for (const auto& [part, isLeftLimb] : cases) Part(fighter, part).Break_Body(isLeftLimb);
  for (int p = 0; p < game::kBodyPartCount; ++p) EXPECT_TRUE(Part(fighter, static_cast<BodyPart>(p)).Enabled());
  EXPECT_FALSE(fighter.breakHand);
  EXPECT_EQ(Part(fighter, BodyPart::UpHandLeft).valueEffect, 0);
}

// ---- Bleed-out

TEST_F(Life, BleedOutTakesOneStepAFrameAndKillsOnceAtZero) {
  // The number is how many steps empty the reserve. With 3000 an Android loses 150 a step, and a
  // Ragdoll or Bambo loses 30.
  const std::pair<FighterKind, int> kinds[] = {{FighterKind::Android, 20}, {FighterKind::Ragdoll, 100}, {FighterKind::Bambo, 100}};
  float x = 0;
  for (const auto& [kind, steps] : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    game::CharacterController& fighter = Place(kind, true, {x += 10, 0});
    // The reserve is set on every part, because the drain runs over the whole body and the end is
    // checked part by part.
    for (int p = 0; p < game::kBodyPartCount; ++p) Part(fighter, static_cast<BodyPart>(p)).healthyAll = 3000;
    // In this code TakeHeal starts the drain. It is called on one shin, and the Head's reserve
    // read below shows that the whole body bleeds.
    Part(fighter, BodyPart::LowerLegLeft).TakeHeal();
    const float step = 3000.0f / static_cast<float>(steps);
    EXPECT_FLOAT_EQ(Part(fighter, BodyPart::Head).healthyAll, 3000 - step) << "the first step runs at once";
    int frames = 0;
    // The limit of 400 frames ends the loop if the fighter never dies, so the test fails at the
    // count below instead of hanging.
    while (!fighter.isDie && frames < 400) {
      Step(1);
      ++frames;
    }
    // The first step ran inside TakeHeal, before any frame was counted, so an Android dies after
    // 19 frames and the other two after 99.
    EXPECT_EQ(frames, steps - 1) << "one step a frame";
    for (int p = 0; p < game::kBodyPartCount; ++p) EXPECT_LE(Part(fighter, static_cast<BodyPart>(p)).healthyAll, 0.0f);
    for (int p = 0; p < game::kBodyPartCount; ++p) EXPECT_FALSE(Part(fighter, static_cast<BodyPart>(p)).Enabled());
  }
}

TEST_F(Life, ABoneFighterWithABrokenLimbNeverBleedsOut) {
  game::CharacterController& fighter = Place(FighterKind::Bone, true);
  game::Blance& arm = Part(fighter, BodyPart::UpHandRight);
  // The blow is the arm's health less 100, which leaves 100, under the breaking point of 155,
  // without taking the arm to zero.
  arm.TakeDamage_Stab(static_cast<int>(arm.healthy) - 100, 0);  // broken at 155
  // These two must hold before the wait. Without a real break and its bleeding flag, a reserve
  // that stays the same would prove nothing.
  ASSERT_TRUE(fighter.isHealAll);
  ASSERT_TRUE(fighter.breakHand);
  const float reserve = Part(fighter, BodyPart::Head).healthyAll;
  StepSeconds(5.0f);
  EXPECT_FALSE(fighter.isDie);
  EXPECT_FLOAT_EQ(Part(fighter, BodyPart::Head).healthyAll, reserve);
}

// ---- Death and removal

TEST_F(Life, DieTwiceIsDieOnceAndTheBodyIsCountedOffFourSecondsLater) {
  AddManagers();
  platform::Ref<platform::Object> root = PlaceCounted(FighterKind::Ragdoll, true, {0, 0});
  Step(1);
  auto& fighter = *root->Get<game::CharacterController>();
  // This shows that the broadcast has a subscriber before the death, so the zero found after Die
  // is its effect and not the starting state.
  ASSERT_EQ(game->m_FindGun_R.Count(), 1u);

  fighter.Die();
  EXPECT_EQ(game->m_StartAction_L.Count(), 0u) << "a death empties its side's start broadcast";
  EXPECT_EQ(game->m_StartAction_R.Count(), 1u);
  for (platform::Signal* s : {&game->m_FindStab_L, &game->m_FindGun_R, &game->m_FindPet_L, &game->m_FindBomb_R}) {
    EXPECT_EQ(s->Count(), 0u) << "and every find broadcast";
  }
  // A dead body goes limp but keeps its shape: the hinge limits are switched on, the torso's fixed
  // joints give way to hinges, and the rigid bodies lose their constraints.
  for (const auto& part : fighter.body) EXPECT_TRUE(part->Get<platform::HingeJoint>()->UseLimits());
  for (BodyPart p : {BodyPart::Body1, BodyPart::Body2, BodyPart::Body3}) {
    EXPECT_FALSE(PartObject(fighter, p).Get<platform::FixedJoint>()->Enabled());
    EXPECT_TRUE(PartObject(fighter, p).Get<platform::HingeJoint>()->Enabled());
  }
  for (BodyPart p : {BodyPart::Head, BodyPart::Body1, BodyPart::Body3, BodyPart::UpLegLeft, BodyPart::LowerLegRight}) {
    EXPECT_EQ(PartObject(fighter, p).Get<platform::RigidBody>()->Constraints(), platform::kConstraintNone);
  }

  // A later subscriber survives the second call.
  int fired = 0;
  game->m_StartAction_L.Add([&fired] { ++fired; });
  // If the second call ran the death again, it would empty the start broadcast and take this new
  // subscriber with it. A count of 1 shows that it returned early.
  fighter.Die();
  EXPECT_EQ(game->m_StartAction_L.Count(), 1u);

  // No frame ran between the two Die calls, so these waits check the body at 3.9 s and 4.1 s, on
  // either side of the 4 s removal.
  StepSeconds(3.9f);
  ASSERT_TRUE(root);
  EXPECT_EQ(books->value_Left, 1) << "a dead body still counts";
  StepSeconds(0.2f);
  EXPECT_FALSE(root);
  EXPECT_EQ(books->value_Left, 0);
  // Another 5 s covers any second removal timer, which would show as a further drop in the count.
  StepSeconds(5.0f);
  EXPECT_EQ(books->value_Left, 0) << "counted off once";
}

TEST_F(Life, TheKillZoneRemovesTheFighterAtOnceAndCountsItOnce) {
  // A solid zone reports through contact and a trigger zone through the trigger event, so both
  // ways into the kill zone are covered.
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger zone" : "solid zone");
    AddManagers();
    platform::Object* zone = MakeThing("DeadZone", game::kTagKillZone, trigger);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. The fighter starts with its
    // soles at 0.2 and falls onto it.
    zone->GetTransform().SetPosition2D({0, -0.5f});
    zone->Get<platform::BoxCollider>()->SetSize({200, 1});
    platform::Ref<platform::Object> root = PlaceCounted(FighterKind::Android, false, {0, 0.2f});
    ASSERT_TRUE(StepUntil([&] { return !root; }, 60));
    EXPECT_EQ(books->value_Right, 0);
    // The wait is longer than the 4 s a dead body normally stays, so a delayed removal that
    // counted a second time would be seen.
    StepSeconds(5.0f);
    EXPECT_EQ(books->value_Right, 0) << "the death's own removal does not count again";
    // The zone and the managers must go before the next pass, since AddManagers creates a new pair
    // and the new zone takes the same place.
    rt().Destroy(zone);
    rt().Destroy(&books->Owner());
    Step(1);
  }
}

TEST_F(Life, RemovalDuringASceneUnloadOrWithoutBooksLeavesTheCountAlone) {
  Place(FighterKind::Bambo, true);  // no GameController yet: removal counts nothing and is safe
  // The managers are made after the first fighter, which was never counted. Only the second one
  // is, so the expected value after the unload is 1.
  AddManagers(/*persistent=*/true);
  PlaceCounted(FighterKind::Bambo, true, {10, 0});
  Step(1);
  rt().RegisterScene("Empty", [](platform::Runtime&) {});
  rt().LoadSceneNow("Empty");
  // This confirms that the persistent managers survived the scene change, so reading the count
  // through books is valid.
  ASSERT_EQ(game::GameController::Instance(), books);
  EXPECT_EQ(books->value_Left, 1) << "an unloading scene is no removal";
}

// ---- Contact damage

struct HitRow {
  bool touchedIsEnemy;  // the other fighter's part, else the fighter's own
  BodyPart touched;
  // This is set on the struck fighter, not on the one whose part it touches. An armed fighter
  // takes no blow from a bare forearm or shin.
  bool armed;
  float loss;
};

TEST_F(Life, BareHandedPartsTakeBlowsFromTheOtherSidesForearmsAndShins) {
  const HitRow rows[] = {
      {true, BodyPart::LowerHandRight, false, 30}, {true, BodyPart::LowerHandLeft, false, 30},
      {true, BodyPart::LowerLegLeft, false, 50},   {true, BodyPart::Body2, false, 0},
      {false, BodyPart::LowerHandRight, false, 0}, {false, BodyPart::LowerLegRight, false, 0},
      {true, BodyPart::LowerHandRight, true, 0},   {true, BodyPart::LowerLegLeft, true, 0},
  };
  game::CharacterController& left = Place(FighterKind::Ragdoll, true, {0, 0});
  // The fighters stand 20 units apart, so the only contacts between them are those the rows send
  // by hand.
  game::CharacterController& right = Place(FighterKind::Ragdoll, false, {20, 0});
  for (const HitRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.touched));
    left.isWeapon = row.armed;
    game::Blance& struck = Part(left, BodyPart::Body2);
    // Health is reset for every row, so each loss is measured alone: 30 for a forearm, 50 for a
    // shin and 0 for the other cases.
    struck.healthy = 1600;
    struck.OnContactEnter(TouchOf(PartObject(row.touchedIsEnemy ? right : left, row.touched)));
    EXPECT_FLOAT_EQ(1600 - struck.healthy, row.loss);
  }
}

TEST_F(Life, TwoBareHandedFightersPressedTogetherHurtEachOther) {
  MakeFloor();
  // The sum over all parts is used because physics decides which of them collide. A loss anywhere
  // lowers the total.
  auto health = [](game::CharacterController& fighter) {
    float sum = 0;
    for (const auto& part : fighter.body) sum += part->Get<game::Blance>()->healthy;
    return sum;
  };
  game::CharacterController& left = Place(FighterKind::Ragdoll, true, {0, 0});
  const float fresh = health(left);
  // At 0.6 units the two bodies start pressed together, so real contacts come within the 30
  // frames. Both are Ragdolls, so the left one's fresh total serves for both.
  game::CharacterController& right = Place(FighterKind::Ragdoll, false, {0.6f, 0});
  Step(30);
  EXPECT_LT(health(left), fresh);
  EXPECT_LT(health(right), fresh);
}

TEST_F(Life, AnUnarmedPartHurtsMachinesItBumpsAndAnArmedOneDoesNot) {
  game::CharacterController& fighter = Place(FighterKind::Bambo, true);
  // The tag is no item tag, so the machine is not picked up. The damage reaches it through its
  // component.
  platform::Object* machine = MakeThing("Ballista", "Untagged");
  auto* target = machine->Add<TestMachine>();
  // Two different parts touch the same machine and each deals 30. The armed Head below then adds
  // nothing, so the total stays at 60.
  Part(fighter, BodyPart::Body3).OnContactEnter(TouchOf(*machine));
  Part(fighter, BodyPart::Head).OnContactEnter(TouchOf(*machine));
  EXPECT_EQ(target->taken, 60) << "30 at each new contact";
  fighter.isWeapon = true;
  Part(fighter, BodyPart::Head).OnContactEnter(TouchOf(*machine));
  EXPECT_EQ(target->taken, 60);
}

// ---- Touch pick-ups

struct PickRow {
  PickKind kind;
  // A pointer to the member lets the loop set and clear the right flag for each kind. Ranged and
  // Stabbing share isWeapon, so holding either one blocks both.
  bool game::CharacterController::*flag;  // what the fighter already holds of the kind
  void (*addComponent)(platform::Object&);
};

// This turns the adding of a component type into a plain function, so that the rows can store it
// as a pointer.
template <class T>
void AddItem(platform::Object& item) {
  item.Add<T>();
}

TEST_F(Life, APartTakesItsOwnSidesItemsByTouchAndRetagsThem) {
  const PickRow rows[] = {
      {PickKind::Ranged, &game::CharacterController::isWeapon, &AddItem<game::RangedManager>},
      {PickKind::Stabbing, &game::CharacterController::isWeapon, &AddItem<game::StabbingManager>},
      {PickKind::Shield, &game::CharacterController::isShield, &AddItem<game::ShieldManager>},
      {PickKind::Xmen, &game::CharacterController::isXmen, &AddItem<game::XMenManager>},
      {PickKind::Bomb, &game::CharacterController::isBomb, &AddItem<game::BombManager>},
  };
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  game::Blance& hand = Part(fighter, BodyPart::LowerHandRight);
  for (const PickRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    const char* own = game::ItemTag(row.kind, true);
    const char* other = game::ItemTag(row.kind, false);
    // Each call makes a new item, because one that was taken has already changed its tag. The tag
    // after the touch tells the result: a taken tag for success, the old one for a refusal.
    auto touch = [&](const char* tag, bool withMarker) {
      platform::Object* item = MakeThing("Item", tag);
      if (withMarker) row.addComponent(*item);
      hand.OnContactEnter(TouchOf(*item));
      return item->Tag();
    };
    EXPECT_EQ(touch(own, true), game::TakenTag(row.kind, true));
    EXPECT_EQ(touch(other, true), other) << "the other side's item";
    EXPECT_EQ(touch(own, false), own) << "the tag without the item's component";
    // Each obstacle is set alone and cleared again, so a refusal has one possible cause and the
    // next kind starts with a fighter that can take items.
    fighter.*row.flag = true;
    EXPECT_EQ(touch(own, true), own) << "one of the kind is already held";
    fighter.*row.flag = false;
    fighter.breakHand = true;
    EXPECT_EQ(touch(own, true), own) << "an arm is lost";
    fighter.breakHand = false;
  }
}

TEST_F(Life, ArmorIsTakenByTriggerAlsoWithALostArm) {
  game::CharacterController& fighter = Place(FighterKind::Android, false);
  // A lost arm blocks the items in the table test above but not armor, which is worn on the body.
  // The armor here is a trigger, so the touch goes through OnTriggerEnter.
  fighter.breakHand = true;
  const char* own = game::ItemTag(PickKind::Armor, false);
  platform::Object* armor = MakeThing("Armor", own, true);
  armor->Add<game::ArmorManager>();
  Part(fighter, BodyPart::Body1).OnTriggerEnter(TouchOf(*armor));
  EXPECT_EQ(armor->Tag(), game::TakenTag(PickKind::Armor, false));
}

TEST_F(Life, AnUnarmedFighterMountsItsSidesMountAndHurtsItInTheSameTouch) {
  struct MountRow {
    bool breakHand, armed;
    bool taken;
    int damage;
  };
  // Taking depends on the arms and damage on the weapon. With a lost arm the mount is not taken
  // but still suffers 30; an armed fighter takes it and does no harm.
  const MountRow rows[] = {{false, false, true, 30}, {true, false, false, 30}, {false, true, true, 0}};
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  for (const MountRow& row : rows) {
    fighter.breakHand = row.breakHand;
    fighter.isWeapon = row.armed;
    platform::Object* horse = MakeThing("Horse", game::ItemTag(PickKind::Mount, true), true);
    auto* mount = horse->Add<TestMount>();
    Part(fighter, BodyPart::UpLegLeft).OnTriggerEnter(TouchOf(*horse));
    // Comparing the tag test with the expected flag covers both results in one line, whether the
    // mount was taken or left alone.
    EXPECT_EQ(horse->Tag() == game::TakenTag(PickKind::Mount, true), row.taken);
    EXPECT_EQ(mount->taken, row.damage);
  }
}

// ---- Landing sound

TEST_F(Life, APartPlaysItsLandingSoundOnceInItsLife) {
  // The audio manager has to exist before the fighter lands, because the test reads the landing
  // sound from its ragdoll source.
  game::CreateAudioManager(rt());
  game::AudioManager& audio = game::AudioManager::Instance();
  platform::Object* floor = MakeFloor();
  // The fighter starts 0.3 above the floor, so the shin lands by falling and the first contact
  // comes from the physics.
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.3f});
  game::Blance& shin = Part(fighter, BodyPart::LowerLegLeft);
  ASSERT_TRUE(StepUntil([&] { return shin.isSoundGround; }, 120));
  EXPECT_TRUE(audio.audioRagdoll->IsPlaying());
  // The source is stopped first, so if it plays after the next contact, that can only be a new
  // start and not the first sound still running.
  audio.audioRagdoll->Stop();
  shin.OnContactEnter(TouchOf(*floor));
  EXPECT_FALSE(audio.audioRagdoll->IsPlaying()) << "a later bounce is silent";
}

// ---- Limb loss with held items, and the pose reset

TEST_F(Life, OnlyTheSwordArmDropsTheSwordAndAnyArmStopsTheGun) {
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  platform::Object* sword = MakeThing("Sword", "Untagged", true);
  auto* blade = sword->Add<game::StabbingManager>();
  platform::Object* gun = MakeThing("Gun", "Untagged");
  auto* pistol = gun->Add<game::RangedManager>();
  Step(1);
  // The sword and gun are assigned directly instead of picked up, so no grip or joint is made.
  // Only the break methods' handling of the two references is tested.
  fighter.stabbing = sword;
  fighter.ranged = gun;

  // The breaks add up on one fighter, so their order matters: first a leg, which affects neither
  // item, then the left forearm, which stops the gun, and last the right one, which drops the
  // sword.
  fighter.Break_LowLeg_R();
  EXPECT_FALSE(pistol->isStop) << "a leg loss leaves the gun";
  EXPECT_FALSE(fighter.breakHand);
  fighter.Break_LowHand_L();
  EXPECT_TRUE(pistol->isStop);
  EXPECT_TRUE(sword->Get<platform::BoxCollider>()->IsTrigger()) << "the left forearm does not hold the sword";
  EXPECT_TRUE(blade->isSound);
  fighter.Break_LowHand_R();
  EXPECT_FALSE(sword->Get<platform::BoxCollider>()->IsTrigger()) << "a solid object that no longer cuts";
  EXPECT_FALSE(blade->isSound);
}

TEST_F(Life, ResetAllBodyRelaxesOnlyTheLimbsNothingHolds) {
  struct ResetRow {
    bool weapon, shield, mount;
    std::vector<BodyPart> relaxed;
  };
  const std::vector<BodyPart> arms = {BodyPart::UpHandLeft, BodyPart::UpHandRight, BodyPart::LowerHandLeft,
                                      BodyPart::LowerHandRight};
  const std::vector<BodyPart> legs = {BodyPart::UpLegLeft, BodyPart::UpLegRight, BodyPart::LowerLegLeft,
                                      BodyPart::LowerLegRight};
  std::vector<BodyPart> all = arms;
  all.insert(all.end(), legs.begin(), legs.end());
  // A weapon keeps both arms and a mount keeps both legs, so together they leave nothing to relax.
  // A shield keeps only LowerHandLeft, and the other seven limbs relax.
  const ResetRow rows[] = {
      {false, false, false, all},
      {true, false, false, legs},
      {false, false, true, arms},
      {true, false, true, {}},
      {false, true, false, {BodyPart::UpHandLeft, BodyPart::UpHandRight, BodyPart::LowerHandRight, BodyPart::UpLegLeft,
                            BodyPart::UpLegRight, BodyPart::LowerLegLeft, BodyPart::LowerLegRight}},
  };
  game::CharacterController& fighter = Place(FighterKind::Ragdoll, true);
  fighter.anim->Stop();  // the rest clip would write the targets back
  for (const ResetRow& row : rows) {
    fighter.isWeapon = row.weapon;
    fighter.isShield = row.shield;
    fighter.isPetMounts = row.mount;
    // 33 differs from the relaxed value of 0, so a part that was skipped can be told from one that
    // was reset. It is written again for every row.
    for (const auto& part : fighter.body) part->Get<game::Blance>()->targetRotation = 33;
    fighter.ResetAllBody();
    for (int p = 0; p < game::kBodyPartCount; ++p) {
      const auto part = static_cast<BodyPart>(p);
      const bool relaxed = std::find(row.relaxed.begin(), row.relaxed.end(), part) != row.relaxed.end();
      // The head and the body parts are in none of the lists, so this also checks that the reset
      // leaves them at 33.
      EXPECT_FLOAT_EQ(Part(fighter, part).targetRotation, relaxed ? 0.0f : 33.0f) << "part " << p;
    }
  }
}

}  // namespace
}  // namespace fighter_test
