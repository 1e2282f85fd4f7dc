// AdsSdk: the ad mediation stand-in. It keeps the call shapes and events a mediation SDK
// gives a game (a key, initialise and its event; a banner, an interstitial, a rewarded and
// an app-open unit with their operations and events) and nothing more. Nothing goes over
// the network: how the "network" answers is the mode (--ads fill|no-fill|off) and the
// device's reachability, and tests switch every unit's behaviour (AdUnitBehaviour).
//
// Events are queued when raised and delivered at the top of the first frame that is not
// held (after input and the interface), in the order raised; a subscriber whose component
// is gone is skipped. A shown ad is a full-screen card the service draws over everything
// (AdCard); while it is up the runtime is held (Runtime::SetHeld). Headless, a card closes
// itself when its countdown ends unless a test keeps it (KeepCardsOpen) or closes it.
//
// Every call and every delivered event goes into the journal and one log line
// ("ads: interstitial shown"); unit ids and the key are never logged whole.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"
#include "platform/sdk/ads_mode.h"
#include "platform/sdk/ad_card.h"

namespace platform {

class Runtime;

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 4;
// "banner", "interstitial", "rewarded", "app-open".
[[nodiscard]] const char* AdFormatName(AdFormat format);

enum class AdUnitState { Idle, Loading, Ready, Showing };

enum class AdErrorCode {
  Unspecified,
  NoFill,            // the network had no ad
  NetworkError,      // the device is not reachable
  AdAlreadyShowing,  // a show while another ad is up
  AdNotReady,        // a show with nothing loaded
  DisplayFailed,     // the ad could not be displayed
};
// "no fill", "network error", ...: the error code's name for log lines.
[[nodiscard]] const char* AdErrorCodeName(AdErrorCode code);

// What the SDK tells about one ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;     // AdFormatName of the unit
  std::string networkName;  // the network that filled it
  std::string placement;    // empty: no placement was named
  double revenue = 0.0;     // what the impression paid, in the currency the game reports
};
struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};
struct AdReward {
  std::string label;
  int amount = 0;
};
// What the initialised event carries; nothing in it is read.
struct SdkConfiguration {
  bool consentFlowUsed = false;
};
// Where a banner sits on the screen.
enum class BannerPosition { TopCenter, BottomCenter };

// An SDK event: subscribers bound to a component, called in subscription order; one whose
// component is gone is skipped. Raise queues the call on the service; it never calls at once.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void Subscribe(Component& owner, Handler handler) {
    subscribers_.push_back({Ref<Component>(&owner), std::move(handler)});
  }
  // Calls target->method(args...) while the target lives.
  template <class T>
  void Subscribe(T* target, void (T::*method)(Args...)) {
    Subscribe(*target, [target, method](Args... args) { (target->*method)(args...); });
  }
  [[nodiscard]] std::size_t SubscriberCount() const { return subscribers_.size(); }
  // Delivery (the service calls it); works on a copy, so a handler may subscribe more.
  void Deliver(const Args&... args) const {
    const auto subscribers = subscribers_;
    for (const Subscriber& s : subscribers) {
      if (s.owner) s.handler(args...);
    }
  }

 private:
  struct Subscriber {
    Ref<Component> owner;
    Handler handler;
  };
  std::vector<Subscriber> subscribers_;
};

using AdInfoEvent = AdEvent<const std::string&, const AdInfo&>;
using AdErrorEvent = AdEvent<const std::string&, const AdErrorInfo&>;
using AdDisplayErrorEvent = AdEvent<const std::string&, const AdErrorInfo&, const AdInfo&>;
using AdRewardEvent = AdEvent<const std::string&, const AdReward&, const AdInfo&>;

