// Putting on armor sets and shields: where each set's pieces go, the heavy sets' slower
// walk, mirrored pieces that ride on their parts, no second set, the weapons that keep a
// shield off, the shield's guard pose, and a pick-up during a running battle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "core/data_armor.h"
#include "core/item_tags.h"
#include "equipment/armor_manager.h"
#include "equipment/ranged_manager.h"
#include "equipment/shield_manager.h"
#include "equipment/stabbing_manager.h"
#include "fighter/armor_sets.h"
#include "fighter/melee_grip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;
using A = game::ItemTypeArmor;
using S = game::ItemTypeShield;

// Items are built by hand and reach a fighter in one of two ways: a test calls Pick_Armor or
// Pick_Shield itself, or leaves the item where the fighter will touch or walk to it. Loops that
// need a clean body place a new fighter each round and end with Remove.
class ArmorTest : public BattleTest {
 protected:
  ArmorTest() {
    // The catalogue pieces may not have templates of their own yet: a bare named object
    // stands in for any that is missing.
    for (const auto& field : game::Armor::Fields()) {
      // An owned copy of the name: the lambda below captures it by value and runs long after this
      // loop variable is gone, when a fighter puts the piece on.
      const std::string name(field.name);
      if (rt().HasTemplate(name)) continue;
      rt().RegisterTemplate(name, [name](platform::Runtime& runtime, const platform::Spawn&) {
        platform::Object* piece = runtime.CreateObject(name);
        piece->SetLayer(game::kLayerIgnoreRaycast);
        return piece;
      });
    }
  }

  // A placed item as the tap placement leaves it: the side's item tag, the item layer, a body
  // that does not fall and a touch box (a trigger for armor, solid for a shield).
  platform::Object* PlacedItem(game::PickKind kind, bool left, platform::Vec2 at) {
    platform::Object* item = rt().CreateObject(kind == game::PickKind::Armor ? "armor" : "shield");
    item->SetTag(game::ItemTag(kind, left));
    item->SetLayer(game::kLayerItem);
    item->GetTransform().SetPosition2D(at);
    auto* body = item->Add<platform::RigidBody>();
    // With gravity on, an item left at the default height of 30 would drop towards the fighters in
    // the tests that step for a while, such as the 10.1 s wait for the item timer.
    body->SetGravityScale(0.0f);
    auto* box = item->Add<platform::BoxCollider>(platform::Vec2(1.0f, 1.0f));
    box->SetTrigger(kind == game::PickKind::Armor);
    return item;
  }
  // The default place, 30 units up, is out of a fighter's reach, so such an item can be put on
  // only by a direct call. Tests of the touch itself pass a position on the body.
  platform::Object* ArmorItem(A set, bool left, platform::Vec2 at = {0, 30}) {
    platform::Object* item = PlacedItem(game::PickKind::Armor, left, at);
    // The kind is stored as given, with no range check; AnItemOfAnUnknownKindIsNotTaken relies on
    // this to pass a number outside the enum.
    item->Add<game::ArmorManager>()->item = set;
    return item;
  }
  platform::Object* ShieldItem(S kind, bool left, platform::Vec2 at = {0, 30}) {
    platform::Object* item = PlacedItem(game::PickKind::Shield, left, at);
    item->Add<game::ShieldManager>()->item = kind;
    return item;
  }

  // Children of every body part, counted.
  static std::size_t PartChildren(const CharacterController& f) {
    // Counts direct children whatever their names, so a bare total means little: callers compare
    // it before and after a pick-up. An empty part reference adds 0.
    std::size_t count = 0;
    for (const auto& part : f.body) count += part ? part->Children().size() : 0;
    return count;
  }

  // The step after Destroy lets the removal finish before the next round places its fighter. The
  // reference passed in must not be used afterwards.
  void Remove(CharacterController& f) {
    rt().Destroy(&f.Owner());
    Step(1);
  }
};

// ---- The eleven sets

struct Piece {
  // The offsets below are measured in world units from this part's position at the moment of the
  // pick-up. The two facings have separate x values because not each piece mirrors: Military_Body2
  // goes from 0.1 to -0.1, while Iron_Lowerlegleft stays at 0.1.
  BodyPart part;
  const char* name;       // the catalogue piece
  float dxRight, dxLeft;  // x offset facing right / facing left
  float dy;
};

// The position of a row in the table matters: the test reads the expected piece count for row s
// from entry s of a separate array.
struct SetRow {
  A set;
  std::vector<Piece> pieces;
};

using P = BodyPart;

