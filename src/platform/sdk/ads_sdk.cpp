/*
 * Simulates an ad network with one unit per format, which goes from Idle through Loading and Ready
 * to Showing and back to Idle. Calls change that state at once, but their results are queued as
 * callbacks, and BeginFrame hands them out later, so a handler does not run inside the call that
 * caused it. A successful Show puts up the card and holds the runtime; CloseShown takes both back
 * and decides on the reward. BeginFrame drives it all: delivery, presses, countdown, loads and
 * delayed rewards, in that order. The journal keeps each noted step with its frame number.
 */
#include "platform/sdk/ads_sdk.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/scene/runtime.h"
#include "platform/sdk/ad_card.h"
#include "platform/ui/rect_log.h"

namespace platform {
namespace {

// What the card calls each format.
const char* CardTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "App-open ad";
  }
  // Reached only by a value outside the enumeration.
  return "Ad";
}

// The card's close button in window pixels with an upper-left origin, as the rectangle log
// writes them (window tests click it).
constexpr const char* kCloseRectName = "AdClose";

}  // namespace

const char* AdsModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Fill: return "fill";
    case AdsMode::NoFill: return "no-fill";
    case AdsMode::Off: return "off";
  }
  return "no-fill";
}

// Compares with the names AdsModeName gives, so both directions share one spelling. The match is
// exact, case included, and mode is left as it was when nothing matches.
bool ParseAdsMode(std::string_view text, AdsMode& mode) {
  for (AdsMode candidate : {AdsMode::Fill, AdsMode::NoFill, AdsMode::Off}) {
    if (text == AdsModeName(candidate)) {
      mode = candidate;
      return true;
    }
  }
  return false;
}

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app-open";
  }
  return "ad";
}

const char* AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::Unspecified: return "unspecified";
    case AdErrorCode::NoFill: return "no fill";
    case AdErrorCode::NetworkError: return "network error";
    case AdErrorCode::AdAlreadyShowing: return "ad already showing";
    case AdErrorCode::AdNotReady: return "ad not ready";
    case AdErrorCode::DisplayFailed: return "display failed";
  }
  return "unspecified";
}

std::string MaskedId(const std::string& id) {
  if (id.empty()) return "(none)";
  // Keeps the last four characters: "abcdef" becomes "...cdef". The length test keeps the
  // subtraction from wrapping around for shorter ids.
  return "..." + id.substr(id.size() > 4 ? id.size() - 4 : 0);
}

AdsSdk::AdsSdk(Runtime& runtime, AdsMode mode) : runtime_(runtime), mode_(mode) {
  for (int i = 0; i < kAdFormatCount; ++i) {
    units_[i].format = static_cast<AdFormat>(i);
    // Off and NoFill are the same to the units; only Fill lets a load succeed.
    units_[i].behaviour.fill = mode == AdsMode::Fill;
    // Rewarded videos run longer than the other full-screen ads.
    if (units_[i].format == AdFormat::Rewarded) units_[i].behaviour.runSeconds = 8.0f;
  }
  Log().info("ads: simulated, mode {}", AdsModeName(mode));
}

AdsSdk::~AdsSdk() = default;

// Null when there is no current runtime, so callers have to test the result.
AdsSdk* AdsSdk::Current() { return Runtime::HasCurrent() ? Runtime::Current().GetService<AdsSdk>() : nullptr; }

// ---------------------------------------------------------------- journal and queue

void AdsSdk::Note(std::string what) {
  // Logged before the entry is stored, because the move below leaves the text unspecified.
  Log().info("ads: {}", what);
  journal_.push_back({std::move(what), runtime_.GetClock().frameCount});
}

// Compares whole texts, so counting "banner load" leaves out "banner loaded".
int AdsSdk::Count(std::string_view what) const {
  return static_cast<int>(std::count_if(journal_.begin(), journal_.end(),
                                        [&](const AdJournalEntry& e) { return e.what == what; }));
}

