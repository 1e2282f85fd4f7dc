// Rewarded videos frame by frame: a ready video, one that comes during the wait, one that
// never comes, the overlay's close button, when the reward arrives against the close, no
// connection, ads off, and a caller that is gone before its video pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads_fixture.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"

namespace {

using ads_test::AdsTest;
using ads_test::RewardCaller;
using platform::AdFormat;

// Sends rewarded-video requests through the ad service and steps frames by hand, comparing the
// bools the caller collects, so silence, one false, one true and false-then-true all read
// differently. The constructor sets up managers, a caller and one-frame videos before each test. A
// test then makes a video ready, lets one fill after a delay or leaves none to come, calls Ask,
// and steps. Many also check the app-open flag on the root manager, the overlay and the service's
// pending callback, which a request can change without the caller hearing anything.
class RewardedTest : public AdsTest {
 protected:
  RewardedTest() {
    MakeManagers();
    caller = rt().CreateObject("RewardPopup")->Add<RewardCaller>();
    sdk().Behaviour(AdFormat::Rewarded).runSeconds = 0.0f;  // a shown video runs one frame
    StepSeconds(1.2f);  // the service's own first loads have answered (no fill)
  }
  void Ask() { ads->ShowVideoReward({caller, &RewardCaller::OnResult}); }