// clang-format off
const std::vector<SetRow>& SetTable() {
  // Built once, on the first call, and kept until the program ends, so the returned reference and
  // references to its rows stay valid.
  static const std::vector<SetRow> kRows{
      {A::MilitaryArmor, {
          {P::Head, "Military_Head", 0, 0, 0.2f}, {P::Body1, "Military_Body1", 0, 0, 0},
          {P::Body2, "Military_Body2", 0.1f, -0.1f, 0}, {P::Body3, "Military_Body3", 0, 0, 0.25f},
          {P::UpHandLeft, "Military_Uphandleft", 0, 0, 0.15f}, {P::UpHandRight, "Military_UphandRight", 0, 0, 0.15f},
          {P::LowerHandLeft, "Military_LowerHandLeft", 0, 0, -0.6f}, {P::LowerHandRight, "Military_LowerHandRight", 0, 0, -0.6f},
          {P::UpLegLeft, "Military_Uplegleft", 0, 0, 0}, {P::UpLegRight, "Military_UplegRight", 0, 0, 0},
          {P::LowerLegLeft, "Military_Lowerlegleft", 0, 0, -0.8f}, {P::LowerLegRight, "Military_LowerlegRight", 0, 0, -0.8f}}},
      // Helmet, three torso pieces, two greaves; the left greave is x+0.1 both ways.
      {A::IronArmor, {
          {P::Head, "Iron_Head", 0, 0, 0.5f}, {P::Body1, "Iron_Body1", 0, 0, 0},
          {P::Body2, "Iron_Body2", 0, 0, 0}, {P::Body3, "Iron_Body3", 0, 0, 0},
          {P::LowerLegLeft, "Iron_Lowerlegleft", 0.1f, 0.1f, 0}, {P::LowerLegRight, "Iron_LowerlegRight", 0, 0, 0}}},
      {A::LeatherArmor, {
          {P::Head, "Leather_Head", 0, 0, 0.2f}, {P::Body1, "Leather_Body1", 0, 0, 0},
          {P::Body2, "Leather_Body2", 0, 0, 0}, {P::Body3, "Leather_Body3", 0, 0, 0},
          {P::UpHandLeft, "Leather_Uphandleft", 0, 0, 0.6f}, {P::UpHandRight, "Leather_UphandRight", 0, 0, 0.6f},
          {P::LowerLegLeft, "Leather_Lowerlegleft", 0, 0, 0}, {P::LowerLegRight, "Leather_LowerlegRight", 0, 0, 0}}},
      {A::SamuraiArmor, {
          {P::Head, "Samurai_Head", 0, 0, 0.5f}, {P::Body1, "Samurai_Body1", 0, 0, 0},
          {P::Body2, "Samurai_Body2", 0, 0, 0}, {P::Body3, "Samurai_Body3", 0, 0, 0},
          {P::UpHandLeft, "Samurai_Uphandleft", 0, 0, 0.6f}, {P::UpHandRight, "Samurai_UphandRight", 0, 0, 0.6f},
          {P::UpLegLeft, "Samurai_Uplegleft", 0, 0, 0}, {P::UpLegRight, "Samurai_UplegRight", 0, 0, 0},
          {P::LowerLegLeft, "Samurai_Lowerlegleft", 0, 0, 0}, {P::LowerLegRight, "Samurai_LowerlegRight", 0, 0, 0}}},
      {A::RomanArmor, {
          {P::Head, "Roman_Head", 0.2f, 0.2f, 1.0f}, {P::Body1, "Roman_Body1", 0, 0, 0},
          {P::Body2, "Roman_Body2", 0, 0, 0}, {P::Body3, "Roman_Body3", 0, 0, 0},
          {P::UpHandLeft, "Roman_Uphandleft", 0, 0, 0.6f},
          {P::LowerLegLeft, "Roman_Lowerlegleft", 0, 0, 0}, {P::LowerLegRight, "Roman_LowerlegRight", 0, 0, 0}}},
      {A::PersidenArmor, {
          {P::Head, "Persiden_Head", 0, 0, 0.2f}, {P::Body1, "Persiden_Body1", 0, 0, 0},
          {P::Body2, "Persiden_Body2", 0, 0, 0}, {P::Body3, "Persiden_Body3", 0, 0, 0},
          {P::UpHandLeft, "Persiden_Uphandleft", 0, 0, 0.15f}, {P::UpHandRight, "Persiden_UphandRight", 0, 0, 0.15f},
          {P::LowerHandLeft, "Persiden_LowerHandLeft", 0, 0, -0.4f}, {P::LowerHandRight, "Persiden_LowerHandRight", 0, 0, -0.4f},
          {P::UpLegLeft, "Persiden_Uplegleft", 0, 0, 0}, {P::UpLegRight, "Persiden_UplegRight", 0, 0, 0},
          {P::LowerLegLeft, "Persiden_Lowerlegleft", 0, 0, -0.8f}, {P::LowerLegRight, "Persiden_LowerlegRight", 0, 0, -0.8f}}},
      {A::StarArmor, {
          {P::Head, "Star_Head", 0, 0, 0.2f}, {P::Body1, "Star_Body1", 0, 0, 0},
          {P::Body2, "Star_Body2", 0, 0, 0}, {P::Body3, "Star_Body3", 0, 0, 0},
          {P::UpHandLeft, "Star_Uphandleft", 0, 0, 0.6f}, {P::UpHandRight, "Star_UphandRight", 0, 0, 0.6f},
          {P::LowerHandLeft, "Star_LowerHandLeft", 0, 0, 0}, {P::LowerHandRight, "Star_LowerHandRight", 0, 0, 0},
          {P::UpLegLeft, "Star_Uplegleft", 0, 0, -0.2f}, {P::UpLegRight, "Star_UplegRight", 0, 0, -0.2f},
          {P::LowerLegLeft, "Star_Lowerlegleft", 0, 0, -0.8f}, {P::LowerLegRight, "Star_LowerlegRight", 0, 0, -0.8f}}},
      // The hat 0.4 behind the head (away from the facing) and 0.4 up; the coat's tail behind too.
      {A::ChinaArmor, {
          {P::Head, "China_Head", -0.4f, 0.4f, 0.4f}, {P::Body1, "China_Body1", 0, 0, 0},
          {P::Body2, "China_Body2", 0, 0, 0}, {P::Body3, "China_Body3", -0.4f, 0.4f, 0.1f},
          {P::UpHandLeft, "China_Uphandleft", 0, 0, 0.6f}, {P::UpHandRight, "China_UphandRight", 0, 0, 0.6f},
          {P::LowerHandLeft, "China_LowerHandLeft", 0, 0, -0.2f}, {P::LowerHandRight, "China_LowerHandRight", 0, 0, -0.2f},
          {P::LowerLegLeft, "China_Lowerlegleft", 0, 0, 0}, {P::LowerLegRight, "China_LowerlegRight", 0, 0, 0}}},
      {A::TarnArmor, {
          {P::Head, "Tarn_Head", 0, 0, 0.8f}, {P::Body1, "Tarn_Body1", 0, 0, 0},
          {P::Body2, "Tarn_Body2", 0, 0, 0}, {P::Body3, "Tarn_Body3", 0, 0, 0},
          {P::UpHandLeft, "Tarn_Uphandleft", 0, 0, 0}, {P::UpHandRight, "Tarn_UphandRight", 0, 0, 0},
          {P::LowerHandLeft, "Tarn_LowerHandLeft", 0, 0, -0.2f}, {P::LowerHandRight, "Tarn_LowerHandRight", 0, 0, -0.2f},
          {P::LowerLegLeft, "Tarn_Lowerlegleft", 0, 0, 0}, {P::LowerLegRight, "Tarn_LowerlegRight", 0, 0, 0}}},
      {A::WWArmor, {
          {P::Head, "WW_Head", 0, 0, 0.2f}, {P::Body1, "WW_Body1", 0, 0, 0},
          {P::Body2, "WW_Body2", 0, 0, 0}, {P::Body3, "WW_Body3", 0, 0, 0},
          {P::UpHandLeft, "WW_Uphandleft", 0, 0, 0}, {P::UpHandRight, "WW_UphandRight", 0, 0, 0},
          {P::LowerHandLeft, "WW_LowerHandLeft", 0, 0, 0.3f}, {P::LowerHandRight, "WW_LowerHandRight", 0, 0, 0.3f},
          {P::UpLegLeft, "WW_Uplegleft", 0, 0, -0.3f}, {P::UpLegRight, "WW_UplegRight", 0, 0, -0.3f},
          {P::LowerLegLeft, "WW_Lowerlegleft", 0, 0, 0.4f}, {P::LowerLegRight, "WW_LowerlegRight", 0, 0, 0.4f}}},
      {A::SuitArmor, {
          {P::Head, "Suit_Head", 0, 0, 0}, {P::Body1, "Suit_Body1", 0, 0, 0},
          {P::Body2, "Suit_Body2", 0, 0, 0}, {P::Body3, "Suit_Body3", 0, 0, 0},
          {P::UpHandLeft, "Suit_Uphandleft", 0, 0, 0}, {P::UpHandRight, "Suit_UphandRight", 0, 0, 0},
          {P::LowerHandLeft, "Suit_LowerHandLeft", 0, 0, 0.4f}, {P::LowerHandRight, "Suit_LowerHandRight", 0, 0, 0.4f},
          {P::UpLegLeft, "Suit_Uplegleft", 0, 0, 0}, {P::UpLegRight, "Suit_UplegRight", 0, 0, 0},
          {P::LowerLegLeft, "Suit_Lowerlegleft", 0, 0, 0}, {P::LowerLegRight, "Suit_LowerlegRight", 0, 0, 0}}},
  };
  return kRows;
}
// clang-format on