void AdsSdk::Queue(std::string what, std::function<void()> deliver) {
  // Nothing is noted yet: the text enters the journal when the event is delivered, under that
  // later frame.
  queue_.push_back({std::move(what), std::move(deliver)});
}

void AdsSdk::DeliverQueued() {
  // Only what was raised before this delivery: events the handlers raise wait for the next.
  std::vector<Delivery> batch;
  // The swap also protects the loop: a handler may call Queue, and growing the vector being walked
  // would invalidate its iterators.
  batch.swap(queue_);
  for (Delivery& d : batch) {
    Note(d.what);
    // An entry without a callback is allowed and is only noted.
    if (d.deliver) d.deliver();
  }
}

// ---------------------------------------------------------------- start-up

void AdsSdk::SetSdkKey(const std::string& key) {
  Note("sdk key set");
  Log().info("ads: key {}", MaskedId(key));
}

void AdsSdk::InitializeSdk() {
  ++initialiseCalls_;
  Note("sdk initialise");
  // The first call reports back; later ones are noted but raise the event only if reportAgain_ is
  // set.
  if (initialiseCalls_ > 1 && !reportAgain_) return;
  Queue("sdk initialized", [this] {
    // Set on delivery, so the flag and the event change together and not during InitializeSdk.
    initialized_ = true;
    initialized.Deliver(SdkConfiguration{});
  });
}

// ---------------------------------------------------------------- units

AdUnitBehaviour& AdsSdk::Behaviour(AdFormat format) { return UnitOf(format).behaviour; }

AdUnitState AdsSdk::State(AdFormat format) const { return UnitOf(format).state; }

bool AdsSdk::IsReady(AdFormat format) const { return UnitOf(format).state == AdUnitState::Ready; }

void AdsSdk::Load(AdFormat format, const std::string& unitId) {
  Unit& unit = UnitOf(format);
  // Taken over in any state. A second load with another id while one is in flight makes the result
  // report the newer id.
  unit.unitId = unitId;
  Note(std::string(AdFormatName(format)) + " load");
  switch (unit.state) {
    case AdUnitState::Idle:
      unit.state = AdUnitState::Loading;
      // AdvanceLoads counts this down, so even a latency of zero does not finish inside this call.
      unit.loadLeft = unit.behaviour.latencySeconds;
      break;
    case AdUnitState::Showing:
      unit.loadAfterShow = true;  // the next ad loads once this one closes
      break;
    case AdUnitState::Loading:  // joins the load in flight
    case AdUnitState::Ready:    // one is loaded already
      break;
  }
}

// Ends a load whose latency has run out. Both outcomes leave the Loading state, which keeps
// AdvanceLoads from finishing the same load twice.
void AdsSdk::FinishLoad(Unit& unit) {
  const std::string name = AdFormatName(unit.format);
  const DeviceService* device = runtime_.GetService<DeviceService>();
  // Without a device service the network counts as reachable.
  const bool reachable = !device || device->GetReachability() != Reachability::NotReachable;
  if (!reachable || !unit.behaviour.fill) {
    unit.state = AdUnitState::Idle;
    // An unreachable network takes precedence over the unit's own failure code.
    const AdErrorInfo error{reachable ? unit.behaviour.failureCode : AdErrorCode::NetworkError, {}};
    // Copied for the callback, since the unit may hold another id by the time it runs.
    const std::string id = unit.unitId;
    // App-open has no listener here: the pointer stays null and the failure is only noted on
    // delivery. The same pattern picks the events further down.
    AdErrorEvent* event = unit.format == AdFormat::Banner         ? &banner.loadFailed
                          : unit.format == AdFormat::Interstitial ? &interstitial.loadFailed
                          : unit.format == AdFormat::Rewarded     ? &rewarded.loadFailed
                                                                  : nullptr;
    Queue(name + " load failed: " + AdErrorCodeName(error.code), [event, id, error] {
      if (event) event->Deliver(id, error);
    });
    return;
  }
  // Ready from now on, although the loaded event is still queued: IsReady can be true before a
  // listener has heard of the ad.
  unit.state = AdUnitState::Ready;
  unit.ad = AdInfo{unit.unitId, name, unit.behaviour.networkName, {}, unit.behaviour.revenue};
  AdInfoEvent* event = unit.format == AdFormat::Banner         ? &banner.loaded
                       : unit.format == AdFormat::Interstitial ? &interstitial.loaded
                       : unit.format == AdFormat::Rewarded     ? &rewarded.loaded
                                                               : nullptr;
  const AdInfo ad = unit.ad;
  Queue(name + " loaded", [event, ad] {
    if (event) event->Deliver(ad.adUnitIdentifier, ad);
  });
}

