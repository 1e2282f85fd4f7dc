// The creature hit-box: no battle, no effect; the ridden animals' hurt reaction and its one
// resume; the motorbike's dash and its wheels; the elephant's tread by the contact tags; the
// other kinds lose health only.
#include "mount_fixture.h"

#include "core/item_tags.h"
#include "pets/wheel_ducati.h"
#include "platform/physics/contact.h"
#include "test_creature.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;

// A collision with an object carrying `tag`, as the hit-box hears it.
void TouchWithTag(platform::Runtime& rt, game::DamePet& hitBox, const char* tag) {
  // The handler is called directly with a contact that has only its object filled in, so no
  // collider or physics step takes part and the tag alone decides the outcome.
  platform::Object* toucher = rt.CreateObject("Toucher");
  toucher->SetTag(tag);
  platform::Contact contact;
  contact.object = toucher;
  hitBox.OnContactEnter(contact);
}

TEST_F(MountTest, WithoutABattleAHitOrATreadChangesNothing) {
  PetManager& ele = PlaceMount(ItemTypePet::Elephants);
  game::DamePet& hitBox = HitBox(ele);
  // Read from the placed mount, so the test holds whatever health the catalogue gives an elephant.
  const int health = hitBox.Healthy;
  hitBox.TakeDamage(50);
  TouchWithTag(rt(), hitBox, game::ElephantContactTag(true));
  EXPECT_EQ(hitBox.Healthy, health);
  EXPECT_EQ(hitBox.numAtk, 0);
  EXPECT_EQ(Playing(ele), game::kPetIdleAnim);
  // The scene going: no GameManager counts as no battle.
  game->isBattle = true;
  // With the flag just set, a hit would count if the manager were still there. Its owner also
  // carries the GameController, so both go, and neither `game` nor `books` may be used after this.
  rt().Destroy(&game->Owner());
  Step();
  hitBox.TakeDamage(50);
  EXPECT_EQ(hitBox.Healthy, health);
}

// The hits fall at 0 s and 0.3 s. At 0.95 s the latch numAtk is still 1, and at 1.05 s it is 0; a
// resume restarted by the second hit would not come until 1.3 s.
TEST_F(MountTest, TwoHitsOnAHorseGiveOneHurtAndOneResumeASecondAfterTheFirst) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  game::DamePet& hitBox = HitBox(horse);
  hitBox.Healthy = 100;
  game->isBattle = true;
  hitBox.TakeDamage(10);
  EXPECT_EQ(Playing(horse), game::kPetHurtAnim);
  StepSeconds(0.3f);
  // Another animation is put on the track by hand, since a second hurt could not be told from the
  // first while that one was still playing.
  horse.anim->SetAnimation(game::kPetTrack, game::kMountIdleAnim, true);
  hitBox.TakeDamage(10);
  EXPECT_EQ(Playing(horse), game::kMountIdleAnim) << "no second hurt animation";
  EXPECT_EQ(hitBox.Healthy, 80);
  StepSeconds(0.65f);
  EXPECT_EQ(hitBox.numAtk, 1);
  StepSeconds(0.1f);
  EXPECT_EQ(hitBox.numAtk, 0) << "resumed 1 s after the first hit";
  // 80 - 80 leaves exactly 0, and death needs a value below it, so the next single point kills.
  hitBox.TakeDamage(80);
  EXPECT_FALSE(horse.isDie) << "0 survives";
  hitBox.TakeDamage(1);
  EXPECT_TRUE(horse.isDie);
}

// A resume runs one drive step of the kind: a Camel the Horse's (its body's constraints
// untouched), an Elephants its own (frozen, stopped close to the wall).
TEST_F(MountTest, ACamelResumesThroughTheHorsesDriveAndAnElephantThroughItsOwn) {
  for (ItemTypePet kind : {ItemTypePet::Camel, ItemTypePet::Elephants}) {
    PetManager& mount = PlaceMount(kind, true, kind == ItemTypePet::Camel ? 0.0f : 60.0f);
    GiveRider(mount);
    // Two units is inside both stopping distances, 4 for the Horse's drive and 8 for the
    // elephant's, so both kinds stand and only the constraints tell the two drives apart.
    WallAhead(mount, 2.0f);
    game->isBattle = true;
    HitBox(mount).TakeDamage(1);
    // Cleared after the hit, so a freeze seen later can only come from the resume's step.
    mount.parentRb2d->SetConstraints(platform::kConstraintNone);
    StepSeconds(1.05f);
    EXPECT_EQ(Playing(mount), game::kMountStandAnim) << "the resume's drive step ran, kind " << static_cast<int>(kind);
    EXPECT_EQ(mount.parentRb2d->Constraints(),
              kind == ItemTypePet::Elephants ? platform::kFreezeAll : platform::kConstraintNone);
  }
}