TEST_F(ArmorTest, EverySetPutsItsPiecesOnItsPartsAtItsOffsetsMirroredByTheFacing) {
  // Piece counts in the row order of SetTable: Military 12, Iron 6, Leather 8, Samurai 10, Roman 7
  // and so on. They catch a piece dropped from the table by an edit, which the loop over the
  // pieces could not notice by itself.
  const std::size_t expectedCounts[] = {12, 6, 8, 10, 7, 12, 12, 10, 10, 12, 12};
  // Stops the test before the loop if a set was added to the enum without a row here. A new row
  // also needs an entry in the counts above, since both are indexed by s.
  ASSERT_EQ(SetTable().size(), static_cast<std::size_t>(game::kItemTypeArmorCount));
  for (std::size_t s = 0; s < SetTable().size(); ++s) {
    const SetRow& row = SetTable()[s];
    ASSERT_EQ(row.pieces.size(), expectedCounts[s]);
    // A Left fighter facing right, a Right one facing left, and a Left one turned to the left.
    for (int facing = 0; facing < 3; ++facing) {
      // Facings 0 and 2 are Left fighters and 1 is a Right one. The third case separates side from
      // facing: the offsets must follow the way the fighter looks, not the side it fights on.
      const bool left = facing != 1;
      SCOPED_TRACE("set " + std::to_string(static_cast<int>(row.set)) + (facing == 0   ? " Left facing right"
                                                                         : facing == 1 ? " Right facing left"
                                                                                       : " Left turned left"));
      CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -20.0f : 20.0f);
      // Passing true turns the fighter to the left; the assertion on isFaceR below confirms it
      // before any offset is judged.
      if (facing == 2) f.FaceCharacter(true);
      platform::Object* item = ArmorItem(row.set, left);
      // The reference turns false once the object is destroyed, whereas the raw pointer would
      // dangle and could not be tested after the step.
      const platform::Ref<platform::Object> itemRef(item);
      Step(1);
      const bool faceRight = f.isFaceR;
      ASSERT_EQ(faceRight, facing == 0);
      std::map<BodyPart, platform::Vec3> at;
      // Part positions are read right before the pick-up with no step in between. A step here
      // would let physics move the parts, and the 0.001 tolerance on the offsets would no longer
      // hold.
      for (const Piece& p : row.pieces) at[p.part] = f.PartBody(p.part)->Owner().GetTransform().Position();
      const std::size_t childrenBefore = PartChildren(f);

      f.Pick_Armor(item);

      EXPECT_TRUE(f.isArmor);
      // The item can still be read here because its removal is completed only by the step further
      // down; after that step only itemRef may be asked.
      EXPECT_TRUE(item->Get<game::ArmorManager>()->isPicked);
      EXPECT_EQ(PartChildren(f), childrenBefore + row.pieces.size()) << "one piece per covered part, nothing else";
      for (const Piece& p : row.pieces) {
        SCOPED_TRACE(p.name);
        platform::Object* piece = f.PartBody(p.part)->Owner().FindChild(p.name);
        ASSERT_NE(piece, nullptr) << "the piece sits on its own part";
        const platform::Vec3 pos = piece->GetTransform().Position();
        // For a head at x = -20, China_Head is expected at -20.4 when facing right and at -19.6
        // when facing left, so the hat stays behind the head both ways.
        EXPECT_NEAR(pos.x, at[p.part].x + (faceRight ? p.dxRight : p.dxLeft), 1e-3);
        EXPECT_NEAR(pos.y, at[p.part].y + p.dy, 1e-3);
        // The world scale is compared, not the local one, so it makes no difference how much of
        // the mirroring comes from the parents and how much from the piece itself.
        EXPECT_FLOAT_EQ(piece->GetTransform().LossyScale().x, faceRight ? 1.0f : -1.0f) << "mirrored when facing left";
      }
      Step(1);
      EXPECT_FALSE(itemRef) << "the placed item is gone";
      Remove(f);
    }
  }
}