// Tries the reasons for refusal in turn, then either queues a display failure or puts the card up.
// Only one card can exist, whatever the formats, so an open card is tested first.
void AdsSdk::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
  Unit& unit = UnitOf(format);
  const std::string name = AdFormatName(format);
  Note(name + " show");
  AdErrorCode failure = AdErrorCode::Unspecified;
  if (card_) {
    failure = AdErrorCode::AdAlreadyShowing;
  } else if (unit.state != AdUnitState::Ready) {
    failure = AdErrorCode::AdNotReady;
  } else if (unit.behaviour.displayFails) {
    failure = AdErrorCode::DisplayFailed;
    unit.state = AdUnitState::Idle;  // the ad is spent
  }
  // A refusal because of another open card leaves a Ready unit's ad in place and reports it. In
  // the other failures the unit is not Ready, so a bare record is made from the arguments.
  AdInfo ad = unit.state == AdUnitState::Ready ? unit.ad : AdInfo{unitId, name, {}, placement, 0.0};
  ad.placement = placement;
  // Unspecified stands for "no failure" in this method.
  if (failure != AdErrorCode::Unspecified) {
    AdDisplayErrorEvent* event = format == AdFormat::Interstitial ? &interstitial.displayFailed
                                 : format == AdFormat::Rewarded   ? &rewarded.displayFailed
                                                                  : nullptr;
    const AdErrorInfo error{failure, {}};
    Queue(name + " display failed: " + AdErrorCodeName(failure), [event, unitId, error, ad] {
      if (event) event->Deliver(unitId, error, ad);
    });
    return;
  }
  unit.state = AdUnitState::Showing;
  // Stored back with its placement, so that the payment, click and hidden events carry it too.
  unit.ad = ad;
  card_ = std::make_unique<AdCard>(CardTitle(format), unit.behaviour.runSeconds, format == AdFormat::Rewarded);
  runtime_.SetHeld(true);
  Note(name + " shown");
  // Only the rewarded format raises a displayed event; for the others the journal entry above is
  // all there is.
  if (format == AdFormat::Rewarded) {
    Queue(name + " displayed", [this, ad] { rewarded.displayed.Deliver(ad.adUnitIdentifier, ad); });
  }
  // Queued after the displayed event, and the queue keeps its order. An ad without revenue raises
  // no payment.
  if (ad.revenue > 0.0) PayImpression(format, ad.revenue);
}

// Starts from the unit's ad but fills in id, format and, if empty, the network from the unit, so
// the record is usable even when no ad was loaded. The revenue passed in replaces the ad's own.
void AdsSdk::PayImpression(AdFormat format, double revenue) {
  Unit& unit = UnitOf(format);
  AdInfo ad = unit.ad;
  ad.adUnitIdentifier = unit.unitId;
  ad.adFormat = AdFormatName(format);
  if (ad.networkName.empty()) ad.networkName = unit.behaviour.networkName;
  ad.revenue = revenue;
  AdInfoEvent* event = format == AdFormat::Banner         ? &banner.revenuePaid
                       : format == AdFormat::Interstitial ? &interstitial.revenuePaid
                       : format == AdFormat::Rewarded     ? &rewarded.revenuePaid
                                                          : nullptr;
  Queue(std::string(AdFormatName(format)) + " revenue paid", [event, ad] {
    if (event) event->Deliver(ad.adUnitIdentifier, ad);
  });
}

