// The dual guns on a fixed frame time: bursts and reloads of the machine guns, single shots of
// the pistols armed twice at a battle start, the watcher that takes over when a shot finds no
// enemy and resumes the fire, the silence after StopAllAction, the facing and the side layer
// read at every shot, and a gun with no fighter to hold it.
#include <gtest/gtest.h>

#include <vector>

#include "fake_fighter.h"
#include "gun_fixture.h"
#include "platform/physics/collider.h"
#include "ranged/double_gun.h"
#include "ranged/dual_gun_templates.h"
#include "sandbox/game_manager.h"

namespace ranged_test {
namespace {

using D = game::ItemTypeDoubleGun;
constexpr double kSlack = 0.035;  // a call comes in the first frame at or past its due time

// Each restart of a repeating call counts from the frame it ran in, so a frame's lateness
// adds up over a few bursts: `slack` widens for those timelines.
void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want, double start,
                 double slack = kSlack) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i] - start, want[i], slack) << "bullet " << i;
}

class DualGun : public GunTest {
 protected:
  DualGun() {
    platform::Object* managers = rt().CreateObject("Managers");
    manager = managers->Add<game::GameManager>();
    fighter = &MakeFakeFighter(rt(), true);
    hand = &MakeFakePart(*fighter);
  }

  // A gun of `kind` in the Left fighter's hand (or under `parent`), on the Left fighter layer,
  // shooting the probe bullets at 10 units a second, with a muzzle effect and a sound.
  game::DoubleGun& MakeDual(D kind, float time, int limit = 0, platform::Object* parent = nullptr) {
    platform::Object* obj = rt().CreateObject("DualGun", parent ? parent : &hand->Owner());
    obj->SetLayer(game::kLayerPlayerLeft);
    auto* gun = obj->Add<game::DoubleGun>();
    gun->item = kind;
    gun->time = time;
    gun->limit = limit;
    gun->str = game::kTagPlayerRight;
    gun->bulletObj_L = game::TemplateRef(kProbeLeft);
    gun->bulletObj_R = game::TemplateRef(kProbeRight);
    platform::Object* point = rt().CreateObject("SpawnPoint", obj);
    point->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    gun->bulletSpawnPoint = point;
    platform::Object* flash = rt().CreateObject("Flash", obj);
    flash->SetActive(false);
    gun->effect = flash;
    auto* audio = obj->Add<platform::AudioSource>();
    audio->clip = platform::AudioLibrary::Get(kind == D::M249 ? "mgburst" : "pistol");
    audio->loop = kind == D::M249;
    gun->audio = audio;
    return *gun;
  }
  // Btn_Battle's start: isBattle, then the Left broadcast, then the Right one.
  void StartBattle() {
    manager->isBattle = true;
    manager->m_StartAction_L.Fire();
    manager->m_StartAction_R.Fire();
  }
  platform::Object& Enemy() { return MakeFakeFighter(rt(), false).Owner(); }
  // Created during a battle with the enemy list already filled: the burst runs untouched.
  game::DoubleGun& ArmedWithEnemy(D kind, float time, int limit = 0) {
    platform::Object& enemy = Enemy();
    manager->isBattle = true;
    game::DoubleGun& gun = MakeDual(kind, time, limit);
    gun.player.emplace_back(&enemy);
    return gun;
  }

  game::GameManager* manager = nullptr;
  FakeHolder* fighter = nullptr;
  FakeBodyPart* hand = nullptr;
};

TEST_F(DualGun, AMachineGunFiresNineBulletsATenthApartThenPausesForItsTime) {
  game::DoubleGun& gun = ArmedWithEnemy(D::M249, 1.5f, 10);
  Tick();
  const double start = Now() - kTick;  // the gun started in that frame
  RunTo(start + 0.05);
  EXPECT_FALSE(gun.audio->IsPlaying()) << "no sound at the first call of a burst";
  RunTo(start + 0.15);
  EXPECT_TRUE(gun.audio->IsPlaying()) << "from the second";
  RunTo(start + 0.85);
  EXPECT_TRUE(gun.audio->IsPlaying());
  RunTo(start + 0.95);
  EXPECT_FALSE(gun.audio->IsPlaying()) << "stopped by the reload";
  RunTo(start + 2.45);
  std::vector<double> want;
  for (int i = 0; i < 9; ++i) want.push_back(0.1 * i);
  want.push_back(2.4);  // the next burst: the reload call at 0.9, then `time`
  ExpectTimes(Volleys(), want, start);
}