// Unlike the test above, the first pick-up here is not called: the trigger box is laid over the
// torso, and the contact during the steps has to lead to it.
TEST_F(ArmorTest, AFighterWalkingIntoAPlacedSetWearsItAndASecondSetAddsNothing) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
  // Lets the fighter settle first, so that the torso is still near the position read for the item
  // below.
  StepSeconds(0.5f);
  // The first set touches the torso.
  platform::Object* iron = ArmorItem(A::IronArmor, true, f.Body2->Owner().GetTransform().Position2D());
  StepSeconds(0.2f);
  ASSERT_TRUE(f.isArmor);
  EXPECT_NE(f.Head->Owner().FindChild("Iron_Head"), nullptr);
  (void)iron;
  // Both baselines are taken after the first set is on, so its pieces and any strength it gave are
  // already included and only the second set's effect is measured.
  const std::size_t worn = PartChildren(f);
  const float headBefore = Part(f, BodyPart::Head).healthy;

  // A second set touching the fighter is not put on; it still gives its strength on its first touch.
  platform::Object* star = ArmorItem(A::StarArmor, true, f.Body2->Owner().GetTransform().Position2D());
  // A known strength makes the exact check below possible: the head must gain 40 once. If the
  // contact kept granting it during the 0.2 s, the gain would be 80 or more.
  star->Get<game::ArmorManager>()->healthy = 40;
  const platform::Ref<platform::Object> starRef(star);
  StepSeconds(0.2f);
  EXPECT_EQ(PartChildren(f), worn);
  EXPECT_EQ(f.Head->Owner().FindChild("Star_Head"), nullptr);
  ASSERT_TRUE(starRef) << "the second set stays on the ground";
  EXPECT_FALSE(star->Get<game::ArmorManager>()->isPicked);
  EXPECT_EQ(star->Tag(), game::ItemTag(game::PickKind::Armor, true)) << "still the side's to find";
  EXPECT_FLOAT_EQ(Part(f, BodyPart::Head).healthy, headBefore + 40.0f);
  // Called directly, too, it adds nothing.
  f.Pick_Armor(star);
  // The direct call comes after the set has already been touched, so this covers the refusal
  // inside Pick_Armor itself, apart from the contact that leads to it.
  EXPECT_EQ(PartChildren(f), worn);
  EXPECT_FALSE(star->Get<game::ArmorManager>()->isPicked);
}

