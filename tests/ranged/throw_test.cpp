// The three throws of a held thrower on a fixed frame time: which routine each throwable kind
// starts, when, and only once in its life; the enemy test; the thrown object's rotation and
// launch axis; the in-hand sprite hidden and shown 0.5 s later; the sound after a throw.
#include <gtest/gtest.h>

#include <cmath>

#include "gun_fixture.h"
#include "platform/physics/box_collider.h"
#include "ranged/bullet_ak47.h"
#include "ranged/move_hatche.h"
#include "ranged/move_javan.h"
#include "ranged/stone_obj.h"
#include "ranged/throwable_templates.h"

namespace ranged_test {
namespace {

using K = game::ItemTypeRanged;
using R = game::FireRoutine;
constexpr double kSlack = 0.035;  // a run comes in the first frame at or past its due time
constexpr float kSpeed = 10.0f;

// Euler angles here can come back as 270 for a quarter turn clockwise, so anything above 180 is
// shifted down one full turn: 270 gives -90, while 90 and 180 pass unchanged. The expected angles
// below are written in that signed form.
float Degrees(const platform::Object& obj) {
  float z = obj.GetTransform().Euler().z;
  if (z > 180.0f) z -= 360.0f;
  return z;
}
// Dereferences the shot and its body unchecked, so call it while the thrown object still exists,
// and for templates that carry a RigidBody.
platform::Vec2 VelocityOf(const Shot& shot) { return shot.object->Get<platform::RigidBody>()->Velocity(); }

// Thrower builds a held gun for one side, and a test then ticks a frame, calls Battle and runs the
// clock to just past a due time. The shots list, filled by the templates as they are instantiated,
// is what the tests read back.
class Throw : public GunTest {
 protected:
  // An active object with a side's fighter tag: what the enemy test looks for.
  platform::Object& Enemy(bool left) {
    // A bare tagged object with no fighter components is enough, so a throw that waits for an
    // enemy is decided by the tag alone in these tests. Nothing here removes it, so an enemy made
    // in one loop pass is still there in the next.
    platform::Object* enemy = rt().CreateObject("Enemy");
    enemy->SetTag(left ? game::kTagPlayerLeft : game::kTagPlayerRight);
    return *enemy;
  }
  // The side comes from the layer given to the gun, not from a flag on it, which is why a test can
  // take the side away later by changing the layer.
  game::Gun2D& Thrower(K kind, bool left, float time = 0.7f) {
    game::Gun2D& gun = MakeGun(kind, game::HeldWeaponLayer(left), time);
    gun.isStone = true;
    gun.bulletSpeed = kSpeed;
    return gun;
  }
  // Probe templates with a rotation of their own (degrees), for the forward throw.
  void TurnedProbes(float leftTurn, float rightTurn) {
    // Both sides are registered with different turns, so a throw that picked the wrong side's
    // template shows up in the angle as well as in the recorded side.
    for (auto [name, turn] : {std::pair{"TurnedProbe_L", leftTurn}, std::pair{"TurnedProbe_R", rightTurn}}) {
      // "TurnedProbe_" is 12 characters long, so index 12 is the side letter. Renaming the probes
      // means changing this index.
      const bool left = name[12] == 'L';
      // The side and the turn are captured by value because the lambda runs later, at the throw,
      // when the loop variables are gone. Calling TurnedProbes again reuses the same two names,
      // and the cases below rely on the newest registration being the one instantiated.
      rt().RegisterTemplate(name, [this, left, turn](platform::Runtime& r, const platform::Spawn&) {
        platform::Object* shot = r.CreateObject("TurnedProbe");
        shot->Add<platform::RigidBody>()->SetGravityScale(0.0f);
        shot->GetTransform().SetLocalEuler({0.0f, 0.0f, turn});
        shots.push_back({platform::Ref<platform::Object>(shot), r.GetClock().time, left});
        return shot;
      });
    }
  }
};

// One expected schedule: a run is due at first, then again at first + period. A javelin is due at
// 1.0 s and 2.5 s, a stone at 0.1 s and 0.8 s.
struct KindRow {
  K kind;
  R routine;
  double first, period;  // seconds after Battle, the gun's time being 0.7
};
const KindRow kKinds[] = {
    {K::Javalin, R::ThrowJavalin, 1.0, 1.5}, {K::hatche, R::ThrowJavalin, 1.0, 1.5},
    {K::Stone, R::ThrowForward, 0.1, 0.7},   {K::grenade, R::ThrowTurned, 0.1, 0.7},
    {K::molotov, R::ThrowTurned, 0.1, 0.7},
};

TEST_F(Throw, EachThrowableKindStartsItsThrowOnceInItsLife) {
  // One Right enemy serves every row, since all the throwers here are on the Left. The turned
  // throws do not need it.
  Enemy(false);
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    shots.clear();
    game::Gun2D& gun = Thrower(row.kind, true);
    Tick();
    const double start = Now();
    gun.Battle();
    gun.Battle();  // a second call while it throws starts nothing more
    EXPECT_TRUE(gun.Fires(row.routine));
    // The window closes just after the second run and well before a third: 2.55 s for a javelin,
    // whose third would come at 4.0 s, and 0.85 s for a stone, whose third would come at 1.5 s.
    RunTo(start + row.first + row.period + 0.05);
    const std::vector<double> times = Volleys();
    // Two throwing moments here and two shots below together mean one object per run. A second
    // Battle that had started a parallel routine would add shots.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0] - start, row.first, kSlack);
    EXPECT_NEAR(times[1] - start, row.first + row.period, kSlack);
    EXPECT_EQ(shots.size(), 2u) << "one throw a run";
    gun.StopAllAction();
    gun.Battle();
    // Three seconds is longer than the longest first delay, 1.0 s, so a routine restarted by this
    // Battle would have thrown by now.
    RunTo(Now() + 3.0);
    EXPECT_EQ(shots.size(), 2u) << "a stopped thrower never throws again";
    EXPECT_TRUE(gun.Fires(R::None));
    // The next row clears the shots and counts afresh, so the old gun has to go before then.
    rt().Destroy(&gun.Owner());
  }
}

TEST_F(Throw, AJavelinWithNoEnemyStaysHiddenUntilALaterThrowShowsItHalfASecondAfter) {
  game::Gun2D& gun = Thrower(K::Javalin, true);
  AddNinja(gun);
  platform::AudioSource& sound = AddSound(gun, false);
  Enemy(true);  // its own side's fighter does not count
  Tick();
  const double start = Now();
  gun.Battle();
  // The first run is due at 1.0 s. With no opposing fighter it still hides the sprite, but makes
  // no object and plays no sound, and it does not schedule the sprite's return.
  RunTo(start + 1.05);
  EXPECT_FALSE(gun.ninja->Enabled()) << "hidden by the run";
  EXPECT_TRUE(shots.empty());
  EXPECT_FALSE(sound.IsPlaying());
  RunTo(start + 2.4);
  EXPECT_FALSE(gun.ninja->Enabled()) << "no run showed it again";
  // Added between the runs at 1.0 s and 2.5 s, so the second run is the first to find an enemy.
  Enemy(false);
  RunTo(start + 2.55);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(sound.IsPlaying());
  // The throw came at about 2.5 s, so the sprite is due back at about 3.0 s. The checks at 2.95 s
  // and 3.05 s bracket that moment.
  RunTo(start + 2.95);
  EXPECT_FALSE(gun.ninja->Enabled());
  RunTo(start + 3.05);
  EXPECT_TRUE(gun.ninja->Enabled()) << "0.5 s after the throw";
}

TEST_F(Throw, AHatchetThrowerNeverTouchesItsInHandSprite) {
  game::Gun2D& gun = Thrower(K::hatche, true);
  AddNinja(gun);
  Enemy(false);
  Tick();
  const double start = Now();
  gun.Battle();
  // Samples every 0.05 s across both throws, at 1.0 s and 2.5 s. A sprite hidden for half a
  // second, as a javelin's is, could not slip between two samples.
  for (double t = start; t < start + 2.6; t += 0.05) {
    RunTo(t);
    ASSERT_TRUE(gun.ninja->Enabled()) << "at " << t - start;
  }
  EXPECT_EQ(shots.size(), 2u);
  // Along the spawn point's right axis at the spawn point's rotation.
  EXPECT_NEAR(VelocityOf(shots[0]).x, kSpeed, 1e-3f);
}

TEST_F(Throw, ARightStoneTakesItsOwnTemplatesRotationWhateverTheArm) {
  struct Case {
    float rightTurn;  // bulletObj_R's own rotation
    int direction;
  };
  for (const Case c : {Case{0.0f, 1}, Case{0.0f, -1}, Case{-50.0f, 1}}) {
    SCOPED_TRACE(c.rightTurn);
    shots.clear();
    // The left probe's 30 degrees is a decoy: a Right thrower that used the left template would
    // fail the angle check.
    TurnedProbes(30.0f, c.rightTurn);
    game::Gun2D& gun = Thrower(K::Stone, false);
    gun.bulletObj_L = game::TemplateRef("TurnedProbe_L");
    gun.bulletObj_R = game::TemplateRef("TurnedProbe_R");
    // With the arm at 40 degrees, an angle taken from the arm, or added to it, would differ from
    // the template's own in each case.
    gun.Owner().GetTransform().SetEuler({0.0f, 0.0f, 40.0f});  // the arm's angle
    gun.RangGun->direction = c.direction;
    Enemy(true);
    Tick();
    gun.Battle();
    RunTo(Now() + 0.15);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(shots[0].left);
    EXPECT_NEAR(Degrees(*shots[0].object), c.rightTurn, 0.01f);
    const float a = c.rightTurn / 57.29578f;
    const platform::Vec2 v = VelocityOf(shots[0]);
    // The launch runs against the template's own right axis, and direction flips its sign without
    // touching the rotation. For a turn of -50 and direction 1 the velocity is about (-6.43,
    // 7.66); for a turn of 0 and direction -1 it is (10, 0).
    EXPECT_NEAR(v.x, std::cos(a) * -kSpeed * static_cast<float>(c.direction), 1e-3f);
    EXPECT_NEAR(v.y, std::sin(a) * -kSpeed * static_cast<float>(c.direction), 1e-3f);
    rt().Destroy(&gun.Owner());
    Tick();
  }
}

TEST_F(Throw, ATurnedThrowLiesAcrossItsFlightAlongTheSpawnPointsAxis) {
  struct Case {
    bool left;
    int direction;
    float turn;  // degrees of the thrown object
    float along; // +1: along the spawn point's right axis, -1: against it
  };
  // Side and direction combine like signs: a Left thrower facing 1 and a Right one facing -1 throw
  // along the axis with a turn of -90, and the other two pairs reverse both values.
  const Case kCases[] = {{true, 1, -90, 1}, {true, -1, 90, -1}, {false, 1, 90, -1}, {false, -1, -90, 1}};
  constexpr float kSpawnTurn = 20.0f;
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.left ? "Left " : "Right ") << c.direction);
    shots.clear();
    game::Gun2D& gun = Thrower(K::grenade, c.left);
    // A tilted spawn point tells its axis apart from the world's: at 20 degrees the velocity is
    // about (9.40, 3.42) times along, while an untilted one would leave y at zero.
    gun.bulletSpawnPoint->GetTransform().SetLocalEuler({0.0f, 0.0f, kSpawnTurn});
    gun.RangGun->direction = c.direction;
    Tick();
    gun.Battle();  // no enemy anywhere: the turned throw makes no enemy test
    RunTo(Now() + 0.15);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].left, c.left);
    // The turn is absolute, not added to the spawn point's: the first case expects -90, not -70.
    EXPECT_NEAR(Degrees(*shots[0].object), c.turn, 0.01f);
    const float a = kSpawnTurn / 57.29578f;
    const platform::Vec2 v = VelocityOf(shots[0]);
    EXPECT_NEAR(v.x, std::cos(a) * kSpeed * c.along, 1e-3f);
    EXPECT_NEAR(v.y, std::sin(a) * kSpeed * c.along, 1e-3f);
    rt().Destroy(&gun.Owner());
    Tick();
  }
}