void AdsSdk::CreateBanner(const std::string& unitId, BannerPosition position) {
  // The position only reaches the journal; creating a banner otherwise amounts to loading it.
  Note(std::string("banner create at the ") + (position == BannerPosition::TopCenter ? "top" : "bottom"));
  Load(AdFormat::Banner, unitId);
}

void AdsSdk::SetBannerBackgroundColor(const std::string& unitId, Color color) {
  (void)unitId;
  (void)color;
  // Changes nothing but the journal, as does HideBanner.
  Note("banner background set");
}

void AdsSdk::HideBanner(const std::string& unitId) {
  (void)unitId;
  Note("banner hide");
}

// The id is stored for reporting and does not select a unit. The ready tests below therefore
// ignore it and answer for the format.
void AdsSdk::LoadInterstitial(const std::string& unitId) { Load(AdFormat::Interstitial, unitId); }
bool AdsSdk::IsInterstitialReady(const std::string& unitId) const {
  (void)unitId;
  return IsReady(AdFormat::Interstitial);
}
void AdsSdk::ShowInterstitial(const std::string& unitId, const std::string& placement, const std::string& customData) {
  (void)customData;
  Show(AdFormat::Interstitial, unitId, placement);
}

void AdsSdk::LoadRewardedAd(const std::string& unitId) { Load(AdFormat::Rewarded, unitId); }
bool AdsSdk::IsRewardedAdReady(const std::string& unitId) const {
  (void)unitId;
  return IsReady(AdFormat::Rewarded);
}
void AdsSdk::ShowRewardedAd(const std::string& unitId, const std::string& placement, const std::string& customData) {
  (void)customData;
  Show(AdFormat::Rewarded, unitId, placement);
}

void AdsSdk::LoadAppOpenAd(const std::string& unitId) { Load(AdFormat::AppOpen, unitId); }
bool AdsSdk::IsAppOpenAdReady(const std::string& unitId) const {
  (void)unitId;
  return IsReady(AdFormat::AppOpen);
}
void AdsSdk::ShowAppOpenAd(const std::string& unitId, const std::string& placement, const std::string& customData) {
  (void)customData;
  Show(AdFormat::AppOpen, unitId, placement);
}

// ---------------------------------------------------------------- the card

bool AdsSdk::CardShown() const { return card_ != nullptr; }

// At most one unit is Showing, because Show refuses while a card exists and CloseShown resets the
// state. The fallback is for calls without a card, so callers that act on the result test card_
// first.
AdFormat AdsSdk::CardFormat() const {
  for (const Unit& unit : units_) {
    if (unit.state == AdUnitState::Showing) return unit.format;
  }
  return AdFormat::Interstitial;
}

float AdsSdk::CardSecondsLeft() const { return card_ ? card_->SecondsLeft() : 0.0f; }

bool AdsSdk::CloseButtonShown() const { return card_ && card_->CloseShown(); }

// Uses the same layout as the drawing, at the current screen size. It gives a box even when no
// card or button is shown, so pair it with CloseButtonShown.
ScreenBox AdsSdk::CloseButtonRect() const {
  const AdCard::Layout layout = AdCard::LayoutFor(runtime_.ScreenWidth(), runtime_.ScreenHeight());
  return layout.close;
}

void AdsSdk::CloseCard() {
  // A request made before the button is available does nothing.
  if (CloseButtonShown()) CloseShown(true);
}

