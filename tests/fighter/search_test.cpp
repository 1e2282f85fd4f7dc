// Item searches: the radius table (strict), equal x walks left, the guards of the find
// handlers, the checks stopping a walk, two fighters racing for one item, the walk moving the
// root with its parts.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/item_tags.h"
#include "equipment/armor_manager.h"
#include "equipment/ranged_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter_scene.h"
#include "pets/pet_manager.h"
#include "platform/scene/object.h"

namespace fighter_test {
namespace {

using game::CharacterController;
using game::FighterKind;
using game::PickKind;

// Fixture for the item searches: a floor and no battle scene, so a fighter moves only when a test
// calls a search directly or arms one through its Wait handler and steps the clock.
class ItemSearch : public FighterTest {
 protected:
  ItemSearch() { MakeFloor(); }

  // A placed item of `kind` for `left`'s side at `at` (no body: it stays where it is put).
  template <class Component = void>
  platform::Object* Item(PickKind kind, bool left, platform::Vec3 at) {
    // A bare object with a position and the side's item tag is enough for a search to find it. A
    // test names a Component only when it later marks the item as picked or needs the weapon's own
    // manager on it.
    platform::Object* item = rt().CreateObject("Item");
    item->SetTag(game::ItemTag(kind, left));
    item->GetTransform().SetPosition(at);
    // The constexpr branch is required: with the default void, Add<void>() must not be
    // instantiated at all.
    if constexpr (!std::is_void_v<Component>) item->Add<Component>();
    return item;
  }

  // The searches measure from the right lower leg, not from the root, so tests that need an exact
  // distance place their items relative to this point.
  static platform::Vec3 Foot(const CharacterController& f) { return f.LowerLegRight->GetTransform().Position(); }
};

// ---- Radius

struct RadiusCase {
  const char* name;
  PickKind kind;
  // Called directly on the fighter, without the 1 s wait of the Wait handlers.
  void (CharacterController::*search)();
  float distance;
  bool found;
};

class RadiusTable : public ItemSearch, public ::testing::WithParamInterface<RadiusCase> {};

// The search runs in the same frame in which the foot was read, so the fighter cannot shift and
// change the distance. Example: melee_10 puts the item exactly 10 away; 10 is not less than 10, so
// isBattle stays true and the fighter still faces right. At 9.9 both flags turn false.
TEST_P(RadiusTable, FindsOnlyStrictlyWithinTheKindsRadius) {
  const RadiusCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  // Straight behind the foot (z), so the distance is exact; equal x means the fighter walks left.
  const platform::Vec3 foot = Foot(fighter);
  Item(c.kind, true, {foot.x, foot.y, foot.z - c.distance});
  // One unit is inside every radius in the table, so in the rows that expect nothing, a search
  // that ignored the side would find this item and fail the test.
  Item(c.kind, false, {foot.x, foot.y, foot.z - 1.0f});  // the other side's: never found
  (fighter.*c.search)();
  // A successful search clears isBattle, which makes the flag readable as "nothing found" right
  // after the call.
  EXPECT_EQ(!fighter.isBattle, c.found);
  EXPECT_EQ(!fighter.isFaceR, c.found) << "faces left at equal x";
}

using C = CharacterController;
// Each kind has a row 0.1 inside its radius and one exactly on it: 10 for melee weapons, 7 for
// shields and 15 for the rest. Changing a radius, or turning the comparison into "less or equal",
// breaks one of the pair.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RadiusTable,
    ::testing::Values(RadiusCase{"melee_9_9", PickKind::Stabbing, &C::FindWeapon, 9.9f, true},
                      RadiusCase{"melee_10", PickKind::Stabbing, &C::FindWeapon, 10.0f, false},
                      RadiusCase{"ranged_14_9", PickKind::Ranged, &C::FindGun, 14.9f, true},
                      RadiusCase{"ranged_15", PickKind::Ranged, &C::FindGun, 15.0f, false},
                      RadiusCase{"mount_14_9", PickKind::Mount, &C::FindPet, 14.9f, true},
                      RadiusCase{"mount_15", PickKind::Mount, &C::FindPet, 15.0f, false},
                      RadiusCase{"armor_14_9", PickKind::Armor, &C::FindArmor, 14.9f, true},
                      RadiusCase{"armor_15", PickKind::Armor, &C::FindArmor, 15.0f, false},
                      RadiusCase{"head_14_9", PickKind::Xmen, &C::FindXmen, 14.9f, true},
                      RadiusCase{"head_15", PickKind::Xmen, &C::FindXmen, 15.0f, false},
                      RadiusCase{"bomb_14_9", PickKind::Bomb, &C::FindBomb, 14.9f, true},
                      RadiusCase{"bomb_15", PickKind::Bomb, &C::FindBomb, 15.0f, false},
                      RadiusCase{"shield_6_9", PickKind::Shield, &C::FindShiled, 6.9f, true},
                      RadiusCase{"shield_7", PickKind::Shield, &C::FindShiled, 7.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Walking

TEST_F(ItemSearch, AFoundItemSetsTheFighterWalkingTowardItAndTheRootCarriesTheParts) {
  // A Right fighter needs an item tagged for the Right and the _R handler. The item lies 6 units
  // to the right of its foot, inside the melee radius of 10.
  CharacterController& fighter = Place(FighterKind::Ragdoll, false, {0, 0.02f});
  Item(PickKind::Stabbing, false, {Foot(fighter).x + 6.0f, 0.5f, 0});
  fighter.WaitStab_R();
  StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, 0.0f) << "the search waits 1 s";
  // Brings the clock to 1.1 s, just past the wait, so the walk has begun before the positions
  // below are taken as its start.
  StepSeconds(0.2f);
  EXPECT_TRUE(fighter.isFaceR);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kWalkRightClip));
  const float rootX = fighter.GetTransform().Position().x;
  const float torsoX = fighter.Body2->Position().x;
  StepSeconds(1.0f);
  EXPECT_GT(fighter.GetTransform().Position().x, rootX + 1.0f);
  // The torso must travel as far as the root. The 0.3 leaves room for the sway of the physics
  // bodies while still catching parts left behind by a root that moves over 1 unit.
  EXPECT_NEAR(fighter.Body2->Position().x - torsoX, fighter.GetTransform().Position().x - rootX, 0.3f);
  // Walking must leave gravity on the parts as it was, or the fighter would float or sink once it
  // stops.
  for (const auto& part : fighter.body) EXPECT_FLOAT_EQ(part->Get<platform::RigidBody>()->GravityScale(), 1.0f);
}

TEST_F(ItemSearch, NothingInReachLeavesTheFighterWhereItIs) {
  CharacterController& fighter = Place(FighterKind::Bone, true, {0, 0.02f});
  Item(PickKind::Armor, true, {40, 0.5f, 0});
  fighter.WaitArmor_L();
  // Two seconds outlast the 1 s wait, so the search has really run and found nothing; the armor at
  // 40 is far beyond its radius of 15.
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, 0.0f);
  EXPECT_TRUE(fighter.isBattle);
}