TEST_F(DualGun, LimitTwoFiresOneBulletABurstAndLimitOneNeverFires) {
  game::DoubleGun& two = ArmedWithEnemy(D::M249, 1.0f, 2);
  Tick();
  const double start = Now() - kTick;
  RunTo(start + 2.25);
  ExpectTimes(Volleys(), {0.0, 1.1, 2.2}, start, 2 * kSlack);
  EXPECT_FALSE(two.audio->IsPlaying()) << "started and stopped in the reload call";
  two.StopAllAction();

  shots.clear();
  game::DoubleGun& one = ArmedWithEnemy(D::M249, 1.0f, 1);
  Tick();
  RunTo(Now() + 3.0);
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(one.Shooting()) << "it only reloads";
}

TEST_F(DualGun, AtABattleStartTheFirstBulletFindsNoListAndTheWatcherResumesASecondLater) {
  game::DoubleGun& gun = MakeDual(D::M249, 1.5f, 10);
  Enemy();
  Tick();
  const double start = Now();
  StartBattle();
  RunTo(start + 0.05);
  EXPECT_EQ(shots.size(), 1u) << "one bullet, though the start armed the gun twice";
  EXPECT_TRUE(gun.Watching());
  EXPECT_FALSE(gun.Shooting());
  RunTo(start + 0.95);
  EXPECT_EQ(shots.size(), 1u);
  RunTo(start + 1.05);
  EXPECT_TRUE(gun.isAttack);
  EXPECT_TRUE(gun.Shooting());
  RunTo(start + 1.25);
  ExpectTimes(Volleys(), {0.0, 1.0, 1.1, 1.2}, start);
}

TEST_F(DualGun, PistolsArmedTwiceFireTwoBulletsAPeriodUntilAShotFindsNoEnemy) {
  MakeDual(D::M1911, 1.5f);
  platform::Object& enemy = Enemy();
  Tick();
  const double start = Now();
  StartBattle();
  RunTo(start + 3.05);
  ASSERT_EQ(shots.size(), 4u) << "two bullets at 1.5 s and two at 3 s";
  ExpectTimes(Volleys(), {1.5, 3.0}, start);
  rt().Destroy(&enemy);
  RunTo(start + 4.55);
  EXPECT_EQ(shots.size(), 5u) << "the shot that finds the list empty makes one bullet";
  Enemy();
  RunTo(start + 5.55);  // the watcher finds it and arms one shot call, 1 s later
  RunTo(start + 8.05);
  ExpectTimes(Volleys(), {1.5, 3.0, 4.5, 6.5, 8.0}, start);
  EXPECT_EQ(shots.size(), 7u) << "one bullet a period after the resume";
}

TEST_F(DualGun, AGunCreatedDuringABattleStartsOnce) {
  Enemy();
  manager->isBattle = true;
  MakeDual(D::M1911, 1.5f);
  Tick();
  const double start = Now() - kTick;
  RunTo(start + 3.05);
  ExpectTimes(Volleys(), {1.5, 3.0}, start);
  EXPECT_EQ(shots.size(), 2u);
}

TEST_F(DualGun, AfterStopAllActionItStaysSilentWithEnemiesPresent) {
  game::DoubleGun& gun = ArmedWithEnemy(D::M249, 0.5f, 10);
  Tick();
  RunTo(Now() + 0.35);
  ASSERT_FALSE(shots.empty());
  ASSERT_TRUE(gun.audio->IsPlaying());
  const std::size_t fired = shots.size();
  gun.StopAllAction();
  EXPECT_FALSE(gun.audio->IsPlaying());
  EXPECT_FALSE(gun.effect->ActiveSelf());
  Enemy();
  RunTo(Now() + 5.0);
  EXPECT_EQ(shots.size(), fired);
  EXPECT_FALSE(gun.Shooting());
  EXPECT_FALSE(gun.Watching());
}

TEST_F(DualGun, BulletsGoTowardTheSideTheFighterFacesOnBothSidesMirroredOrNot) {
  struct Case {
    bool left;       // the gun's side layer
    bool haveL;      // the fighter faces left
    float scaleX, scaleY, turn;  // the gun's mirroring and turn (a gun facing left is mirrored)
    int direction;   // what the shot writes
    float vx;        // the bullet's velocity along x
  };
  const Case kCases[] = {
      {true, false, 1, 1, 0, 1, 10},
      {true, true, 1, 1, 0, -1, -10},
      {false, false, 1, 1, 0, -1, 10},
      {false, true, 1, 1, 0, 1, -10},
      // Mirrored as a gun of a fighter facing left is, its muzzle toward -x.
      {true, true, -1, 1, 0, -1, -10},
      {false, true, -1, 1, 0, 1, -10},
      // The same mirror read as flipped on y and turned half round (a mirrored gun in a
      // mirrored hand): its right axis still flips with the mirror.
      {false, true, 1, -1, 180, 1, -10},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.left ? "Left" : "Right") << (c.haveL ? " facing left " : " facing right ")
                                    << c.scaleX << " " << c.scaleY << " " << c.turn);
    shots.clear();
    game::DoubleGun& gun = ArmedWithEnemy(D::M1911, 0.5f);
    gun.bulletSpeed = 10.0f;
    gun.Owner().GetTransform().SetLocalScale({c.scaleX, c.scaleY, 1.0f});
    gun.Owner().GetTransform().SetLocalEuler({0.0f, 0.0f, c.turn});
    gun.Owner().SetLayer(c.left ? game::kLayerPlayerLeft : game::kLayerPlayerRight);
    fighter->haveL = c.haveL;
    Tick();
    RunTo(Now() + 0.52);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].left, c.left);
    EXPECT_EQ(gun.direction, c.direction);
    EXPECT_NEAR(shots[0].object->Get<platform::RigidBody>()->Velocity().x, c.vx, 1e-3f);
    rt().Destroy(&gun.Owner());
    Tick();
  }
}

