// Creature health and death: the death table by kind, the eagle's fall, health at 0 and
// below, the Wolf's and Saber's hurt latch, and the side count through death, the kill
// zone, Reset and a scene unload.
#include <gtest/gtest.h>

#include "pet_fixture.h"
#include "core/item_tags.h"
#include "sandbox/limit_destroy.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;

// How a death is seen: the skeleton's die animation on the pet track, the toilet's own die clip,
// or neither of the two.
enum class Shows { DieAnimation, DieClip, Nothing };

// Expected outcome of one killing hit on a kind. The count of a side follows the removal, not the
// death, so goesAtOnce also decides when value_Left drops.
struct DeathRow {
  ItemTypePet kind;
  bool dieSound;
  Shows shows;
  bool goesAtOnce;  // removed in the frame of death (else 1 s later)
  bool burst;       // leaves the burst effect when removed
};

class PetDeath : public PetTest {
 protected:
  // True only if name and loop flag both match; an empty track gives false, so kinds without a
  // skeleton animation can be asked too.
  static bool Plays(const PetManager& pet, const char* animation, bool loop) {
    platform::TrackEntry entry;
    return pet.anim->Current(game::kPetTrack, entry) && entry.animation == animation && entry.loop == loop;
  }
  // Counts live objects by name, so a burst left by an earlier row would spoil the next row's
  // count.
  int Bursts() const {
    int bursts = 0;
    for (const auto& o : runtime_->Objects()) bursts += o->Name() == "Burst" ? 1 : 0;
    return bursts;
  }
};

TEST_F(PetDeath, TheDeathTableByKind) {
  AddManagers();
  const DeathRow rows[] = {
      {ItemTypePet::Dragon, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Horse, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Camel, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Wolf, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Elephants, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Saber, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Eagle, true, Shows::DieAnimation, false, false},
      {ItemTypePet::Toilet_1, true, Shows::DieClip, false, true},
      {ItemTypePet::Toilet_3, true, Shows::DieClip, false, true},
      {ItemTypePet::Ducati, false, Shows::Nothing, true, true},
  };
  for (const DeathRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    // Each kind stands at ten times its number in x, which keeps the rows apart.
    PetManager& pet = PlaceCounted({row.kind, true, 50}, static_cast<float>(row.kind) * 10.0f);
    Step();
    // The battle arms the kind's repeating steps and the routine below adds movement, so the
    // checks after death have something to find stopped.
    StartBattle();
    pet.StartRoutine(pet.MoveLoop(0.01f));
    // The reference turns false once the root is destroyed; pet itself must not be touched after
    // that.
    const platform::Ref<platform::Object> root(&pet.Owner());
    const int before = books->value_Left;
    // One more than the health of 50: 50 - 51 = -1, since a creature at exactly 0 still lives.
    pet.TakeDamage(51);
    EXPECT_TRUE(pet.isDie);
    EXPECT_EQ(pet.Healthy, -1);
    EXPECT_EQ(pet.audioShoot->IsPlaying() && pet.audioShoot->clip == pet.panzerDie, row.dieSound);
    EXPECT_EQ(Plays(pet, game::kPetDieAnim, false), row.shows == Shows::DieAnimation);
    if (pet.animToilet) {
      EXPECT_EQ(pet.animToilet->IsPlaying(game::kToiletDieClip), row.shows == Shows::DieClip);
    }
    // Every battle step is cancelled; a toilet waits only for its removal.
    EXPECT_EQ(pet.IsInvoking(), row.shows == Shows::DieClip);
    // This death pins the body where it stands, unlike the eagle's death through DestroyEale,
    // which lets it fall.
    EXPECT_EQ(pet.parentRb2d->Type(), platform::BodyType::Kinematic);
    EXPECT_EQ(pet.parentRb2d->Constraints(), platform::kFreezeAll);
    const float x = pet.parent->GetTransform().Position().x;
    if (row.goesAtOnce) {
      Step();
      EXPECT_FALSE(root) << "gone in the frame it died";
      EXPECT_EQ(books->value_Left, before - 1);
      EXPECT_EQ(Bursts(), 1);
    } else {
      // 0.9 s and then 0.2 s more bracket the removal at 1 s; the count must hold through the
      // first wait and drop in the second.
      StepSeconds(0.9f);
      ASSERT_TRUE(root) << "still there just before 1 s";
      EXPECT_NEAR(pet.parent->GetTransform().Position().x, x, 1e-4f) << "the moving routine stopped";
      EXPECT_EQ(books->value_Left, before);
      StepSeconds(0.2f);
      EXPECT_FALSE(root);
      EXPECT_EQ(books->value_Left, before - 1);
      EXPECT_EQ(Bursts(), row.burst ? 1 : 0);
    }
    // Outlasts a burst made at the removal, so the next row starts with none, and shows that the
    // count did not drop a second time.
    StepSeconds(1.1f);
    EXPECT_EQ(Bursts(), 0) << "the burst lasts 1 s";
    EXPECT_EQ(books->value_Left, before - 1);
  }
}

