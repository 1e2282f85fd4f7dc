// Creature core: the battle steps of every kind on the game clock (two timers before the
// battle, one during it, one when a cleared broadcast misses it; the eagle's double search),
// start-up by kind, the target table, the moving routine, and the sound latch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "pet_fixture.h"

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;

// One repeating step of a kind: the routine, its first delay and its period (seconds).
struct StepRow {
  void (PetManager::*step)();
  float delay;
  float period;
};
struct KindRow {
  ItemTypePet kind;
  std::vector<StepRow> steps;
};

const std::vector<KindRow>& BattleTable() {
  static const std::vector<KindRow> rows = {
      {ItemTypePet::Dragon, {{&PetManager::Attack_Dragon, 0.1f, 2.0f}}},
      {ItemTypePet::Horse, {{&PetManager::Action_Horse, 0.1f, 0.5f}}},
      {ItemTypePet::Camel, {{&PetManager::Action_Horse, 0.1f, 0.5f}}},
      {ItemTypePet::Wolf, {{&PetManager::Attack_Wolf, 0.1f, 2.0f}}},
      {ItemTypePet::Elephants, {{&PetManager::Action_Elephan, 0.1f, 0.5f}}},
      {ItemTypePet::Saber, {{&PetManager::Attack_Saber, 0.1f, 2.0f}}},
      {ItemTypePet::Eagle, {{&PetManager::Attack_Eagle, 0.1f, 2.0f}}},
      {ItemTypePet::Toilet_1, {{&PetManager::Move_Toilet, 0.1f, 2.0f}, {&PetManager::Shoot_Toilet, 1.0f, 0.6f}}},
      {ItemTypePet::Toilet_3, {{&PetManager::Move_Toilet, 0.1f, 2.0f}, {&PetManager::Shoot_Toilet3, 1.0f, 0.6f}}},
      {ItemTypePet::Ducati, {{&PetManager::Action_Ducati, 0.1f, 0.5f}}},
  };
  return rows;
}

// Every step of every kind that the row does not arm.
std::vector<void (PetManager::*)()> AllSteps() {
  return {&PetManager::Attack_Dragon, &PetManager::Action_Horse,  &PetManager::Attack_Wolf,
          &PetManager::Action_Elephan, &PetManager::Attack_Saber, &PetManager::Attack_Eagle,
          &PetManager::Move_Toilet,   &PetManager::Shoot_Toilet,  &PetManager::Shoot_Toilet3,
          &PetManager::Action_Ducati};
}

class PetCore : public PetTest {
 protected:
  // Checks that `pet` has `timers` calls of each of the row's steps, first due `delay` after
  // `armedAt`, and after the first run one period later; and nothing of any other step.
  void ExpectTimers(PetManager& pet, const KindRow& row, std::size_t timers, double armedAt) {
    for (auto step : AllSteps()) {
      bool armed = false;
      for (const StepRow& s : row.steps) armed = armed || s.step == step;
      if (!armed) {
        EXPECT_TRUE(pet.PendingCalls(step).empty());
      }
    }
    for (const StepRow& s : row.steps) {
      const auto pending = pet.PendingCalls(s.step);
      ASSERT_EQ(pending.size(), timers);
      for (const platform::PendingCall& call : pending) {
        EXPECT_NEAR(call.due, armedAt + s.delay, 1e-4);
        EXPECT_FLOAT_EQ(call.period, s.period);
      }
    }
    // Each step just after its first run, before its second: due one period later.
    for (const StepRow& s : row.steps) {
      StepUntil([&] { return Now() >= armedAt + s.delay + 0.05; }, 200);
      for (const platform::PendingCall& call : pet.PendingCalls(s.step)) {
        EXPECT_NEAR(call.due, armedAt + s.delay + s.period, 1e-4);
      }
    }
  }
};