TEST_F(ArmorTest, PiecesRideOnTheirPartsAsTheFighterFallsAndTurns) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "Left" : "Right");
    CharacterController& f = PlaceUnit(FighterKind::Ragdoll, left, left ? -10.0f : 10.0f);
    Step(1);
    f.Pick_Armor(ArmorItem(A::MilitaryArmor, left));
    platform::Object* helmet = f.Head->Owner().FindChild("Military_Head");
    platform::Object* greave = f.LowerLegLeft->Owner().FindChild("Military_Lowerlegleft");
    ASSERT_NE(helmet, nullptr);
    ASSERT_NE(greave, nullptr);
    // The local offset right after the pick-up is the reference for the rest of the test: it must
    // stay the same, and the head's transform applied to it must give the helmet's world position.
    const platform::Vec3 helmetLocal = helmet->GetTransform().LocalPosition();
    const platform::Vec3 headBefore = f.Head->Owner().GetTransform().Position();
    // Lift the fighter, let it drop and tumble, then turn it around.
    f.Owner().GetTransform().SetPosition(f.Owner().GetTransform().Position() + platform::Vec3(0, 6, 0));
    // The spin matters: on a straight drop a piece that merely kept a constant world offset would
    // pass too. With the body turning, only a piece that follows the part's rotation does.
    f.Body1->SetAngularVelocity(200.0f);
    StepSeconds(0.4f);
    // Passing the current isFaceR turns the fighter round from either side: true turns one that
    // looks right to the left, and false does the opposite.
    f.FaceCharacter(f.isFaceR);
    StepSeconds(0.3f);
    const platform::Transform& head = f.Head->Owner().GetTransform();
    // Guards against an empty pass: if the fighter had not moved, the checks below would hold
    // trivially. The x and y shifts are added, so 0.3 across and 0.4 down count as 0.7.
    EXPECT_GT(std::abs(head.Position().y - headBefore.y) + std::abs(head.Position().x - headBefore.x), 0.5f)
        << "the head moved";
    EXPECT_EQ(helmet->Parent(), &f.Head->Owner());
    EXPECT_EQ(greave->Parent(), &f.LowerLegLeft->Owner());
    // TransformPoint applies the head's position, rotation and scale together, so the expected
    // point already contains the tumble and the turn.
    const platform::Vec3 expected = head.TransformPoint(helmetLocal);
    EXPECT_NEAR(helmet->GetTransform().Position().x, expected.x, 1e-3);
    EXPECT_NEAR(helmet->GetTransform().Position().y, expected.y, 1e-3);
    EXPECT_NEAR(helmet->GetTransform().LocalPosition().x, helmetLocal.x, 1e-4) << "fixed on its part";
    EXPECT_NEAR(helmet->GetTransform().LocalPosition().y, helmetLocal.y, 1e-4);
    Remove(f);
  }
}

// A damaged item whose kind names no set or shield is left lying: the fighter stays free to
// put on a real one, and the item's own timer still removes it.
TEST_F(ArmorTest, AnItemOfAnUnknownKindIsNotTaken) {
  CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
  const std::size_t children = PartChildren(f);
  // The armor kind lies just past the top of its range and the shield kind just below the bottom,
  // so both ends are tried.
  platform::Object* armor = ArmorItem(static_cast<A>(game::kItemTypeArmorCount), true);
  platform::Object* shield = ShieldItem(static_cast<S>(-1), true);
  const platform::Ref<platform::Object> armorRef(armor), shieldRef(shield);
  // Both items lie out of reach, so these calls are the only attempts to take them. Refusal must
  // leave the worn flags, the picked flags and the parts as they were.
  f.Pick_Armor(armor);
  f.Pick_Shield(shield);
  EXPECT_FALSE(f.isArmor);
  EXPECT_FALSE(f.isShield);
  EXPECT_FALSE(armor->Get<game::ArmorManager>()->isPicked);
  EXPECT_FALSE(shield->Get<game::ShieldManager>()->isPicked);
  EXPECT_EQ(PartChildren(f), children);
  // Long enough for the items' own timer to run out. If a refused item were marked as picked or
  // its timer stopped, it could still be lying there.
  StepSeconds(10.1f);
  EXPECT_FALSE(armorRef) << "removed by its own timer";
  EXPECT_FALSE(shieldRef);
  // A real set must still go on after the refusals, which shows that the failed attempt did not
  // leave the fighter marked as armored.
  f.Pick_Armor(ArmorItem(A::TarnArmor, true));
  EXPECT_TRUE(f.isArmor);
  EXPECT_NE(f.Head->Owner().FindChild("Tarn_Head"), nullptr);
}

// ---- Walk speeds