// DestroyEale kills without TakeDamage and leaves the body dynamic and unconstrained, where the
// table's eagle ends kinematic and frozen. Sound, animation, cancelled timers and the removal
// after 1 s are the same.
TEST_F(PetDeath, TheEagleKilledThroughItsHitBoxFallsFreely) {
  AddManagers();
  PetManager& eagle = PlaceCounted({ItemTypePet::Eagle, true, 50}, 0.0f, 5.0f);
  Step();
  StartBattle();
  const platform::Ref<platform::Object> root(&eagle.Owner());
  eagle.DestroyEale();
  EXPECT_TRUE(eagle.isDie);
  EXPECT_TRUE(eagle.audioShoot->IsPlaying() && eagle.audioShoot->clip == eagle.panzerDie);
  EXPECT_TRUE(Plays(eagle, game::kPetDieAnim, false));
  EXPECT_FALSE(eagle.IsInvoking());
  EXPECT_EQ(eagle.parentRb2d->Type(), platform::BodyType::Dynamic);
  EXPECT_EQ(eagle.parentRb2d->Constraints(), platform::kConstraintNone);
  // Height at death; the eagle hung frozen until now, so any drop comes from the freed body.
  const float y = eagle.parent->GetTransform().Position().y;
  StepSeconds(0.5f);
  EXPECT_LT(eagle.parent->GetTransform().Position().y, y - 0.3f) << "it falls";
  eagle.DestroyEale();  // a second death changes nothing
  // The ordinary death would make the body kinematic and stop the fall in mid-air, so it must do
  // nothing on an eagle already dead.
  eagle.DestroyMachine();
  EXPECT_EQ(eagle.parentRb2d->Type(), platform::BodyType::Dynamic);
  // With the 0.5 s above this makes 1.1 s since the first death, just past the removal.
  StepSeconds(0.6f);
  EXPECT_FALSE(root);
  EXPECT_EQ(books->value_Left, 0);
}

// Death needs health below 0: 100 - 100 = 0 lives, 0 - 1 = -1 dies, and the later hit of 40 leaves
// -1 rather than -41.
TEST_F(PetDeath, HealthAtZeroLivesAndOneMoreKills) {
  PetManager& pet = Place({ItemTypePet::Dragon, true, 100});
  Step();
  pet.TakeDamage(100);
  EXPECT_EQ(pet.Healthy, 0);
  EXPECT_FALSE(pet.isDie);
  EXPECT_TRUE(Plays(pet, game::kPetIdleAnim, true));
  pet.TakeDamage(1);
  EXPECT_TRUE(pet.isDie);
  pet.TakeDamage(40);  // a dead creature takes nothing
  EXPECT_EQ(pet.Healthy, -1);
}

TEST_F(PetDeath, HitsCountBeforeTheBattleToo) {
  AddManagers();
  PetManager& pet = Place({ItemTypePet::Wolf, false, 100});
  Step();
  ASSERT_FALSE(game->isBattle);
  pet.TakeDamage(30);
  EXPECT_EQ(pet.Healthy, 70);
  EXPECT_TRUE(Plays(pet, game::kPetHurtAnim, true));
}

// The killing hit still closes the hurt latch (numAtk goes to 1), but the die animation must win
// over the hurt one, and no ResumeAttack may stay pending to bring a dead wolf back to its attack.
TEST_F(PetDeath, AWolfKilledByItsFirstHitPlaysDieAndNeverResumes) {
  PetManager& wolf = Place({ItemTypePet::Wolf, true, 10});
  Step();
  wolf.TakeDamage(50);
  EXPECT_EQ(wolf.numAtk, 1);
  EXPECT_TRUE(wolf.isDie);
  EXPECT_TRUE(Plays(wolf, game::kPetDieAnim, false));
  EXPECT_TRUE(wolf.PendingCalls(&PetManager::ResumeAttack).empty());
}