TEST_F(PetCore, BeforeTheBattleEveryKindGetsTwoTimersOfItsSteps) {
  AddManagers();
  for (const KindRow& row : BattleTable()) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    game->isBattle = false;
    PetManager& pet = Place({row.kind, true}, static_cast<float>(row.kind) * 10.0f);
    Step();  // starts
    EXPECT_TRUE(pet.PendingCalls(row.steps[0].step).empty()) << "nothing before the battle";
    const double armedAt = Now();
    StartBattle();
    ExpectTimers(pet, row, 2, armedAt);
    pet.CancelInvoke();
  }
}

TEST_F(PetCore, DuringTheBattleOrWithTheRightBroadcastClearedOneTimer) {
  AddManagers();
  for (const KindRow& row : BattleTable()) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    // Placed while the battle runs: it joins at once, once.
    game->isBattle = true;
    PetManager& during = Place({row.kind, false}, static_cast<float>(row.kind) * 10.0f);
    Step();  // starts at the top of this frame
    const double armedAt = Now();
    ExpectTimers(during, row, 1, armedAt);
    during.CancelInvoke();
    // Placed before the battle, but a Right fighter died first and emptied the Right start.
    game->isBattle = false;
    PetManager& before = Place({row.kind, true}, static_cast<float>(row.kind) * 10.0f + 5.0f);
    Step();
    game->m_StartAction_R.Clear();
    const double startedAt = Now();
    StartBattle();
    ExpectTimers(before, row, 1, startedAt);
    before.CancelInvoke();
    game->m_StartAction_L.Clear();
  }
}

TEST_F(PetCore, AKindOutsideTheTenArmsNothing) {
  AddManagers();
  PetManager& pet = Place({static_cast<ItemTypePet>(12), true});
  Step();
  StartBattle();
  for (auto step : AllSteps()) EXPECT_TRUE(pet.PendingCalls(step).empty());
}

TEST_F(PetCore, TheEagleSearchesOncePerBroadcastThenGetsItsTwoTimers) {
  AddManagers();
  PetManager& eagle = Place({ItemTypePet::Eagle, true}, 0.0f, 4.0f);
  Step();
  EXPECT_EQ(eagle.parentRb2d->Constraints(), platform::kFreezeAll);
  // A target to the right; between the two broadcasts it moves to the left, so only a
  // second search turns the eagle.
  platform::Object* target = rt().CreateObject("Target");
  target->SetTag(game::kTagPlayerRight);
  rt().CreateObject("Probe", target);
  platform::Object* aim = rt().CreateObject("Aim", target);
  aim->GetTransform().SetPosition({5, 0, 0});
  int aAfterFirst = 0;
  game->m_StartAction_L.Add([&] {
    aAfterFirst = eagle.a;
    aim->GetTransform().SetPosition({-5, 0, 0});
  });
  StartBattle();
  EXPECT_EQ(aAfterFirst, 1);
  EXPECT_EQ(eagle.a, -1);
  EXPECT_NEAR(eagle.GetTransform().Euler().y, 180.0f, 1e-3f);
  EXPECT_EQ(eagle.PendingCalls(&PetManager::Attack_Eagle).size(), 2u);
}