TEST_F(ArmorTest, HeavySetsAndShieldsSlowTheWalkByBodyKind) {
  struct Case {
    bool shield;
    // A plain int, because armor and shield kinds are separate enums sharing this column; the
    // shield flag decides which one it is cast back to.
    int kind;                 // ItemTypeArmor or ItemTypeShield
    float android, bambo, ragdoll;  // < 0: the body kind's base speed is kept
  };
  // Each slowed speed is the body's base less a fixed amount: 0.05 for iron armor and the iron
  // shield, 0.04 for samurai, star, police and power, 0.03 for the Roman shield. Iron on a Bambo
  // gives 0.38 - 0.05 = 0.33.
  const Case cases[] = {
      {false, static_cast<int>(A::IronArmor), 0.29f, 0.33f, 0.3f},
      {false, static_cast<int>(A::SamuraiArmor), 0.3f, 0.34f, 0.31f},
      {false, static_cast<int>(A::StarArmor), 0.3f, 0.34f, 0.31f},
      {false, static_cast<int>(A::MilitaryArmor), -1, -1, -1},
      {false, static_cast<int>(A::ChinaArmor), -1, -1, -1},
      {true, static_cast<int>(S::Shield_Iron), 0.29f, 0.33f, 0.3f},
      {true, static_cast<int>(S::Shield_Magic), -1, -1, -1},
      {true, static_cast<int>(S::Shield_Police), 0.3f, 0.34f, 0.31f},
      {true, static_cast<int>(S::Shield_Power), 0.3f, 0.34f, 0.31f},
      {true, static_cast<int>(S::Shield_Roman), 0.31f, 0.35f, 0.32f},
      {true, static_cast<int>(S::Shield_Wooden), -1, -1, -1},
  };
  struct Body {
    FighterKind kind;
    float base;
  };
  const Body bodies[] = {{FighterKind::Android, 0.34f}, {FighterKind::Bambo, 0.38f}, {FighterKind::Ragdoll, 0.35f},
                         {FighterKind::Bone, 0.35f}};
  for (const Case& c : cases) {
    for (const Body& b : bodies) {
      SCOPED_TRACE(std::string(c.shield ? "shield " : "armor ") + std::to_string(c.kind) + " body " +
                   std::to_string(static_cast<int>(b.kind)));
      // A new fighter for each pair, since one that already wears a set or shield refuses the next
      // and would start from a slowed speed.
      CharacterController& f = PlaceUnit(b.kind, true, -10);
      ASSERT_FLOAT_EQ(f.speedAnim, b.base);
      if (c.shield) {
        f.Pick_Shield(ShieldItem(static_cast<S>(c.kind), true));
      } else {
        f.Pick_Armor(ArmorItem(static_cast<A>(c.kind), true));
      }
      // Bone has no column of its own and falls through to the Ragdoll's, whose base of 0.35 it
      // shares: iron armor takes both to 0.3.
      const float expected = b.kind == FighterKind::Android ? c.android
                             : b.kind == FighterKind::Bambo ? c.bambo
                                                            : c.ragdoll;
      EXPECT_FLOAT_EQ(f.speedAnim, expected < 0 ? b.base : expected);
      Remove(f);
    }
  }
}

// ---- Shields

TEST_F(ArmorTest, HeldWeaponsThatKeepAShieldOff) {
  using R = game::ItemTypeRanged;
  using K = game::ItemTypeStabbing;
  struct Case {
    bool ranged;
    int kind;
    bool taken;
  };
  std::vector<Case> cases;
  // Pistols, throwables and the javelin leave the left forearm free; every other gun needs it.
  const R freeHand[] = {R::Piston, R::Ninja, R::Stone, R::revoler, R::molotov, R::grenade, R::hatche, R::Javalin};
  // Runs over the ranged kinds by number, so a gun added to the enum is expected to refuse a
  // shield until it is listed in freeHand.
  for (int k = 0; k < game::kItemTypeRangedCount; ++k) {
    bool taken = false;
    for (R r : freeHand) taken = taken || static_cast<int>(r) == k;
    cases.push_back({true, k, taken});
  }
  // Melee kinds are sampled, three for each outcome, rather than run through by number; a new one
  // has to be added here by hand.
  for (K k : {K::ChainSaw, K::Blade, K::Dual_Sword}) cases.push_back({false, static_cast<int>(k), false});
  for (K k : {K::Sword, K::Ruyi, K::Hammer}) cases.push_back({false, static_cast<int>(k), true});
  // The ranged cases were pushed first and in order of their numbers, so a kind's number is also
  // its index here. This checks the table itself before any fighter is placed.
  ASSERT_FALSE(cases[static_cast<int>(R::Rifle)].taken);

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ranged ? "ranged " : "melee ") + std::to_string(c.kind));
    CharacterController& f = PlaceUnit(FighterKind::Ragdoll, true, -10);
    // The weapon is not picked up but written straight into the fighter's fields: the kind, the
    // held reference and isWeapon. That keeps the weapon's own pick-up, with its poses and speeds,
    // out of the result.
    platform::Object* weapon = rt().CreateObject("held");
    if (c.ranged) {
      weapon->Add<game::RangedManager>()->itemTypeRanged = static_cast<R>(c.kind);
      f.ranged = CharacterController::ObjectRef(weapon);
    } else {
      weapon->Add<game::StabbingManager>()->itemTypeStabbing = static_cast<K>(c.kind);
      f.stabbing = CharacterController::ObjectRef(weapon);
    }
    f.isWeapon = true;
    platform::Object* item = ShieldItem(S::Shield_Wooden, true);
    const platform::Ref<platform::Object> itemRef(item);
    // The wooden shield does not slow the walk, so the speed must be unchanged whether the shield
    // is taken or refused.
    const float walk = f.speedAnim;
    f.Pick_Shield(item);
    EXPECT_EQ(f.isShield, c.taken);
    EXPECT_EQ(item->Get<game::ShieldManager>()->isPicked, c.taken);
    EXPECT_EQ(f.LowerHandLeft->Owner().FindChild("shield_Wooden") != nullptr, c.taken);
    // A taken item is removed by the end of this step, so the reference can be judged only after
    // it.
    Step(1);
    EXPECT_EQ(static_cast<bool>(itemRef), !c.taken) << "a refused shield stays where it lies";
    EXPECT_FLOAT_EQ(f.speedAnim, walk);
    // The weapon has no parent, so removing the fighter would not remove it. A refused shield is
    // cleared as well, or it would stay in the scene for the following rounds; the reference check
    // avoids destroying a taken one twice.
    rt().Destroy(weapon);
    if (itemRef) rt().Destroy(item);
    Remove(f);
  }
}