TEST_F(Throw, AJavelinKindThrownTurnedGetsNoVelocityButPlays) {
  game::Gun2D& gun = Thrower(K::grenade, true);
  platform::AudioSource& sound = AddSound(gun, false);
  Tick();
  gun.Battle();
  // The order matters. Battle has already chosen the turned routine from the grenade kind, and the
  // kind is read again at the throw. Set before Battle, a javelin kind would start ThrowJavalin
  // instead.
  gun.RangGun->itemTypeRanged = K::Javalin;  // the turned throw now throws a javelin kind
  RunTo(Now() + 0.15);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(Degrees(*shots[0].object), -90.0f, 0.01f);
  EXPECT_FLOAT_EQ(VelocityOf(shots[0]).x, 0.0f);
  EXPECT_FLOAT_EQ(VelocityOf(shots[0]).y, 0.0f);
  EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(Throw, AThrowerMovedOffTheSideLayersThrowsNothingButShowsItsSpriteAgain) {
  // Stone covers the forward throw and grenade the turned one.
  for (K kind : {K::Stone, K::grenade}) {
    SCOPED_TRACE(static_cast<int>(kind));
    shots.clear();
    game::Gun2D& gun = Thrower(kind, true);
    AddNinja(gun);
    // Present so that a missing enemy cannot be the reason the stone is not thrown.
    Enemy(false);
    Tick();
    const double start = Now();
    gun.Battle();
    // Changed after Battle, so the routine is already running when it finds the gun on neither
    // side's layer.
    gun.Owner().SetLayer(game::kLayerItem);
    RunTo(start + 0.15);
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(gun.ninja->Enabled());
    // The run at 0.1 s hid the sprite and it is due back at 0.6 s. The check has to come before
    // the next run at 0.8 s, which may hide it again.
    RunTo(start + 0.65);
    EXPECT_TRUE(gun.ninja->Enabled()) << "WaitNinjaThrow still ran";
    rt().Destroy(&gun.Owner());
    Tick();
  }
}

TEST_F(Throw, AThrownTemplateWithoutABodyIsLoggedOnceAndNothingFlies) {
  rt().RegisterTemplate("Bodiless", [](platform::Runtime& r, const platform::Spawn&) {
    return r.CreateObject("Bodiless");
  });
  // The short time lets several runs fit into the one second below, so the cleanup is tried more
  // than once.
  game::Gun2D& gun = Thrower(K::Stone, true, 0.2f);
  gun.bulletObj_L = game::TemplateRef("Bodiless");
  platform::AudioSource& sound = AddSound(gun, false);
  Enemy(false);
  Tick();
  gun.Battle();
  RunTo(Now() + 1.0);
  EXPECT_EQ(rt().FindByName("Bodiless"), nullptr) << "each one made is removed";
  EXPECT_FALSE(sound.IsPlaying()) << "nothing was thrown";
}

// What each throwable throws: its kind's components on the thrown template.
struct TemplateRow {
  // The template name without its side suffix; the test adds _L or _R.
  const char* stem;
  K kind;
  bool isStone;
  bool javelin, spins, bursts;  // MoveJavan + StoneObj(isJava), MoveHatche + StoneObj, the common bullet
};
const TemplateRow kTemplates[] = {
    {"Java", K::Javalin, true, true, false, false},   {"Hatchet", K::hatche, true, false, true, false},
    {"stone", K::Stone, true, false, false, false},   {"Grenade", K::grenade, true, false, false, true},
    {"Moloto", K::molotov, true, false, false, true}, {"Ninja", K::Ninja, false, false, true, false},
};

TEST_F(Throw, EveryThrowableTemplateBuildsOnBothSidesWithWhatItThrows) {
  // A stem added to the game without a row in this table fails here rather than going untested.
  ASSERT_EQ(game::ThrowableTemplateStems().size(), std::size(kTemplates));
  for (const TemplateRow& row : kTemplates) {
    for (bool left : {true, false}) {
      const std::string name = std::string(row.stem) + (left ? "_L" : "_R");
      SCOPED_TRACE(name);
      platform::Object* item = rt().Instantiate(name, {0, 5, 0});
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->Layer(), game::kLayerItem);
      auto* gun = item->Get<game::Gun2D>();
      ASSERT_NE(gun, nullptr);
      EXPECT_EQ(gun->MissingReference(), nullptr);
      EXPECT_EQ(gun->RangGun->itemTypeRanged, row.kind);
      EXPECT_EQ(gun->RangGun->direction, 1);
      EXPECT_EQ(gun->isStone, row.isStone);
      EXPECT_TRUE(gun->ninja) << "the in-hand sprite";
      EXPECT_GT(gun->time, 0.0f);
      // Only the reference of the item's own side is followed.
      platform::Object* thrown = (left ? gun->bulletObj_L : gun->bulletObj_R).Instantiate({0, 9, 0});
      ASSERT_NE(thrown, nullptr);
      EXPECT_NE(thrown->Get<platform::RigidBody>(), nullptr);
      EXPECT_EQ(thrown->Layer(), game::BulletLayer(left));
      auto* stone = thrown->Get<game::StoneObj>();
      // Bursting kinds carry the bullet component in place of StoneObj. The plain stone has all
      // three flags false and so expects StoneObj alone.
      EXPECT_EQ(stone != nullptr, !row.bursts);
      if (stone) {
        EXPECT_EQ(stone->isLeft, left);
        EXPECT_EQ(stone->isJava, row.javelin);
        EXPECT_LT(stone->damage_Min, stone->damage_Max);
      }
      EXPECT_EQ(thrown->Get<game::MoveJavan>() != nullptr, row.javelin);
      if (row.javelin) {
        EXPECT_NE(thrown->Get<platform::BoxCollider>(), nullptr) << "a javelin head needs a box";
      }
      auto* spin = thrown->Get<game::MoveHatche>();
      EXPECT_EQ(spin != nullptr, row.spins);
      if (spin) {
        EXPECT_EQ(spin->isLeft, left);
        // A negative speed turns clockwise. Left needs speed below zero and Right above it: -90 *
        // 1 and 90 * -1 both give -90.
        EXPECT_LT(spin->speed * (left ? 1.0f : -1.0f), 0.0f) << "it spins forward, toward the other side";
      }
      auto* shell = thrown->Get<game::Bullet_Ak47>();
      EXPECT_EQ(shell != nullptr, row.bursts);
      if (shell) {
        EXPECT_TRUE(shell->isToilet) << "it bursts at every contact";
        EXPECT_TRUE(shell->effectRock.Get());
      }
      rt().Destroy(item);
      rt().Destroy(thrown);
    }
  }
}

}  // namespace
}  // namespace ranged_test