// The events of each unit, as a mediation SDK offers them.
struct BannerEvents {
  AdInfoEvent loaded;
  AdErrorEvent loadFailed;
  AdInfoEvent clicked;
  AdInfoEvent revenuePaid;
};
struct InterstitialEvents {
  AdInfoEvent loaded;
  AdErrorEvent loadFailed;
  AdDisplayErrorEvent displayFailed;
  AdInfoEvent hidden;
  AdInfoEvent revenuePaid;
};
struct RewardedEvents {
  AdInfoEvent loaded;
  AdErrorEvent loadFailed;
  AdDisplayErrorEvent displayFailed;
  AdInfoEvent displayed;
  AdInfoEvent clicked;
  AdInfoEvent hidden;
  AdRewardEvent rewardReceived;
  AdInfoEvent revenuePaid;
};
struct AppOpenEvents {
  AdInfoEvent hidden;
};

// When a rewarded ad pays its reward.
enum class RewardTiming {
  BeforeHidden,  // raised right before hidden, when the ad ran to its end
  AfterHidden,   // raised `rewardFramesAfterHidden` frames after hidden was delivered (0: in the same delivery)
  Never,         // the ad closes without a reward
};

// How one unit answers; tests switch these, the modes set `fill`.
struct AdUnitBehaviour {
  float latencySeconds = 0.5f;  // real seconds from a load to its answer
  bool fill = true;             // the network has an ad (false: the load fails with failureCode)
  AdErrorCode failureCode = AdErrorCode::NoFill;
  bool displayFails = false;    // a show of a ready ad fails with DisplayFailed
  float runSeconds = 5.0f;      // how long the ad runs (the card's countdown), real seconds
  RewardTiming rewardTiming = RewardTiming::BeforeHidden;
  int rewardFramesAfterHidden = 0;  // for RewardTiming::AfterHidden
  double revenue = 0.0;         // paid per impression; 0: no revenue-paid event (simulated ads pay nothing)
  std::string networkName = "simulated";
};

// One journal line: what was called or delivered, with the unit's format.
struct AdJournalEntry {
  std::string what;  // "interstitial load", "interstitial loaded", "rewarded reward received", ...
  std::int64_t frame = 0;
};

class AdsSdk : public Service {
 public:
  AdsSdk(Runtime& runtime, AdsMode mode);
  ~AdsSdk() override;

  // The current runtime's stand-in, or nullptr without one.
  [[nodiscard]] static AdsSdk* Current();

  // ---- Start-up
  AdEvent<const SdkConfiguration&> initialized;
  void SetSdkKey(const std::string& key);
  // Initialises (no list of units). The initialised event follows; a second initialise
  // reports again unless ReportSecondInitialise(false).
  void InitializeSdk();
  [[nodiscard]] bool IsInitialized() const { return initialized_; }

  // ---- Banner
  BannerEvents banner;
  void CreateBanner(const std::string& unitId, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& unitId, Color color);
  void HideBanner(const std::string& unitId);

  // ---- Interstitial
  InterstitialEvents interstitial;
  void LoadInterstitial(const std::string& unitId);
  [[nodiscard]] bool IsInterstitialReady(const std::string& unitId) const;
  void ShowInterstitial(const std::string& unitId, const std::string& placement = {},
                        const std::string& customData = {});

  // ---- Rewarded
  RewardedEvents rewarded;
  void LoadRewardedAd(const std::string& unitId);
  [[nodiscard]] bool IsRewardedAdReady(const std::string& unitId) const;
  void ShowRewardedAd(const std::string& unitId, const std::string& placement = {},
                      const std::string& customData = {});

  // ---- App-open
  AppOpenEvents appOpen;
  void LoadAppOpenAd(const std::string& unitId);
  [[nodiscard]] bool IsAppOpenAdReady(const std::string& unitId) const;
  void ShowAppOpenAd(const std::string& unitId, const std::string& placement = {},
                     const std::string& customData = {});