TEST_F(ArmorTest, AShieldRaisesALightLeftForearmTurnedByTheFacingOnTheSidesHeldItemLayer) {
  for (int facing = 0; facing < 3; ++facing) {
    const bool left = facing != 1;
    SCOPED_TRACE(facing == 0 ? "Left facing right" : facing == 1 ? "Right facing left" : "Left turned left");
    CharacterController& f = PlaceUnit(FighterKind::Android, left, left ? -10.0f : 10.0f);
    if (facing == 2) f.FaceCharacter(true);
    Step(1);
    const bool faceRight = f.isFaceR;
    // Read just before the pick-up and compared without a step in between, so the forearm has not
    // moved when the shield's place, 1 unit below it, is checked.
    const platform::Vec3 hand = f.LowerHandLeft->Owner().GetTransform().Position();
    platform::Object* item = ShieldItem(S::Shield_Roman, left);
    f.Pick_Shield(item);
    EXPECT_TRUE(f.isShield);
    EXPECT_TRUE(item->Get<game::ShieldManager>()->isPicked);
    // The sign follows the facing, not the side: the Left fighter turned to the left expects -90,
    // as the Right one does. The layer checked further down follows the side instead.
    EXPECT_FLOAT_EQ(Part(f, BodyPart::LowerHandLeft).targetRotation, faceRight ? 90.0f : -90.0f);
    EXPECT_FLOAT_EQ(f.LowerHandLeft->Mass(), 0.2f);
    platform::Object* shield = f.LowerHandLeft->Owner().FindChild("shield_Roman");
    ASSERT_NE(shield, nullptr);
    EXPECT_NEAR(shield->GetTransform().Position().x, hand.x, 1e-3);
    EXPECT_NEAR(shield->GetTransform().Position().y, hand.y - 1.0f, 1e-3);
    // Facing left is reached by an added half turn about x, not by a negative scale.
    const platform::Quat want = platform::QuatFromEuler(faceRight ? platform::Vec3(0, 0, -90) : platform::Vec3(180, 0, 90));
    // What is drawn: the shield's world matrix is that rotation, unscaled.
    const platform::Mat4 drawn = shield->GetTransform().LocalToWorld();
    const platform::Mat4 wanted = glm::mat4_cast(want);
    // Compares the three axis columns only; the fourth holds the position, already checked above.
    // Matrices are used because a mirroring or scale inherited from the parents shows up in them,
    // while a rotation compared alone could hide it.
    for (int column = 0; column < 3; ++column) {
      for (int r = 0; r < 3; ++r) EXPECT_NEAR(drawn[column][r], wanted[column][r], 1e-4) << column << "," << r;
    }
    EXPECT_EQ(shield->Layer(), game::HeldWeaponLayer(left)) << "the side's held-item layer, whatever the facing";
    EXPECT_EQ(f.LayerIgnoreRaycast, shield->Layer());
    // Standing still, the raised forearm stays raised and the second shield is not taken.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Part(f, BodyPart::LowerHandLeft).targetRotation, faceRight ? 90.0f : -90.0f);
    // Refusal rests on the shield already worn, so the second one is of another kind: its name
    // must not turn up on the forearm, and it has to be removed by hand because nobody took it.
    platform::Object* second = ShieldItem(S::Shield_Iron, left);
    f.Pick_Shield(second);
    EXPECT_FALSE(second->Get<game::ShieldManager>()->isPicked);
    EXPECT_EQ(f.LowerHandLeft->Owner().FindChild("shield_Iron"), nullptr);
    rt().Destroy(second);
    Remove(f);
  }
}

// ---- The guard pose held

// Each frame the balancing turns the forearm a fraction (force x frame time) of the way to
// its target, and gravity pulls it down again over the physics step that follows, so a
// raised forearm settles a little below the target, more the stronger its gravity. A
// fighter that walked to its shield carries gravity 1 (every search walk sets it): the
// forearm stands within a degree or two of the guard (measured 1.5 to 1.7 below). One that
// took it up where it stood still has the set-up's gravity 6 (measured about 8 below): the
// shield still stands upright enough in front, far from a hanging forearm (0).
struct GuardCase {
  // Also becomes the test's name suffix, so it must be unique in the list and hold only letters,
  // digits and underscores, as gtest demands.
  const char* name;
  FighterKind kind;
  bool left;             // the fighter's side: Left faces right, Right faces left
  bool walkToIt;         // the shield lies ahead and the fighter's search walks it there
  float tolerance;       // degrees from the guard angle after a second standing
};

