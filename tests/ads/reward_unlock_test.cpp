// The reward unlock pop-up in the gameplay scene, pressed as a player presses it: a locked
// premium item's button opens it, Watch plays a rewarded video, and a paid video unlocks
// every item pressed since the scene started or Close was last used, switching their
// padlocks off, closes the pop-up and logs one event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/reward_texts.h"
#include "reward_popup_fixture.h"

namespace {

using ads_test::kLightBlue;
using ads_test::kLightRed;
using ads_test::kPremiums;
using ads_test::kStar;
using ads_test::kTesla;
using ads_test::Premium;
using ads_test::RewardPopupTest;

// One step of a press sequence.
struct Press {
  enum Kind { Item, Close, Watch } kind;
  const Premium* item = nullptr;
};
Press On(const Premium& item) { return {Press::Item, &item}; }
constexpr Press kClose{Press::Close};
constexpr Press kWatch{Press::Watch};

// The world around the presses, and what the last video leaves.
struct UnlockCase {
  const char* name;
  std::vector<Press> presses;  // the last kWatch is the video looked at
  bool videosFill = true;
  bool adsOn = true;
  bool online = true;
  bool facade = true;
  std::vector<const Premium*> unlocked;  // every other premium item stays locked, padlock on
  int events = 0;                        // unlock events logged in all
  bool popupOpen = false;                // after the last video
  bool noticeShown = false;
  int videosShown = 0;
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class UnlockTable : public RewardPopupTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTable, APaidVideoUnlocksEveryItemPressedSinceTheLastClose) {
  const UnlockCase& c = GetParam();
  Start(/*campaign=*/false, c.facade, c.videosFill);
  ASSERT_NE(reward, nullptr);
  ASSERT_FALSE(game::AdsSettings().itemUnlockedEvent.empty());
  root->isShowAds = c.adsOn;
  for (const Premium& item : kPremiums) ASSERT_TRUE(MarkerOn(item)) << item.button;
  for (const Press& press : c.presses) {
    switch (press.kind) {
      case Press::Item:
        PressItem(*press.item);
        ASSERT_TRUE(UnlockShown()) << press.item->button;
        break;
      case Press::Close: PressPopup("BtnClose"); break;
      case Press::Watch:
        SetOnline(c.online);
        WatchAndWait(c.videosFill ? 6 : 320);  // a video plays, or the wait runs out
        SetOnline(true);
        break;
    }
  }
  for (const Premium& item : kPremiums) {
    bool open = false;
    for (const Premium* unlocked : c.unlocked) open = open || std::string(unlocked->button) == item.button;
    EXPECT_EQ(controller->*item.lock, !open) << item.button;
    EXPECT_EQ(MarkerOn(item), !open) << item.button << "'s padlock";
  }
  EXPECT_EQ(UnlockEvents(), c.events);
  EXPECT_EQ(UnlockShown(), c.popupOpen);
  EXPECT_EQ(NoticeShown(), c.noticeShown);
  EXPECT_EQ(VideosShown(), c.videosShown);
  EXPECT_TRUE(controller->isRewardDragon) << "the Dragon's lock is never pressed";
}

INSTANTIATE_TEST_SUITE_P(
    PressSequences, UnlockTable,
    ::testing::Values(
        UnlockCase{"StarAlone", {On(kStar), kWatch}, true, true, true, true, {&kStar}, 1, false, false, 1},
        UnlockCase{"LightBlueThenTesla",
                   {On(kLightBlue), kWatch, On(kTesla), kWatch},
                   true, true, true, true, {&kLightBlue, &kTesla}, 2, false, false, 2},
        UnlockCase{"PressCloseThenAnother",
                   {On(kLightRed), kClose, On(kTesla), kWatch},
                   true, true, true, true, {&kTesla}, 1, false, false, 1},
        UnlockCase{"FalseResult", {On(kStar), kWatch}, false, true, true, true, {}, 0, true, false, 0},
        UnlockCase{"AdsOff", {On(kStar), kWatch}, true, false, true, true, {}, 0, true, false, 0},
        UnlockCase{"Offline", {On(kStar), kWatch}, true, true, false, true, {}, 0, true, true, 0},
        UnlockCase{"FacadeAbsent", {On(kLightBlue), kWatch}, true, true, true, false, {&kLightBlue}, 0, false, false, 1}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

// The second video switches the first item's padlock off again: its press is still set.
TEST_F(RewardPopupTest, TheNextPaidVideoSwitchesAnUnlockedItemsPadlockOffAgain) {
  Start();
  PressItem(kLightBlue);
  WatchAndWait();
  ASSERT_FALSE(controller->isReward_LightBlue);
  EXPECT_TRUE(controller->press_LightBlue) << "a paid video leaves the presses set";
  (reward->*kLightBlue.marker)->SetActive(true);
  PressItem(kTesla);
  WatchAndWait();
  EXPECT_FALSE(MarkerOn(kLightBlue));
  EXPECT_FALSE(controller->isRewardTesla);
  EXPECT_EQ(UnlockEvents(), 2);
}

// Locked, the button only opens the pop-up; unlocked, it selects the item and logs its
// selection event; a new gameplay scene locks all four again with their padlocks shown.
TEST_F(RewardPopupTest, AnUnlockedItemSelectsUntilTheNextGameplayScene) {
  Start();
  const int selections = analytics().CountEvents("select_item_equipment");
  PressItem(kStar);
  EXPECT_FALSE(manager->isArmor_Star);
  EXPECT_TRUE(controller->press_Star);
  EXPECT_EQ(analytics().CountEvents("select_item_equipment"), selections);
  WatchAndWait();
  ASSERT_FALSE(UnlockShown());

  PressItem(kStar);
  EXPECT_TRUE(manager->isArmor_Star);
  EXPECT_FALSE(UnlockShown());
  EXPECT_EQ(analytics().CountEvents("select_item_equipment"), selections + 1);

  for (const Premium* item : {&kLightBlue, &kLightRed, &kTesla}) {
    PressItem(*item);
    WatchAndWait();
  }
  for (const Premium& item : kPremiums) ASSERT_FALSE(controller->*item.lock) << item.button;

  LoadGameplay();
  FindPopups();
  ASSERT_NE(reward, nullptr);
  for (const Premium& item : kPremiums) {
    EXPECT_TRUE(controller->*item.lock) << item.button;
    EXPECT_TRUE(MarkerOn(item)) << item.button << "'s padlock";
  }
  EXPECT_FALSE(controller->press_Star);
  PressItem(kStar);
  EXPECT_FALSE(manager->isArmor_Star);
  EXPECT_TRUE(UnlockShown());
}

// What the pop-up shows it unlocks: the pictures of the pressed, still locked items.
TEST_F(RewardPopupTest, ThePopupShowsThePicturesOfWhatTheVideoUnlocks) {
  Start();
  PressItem(kLightRed);
  PressPopup("BtnClose");
  PressItem(kStar);
  Step();
  std::vector<std::string> pictures;
  for (const auto& slot : reward->Owner().GetInChildren<game::RewardPreview>()->slots) {
    if (slot.picture && slot.picture->ActiveSelf()) pictures.push_back(slot.picture->Name());
  }
  EXPECT_EQ(pictures, std::vector<std::string>{"Armor_Star"});
}

// The notice hides itself a second after each showing, also when Watch is pressed again later.
TEST_F(RewardPopupTest, TheNoInternetNoticeHidesOneSecondAfterEachShowing) {
  Start();
  PressItem(kTesla);
  SetOnline(false);
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    PressPopup("BtnWatch");
    ASSERT_TRUE(NoticeShown());
    EXPECT_TRUE(UnlockShown()) << "the pop-up stays under its notice";
    StepSeconds(0.9f);
    EXPECT_TRUE(NoticeShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(NoticeShown());
    StepSeconds(2.0f);
  }
  EXPECT_EQ(VideosShown(), 0);
  EXPECT_TRUE(controller->isRewardTesla);
}

}  // namespace
