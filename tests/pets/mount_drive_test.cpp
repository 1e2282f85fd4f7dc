// The mounts' drive steps and target search, on the catalogue's mounts: the probe's bands,
// the empty way, the untaken mount, the dash, the elephant's freezes, two drive timers, the
// rider's removal and a hurt reaction that resumes after the mount's death.
#include "mount_fixture.h"

#include <cmath>

namespace pets_test {
namespace {

using game::ItemTypePet;
using game::PetManager;

struct BandCase {
  const char* name;
  ItemTypePet kind;
  float distance;  // from the probe to the wall
  bool moves;
};

class DriveBandTest : public MountTest, public testing::WithParamInterface<BandCase> {};

// One drive step against a wall: the root moves on only in the kind's band.
TEST_P(DriveBandTest, MovesOnlyInsideTheKindsBand) {
  const BandCase& c = GetParam();
  PetManager& mount = PlaceMount(c.kind);
  GiveRider(mount);
  mount.i = 700;
  WallAhead(mount, c.distance);
  const float x = mount.Owner().GetTransform().Position().x;
  if (c.kind == ItemTypePet::Elephants) {
    mount.Action_Elephan();
  } else {
    mount.Action_Horse();
  }
  if (c.moves) {
    EXPECT_EQ(Playing(mount), game::kMountRunAnim);
  } else {
    EXPECT_EQ(Playing(mount), game::kMountStandAnim);
  }
  StepSeconds(0.2f);
  const float moved = mount.Owner().GetTransform().Position().x - x;
  if (c.moves) {
    EXPECT_NEAR(moved, mount.speedMove * 0.2f, 0.1f);
  } else {
    EXPECT_NEAR(moved, 0.0f, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, DriveBandTest,
                         testing::Values(BandCase{"horse_at_4", ItemTypePet::Horse, 4.0f, false},
                                         BandCase{"horse_at_4_01", ItemTypePet::Horse, 4.01f, true},
                                         BandCase{"camel_at_4_01", ItemTypePet::Camel, 4.01f, true},
                                         BandCase{"elephant_at_8", ItemTypePet::Elephants, 8.0f, false},
                                         BandCase{"elephant_at_8_01", ItemTypePet::Elephants, 8.01f, true},
                                         BandCase{"horse_at_600", ItemTypePet::Horse, 600.0f, false},
                                         BandCase{"elephant_at_600", ItemTypePet::Elephants, 600.0f, false}),
                         [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST_F(MountTest, DucatiStopsAt600AndDoesNothingWhileItDashes) {
  PetManager& bike = PlaceMount(ItemTypePet::Ducati);
  GiveRider(bike);
  bike.i = 700;
  platform::Object* far = WallAhead(bike, 600.0f);
  bike.Action_Ducati();
  EXPECT_TRUE(bike.animDutica->IsPlaying(game::kDucatiStandClip));
  rt().Destroy(far);
  WallAhead(bike, 10.0f);
  bike.isAttackDucati = true;
  bike.Action_Ducati();
  EXPECT_TRUE(bike.animDutica->IsPlaying(game::kDucatiStandClip)) << "a dashing motorbike does nothing";
  bike.isAttackDucati = false;
  bike.Action_Ducati();
  EXPECT_TRUE(bike.animDutica->IsPlaying(game::kDucatiRunClip));
}

TEST_F(MountTest, AnEmptyWaySearchesIdlesAndStops) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  GiveRider(horse);
  PlaceFighter(false, -30.0f);  // behind it
  WallAhead(horse, 10.0f);
  horse.Action_Horse();
  ASSERT_EQ(Playing(horse), game::kMountRunAnim);
  rt().Destroy(rt().FindByName("Wall"));
  Step();
  horse.Action_Horse();
  EXPECT_EQ(Playing(horse), game::kMountIdleAnim);
  EXPECT_EQ(horse.a, -1) << "the search found the enemy behind";
  EXPECT_EQ(horse.Owner().GetTransform().LocalScale(), platform::Vec3(10, 10, 10));
  const float x = horse.Owner().GetTransform().Position().x;
  StepSeconds(0.2f);
  EXPECT_NEAR(horse.Owner().GetTransform().Position().x, x, 0.02f) << "stopped";
}

TEST_F(MountTest, AMountNeverTakenUpDoesNothingAndStays) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  WallAhead(horse, 10.0f);
  const platform::Ref<platform::Object> root(&horse.Owner());
  StartBattle();
  StepSeconds(2.0f);
  ASSERT_TRUE(root);
  EXPECT_FALSE(horse.isDie);
  EXPECT_EQ(Playing(horse), game::kPetIdleAnim);
}

TEST_F(MountTest, TheElephantTiltsFreeOnTheMoveAndFreezesStoppedOrSearching) {
  PetManager& ele = PlaceMount(ItemTypePet::Elephants);
  GiveRider(ele);
  platform::Object* wall = WallAhead(ele, 20.0f);
  ele.Action_Elephan();
  EXPECT_EQ(ele.parentRb2d->Constraints(), platform::kConstraintNone);
  rt().Destroy(wall);
  WallAhead(ele, 5.0f);
  ele.Action_Elephan();
  EXPECT_EQ(ele.parentRb2d->Constraints(), platform::kFreezeAll);
  ele.parentRb2d->SetConstraints(platform::kConstraintNone);
  rt().Destroy(rt().FindByName("Wall"));
  Step();
  ele.Action_Elephan();
  EXPECT_EQ(ele.parentRb2d->Constraints(), platform::kFreezeAll) << "searching";
}

TEST_F(MountTest, TwoDriveTimersStartTwoMovingRoutinesATick) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  GiveRider(horse);
  horse.speedMove = 1.0f;
  WallAhead(horse, 100.0f);
  const float x = horse.Owner().GetTransform().Position().x;
  StartBattle();  // placed before the battle: both broadcasts, two timers, first at 0.1 s
  StepSeconds(0.35f);
  // Two routines from 0.1 s: about twice 0.25 s at 1 unit a second.
  EXPECT_NEAR(horse.Owner().GetTransform().Position().x - x, 0.5f, 0.06f);
}

TEST_F(MountTest, AMountWhoseRiderIsRemovedDiesAtTheFirstTickAfter) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  game::CharacterController& rider = GiveRider(horse);
  WallAhead(horse, 100.0f);
  StartBattle();
  StepSeconds(0.2f);
  ASSERT_FALSE(horse.isDie);
  rt().Destroy(&rider.Owner());
  StepSeconds(0.05f);
  EXPECT_FALSE(horse.isDie) << "not before its tick";
  StepSeconds(0.5f);
  EXPECT_TRUE(horse.isDie);
}

// A hurt reaction's resume is the hit-box's own timed call: the mount's death does not cancel
// it. When it comes due on a dead mount, the drive step does nothing: no charge, and the
// fighter set down on foot is not held in the charging posture.
TEST_F(MountTest, AHurtReactionResumingOnADeadMountDoesNothing) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  game::CharacterController& rider = GiveRider(horse);
  WallAhead(horse, 100.0f);
  game->isBattle = true;
  HitBox(horse).TakeDamage(1);
  horse.DestroyMachine();
  ASSERT_TRUE(horse.isDie);
  const float x = horse.Owner().GetTransform().Position().x;
  StepSeconds(0.9f);  // the resume comes due; the root goes at 1 s
  EXPECT_NEAR(horse.Owner().GetTransform().Position().x, x, 0.01f);
  EXPECT_EQ(rider.Head->Constraints(), platform::kFreezeRotation) << "on foot, upright";
  EXPECT_EQ(rider.Body1->Constraints(), platform::kFreezeRotation);
}

// ---- Target search

struct SearchCase {
  const char* name;
  ItemTypePet kind;
  float targetDx;  // the enemy's aim point from the root, along x
  platform::Vec3 scale;
  int a;
};

class MountSearchTest : public MountTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(MountSearchTest, TurnsTheRootByItsScaleAndPointsAAtTheTarget) {
  const SearchCase& c = GetParam();
  PetManager& mount = PlaceMount(c.kind, true, 0.0f);
  const platform::Vec3 before = mount.Owner().GetTransform().LocalScale();
  // An enemy whose aim point (its second child) lies targetDx from the root.
  platform::Object* enemy = rt().CreateObject("Enemy");
  enemy->SetTag(game::kTagPlayerRight);
  rt().CreateObject("First", enemy);
  platform::Object* aim = rt().CreateObject("Aim", enemy);
  aim->GetTransform().SetPosition(mount.Owner().GetTransform().Position() + platform::Vec3(c.targetDx, 0, 0));
  mount.FindEnemyGame_Horse();
  EXPECT_EQ(mount.a, c.a);
  EXPECT_EQ(mount.Owner().GetTransform().LocalScale(), c.kind == ItemTypePet::Ducati ? before : c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, MountSearchTest,
    testing::Values(SearchCase{"level", ItemTypePet::Horse, 0.0f, {10, 10, 10}, -1},
                    SearchCase{"left", ItemTypePet::Horse, -5.0f, {10, 10, 10}, -1},
                    SearchCase{"right", ItemTypePet::Horse, 5.0f, {-10, 10, 10}, 1},
                    SearchCase{"ducati_left", ItemTypePet::Ducati, -5.0f, {}, -1},
                    SearchCase{"ducati_right", ItemTypePet::Ducati, 5.0f, {}, 1}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(MountTest, ASearchFindingNothingOrAGoneTargetChangesNothing) {
  PetManager& horse = PlaceMount(ItemTypePet::Horse);
  horse.FindEnemyGame_Elephan();
  EXPECT_EQ(horse.a, 1);
  EXPECT_EQ(horse.Owner().GetTransform().LocalScale(), platform::Vec3(-10, 10, 10));
  game::CharacterController& enemy = PlaceFighter(false, -20.0f);
  horse.FindEnemyGame_Elephan();
  ASSERT_EQ(horse.a, -1);
  horse.a = 1;
  horse.Owner().GetTransform().SetLocalScale({-10, 10, 10});
  rt().Destroy(&enemy.Owner());
  Step();
  horse.FindEnemyGame_Elephan();
  EXPECT_EQ(horse.a, 1);
  EXPECT_EQ(horse.Owner().GetTransform().LocalScale(), platform::Vec3(-10, 10, 10));
}

}  // namespace
}  // namespace pets_test