  // ---- Switches (tests)
  [[nodiscard]] AdsMode Mode() const { return mode_; }
  [[nodiscard]] AdUnitBehaviour& Behaviour(AdFormat format);
  [[nodiscard]] AdUnitState State(AdFormat format) const;
  void ReportSecondInitialise(bool again) { reportAgain_ = again; }
  // Keeps a shown card up past its countdown (headless), until CloseCard.
  void KeepCardsOpen(bool keep) { keepOpen_ = keep; }
  // In a window a player closes the card; headless it closes itself at its countdown's end.
  void SetClosesItself(bool closes) { closesItself_ = closes; }
  // A paid impression of a unit without showing it (the banner is never shown): raises its
  // revenue-paid event with `revenue`.
  void PayImpression(AdFormat format, double revenue);

  // ---- The card on screen
  [[nodiscard]] bool CardShown() const;
  [[nodiscard]] AdFormat CardFormat() const;
  // Real seconds left on the card's countdown (0 once it ended).
  [[nodiscard]] float CardSecondsLeft() const;
  // The player's close (does nothing while the close button is not there yet).
  void CloseCard();
  // A click on the card outside its close button.
  void ClickCard();
  // Screen rectangles (pixels, lower-left origin) of the card's close button and body.
  [[nodiscard]] bool CloseButtonShown() const;
  [[nodiscard]] ScreenBox CloseButtonRect() const;

  // ---- Journal
  [[nodiscard]] const std::vector<AdJournalEntry>& Journal() const { return journal_; }
  // How many journal lines read exactly `what`.
  [[nodiscard]] int Count(std::string_view what) const;
  void ClearJournal() { journal_.clear(); }

  // ---- Service
  void BeginFrame() override;
  [[nodiscard]] int DrawOrder() const override { return 200; }
  void Draw(DrawContext& context) override;

 private:
  struct Unit {
    AdFormat format = AdFormat::Banner;
    AdUnitBehaviour behaviour;
    AdUnitState state = AdUnitState::Idle;
    std::string unitId;            // the id last named
    float loadLeft = 0.0f;         // real seconds until the load in flight answers
    bool loadAfterShow = false;    // a load asked for while showing: starts at the close
    AdInfo ad;                     // the ad loaded or showing
  };
  struct PendingReward {
    AdInfo ad;
    std::int64_t raiseAtFrame = -1;  // -1 until the hidden event is delivered
    int framesAfterHidden = 0;
  };

  Unit& UnitOf(AdFormat format) { return units_[static_cast<int>(format)]; }
  [[nodiscard]] const Unit& UnitOf(AdFormat format) const { return units_[static_cast<int>(format)]; }
  void Load(AdFormat format, const std::string& unitId);
  void Show(AdFormat format, const std::string& unitId, const std::string& placement);
  [[nodiscard]] bool IsReady(AdFormat format) const;
  void FinishLoad(Unit& unit);
  void CloseShown(bool byPlayer);
  void Note(std::string what);
  // Queues one event's delivery; `what` is its journal line.
  void Queue(std::string what, std::function<void()> deliver);
  void DeliverQueued();
  void AdvanceLoads(float seconds);
  void AdvanceRewards();
  void AdvanceCard(float seconds);
  void HandleCardPointer();

  Runtime& runtime_;
  AdsMode mode_;
  Unit units_[kAdFormatCount];
  bool initialized_ = false;
  int initialiseCalls_ = 0;
  bool reportAgain_ = true;
  bool keepOpen_ = false;
  bool closesItself_ = true;
  bool closeLogged_ = false;  // the close button's rectangle went to the log
  std::unique_ptr<AdCard> card_;
  std::vector<PendingReward> pendingRewards_;
  struct Delivery {
    std::string what;
    std::function<void()> deliver;
  };
  std::vector<Delivery> queue_;
  std::vector<AdJournalEntry> journal_;
};

// The last four characters of a key or unit id, for log lines ("...3f9a").
[[nodiscard]] std::string MaskedId(const std::string& id);

}  // namespace platform