TEST_F(MountTest, OtherKindsLoseHealthOnly) {
  for (ItemTypePet kind : {ItemTypePet::Dragon, ItemTypePet::Wolf, ItemTypePet::Saber, ItemTypePet::Eagle,
                           ItemTypePet::Toilet_1, ItemTypePet::Toilet_3}) {
    platform::Object* root = nullptr;
    rt().RunBuilder([&] { root = BuildTestCreature(rt(), {kind, true, 100}); });
    // The hit-box is added by hand here, so its links to the creature and the animation, and its
    // health, have to be set before the first hit.
    auto* hitBox = root->Add<game::DamePet>();
    auto* pet = root->Get<PetManager>();
    hitBox->pet = pet;
    hitBox->anim = pet->anim;
    hitBox->Healthy = 100;
    Step();
    const float speed = pet->speedMove;
    // Nothing in the loop clears this, so the kinds after the first are built with the battle
    // already on.
    game->isBattle = true;
    hitBox->TakeDamage(30);
    EXPECT_EQ(hitBox->Healthy, 70);
    EXPECT_EQ(hitBox->numAtk, 0);
    EXPECT_FALSE(pet->isAttackDucati);
    EXPECT_EQ(pet->speedMove, speed);
  }
}

TEST_F(MountTest, TheMotorbikeRollsBackASecondFromItsFirstHitThenDrivesForward) {
  PetManager& bike = PlaceMount(ItemTypePet::Ducati);
  game::DamePet& hitBox = HitBox(bike);
  game->isBattle = true;
  hitBox.TakeDamage(10);
  EXPECT_TRUE(bike.isAttackDucati);
  EXPECT_EQ(bike.speedMove, -4.0f);
  EXPECT_EQ(hitBox.wheel_F->speed, 100);
  EXPECT_EQ(hitBox.wheel_A->speed, 100);
  StepSeconds(0.5f);
  // This hit at 0.5 s has its own ReturnAtk, due at 1.5 s, while the first hit's still ends the
  // dash at 1 s: on at 0.95 s, over at 1.05 s.
  hitBox.TakeDamage(10);
  StepSeconds(0.45f);
  EXPECT_TRUE(bike.isAttackDucati) << "a hit during the dash does not lengthen it, nor end it";
  StepSeconds(0.1f);
  EXPECT_FALSE(bike.isAttackDucati);
  EXPECT_EQ(bike.speedMove, 6.0f);
  EXPECT_EQ(hitBox.wheel_F->speed, -300);
  StepSeconds(0.5f);  // the second hit's ReturnAtk: the same settings
  EXPECT_FALSE(bike.isAttackDucati);
  EXPECT_EQ(bike.speedMove, 6.0f);
  EXPECT_EQ(hitBox.wheel_A->speed, -300);
}

TEST_F(MountTest, ALeftElephantLosesTwoHundredToTheLeftContactTagOnly) {
  PetManager& ele = PlaceMount(ItemTypePet::Elephants);
  game::DamePet& hitBox = HitBox(ele);
  // Without the tread the other side's tag would also cost nothing, and the next check would pass
  // for the wrong reason.
  ASSERT_TRUE(hitBox.isEle);
  const int health = hitBox.Healthy;
  game->isBattle = true;
  TouchWithTag(rt(), hitBox, game::ElephantContactTag(false));
  EXPECT_EQ(hitBox.Healthy, health);
  TouchWithTag(rt(), hitBox, game::ElephantContactTag(true));
  EXPECT_EQ(hitBox.Healthy, health - 200);
  // The horse's hit-box has no tread.
  PetManager& horse = PlaceMount(ItemTypePet::Horse, true, 60.0f);
  // Read just before the touch and compared just after, with no frame between, so nothing but the
  // contact can change it.
  const int horseHealth = HitBox(horse).Healthy;
  TouchWithTag(rt(), HitBox(horse), game::ElephantContactTag(true));
  EXPECT_EQ(HitBox(horse).Healthy, horseHealth);
}

TEST_F(MountTest, AWheelTurnsItsSpeedTimesTheFrameTime) {
  platform::Object* wheel = rt().CreateObject("Wheel");
  auto* spin = wheel->Add<game::WheelDucati>();
  spin->speed = 90;
  // One frame passes before the first reading, so only the six frames after it are measured. At 60
  // frames a second they last 0.1 s, a turn of 9 degrees.
  Step();
  const float before = wheel->GetTransform().AngleZ();
  Step(6);
  const float turned = wheel->GetTransform().AngleZ() - before;
  EXPECT_NEAR(turned, 90.0f * 6.0f * platform::Time::DeltaTime(), 0.01f);
}

}  // namespace
}  // namespace pets_test