// ---- Guards

struct GuardCase {
  const char* name;
  void (CharacterController::*handler)();
  void (CharacterController::*search)();
  bool left;  // the fighter's side
  bool CharacterController::*flag;  // set before arming (nullptr: none)
  // Whether the handler is expected to leave the search scheduled.
  bool armed;
};

class GuardTable : public ItemSearch, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTable, ArmsOnlyOnItsOwnSideAndWhenFree) {
  const GuardCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, c.left, {0, 0.02f});
  // Drops calls already scheduled on the fighter, so that IsInvoking below reports only what the
  // handler did.
  fighter.CancelInvoke();
  if (c.flag) fighter.*c.flag = true;
  (fighter.*c.handler)();
  EXPECT_EQ(fighter.IsInvoking(c.search), c.armed);
}

// Rows refused because of a flag call the handler of the fighter's own side, so the flag alone can
// be the cause. Riding blocks the melee, ranged and armor searches and a bare-handed shield
// search, but not the search for a mount.
INSTANTIATE_TEST_SUITE_P(
    Handlers, GuardTable,
    ::testing::Values(GuardCase{"stab_own_side", &C::WaitStab_L, &C::FindWeapon, true, nullptr, true},
                      GuardCase{"stab_other_side", &C::WaitStab_R, &C::FindWeapon, true, nullptr, false},
                      GuardCase{"stab_riding", &C::WaitStab_R, &C::FindWeapon, false, &C::isPetMounts, false},
                      GuardCase{"gun_with_shield", &C::WaitGun_L, &C::FindGun, true, &C::isShield, false},
                      GuardCase{"gun_riding", &C::WaitGun_R, &C::FindGun, false, &C::isPetMounts, false},
                      GuardCase{"armor_riding", &C::WaitArmor_L, &C::FindArmor, true, &C::isPetMounts, false},
                      GuardCase{"pet_riding", &C::WaitPet_L, &C::FindPet, true, &C::isPetMounts, true},
                      GuardCase{"head", &C::WaitXmen_R, &C::FindXmen, false, nullptr, true},
                      GuardCase{"bomb_other_side", &C::WaitBomb_L, &C::FindBomb, false, nullptr, false},
                      GuardCase{"shield_free_hands", &C::WaitShiled_L, &C::FindShiled, true, nullptr, true},
                      GuardCase{"shield_riding_bare", &C::WaitShiled_L, &C::FindShiled, true, &C::isPetMounts, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShieldHandCase {
  const char* name;
  bool ranged;  // a ranged weapon (else a melee one)
  // Holds a value of either weapon enum; the ranged field decides which one it is cast back to.
  int kind;
  bool riding;
  bool armed;
};

class ShieldHandTable : public ItemSearch, public ::testing::WithParamInterface<ShieldHandCase> {};

// The hands are filled by setting the fields directly instead of picking a weapon up. The weapon
// object, its isRanger or isStabbing flag and isWeapon must agree, since together they describe
// what the fighter holds.
TEST_P(ShieldHandTable, ShieldSearchFollowsWhatTheHandsHold) {
  const ShieldHandCase c = GetParam();
  CharacterController& fighter = Place(FighterKind::Ragdoll, false, {0, 0.02f});
  fighter.CancelInvoke();
  platform::Object* weapon = rt().CreateObject("Weapon");
  if (c.ranged) {
    weapon->Add<game::RangedManager>()->itemTypeRanged = static_cast<game::ItemTypeRanged>(c.kind);
    fighter.ranged = weapon;
    fighter.isRanger = true;
  } else {
    weapon->Add<game::StabbingManager>()->itemTypeStabbing = static_cast<game::ItemTypeStabbing>(c.kind);
    fighter.stabbing = weapon;
    fighter.isStabbing = true;
  }
  fighter.isWeapon = true;
  fighter.isPetMounts = c.riding;
  fighter.WaitShiled_R();
  EXPECT_EQ(fighter.IsInvoking(&C::FindShiled), c.armed);
}

// The piston and the sword leave a hand for a shield; the sniper, the chainsaw and the dual sword
// do not. With a piston the search is armed even while riding, unlike the shield_riding_bare row
// of the table above.
INSTANTIATE_TEST_SUITE_P(
    Weapons, ShieldHandTable,
    ::testing::Values(ShieldHandCase{"sniper", true, static_cast<int>(game::ItemTypeRanged::Sniper), false, false},
                      ShieldHandCase{"piston", true, static_cast<int>(game::ItemTypeRanged::Piston), false, true},
                      ShieldHandCase{"piston_riding", true, static_cast<int>(game::ItemTypeRanged::Piston), true, true},
                      ShieldHandCase{"chainsaw", false, static_cast<int>(game::ItemTypeStabbing::ChainSaw), false, false},
                      ShieldHandCase{"dual_sword", false, static_cast<int>(game::ItemTypeStabbing::Dual_Sword), false, false},
                      ShieldHandCase{"sword", false, static_cast<int>(game::ItemTypeStabbing::Sword), false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Checks and races

TEST_F(ItemSearch, TwoFightersRaceForOneSwordAndTheSlowerGoesForTheNext) {
  CharacterController& near = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  CharacterController& far = Place(FighterKind::Android, true, {-4, 0.02f});
  // The far fighter (foot near -3.7) has the sword 7.7 away and the spare 8.8 away; the near
  // one has the spare out of reach.
  platform::Object* sword = Item<game::StabbingManager>(PickKind::Stabbing, true, {4, 0.5f, 0});
  // Seen from the near fighter, whose foot is close to 0, this is more than 12 units away and
  // outside the melee radius of 10, so only the far fighter can fall back on it.
  platform::Object* spare = Item<game::StabbingManager>(PickKind::Stabbing, true, {-12.5f, 0.5f, 0});
  near.WaitStab_L();
  far.WaitStab_L();
  StepSeconds(1.05f);
  EXPECT_TRUE(near.isFaceR);
  EXPECT_TRUE(far.isFaceR) << "both walk to the nearer sword";

  // The nearer fighter takes it up (as its touching part does: picked and re-tagged).
  sword->Get<game::StabbingManager>()->isPicked = true;
  // The new tag takes the sword out of what a search by item tag can find. The far fighter's next
  // search can then settle on the spare, although the sword still lies nearer.
  sword->SetTag(game::TakenTag(PickKind::Stabbing, true));
  StepSeconds(0.12f);
  EXPECT_TRUE(far.listStabbing.empty()) << "stopped within 0.1 s";
  EXPECT_TRUE(far.anim->IsPlaying(game::kRestClip));
  const float stoppedX = far.GetTransform().Position().x;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(far.GetTransform().Position().x, stoppedX) << "stands while the search waits";
  // The search was re-armed at most about 0.1 s after the sword was taken and waits 1 s again. At
  // 0.62 s the fighter must still stand; at 1.22 s the search has run.
  StepSeconds(0.6f);
  EXPECT_FALSE(far.isFaceR) << "searched again and turned to the spare sword";
  StepSeconds(0.5f);
  EXPECT_LT(far.GetTransform().Position().x, stoppedX - 0.5f);
  (void)spare;
}

TEST_F(ItemSearch, TheSlowerFighterInAMountRaceStandsWithNoSearchArmed) {
  CharacterController& near = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  CharacterController& far = Place(FighterKind::Bambo, true, {-4, 0.02f});
  platform::Object* mount = Item<game::PetManager>(PickKind::Mount, true, {5, 0.5f, 0});
  near.WaitPet_L();
  far.WaitPet_L();
  StepSeconds(1.05f);
  // Only the flag changes and the item tag stays, so a search that was armed again would find this
  // mount and set the fighter walking.
  mount->Get<game::PetManager>()->isPicked = true;
  StepSeconds(0.12f);
  // Without an argument this asks about any scheduled call, not just FindPet.
  EXPECT_FALSE(far.IsInvoking()) << "no search re-armed";
  const float stoppedX = far.GetTransform().Position().x;
  // Twice the search wait, so a late search would show up as movement.
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(far.GetTransform().Position().x, stoppedX);
}

TEST_F(ItemSearch, AnArmorSetTakenByAnotherStopsTheWalkAndTheSearchRunsAgain) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  platform::Object* armor = Item(PickKind::Armor, true, {6, 0.5f, 0});
  fighter.WaitArmor_L();
  StepSeconds(1.05f);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kWalkRightClip));
  // The armor item has no component to mark as picked; its disappearance is what counts as taken.
  // Contrast the melee case in the next test.
  rt().Destroy(armor);
  StepSeconds(0.12f);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kRestClip));
  // The search waits 1 s, so 0.12 s after the loss it is still pending.
  EXPECT_TRUE(fighter.IsInvoking(&C::FindArmor)) << "re-armed";
}

TEST_F(ItemSearch, AMeleeWeaponThatVanishesUntakenDoesNotStopTheWalk) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  platform::Object* sword = Item<game::StabbingManager>(PickKind::Stabbing, true, {8, 0.5f, 0});
  fighter.WaitStab_L();
  StepSeconds(1.05f);
  rt().Destroy(sword);
  // Long enough for several of the 0.1 s checks to pass. The sword was destroyed without isPicked
  // being set, and for a melee weapon that does not end the walk.
  StepSeconds(0.3f);
  EXPECT_TRUE(fighter.anim->IsPlaying(game::kWalkRightClip));
  const float x = fighter.GetTransform().Position().x;
  StepSeconds(0.5f);
  EXPECT_GT(fighter.GetTransform().Position().x, x + 0.5f);
}