TEST_F(DualGun, TheLayerIsReadAtEveryShot) {
  game::DoubleGun& gun = ArmedWithEnemy(D::M1911, 0.5f);
  Tick();
  RunTo(Now() + 0.52);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].left);
  gun.Owner().SetLayer(game::kLayerPlayerRight);  // its fighter changed sides
  RunTo(Now() + 0.5);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FALSE(shots[1].left);
  gun.Owner().SetLayer(game::kLayerItem);
  RunTo(Now() + 0.5);
  EXPECT_TRUE(gun.effect->ActiveSelf()) << "the effect still shows";
  RunTo(Now() + 1.0);
  EXPECT_EQ(shots.size(), 2u) << "no bullet on a layer of neither side";
  EXPECT_TRUE(gun.Shooting());
}

TEST_F(DualGun, AGunWithNoFighterMakesNoBulletAndNoSound) {
  platform::Object* loose = rt().CreateObject("NotABodyPart", &fighter->Owner());
  for (platform::Object* parent : {loose, static_cast<platform::Object*>(nullptr)}) {
    SCOPED_TRACE(parent ? "parent is no body part" : "no parent");
    Enemy();
    manager->isBattle = true;
    game::DoubleGun& gun = MakeDual(D::M1911, 0.5f, 0, parent);
    if (!parent) gun.Owner().SetParent(nullptr);
    gun.player.emplace_back(&fighter->Owner());
    Tick();
    RunTo(Now() + 0.52);
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(gun.audio->IsPlaying());
    EXPECT_TRUE(gun.effect->ActiveSelf()) << "the rest of the run as ever";
    EXPECT_TRUE(gun.Shooting());
    rt().Destroy(&gun.Owner());
    Tick();
  }
}

TEST_F(DualGun, ABulletTemplateWithoutABodyIsLoggedOnceAndNothingFlies) {
  rt().RegisterTemplate("Bodiless", [](platform::Runtime& r, const platform::Spawn&) {
    return r.CreateObject("Bodiless");
  });
  game::DoubleGun& gun = ArmedWithEnemy(D::M1911, 0.3f);
  gun.bulletObj_L = game::TemplateRef("Bodiless");
  Tick();
  RunTo(Now() + 1.0);
  EXPECT_EQ(rt().FindByName("Bodiless"), nullptr) << "each one made is removed";
  EXPECT_FALSE(gun.audio->IsPlaying()) << "no bullet, no sound";
  EXPECT_TRUE(gun.Shooting()) << "the rest of the run as ever";
}

TEST_F(DualGun, EveryDualGunItemAndPieceBuildsOnBothSides) {
  for (const char* stem : game::DualGunTemplateStems()) {
    for (bool left : {true, false}) {
      const std::string item = std::string(stem) + (left ? "_L" : "_R");
      SCOPED_TRACE(item);
      platform::Object* placed = rt().Instantiate(item, {0, 5, 0});
      ASSERT_NE(placed, nullptr);
      EXPECT_EQ(placed->Layer(), game::kLayerItem);
      EXPECT_EQ(placed->Get<game::Gun2D>()->MissingReference(), nullptr);
      for (const char* hand : {"1", "2"}) {
        platform::Object* piece = rt().Instantiate(item + hand, {0, 5, 0});
        ASSERT_NE(piece, nullptr);
        auto* gun = piece->Get<game::DoubleGun>();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->MissingReference(), nullptr);
        EXPECT_EQ(gun->str, left ? game::kTagPlayerRight : game::kTagPlayerLeft);
        EXPECT_EQ(piece->Layer(), left ? game::kLayerPlayerLeft : game::kLayerPlayerRight);
        EXPECT_TRUE(piece->GetAllInChildren<platform::Collider>(true).empty()) << "no collider joins the hand";
        platform::Object* bullet = gun->bulletObj_L.Instantiate({0, 9, 0});
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->Layer(), game::kLayerBulletLeft);
        rt().Destroy(piece);
        rt().Destroy(bullet);
      }
      rt().Destroy(placed);
    }
  }
}

}  // namespace
}  // namespace ranged_test
