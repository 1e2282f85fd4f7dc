// AOAManager: the app-open ad, kept across scene loads. It sits on an object of the splash
// scene next to the other persistent managers and starts the ad mediation SDK by itself. It
// asks for an app-open ad when the SDK reports it started and again each time one closes;
// the splash screen offers it (ShowAdIfReady) before the home scene, and so does a return
// to the foreground. It also switches on the splash's listed objects (GameActive).
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace platform {
struct AdInfo;
struct SdkConfiguration;
}  // namespace platform

namespace game {

class AOAManager : public PersistentSingleton<AOAManager> {
 public:
  // The app-open ad unit (from the ad settings).
  [[nodiscard]] static const std::string& AppOpenAdUnitId();

  std::string SdkKey;                                // the mediation SDK key (set by the splash scene)
  std::vector<platform::Ref<platform::Object>> obj;  // what GameActive switches on

  // Starts the SDK: subscribes to its initialised event, sets the key, initialises.
  void Start() override;
  // Back in the foreground (paused false): offers the app-open ad; a pause does nothing.
  void OnAppPause(bool paused) override;

  // Shows the app-open ad when ads are not removed, ads are on, one is ready and no other
  // full-screen ad holds it back (RootManager::isShowAoA); with none ready asks for one.
  void ShowAdIfReady();
  // Switches on every object of `obj`, first to last; one that is gone is passed over.
  void GameActive();

  void OnSdkInitialized(const platform::SdkConfiguration& configuration);
  void OnAppOpenDismissedEvent(const std::string& unitId, const platform::AdInfo& info);

 private:
  void RequestAppOpenAd();

  bool sdkSetUp_ = false;  // subscribed and first ad asked for (once, however often the SDK reports)
};

}  // namespace game