// Gtest finds this by argument-dependent lookup, so it must stay in the namespace of GuardCase;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class GuardPose : public ArmorTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardPose, AShieldBearersForearmStandsNearItsGuardAngle) {
  const GuardCase c = GetParam();
  CharacterController& f = PlaceUnit(c.kind, c.left, c.left ? -10.0f : 10.0f);
  StepSeconds(0.5f);  // landed and standing
  const float ahead = c.left ? 4.0f : -4.0f;
  // Measured from the torso after landing, 4 units the way the fighter looks. At height 0.5 the
  // 1-unit box spans 0 to 1. The standing cases leave the item out of reach and take it by a
  // direct call.
  const platform::Vec2 at{f.Body2->Position().x + ahead, 0.5f};
  platform::Object* item = ShieldItem(S::Shield_Roman, c.left, c.walkToIt ? at : platform::Vec2{0, 30});
  if (c.walkToIt) {
    if (c.left) {
      f.WaitShiled_L();
    } else {
      f.WaitShiled_R();
    }
    // The limit of 480 keeps a fighter that does not get to its shield from stepping on without
    // end; the test then stops here, before the pose is judged.
    ASSERT_TRUE(StepUntil([&] { return f.isShield; }, 8 * 60)) << "walked to the shield and took it up";
  } else {
    f.Pick_Shield(item);
    ASSERT_TRUE(f.isShield);
  }
  // The guard angle below is derived from the side alone, which holds only while the fighter still
  // looks its side's way after the walk.
  EXPECT_EQ(f.isFaceR, c.left);
  EXPECT_FLOAT_EQ(f.LowerHandLeft->GravityScale(), c.walkToIt ? 1.0f : 6.0f);
  const float guard = c.left ? 90.0f : -90.0f;
  ASSERT_FLOAT_EQ(Part(f, BodyPart::LowerHandLeft).targetRotation, guard);
  StepSeconds(1.0f);
  const float angle = f.LowerHandLeft->Rotation();
  EXPECT_NEAR(angle, guard, c.tolerance);
  // The product is positive when both angles have the same sign: -88 times -90 gives 7920, while
  // 88 times -90 gives -7920. It tells an arm swung the wrong way from one that merely sags too
  // far.
  EXPECT_GT(angle * guard, 0.0f) << "raised toward the guard, not swung the other way";
  StepSeconds(0.5f);
  // Compared with the earlier reading, not with the guard, so a forearm that is still sinking
  // slowly fails even while it is inside the tolerance.
  EXPECT_NEAR(f.LowerHandLeft->Rotation(), angle, 1.0f) << "settled: it stays there";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Facings, GuardPose,
    ::testing::Values(GuardCase{"walked_Ragdoll_facing_right", FighterKind::Ragdoll, true, true, 3.0f},
                      GuardCase{"walked_Ragdoll_facing_left", FighterKind::Ragdoll, false, true, 3.0f},
                      GuardCase{"walked_Android_facing_right", FighterKind::Android, true, true, 3.0f},
                      GuardCase{"walked_Bambo_facing_left", FighterKind::Bambo, false, true, 3.0f},
                      GuardCase{"standing_Ragdoll_facing_right", FighterKind::Ragdoll, true, false, 10.0f},
                      GuardCase{"standing_Bone_facing_left", FighterKind::Bone, false, false, 10.0f}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- During a battle

TEST_F(ArmorTest, TakenDuringARunningBattleTheFighterRejoinsTheBattleAtOnce) {
  CharacterController& left = PlaceUnit(FighterKind::Ragdoll, true, -12);
  CharacterController& right = PlaceUnit(FighterKind::Ragdoll, false, 12);
  manager->Btn_Battle();
  Step(2);
  ASSERT_TRUE(manager->isBattle);
  // Both stand idle, as between two attacks: the pick-up must start their loop again.
  for (CharacterController* f : {&left, &right}) {
    // Cancels the fighter's scheduled calls and clears the attack flag, so the checks below can
    // pass only if the pick-up itself starts the loop again.
    f->CancelInvoke();
    f->isAttack = false;
  }
  left.Pick_Shield(ShieldItem(S::Shield_Police, true));
  right.Pick_Armor(ArmorItem(A::SamuraiArmor, false));
  // The Right fighter takes two items in a row, so the second pick-up meets a fighter that has
  // just rejoined, and the loop must still be running after it.
  right.Pick_Shield(ShieldItem(S::Shield_Iron, false));

  // No step lies between the pick-ups and these checks: rejoining has to happen inside the call.
  // Each side has its own search method, so the two fighters are asked about different ones.
  EXPECT_TRUE(left.isAttack);
  EXPECT_TRUE(left.IsInvoking(&CharacterController::FindEnemyRayCastXanh));
  EXPECT_TRUE(right.isAttack);
  EXPECT_TRUE(right.IsInvoking(&CharacterController::FindEnemyRayCastDo));
  EXPECT_TRUE(right.isArmor);
  EXPECT_NE(right.Head->Owner().FindChild("Samurai_Head"), nullptr);
  // The battle start holds the shield forward: 90 on the Left side, -90 on the Right.
  EXPECT_FLOAT_EQ(Part(left, BodyPart::LowerHandLeft).targetRotation, 90.0f);
  EXPECT_FLOAT_EQ(Part(right, BodyPart::LowerHandLeft).targetRotation, -90.0f);
  // The battle goes on for a second, to show that both fighters stay in it and not just at the
  // moment of the pick-up.
  StepSeconds(1.0f);
  EXPECT_TRUE(left.isBattle);
  EXPECT_TRUE(right.isBattle);
}

}  // namespace
}  // namespace fighter_test