// Leaves the card open. Only a rewarded ad has a clicked event to raise; clicks on other formats
// are just noted on delivery.
void AdsSdk::ClickCard() {
  if (!card_) return;
  const AdFormat format = CardFormat();
  const AdInfo ad = UnitOf(format).ad;
  AdInfoEvent* event = format == AdFormat::Rewarded ? &rewarded.clicked : nullptr;
  Queue(std::string(AdFormatName(format)) + " clicked", [event, ad] {
    if (event) event->Deliver(ad.adUnitIdentifier, ad);
  });
}

// Takes the card down, lets the runtime go on, and queues the reward and hidden events in the
// order the unit's rewardTiming asks for.
void AdsSdk::CloseShown(bool byPlayer) {
  if (!card_) return;
  // Must be read before the unit goes Idle, because CardFormat looks for the Showing state. The
  // countdown likewise has to be read before the card is destroyed.
  const AdFormat format = CardFormat();
  Unit& unit = UnitOf(format);
  const bool watched = card_->CountdownEnded();
  card_.reset();
  runtime_.SetHeld(false);
  if (runtime_.GetService<RectLog>()) Log().info("ui rect {} hidden", kCloseRectName);
  unit.state = AdUnitState::Idle;
  const std::string name = AdFormatName(format);
  Note(name + (byPlayer ? " closed" : " closed itself"));
  const AdInfo ad = unit.ad;
  const AdReward reward{"coins", 1};
  const AdUnitBehaviour& how = unit.behaviour;
  // Closing a rewarded ad with 3 s left pays nothing; it has to have run to zero.
  const bool pays = format == AdFormat::Rewarded && watched && how.rewardTiming != RewardTiming::Never;
  auto queueReward = [this, name, ad, reward] {
    Queue(name + " reward received", [this, ad, reward] { rewarded.rewardReceived.Deliver(ad.adUnitIdentifier, reward, ad); });
  };
  // Queued ahead of the hidden event, which is what makes it arrive first.
  if (pays && how.rewardTiming == RewardTiming::BeforeHidden) queueReward();
  const bool later = pays && how.rewardTiming == RewardTiming::AfterHidden && how.rewardFramesAfterHidden > 0;
  // The -1 marks a wait that has not begun. If the hidden event is delivered in frame 100 with 5
  // frames to wait, the entry becomes 105; AdvanceRewards then queues the reward in that frame,
  // and a later BeginFrame delivers it.
  if (later) pendingRewards_.push_back({ad, -1, how.rewardFramesAfterHidden});
  AdInfoEvent* hidden = format == AdFormat::Interstitial ? &interstitial.hidden
                        : format == AdFormat::Rewarded   ? &rewarded.hidden
                        : format == AdFormat::AppOpen    ? &appOpen.hidden
                                                         : nullptr;
  Queue(name + " hidden", [this, hidden, ad, later] {
    if (hidden) hidden->Deliver(ad.adUnitIdentifier, ad);
    if (!later) return;
    // The delayed reward counts its frames from this delivery.
    for (PendingReward& p : pendingRewards_) {
      // Only entries that have not begun are set, so a wait already running keeps its frame.
      if (p.raiseAtFrame < 0) p.raiseAtFrame = runtime_.GetClock().frameCount + p.framesAfterHidden;
    }
  });
  // With no frames to wait, the reward goes straight behind the hidden event in the queue.
  if (pays && how.rewardTiming == RewardTiming::AfterHidden && how.rewardFramesAfterHidden <= 0) queueReward();
  // A load asked for during the show starts here with its full latency. If a hidden handler asks
  // again while it is running, it joins this one.
  if (unit.loadAfterShow) {
    unit.loadAfterShow = false;
    unit.state = AdUnitState::Loading;
    unit.loadLeft = unit.behaviour.latencySeconds;
  }
}

// ---------------------------------------------------------------- the frame

