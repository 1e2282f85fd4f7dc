// The side change by magic: a fighter asked over by a book changes 3 s later, whole (skin,
// layer, tags, broadcasts, counts, battle loop), and a rider, a fighter already on the side,
// a dead one and one whose timed calls were cancelled meanwhile stay as they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle_scene.h"
#include "core/item_tags.h"
#include "fighter/part_pose.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"

namespace fighter_test {
namespace {

using game::BodyPart;
using game::CharacterController;
using game::FighterKind;

constexpr float kChange = 3.0f;  // seconds from the request to the change

// The sheet texture a piece of `fighter` shows.
const platform::Texture* Shown(const CharacterController& fighter, int piece) {
  // Pieces below kBodyPartCount are physics parts. The index equal to it is LegLeft and anything
  // above is LegRight, which are reached through their own references.
  const platform::SpriteRenderer* renderer =
      piece < game::kBodyPartCount ? fighter.PartBody(static_cast<BodyPart>(piece))->Owner().Get<platform::SpriteRenderer>()
                                   : (piece == game::kBodyPartCount ? fighter.LegLeft : fighter.LegRight).Get();
  // Null for a missing renderer or sprite, so the caller's comparison fails with a message instead
  // of crashing.
  return renderer && renderer->sprite ? renderer->sprite->texture.get() : nullptr;
}

// Every active object under `object`.
void EachActive(platform::Object& object, const std::function<void(platform::Object&)>& visit) {
  // An inactive object ends the descent, so its children are not visited even if they are active
  // themselves.
  if (!object.ActiveSelf()) return;
  visit(object);
  for (platform::Object* child : object.Children()) EachActive(*child, visit);
}

// Records the Left count at the moment its object is shown.
class CountAtShow : public platform::Component {
 public:
  // The check covers an enable that comes before the test has assigned the controller.
  void OnEnable() override {
    if (controller) leftAtShow = controller->value_Left;
  }
  game::GameController* controller = nullptr;
  // -1 can't be mistaken for a count; it means the object has not been shown since the controller
  // was set.
  int leftAtShow = -1;
};

class SideChangeTest : public BattleTest {};

TEST_F(SideChangeTest, ARightFighterTakesTheLeftSkinOfItsKindCountsLeftAndRunsItsLeftLoop) {
  for (FighterKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    // A Left unit at the far end, so that both sides have a fighter when the battle starts.
    CharacterController& holder = PlaceUnit(FighterKind::Ragdoll, true, -20.0f);
    CharacterController& target = PlaceUnit(kind, false, 20.0f);
    manager->Btn_Battle();
    Step(2);
    // Read after the battle has started and just before the request, so the differences below come
    // from the change alone.
    const int left = controller->value_Left, right = controller->value_Right;
    target.Magic_Right();
    // The two waits end at 2.9 s and 3.1 s, on either side of the due time.
    StepSeconds(kChange - 0.1f);
    EXPECT_FALSE(target.isPlayer_Left) << "nothing changes before the 3 s";
    StepSeconds(0.2f);
    ASSERT_TRUE(target.isPlayer_Left);
    auto sheet = platform::RenderService::Of(rt()).LoadTexture(game::FighterSheetPath(kind, true));
    for (int piece = 0; piece < game::kFighterPieceCount; ++piece) {
      // Textures are compared by pointer, which relies on LoadTexture returning the same texture
      // for the same path.
      EXPECT_EQ(Shown(target, piece), sheet.get()) << "piece " << piece << " shows the Left sheet";
    }
    EXPECT_EQ(controller->value_Left, left + 1);
    EXPECT_EQ(controller->value_Right, right - 1);
    // The change comes in mid-battle, so the enemy search has to be swapped too: the Xanh call
    // belongs to the Left, the Do call to the Right.
    EXPECT_TRUE(target.IsInvoking(&CharacterController::FindEnemyRayCastXanh)) << "its Left loop runs";
    EXPECT_FALSE(target.IsInvoking(&CharacterController::FindEnemyRayCastDo));
    rt().Destroy(&holder.Owner());
    rt().Destroy(&target.Owner());
    // A fighter placed while isBattle is set joins the battle during its set-up, so the flag must
    // be down before the next kind is placed.
    manager->isBattle = false;
    Step(2);
  }
}

TEST_F(SideChangeTest, TheChangeMovesLayerTagsAndBroadcastsAndRaisesTheLowerLeftArmByFacing) {
  // Stays on the Right, so that the Right's broadcasts have a subscriber besides the target when
  // the change empties them.
  CharacterController& ally = PlaceUnit(FighterKind::Ragdoll, false, 10.0f);
  CharacterController& target = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  Step();
  const bool faceRight = target.isFaceR;
  target.Magic_Right();
  StepSeconds(kChange + 0.1f);
  ASSERT_TRUE(target.isPlayer_Left);
  EachActive(target.Owner(), [](platform::Object& o) {
    EXPECT_EQ(o.Layer(), game::kLayerPlayerLeft) << o.Name();
  });
  EXPECT_EQ(target.Owner().Tag(), game::kTagPlayerLeft);
  // The loop starts at UpHandLeft, so the parts that come before it in the enum are not checked
  // for a damage tag.
  for (int p = static_cast<int>(BodyPart::UpHandLeft); p < game::kBodyPartCount; ++p) {
    const auto part = static_cast<BodyPart>(p);
    EXPECT_EQ(target.PartBody(part)->Owner().Tag(), game::ContactDamageTag(part, true)) << "part " << p;
  }
  // The old side's other fighters lost their subscriptions with it; the target is on the Left's.
  EXPECT_EQ(manager->m_StartAction_R.Count(), 0u);
  EXPECT_EQ(manager->m_FindGun_R.Count(), 0u);
  EXPECT_GE(manager->m_StartAction_L.Count(), 1u);
  (void)ally;
  // The sign follows the facing and not the new side: 90 facing right, -90 facing left.
  EXPECT_FLOAT_EQ(Part(target, BodyPart::LowerHandLeft).targetRotation, faceRight ? 90.0f : -90.0f);
  // And back: facing kept, the mirror angle by facing again.
  target.Magic_Left();
  StepSeconds(kChange + 0.1f);
  ASSERT_FALSE(target.isPlayer_Left);
  EXPECT_EQ(target.Owner().Tag(), game::kTagPlayerRight);
  EXPECT_EQ(target.UpHandLeft->Owner().Tag(), game::ContactDamageTag(BodyPart::UpHandLeft, false));
  EXPECT_EQ(target.LowerLegRight->Owner().Tag(), game::ContactDamageTag(BodyPart::LowerLegRight, false));
  EXPECT_FLOAT_EQ(Part(target, BodyPart::LowerHandLeft).targetRotation, target.isFaceR ? 90.0f : -90.0f);
}

TEST_F(SideChangeTest, TheLowerLeftArmRisesTowardTheFacingAfterEitherChange) {
  struct Case {
    bool left;  // the fighter's first side
    bool faceRight;
  };
  // Both first sides are paired with both facings, so an angle chosen by side would fail. In the
  // second row a Left fighter facing left goes over to the Right and must get -90.
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(::testing::Message() << "left " << c.left << " faceRight " << c.faceRight);
    CharacterController& f = PlaceUnit(FighterKind::Bambo, c.left, c.left ? -20.0f : 20.0f);
    // A fighter starts out facing the enemy half, so only the second and fourth rows need the
    // turn.
    if (f.isFaceR != c.faceRight) f.TurnAround();
    Step();
    ASSERT_EQ(f.isFaceR, c.faceRight);
    if (c.left) {
      f.Magic_Left();
    } else {
      f.Magic_Right();
    }
    StepSeconds(kChange + 0.1f);
    // Makes sure the change took place, so the angle below is not read from a fighter that was
    // never converted.
    ASSERT_NE(f.isPlayer_Left, c.left);
    EXPECT_FLOAT_EQ(Part(f, BodyPart::LowerHandLeft).targetRotation, c.faceRight ? 90.0f : -90.0f);
    rt().Destroy(&f.Owner());
    Step(2);
  }
}

TEST_F(SideChangeTest, TheLastRightUnitConvertedOpensTheGreenPanelBeforeTheLeftCountRises) {
  platform::Object* panel = rt().CreateObject("PanelGreenWin");
  auto* probe = panel->Add<CountAtShow>();
  // Assigned before the panel is hidden, so the next time it is shown the probe records the count.
  probe->controller = controller;
  panel->SetActive(false);
  controller->panelGreenWin = panel;
  PlaceUnit(FighterKind::Ragdoll, true, -20.0f);
  CharacterController& last = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
  manager->Btn_Battle();
  Step(2);
  last.Magic_Right();
  StepSeconds(kChange + 0.1f);
  EXPECT_TRUE(panel->ActiveSelf());
  // The Left has one unit before the change and two after it. Reading 1 means the panel opened
  // between the two count updates; with the order reversed the probe would read 2.
  EXPECT_EQ(probe->leftAtShow, 1) << "the win check ran on the Right's count falling, before the Left's rose";
  EXPECT_EQ(controller->value_Left, 2);
  EXPECT_EQ(controller->value_Right, 0);
}

// Who stays as they are when the change comes due.
TEST_F(SideChangeTest, ARiderOneAlreadyOnTheSideADeadOneAndOneWhoseCallsWereCancelledStay) {
  struct Case {
    const char* name;
    // Runs after the request was accepted, so these rows show that a fighter's state is judged
    // when the change comes due and not when it is asked for.
    std::function<void(CharacterController&)> between;  // between the request and the due time
    bool ask;                                             // Magic_Right (true) or nothing asked
  };
  const Case cases[] = {
      {"rider", [](CharacterController& f) { f.isPetMounts = true; }, true},
      {"already Left", [](CharacterController& f) { f.isPlayer_Left = true; }, true},
      {"dead", [](CharacterController& f) { f.isDie = true; }, true},
      {"calls cancelled", [](CharacterController& f) { f.CancelInvoke(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterController& target = PlaceUnit(FighterKind::Ragdoll, false, 20.0f);
    const int left = controller->value_Left, right = controller->value_Right;
    const std::string tag = target.Owner().Tag();
    const int layer = target.Body2->Owner().Layer();
    if (c.ask) target.Magic_Right();
    c.between(target);
    StepSeconds(kChange + 0.1f);
    // In the "already Left" row only the flag was flipped by hand, so tag and layer are still the
    // Right's. A change that ran anyway would move them.
    EXPECT_EQ(target.Owner().Tag(), tag);
    EXPECT_EQ(target.Body2->Owner().Layer(), layer);
    EXPECT_EQ(controller->value_Left, left);
    EXPECT_EQ(controller->value_Right, right);
    target.isDie = false;
    target.isPetMounts = false;
    rt().Destroy(&target.Owner());
    Step(2);
  }
}

}  // namespace
}  // namespace fighter_test