  RewardCaller* caller = nullptr;
};

TEST_F(RewardedTest, AReadyVideoShowsAtOnceWithoutTheOverlay) {
  MakeReady(AdFormat::Rewarded);
  Ask();
  EXPECT_TRUE(sdk().CardShown());
  EXPECT_EQ(sdk().CardFormat(), AdFormat::Rewarded);
  EXPECT_FALSE(LoadingOverlayShown());
  EXPECT_FALSE(root->isShowAoA);
  Step(4);
  EXPECT_EQ(caller->results, std::vector<bool>{true});
  EXPECT_TRUE(root->isShowAoA);
}

TEST_F(RewardedTest, AVideoThatComesDuringTheWaitShowsOnTheFrameItIsSeen) {
  Fill(AdFormat::Rewarded);
  sdk().Behaviour(AdFormat::Rewarded).latencySeconds = 10 * kFrame;  // ready about ten frames on
  Ask();
  EXPECT_TRUE(LoadingOverlayShown());
  int frames = 0;
  // The cap of 60 frames turns a video that never shows into a failed assertion below instead of
  // an endless loop.
  while (!sdk().CardShown() && frames < 60) {
    EXPECT_TRUE(LoadingOverlayShown()) << "frame " << frames;
    Step();
    ++frames;
  }
  ASSERT_TRUE(sdk().CardShown());
  // The delay is ten frames; the range leaves room for float rounding and for the frame on which
  // the wait notices the video.
  EXPECT_GE(frames, 9);
  EXPECT_LE(frames, 12);
  EXPECT_FALSE(LoadingOverlayShown());
  EXPECT_TRUE(ads->watchVideoSucc);
  Step(4);
  EXPECT_EQ(caller->results, std::vector<bool>{true});
}

TEST_F(RewardedTest, AVideoThatNeverComesReportsFalseOnceAfterAbout250Frames) {
  Ask();
  int reportedAt = -1;
  // Runs on to 300 after the first report, so a second one would lengthen the results; reportedAt
  // keeps only the first frame.
  for (int frame = 1; frame <= 300; ++frame) {
    Step();
    if (reportedAt < 0 && !caller->results.empty()) reportedAt = frame;
  }
  EXPECT_EQ(caller->results, std::vector<bool>{false});
  EXPECT_GE(reportedAt, 249);
  EXPECT_LE(reportedAt, 252);
  EXPECT_FALSE(LoadingOverlayShown());
  EXPECT_FALSE(ads->onComplete.Empty()) << "the callback stays pending";
  EXPECT_FALSE(root->isShowAoA) << "a request that showed no video leaves the app-open ad off";
}

// The wait's last frame (251: the countdown's float steps leave a sliver above 0 at 250).
TEST_F(RewardedTest, AVideoReadyOnTheWaitsLastFrameShowsReportsFalseThenTrue) {
  constexpr int kLastFrame = 251;
  Fill(AdFormat::Rewarded);
  // Half a frame short of 251 puts readiness between frames 250 and 251, clear of rounding at
  // either edge: 250 steps show nothing, the next one shows the card.
  sdk().Behaviour(AdFormat::Rewarded).latencySeconds = (kLastFrame - 0.5f) * kFrame;
  Ask();
  Step(kLastFrame - 1);
  EXPECT_FALSE(sdk().CardShown());
  EXPECT_TRUE(caller->results.empty());
  Step();
  EXPECT_TRUE(sdk().CardShown());
  EXPECT_EQ(caller->results, std::vector<bool>{false});
  Step(4);
  // The callback outlives the false report, so the same request is answered a second time when its
  // video pays.
  EXPECT_EQ(caller->results, (std::vector<bool>{false, true}));
}

TEST_F(RewardedTest, TheOverlaysCloseButtonEndsTheWaitWithoutAResult) {
  Ask();
  Step(5);
  ASSERT_TRUE(LoadingOverlayShown());
  ClickAt(CentreOf(ads->btn_X_ads->Owner()));
  EXPECT_FALSE(LoadingOverlayShown());
  EXPECT_TRUE(!ads->_timerOutVideoReward.Valid() || ads->_timerOutVideoReward.Done());
  // Longer than the whole wait of about 250 frames, so a countdown still running would have
  // reported false by now.
  Step(300);
  EXPECT_TRUE(caller->results.empty());
}

TEST_F(RewardedTest, TheRewardCountsWhenItComesBeforeTheNextFrameAfterTheClose) {
  struct Case {
    const char* when;
    platform::RewardTiming timing;
    int framesAfterHidden;
    std::vector<bool> heard;
  };
  const Case cases[] = {
      {"before hidden", platform::RewardTiming::BeforeHidden, 0, {true}},
      {"after hidden, same delivery", platform::RewardTiming::AfterHidden, 0, {true}},
      {"never", platform::RewardTiming::Never, 0, {}},
      {"a frame after hidden", platform::RewardTiming::AfterHidden, 1, {}},
  };
  for (const Case& c : cases) {
    // The rows share one caller, so its results are emptied to compare each row's answers alone.
    caller->results.clear();
    sdk().Behaviour(AdFormat::Rewarded).rewardTiming = c.timing;
    sdk().Behaviour(AdFormat::Rewarded).rewardFramesAfterHidden = c.framesAfterHidden;
    MakeReady(AdFormat::Rewarded);
    Ask();
    Step(10);
    EXPECT_EQ(caller->results, c.heard) << c.when;
    // Holds for the unpaid rows too: no callback is left over to answer in the next row.
    EXPECT_TRUE(ads->onComplete.Empty()) << c.when;
  }
}

TEST_F(RewardedTest, ACloseBeforeTheEndPaysNothing) {
  // Five seconds keeps the video running when the close is clicked a few frames in.
  sdk().Behaviour(AdFormat::Rewarded).runSeconds = 5.0f;
  MakeReady(AdFormat::Rewarded);
  Ask();
  Step(3);
  ASSERT_TRUE(sdk().CloseButtonShown()) << "a rewarded card can be closed from the start";
  ClickAt(CardCloseCentre());
  Step(5);
  EXPECT_FALSE(sdk().CardShown());
  EXPECT_TRUE(caller->results.empty());
}

TEST_F(RewardedTest, WithoutAConnectionTheNewAndThePendingCallbacksAreDropped) {
  Ask();  // pending behind the overlay
  Step(3);
  auto* second = rt().CreateObject("SecondPopup")->Add<RewardCaller>();
  rt().GetService<platform::DeviceService>()->SetReachability(platform::Reachability::NotReachable);
  // Set by hand so that a request which cleared the flag would be noticed.
  root->isShowAoA = true;
  ads->ShowVideoReward({second, &RewardCaller::OnResult});
  EXPECT_TRUE(ads->onComplete.Empty());
  EXPECT_TRUE(root->isShowAoA) << "nothing else changes";
  Step(300);
  EXPECT_TRUE(caller->results.empty());
  EXPECT_TRUE(second->results.empty());
}

TEST_F(RewardedTest, WithAdsOffNothingHappens) {
  MakeReady(AdFormat::Rewarded);
  root->isShowAds = false;
  root->isShowAoA = true;
  // Counted before the request, so the check at the end concerns this request alone.
  const int shows = sdk().Count("rewarded show");
  Ask();
  EXPECT_FALSE(LoadingOverlayShown());
  Step(300);
  EXPECT_TRUE(caller->results.empty());
  EXPECT_TRUE(root->isShowAoA);
  EXPECT_EQ(sdk().Count("rewarded show"), shows);
}

// A pop-up destroyed while its video plays never hears the reward (the ad service outlives it).
TEST_F(RewardedTest, ACallerGoneBeforeTheRewardIsNeverCalled) {
  sdk().Behaviour(AdFormat::Rewarded).runSeconds = 0.2f;
  MakeReady(AdFormat::Rewarded);
  // The count is shared with the callback and lives outside the caller, whose own results can't be
  // read once it is destroyed.
  auto heard = std::make_shared<int>(0);
  ads->ShowVideoReward({*caller, [heard](bool) { ++*heard; }});
  rt().Destroy(&caller->Owner());
  Step(30);
  // The reward did arrive and was logged, so the zero below comes from the missing caller and not
  // from an unpaid video.
  EXPECT_EQ(sdk().Count("rewarded reward received"), 1);
  EXPECT_EQ(*heard, 0);
  EXPECT_EQ(analytics().CountEvents(game::AdsSettings().rewardEarnedEvent), 1);
}

}  // namespace