void AdsSdk::AdvanceLoads(float seconds) {
  // FinishLoad only queues its event, so no handler can change a unit's state during this loop.
  for (Unit& unit : units_) {
    if (unit.state != AdUnitState::Loading) continue;
    unit.loadLeft -= seconds;
    if (unit.loadLeft <= 0.0f) FinishLoad(unit);
  }
}

void AdsSdk::AdvanceRewards() {
  const std::int64_t frame = runtime_.GetClock().frameCount;
  for (auto it = pendingRewards_.begin(); it != pendingRewards_.end();) {
    // Skips waits that have not begun and those whose frame is still ahead.
    if (it->raiseAtFrame < 0 || it->raiseAtFrame > frame) {
      ++it;
      continue;
    }
    // Copied out because the entry is erased before the callback runs.
    const AdInfo ad = it->ad;
    Queue("rewarded reward received", [this, ad] {
      rewarded.rewardReceived.Deliver(ad.adUnitIdentifier, AdReward{"coins", 1}, ad);
    });
    // Erasing returns the next entry, which is why the iterator is advanced only when an entry
    // stays.
    it = pendingRewards_.erase(it);
  }
}

void AdsSdk::AdvanceCard(float seconds) {
  if (!card_) return;
  card_->Advance(seconds);
  // Logs the button once per card, on the first frame it is available; BeginFrame clears the flag
  // when the card is gone.
  if (card_->CloseShown() && !closeLogged_) {
    closeLogged_ = true;
    if (runtime_.GetService<RectLog>()) {
      const ScreenBox box = CloseButtonRect();
      const int h = runtime_.ScreenHeight();
      // Turns the lower-left box into upper-left coordinates. At 1920 x 1080 the button is 92.664
      // high with min.y 847.476, so its top is 1080 - 847.476 - 92.664 = 139.86, logged as 140.
      Log().info("ui rect {} {} {} {} {} on", kCloseRectName, static_cast<int>(std::lround(box.min.x)),
                 static_cast<int>(std::lround(h - box.min.y - box.size.y)), static_cast<int>(std::lround(box.size.x)),
                 static_cast<int>(std::lround(box.size.y)));
    }
  }
  // Comes last because CloseShown destroys the card. A rewarded ad that closes itself has run to
  // zero and so counts as watched.
  if (card_->CountdownEnded() && closesItself_ && !keepOpen_) CloseShown(false);
}

void AdsSdk::HandleCardPointer() {
  const Input* input = runtime_.GetService<Input>();
  if (!card_ || !input) return;
  for (const Input::PointerEvent& e : input->FramePointerEvents()) {
    // Only presses count, not releases. The card is tested again for each event, since an earlier
    // press in the same frame may have closed it.
    if (!e.down || !card_) continue;
    // A press where the button will be, before it is shown, counts as a click on the ad.
    if (CloseButtonShown() && CloseButtonRect().Contains(e.screen)) {
      CloseCard();
    } else {
      ClickCard();
    }
  }
}

// The order matters. Delivery comes first, so what this frame raises waits for a later one.
// Presses come before the countdown moves and so meet the button in its state from the frame
// before. Loads come after the card, so one restarted by a close already loses this frame's time.
void AdsSdk::BeginFrame() {
  // While the frame is held events pile up in the queue, but the loads and the card below keep
  // advancing.
  if (!runtime_.FrameHeld()) DeliverQueued();
  // Unscaled time, so a changed game time scale does not alter the countdown or the latencies.
  const float seconds = runtime_.GetClock().unscaledDeltaTime;
  HandleCardPointer();
  AdvanceCard(seconds);
  // Placed after both ways a card can close in this frame, so the next card logs its button
  // afresh.
  if (!card_) closeLogged_ = false;
  AdvanceLoads(seconds);
  AdvanceRewards();
}

void AdsSdk::Draw(DrawContext& context) {
  if (card_) card_->Draw(context, runtime_.ScreenWidth(), runtime_.ScreenHeight());
}

}  // namespace platform