TEST_F(PetCore, StartUpFreezesTheTurnIdlesByKindAndSubscribesToBothStarts) {
  AddManagers();
  struct Row {
    ItemTypePet kind;
    bool idleLoop;   // the skeleton idles on track 1
    bool idleSound;  // the mounts' idle sound
  };
  const Row rows[] = {
      {ItemTypePet::Dragon, true, false},    {ItemTypePet::Horse, true, true},  {ItemTypePet::Camel, true, true},
      {ItemTypePet::Wolf, true, false},      {ItemTypePet::Elephants, true, true}, {ItemTypePet::Saber, true, false},
      {ItemTypePet::Eagle, true, false},     {ItemTypePet::Toilet_1, false, false},
      {ItemTypePet::Toilet_3, false, false}, {ItemTypePet::Ducati, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    PetManager& pet = Place({row.kind, true}, static_cast<float>(row.kind) * 10.0f);
    const std::size_t left = game->m_StartAction_L.Count();
    const std::size_t right = game->m_StartAction_R.Count();
    Step();
    EXPECT_EQ(game->m_StartAction_L.Count(), left + 1);
    EXPECT_EQ(game->m_StartAction_R.Count(), right + 1);
    if (row.kind != ItemTypePet::Eagle) {
      EXPECT_EQ(pet.parentRb2d->Constraints(), platform::kFreezeRotation);
    }
    platform::TrackEntry entry;
    EXPECT_EQ(pet.anim->Current(game::kPetTrack, entry), row.idleLoop);
    if (row.idleLoop) {
      EXPECT_EQ(entry.animation, game::kPetIdleAnim);
      EXPECT_TRUE(entry.loop);
    }
    EXPECT_EQ(pet.audioShoot->IsPlaying() && pet.audioShoot->clip == pet.panzerIdle, row.idleSound);
    if (row.kind == ItemTypePet::Ducati) {
      EXPECT_TRUE(pet.animDutica->IsPlaying(game::kDucatiStartClip));
    }
  }
}

TEST_F(PetCore, WithoutAGameManagerStartUpSubscribesNothingAndReadsNoBattle) {
  PetManager& pet = Place({ItemTypePet::Dragon, true});
  Step(3);
  EXPECT_TRUE(pet.HasStarted());
  EXPECT_TRUE(pet.PendingCalls(&PetManager::Attack_Dragon).empty());
  platform::TrackEntry entry;
  EXPECT_TRUE(pet.anim->Current(game::kPetTrack, entry));  // it still idles
}

// ---- Target search

// A target of the given side tag with `children` children, the second one at `aim`.
platform::Object* MakeTarget(platform::Runtime& rt, const char* tag, int children, platform::Vec2 aim) {
  platform::Object* target = rt.CreateObject("Target");
  target->SetTag(tag);
  target->GetTransform().SetPosition2D(aim + platform::Vec2(0, -1));
  for (int c = 0; c < children; ++c) {
    platform::Object* child = rt.CreateObject(c == 1 ? "Aim" : "Part", target);
    child->GetTransform().SetPosition2D(c == 1 ? aim : aim + platform::Vec2(0, -1));
  }
  return target;
}

TEST_F(PetCore, TheTargetTable) {
  AddManagers();
  struct Target {
    int children;
    platform::Vec2 aim;
  };
  struct Row {
    const char* what;
    bool left;                   // the creature's side
    std::vector<Target> targets; // in creation order
    int expectA;                 // 0: a stays at its earlier value
    float expectYaw;             // -1: facing stays
    int expectIndex;
  };
  const Row rows[] = {
      {"level in x, Left", true, {{2, {0, 3}}}, -1, 180.0f, 0},
      {"level in x, Right", false, {{2, {0, 3}}}, -1, 0.0f, 0},
      {"to the right, Left", true, {{2, {4, 0}}}, 1, 0.0f, 0},
      {"to the right, Right", false, {{2, {4, 0}}}, 1, 180.0f, 0},
      {"a tie keeps the earlier", true, {{2, {-3, 0.5f}}, {2, {3, 0.5f}}}, -1, 180.0f, 0},
      {"the nearer wins", false, {{2, {-6, 0.5f}}, {2, {3, 0.5f}}, {2, {8, 0.5f}}}, 1, 180.0f, 1},
      {"a one-child object is passed over", true, {{1, {-1, 0.5f}}, {2, {5, 0.5f}}}, 1, 0.0f, 1},
      {"no target", true, {}, 0, -1.0f, 9},
      {"only one-child objects", false, {{1, {-1, 0.5f}}, {1, {2, 0.5f}}}, 0, -1.0f, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    PetManager& pet = Place({ItemTypePet::Dragon, row.left});
    Step();
    pet.a = 7;
    pet.closestStabbIndex = 9;
    pet.GetTransform().SetEuler({0, 90, 0});  // a facing no search gives
    std::vector<platform::Object*> made;
    for (const Target& t : row.targets) {
      made.push_back(MakeTarget(rt(), row.left ? game::kTagPlayerRight : game::kTagPlayerLeft, t.children, t.aim));
    }
    pet.FindEnemyGame();
    EXPECT_EQ(pet.enemyList.size(), row.targets.size());
    EXPECT_EQ(pet.a, row.expectA == 0 ? 7 : row.expectA);
    EXPECT_NEAR(pet.GetTransform().Euler().y, row.expectYaw < 0 ? 90.0f : row.expectYaw, 1e-3f);
    EXPECT_EQ(pet.closestStabbIndex, row.expectIndex);
    // The index left standing past a shorter list reads as a target gone.
    if (row.expectIndex >= static_cast<int>(row.targets.size())) {
      EXPECT_EQ(pet.ClosestEnemy(), nullptr);
    }
    for (platform::Object* o : made) rt().Destroy(o);
    rt().Destroy(&pet.Owner());
    Step();
  }
}

TEST_F(PetCore, AStaleIndexIntoAShorterListOrOntoAOneChildEntryIsATargetGone) {
  AddManagers();
  PetManager& pet = Place({ItemTypePet::Dragon, true});
  Step();
  platform::Object* near = MakeTarget(rt(), game::kTagPlayerRight, 2, {-9, 0.5f});
  platform::Object* mid = MakeTarget(rt(), game::kTagPlayerRight, 2, {-5, 0.5f});
  platform::Object* close = MakeTarget(rt(), game::kTagPlayerRight, 2, {2, 0.5f});
  pet.FindEnemyGame();
  ASSERT_EQ(pet.closestStabbIndex, 2);
  EXPECT_EQ(pet.ClosestEnemy(), close);
  rt().Destroy(close);
  Step();
  EXPECT_EQ(pet.ClosestEnemy(), nullptr) << "destroyed";
  // A later search that measures nothing keeps the index past its shorter list.
  rt().Destroy(near);
  rt().Destroy(mid);
  Step();
  MakeTarget(rt(), game::kTagPlayerRight, 1, {3, 0.5f});
  pet.FindEnemyGame();
  EXPECT_EQ(pet.enemyList.size(), 1u);
  EXPECT_EQ(pet.closestStabbIndex, 2);
  EXPECT_EQ(pet.ClosestEnemy(), nullptr);
  // An entry that lost its aim point reads as gone too.
  platform::Object* lone = MakeTarget(rt(), game::kTagPlayerRight, 2, {4, 0.5f});
  pet.FindEnemyGame();
  ASSERT_EQ(pet.ClosestEnemy(), lone);
  rt().Destroy(lone->Child(1));
  Step();
  EXPECT_EQ(pet.ClosestEnemy(), nullptr);
}

// ---- Moving routine

TEST_F(PetCore, TwoMovingRoutinesMoveTheRootTwiceAsFast) {
  PetManager& pet = Place({ItemTypePet::Wolf, true, 100, 3.0f});
  Step(30);  // it lands
  pet.a = 1;
  const float x0 = pet.parent->GetTransform().Position().x;
  pet.StartRoutine(pet.MoveLoop(0.01f));
  Step(30);
  const float x1 = pet.parent->GetTransform().Position().x;
  pet.StartRoutine(pet.MoveLoop(0.01f));
  Step(30);
  const float x2 = pet.parent->GetTransform().Position().x;
  EXPECT_NEAR(x1 - x0, 1.5f, 0.03f);
  EXPECT_NEAR(x2 - x1, 3.0f, 0.06f);
  // Stopping every routine stops the root; the other way, a = -1.
  pet.StopAllRoutines();
  Step(10);
  EXPECT_NEAR(pet.parent->GetTransform().Position().x, x2, 1e-3f);
  pet.a = -1;
  pet.StartRoutine(pet.MoveLoop(0.01f));
  Step(30);
  EXPECT_NEAR(pet.parent->GetTransform().Position().x - x2, -1.5f, 0.03f);
}

TEST_F(PetCore, OneSecondOfMovingCoversOneSecondsDistanceAtSixtyAndAtTwoHundredFortyFrames) {
  for (const int rate : {60, 240}) {
    SCOPED_TRACE(rate);
    // Near the middle of the arena, where the physics notices every small move.
    PetManager& pet = Place({ItemTypePet::Saber, true, 100, 2.0f}, rate == 60 ? -4.0f : 4.0f);
    Step(30);
    pet.a = 1;
    const float x0 = pet.parent->GetTransform().Position().x;
    pet.StartRoutine(pet.MoveLoop(0.01f));
    for (int f = 0; f < rate; ++f) rt().Frame(1.0f / static_cast<float>(rate));
    EXPECT_NEAR(pet.parent->GetTransform().Position().x - x0, 2.0f, 0.05f);
    pet.StopAllRoutines();
  }
}

// ---- Sounds

TEST_F(PetCore, TheLatchAdvancesWithTheSoundOffAndPlaysOncePerReset) {
  PetManager& pet = Place({ItemTypePet::Dragon, true});
  Step();
  platform::AudioSource& source = *pet.audioShoot;
  // Sound on: 0 lets the moving sound play once, 1 the attack sound.
  pet.IndexAudio = 0;
  pet.AudioPanMove();
  EXPECT_EQ(pet.IndexAudio, 10);
  EXPECT_EQ(source.clip, pet.panzerMove);
  EXPECT_TRUE(source.IsPlaying());
  pet.AudioAttack();  // latch at 10: nothing
  EXPECT_EQ(source.clip, pet.panzerMove);
  pet.IndexAudio = 1;
  pet.AudioPanMove();  // not 0: nothing
  EXPECT_EQ(pet.IndexAudio, 1);
  pet.AudioAttack();
  EXPECT_EQ(source.clip, pet.panzerShoot);
  EXPECT_EQ(pet.IndexAudio, 10);
  // Sound off: nothing plays, the latch still closes.
  source.Stop();
  game::GameData::SetSound(false);
  pet.IndexAudio = 0;
  pet.AudioPanMove();
  EXPECT_EQ(pet.IndexAudio, 10);
  EXPECT_FALSE(source.IsPlaying());
  game::GameData::SetSound(true);
  pet.AudioPanMove();  // still latched
  EXPECT_FALSE(source.IsPlaying());
  pet.AudioIdle();  // no latch
  EXPECT_EQ(source.clip, pet.panzerIdle);
  pet.AudioDie();
  EXPECT_EQ(source.clip, pet.panzerDie);
}

TEST_F(PetCore, SpawnToppingPlacesTheEffectAtTheCreatureUnrotatedForOneSecond) {
  PetManager& pet = Place({ItemTypePet::Ducati, true}, 3.0f, 1.0f);
  Step();
  pet.Spawn_Topping(game::TemplateRef());  // nothing set: nothing shown
  EXPECT_EQ(rt().FindByName("Burst"), nullptr);
  pet.GetTransform().SetEuler({0, 180, 0});
  pet.Spawn_Topping(pet.effect_Burst);
  platform::Object* burst = rt().FindByName("Burst");
  ASSERT_NE(burst, nullptr);
  EXPECT_NEAR(burst->GetTransform().Position().x, pet.GetTransform().Position().x, 1e-4f);
  EXPECT_NEAR(burst->GetTransform().Euler().y, 0.0f, 1e-3f);
  rt().Destroy(&pet.Owner());  // the effect outlives the creature
  StepSeconds(0.9f);
  EXPECT_NE(rt().FindByName("Burst"), nullptr);
  StepSeconds(0.2f);
  EXPECT_EQ(rt().FindByName("Burst"), nullptr);
}

}  // namespace
}  // namespace pets_test