// The first hit on a Wolf or Saber sets numAtk to 1, loops the hurt animation and schedules one
// ResumeAttack; further hits before it runs only cost health. Kinds without the latch keep idling.
TEST_F(PetDeath, TheHurtLatchPlaysTheHurtAnimationOnceUntilTheAttackResumes) {
  struct Row {
    ItemTypePet kind;
    bool hurts;
  };
  const Row rows[] = {{ItemTypePet::Saber, true}, {ItemTypePet::Wolf, true}, {ItemTypePet::Dragon, false},
                      {ItemTypePet::Horse, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    PetManager& pet = Place({row.kind, true, 100}, static_cast<float>(row.kind) * 10.0f);
    Step();
    pet.TakeDamage(1);
    EXPECT_EQ(Plays(pet, game::kPetHurtAnim, true), row.hurts);
    EXPECT_EQ(pet.numAtk, row.hurts ? 1 : 0);
    EXPECT_EQ(pet.PendingCalls(&PetManager::ResumeAttack).size(), row.hurts ? 1u : 0u);
    StepSeconds(0.3f);
    pet.TakeDamage(1);  // within the second: no second flinch
    EXPECT_EQ(pet.PendingCalls(&PetManager::ResumeAttack).size(), row.hurts ? 1u : 0u);
    platform::TrackEntry entry;
    ASSERT_TRUE(pet.anim->Current(game::kPetTrack, entry));
    // A restarted track would read close to 0 here; 0.3 s have passed, so more than 0.25 means the
    // second hit left it running.
    EXPECT_GT(entry.time, 0.25f) << "not started over";
    // Both hits counted, flinch or not: 100 - 1 - 1 = 98.
    EXPECT_EQ(pet.Healthy, 98);
  }
}

TEST_F(PetDeath, TheCountDropsOnceThroughDeath) {
  AddManagers();
  // Health 0 is alive, so the single point of damage below kills.
  PetManager& pet = PlaceCounted({ItemTypePet::Dragon, true, 0});
  // A living creature on the other side shows that the death lowers only its own side's count.
  PlaceCounted({ItemTypePet::Dragon, false, 100}, 20.0f);
  Step();
  ASSERT_EQ(books->value_Left, 1);
  pet.TakeDamage(1);
  pet.DestroyMachine();  // the hit-box after TakeDamage already killed it: nothing
  StepSeconds(1.2f);
  EXPECT_EQ(books->value_Left, 0);
  EXPECT_EQ(books->value_Right, 1);
  // A further second would reveal a late second drop, which would take the count to -1.
  StepSeconds(1.0f);
  EXPECT_EQ(books->value_Left, 0);
}

TEST_F(PetDeath, TheCountDropsOnceThroughTheKillZone) {
  AddManagers();
  platform::Object* zone = rt().CreateObject("KillZone");
  zone->SetTag(game::kTagKillZone);
  zone->GetTransform().SetPosition2D({100.0f, 0.5f});
  zone->Add<platform::BoxCollider>(platform::Vec2(6.0f, 1.0f));
  zone->Add<game::LimitDestroy>();
  // Starts at height 4 above the zone's middle and falls into it; no damage is dealt, so the zone
  // alone removes it.
  PetManager& pet = PlaceCounted({ItemTypePet::Saber, false, 100}, 100.0f, 4.0f);
  const platform::Ref<platform::Object> root(&pet.Owner());
  StepSeconds(2.0f);
  EXPECT_FALSE(root);
  EXPECT_EQ(books->value_Right, 0);
}

TEST_F(PetDeath, TheCountDropsOnceThroughReset) {
  AddManagers();
  PlaceCounted({ItemTypePet::Horse, true, 100});
  PlaceCounted({ItemTypePet::Toilet_1, true, 100}, 10.0f);
  Step();
  ASSERT_EQ(books->value_Left, 2);
  // Clears the whole Left side in one call; two creatures must bring the count from 2 to exactly
  // 0, not below it.
  books->RemoveObject_Left();
  Step();
  EXPECT_EQ(books->value_Left, 0);
  StepSeconds(1.0f);
  EXPECT_EQ(books->value_Left, 0);
}

// An unload destroys the creature too, but unlike death, the kill zone or Reset it must not lower
// the count. The managers are made persistent so that the count can still be read in the next
// scene.
TEST_F(PetDeath, ASceneUnloadLeavesTheCountAlone) {
  AddManagers(/*persistent=*/true);
  rt().RegisterScene("elsewhere", [](platform::Runtime&) {});
  PlaceCounted({ItemTypePet::Eagle, true, 100});
  Step();
  ASSERT_EQ(books->value_Left, 1);
  rt().LoadSceneNow("elsewhere");
  Step();
  // Proves the creature really went with its scene; otherwise an unchanged count would mean
  // nothing.
  EXPECT_TRUE(rt().FindAll<PetManager>().empty());
  ASSERT_NE(game::GameController::Instance(), nullptr);
  EXPECT_EQ(books->value_Left, 1);
}

}  // namespace
}  // namespace pets_test
