// The self-hiding side-full notice, and the kill zone: what a trigger or a solid zone
// removes, and a fighter that falls into it leaves whole and is counted down once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/character_controller.h"
#include "gameplay_fixture.h"
#include "platform/physics/rigid_body.h"
#include "sandbox/panel_limit_human.h"

namespace {

using sandbox_test::GameplayTest;

class NoticeTest : public testing_support::RuntimeTest {};

TEST_F(NoticeTest, HidesOneSecondAfterEachShowingAndAShownNoticeIsNotShownAgain) {
  struct Case {
    const char* story;
    bool shownAtLoad;
    std::vector<float> shows;  // game seconds at which a caller shows it
    std::vector<float> hides;  // when it must have hidden itself
  };
  const Case cases[] = {
      {"shown again while shown", false, {0.0f, 0.8f}, {1.0f}},
      {"shown again after hiding", false, {0.0f, 1.5f}, {1.0f, 2.5f}},
      {"shown when the scene loads", true, {}, {1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    platform::Object* notice = rt().CreateObject("Notice");
    notice->SetActive(c.shownAtLoad);
    notice->Add<game::PanelLimitHuman>();
    const double start = rt().GetClock().time;
    std::size_t nextShow = 0;
    std::vector<float> hidden;
    bool wasShown = c.shownAtLoad;
    for (int frame = 0; frame < 240; ++frame) {
      const float now = static_cast<float>(rt().GetClock().time - start);
      if (nextShow < c.shows.size() && now + 1e-4f >= c.shows[nextShow]) {
        notice->SetActive(true);
        ++nextShow;
      }
      wasShown = wasShown || notice->ActiveSelf();
      Step();
      const float after = static_cast<float>(rt().GetClock().time - start);
      if (wasShown && !notice->ActiveSelf()) hidden.push_back(after);
      wasShown = notice->ActiveSelf();
    }
    ASSERT_EQ(hidden.size(), c.hides.size());
    for (std::size_t i = 0; i < hidden.size(); ++i) EXPECT_NEAR(hidden[i], c.hides[i], 1.5f * kFrame);
    rt().Destroy(notice);
    Step();
  }
}

class KillZoneTest : public testing_support::RuntimeTest {
 protected:
  KillZoneTest() { InstallEngine(); }
};

TEST_F(KillZoneTest, TriggerTakesTheTouchingColliderSolidTakesTheBodyObject) {
  struct Case {
    const char* story;
    bool triggerZone;
    const char* gone;   // the object that must be destroyed
    const char* stays;  // the one that must stay
  };
  const Case cases[] = {
      {"trigger zone: the collider's object", true, "Shape", "Body"},
      {"solid zone: the object that carries the body", false, "Body", "Holder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    platform::Object* zone = rt().CreateObject("Zone");
    zone->GetTransform().SetPosition2D({0, -5});
    zone->Add<platform::BoxCollider>(platform::Vec2(40, 2))->SetTrigger(c.triggerZone);
    zone->Add<game::LimitDestroy>();
    // Holder > Body (rigid body) > Shape (collider).
    platform::Object* holder = rt().CreateObject("Holder");
    platform::Object* body = rt().CreateObject("Body", holder);
    body->Add<platform::RigidBody>();
    platform::Object* shape = rt().CreateObject("Shape", body);
    shape->Add<platform::BoxCollider>(platform::Vec2(1, 1));
    StepSeconds(2.0f);  // falls from the origin onto the zone
    EXPECT_EQ(rt().FindByName(c.gone), nullptr);
    EXPECT_NE(rt().FindByName(c.stays), nullptr);
    EXPECT_NE(rt().FindByName("Zone"), nullptr);
    rt().Destroy(holder);
    rt().Destroy(zone);
    Step();
  }
}

TEST_F(GameplayTest, FighterFallingIntoTheKillZoneIsRemovedWholeAndCountedOnce) {
  game::GameData::SetMapIndex(6);  // no floor: straight down into the zone
  LoadGameplay();
  MakeKillZone();
  Select(&game::SelectionBlock::isRagdoll_Xam);
  Tap({-10.0f, 4.0f});
  ASSERT_EQ(controller->value_Left, 1);
  ASSERT_NE(rt().FindFirst<game::CharacterController>(), nullptr);
  const std::size_t before = rt().ObjectCount();
  StepSeconds(4.0f);
  EXPECT_EQ(rt().FindFirst<game::CharacterController>(), nullptr);
  EXPECT_EQ(controller->value_Left, 0);
  EXPECT_FALSE(controller->listObject_Left.front());
  EXPECT_LT(rt().ObjectCount(), before - 10);  // every part went with it
  EXPECT_EQ(rt().FindWithTag(game::kTagPlayerLeft), nullptr);
  EXPECT_FALSE(controller->panelGreenWin->ActiveSelf());
  EXPECT_FALSE(controller->panelRedWin->ActiveSelf());
}

}  // namespace
