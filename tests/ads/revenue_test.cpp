// Ad revenue: every paid impression, whatever its format, gives one attribution record and
// then one six-parameter ad-impression event; a failing analytics SDK keeps the record.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ads_fixture.h"

namespace {

using ads_test::AdsTest;
using platform::AdFormat;

// Each pass compares against counts taken just before its payment, so records and events left by
// the earlier formats do not matter. The three formats share one set of expectations, and only the
// unit and the format name differ.
TEST_F(AdsTest, APaidImpressionOfEachFormatGivesOneRecordThenOneImpressionEvent) {
  MakeManagers();
  const game::AdsConfig& settings = game::AdsSettings();
  const struct {
    AdFormat format;
    const std::string& unit;
  } cases[] = {
      {AdFormat::Banner, game::AdsManager::Id_banner()},
      {AdFormat::Interstitial, game::AdsManager::Id_Instertitial()},
      {AdFormat::Rewarded, game::AdsManager::Id_VideoReward()},
  };
  for (const auto& c : cases) {
    const std::size_t records = attribution().Tracked().size();
    const int events = analytics().CountEvents(settings.impressionEvent);
    sdk().PayImpression(c.format, 0.25);
    Step();
    // These two checks are fatal because the back() calls below need a fresh record and a fresh
    // event to look at.
    ASSERT_EQ(attribution().Tracked().size(), records + 1) << platform::AdFormatName(c.format);
    ASSERT_EQ(analytics().CountEvents(settings.impressionEvent), events + 1);
    const platform::AdRevenueRecord& record = attribution().Tracked().back();
    EXPECT_EQ(record.Source(), settings.revenueSource);
    EXPECT_DOUBLE_EQ(record.Revenue(), 0.25);
    EXPECT_EQ(record.Currency(), settings.revenueCurrency);
    EXPECT_EQ(record.Unit(), c.unit);
    const platform::AnalyticsEvent& event = analytics().Events().back();
    ASSERT_EQ(event.parameters.size(), 6u);
    // Names are compared by position, so the order of the six parameters matters as well.
    // Parameter 1 is checked by name alone; the others have their values checked below.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(event.parameters[i].name, settings.impressionParameters[i]);
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), settings.impressionPlatform);
    EXPECT_EQ(std::get<std::string>(event.parameters[2].value), c.unit);
    EXPECT_EQ(std::get<std::string>(event.parameters[3].value), platform::AdFormatName(c.format));
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[4].value), 0.25);
    EXPECT_EQ(std::get<std::string>(event.parameters[5].value), settings.impressionCurrency);
  }
}

TEST_F(AdsTest, AShownAdThatPaysReportsItsRevenue) {
  MakeManagers();
  sdk().Behaviour(AdFormat::Interstitial).revenue = 0.5;
  // With no run time the shown card closes itself within the steps below, so the single record
  // covers the ad's whole showing.
  sdk().Behaviour(AdFormat::Interstitial).runSeconds = 0.0f;
  MakeReady(AdFormat::Interstitial);
  // The interstitial shows only while this flag is true; otherwise the call would be refused and
  // nothing would pay.
  root->isCapInter = true;
  ads->showIntertital();
  Step(3);
  ASSERT_EQ(attribution().Tracked().size(), 1u);
  EXPECT_DOUBLE_EQ(attribution().Tracked().back().Revenue(), 0.5);
}

// The SDK starts failing only after the managers are up, so the failure meets the impression event
// alone. The record must survive it, while the event count stays at zero.
TEST_F(AdsTest, AFailingImpressionEventKeepsTheAttributionRecord) {
  MakeManagers();
  analytics().SetFailing(true);
  sdk().PayImpression(AdFormat::Rewarded, 0.1);
  Step();
  EXPECT_EQ(attribution().Tracked().size(), 1u);
  EXPECT_EQ(analytics().CountEvents(game::AdsSettings().impressionEvent), 0);
}

}  // namespace