TEST_F(ItemSearch, TwoItemsAtTheSameDistanceGoToTheFirstPlaced) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  const platform::Vec3 foot = Foot(fighter);
  Item(PickKind::Bomb, true, {foot.x - 5, foot.y, 0});
  Item(PickKind::Bomb, true, {foot.x + 5, foot.y, 0});
  fighter.FindBomb();
  // Both bombs are 5 units from the foot, so a later item at an equal distance must not replace
  // the one already chosen. The first lies to the left, which the facing confirms.
  EXPECT_EQ(fighter.closestBombIndex, 0);
  EXPECT_FALSE(fighter.isFaceR);
}

// Each search starts a walk of its own and neither stops the other, so the root is moved left and
// right by equal steps. The facing has a single value, left by whichever search ran last.
TEST_F(ItemSearch, BothWalksStartedTheirStepsCancelOut) {
  CharacterController& fighter = Place(FighterKind::Ragdoll, true, {0, 0.02f});
  const platform::Vec3 foot = Foot(fighter);
  Item(PickKind::Stabbing, true, {foot.x - 6, 0.5f, 0});
  Item(PickKind::Armor, true, {foot.x + 6, 0.5f, 0});
  fighter.WaitStab_L();
  fighter.WaitArmor_L();
  StepSeconds(1.05f);
  EXPECT_TRUE(fighter.isFaceR) << "the armor search ran last";
  const float x = fighter.GetTransform().Position().x;
  StepSeconds(1.0f);
  // A single walk covers more than 1 unit in this second, as the first walking test shows, so
  // staying within 0.1 means that both are running.
  EXPECT_NEAR(fighter.GetTransform().Position().x, x, 0.1f);
}

}  // namespace
}  // namespace fighter_test
