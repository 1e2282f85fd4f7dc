// AOAManager: the app-open ad, kept across scene loads. It sits on an object of the splash
// scene next to the other persistent managers. Only the members the splash screen calls are
// here yet; the ads work fills in the ad itself (SDK start, loading, showing).
#pragma once

#include <vector>

#include "core/game_data.h"
#include "core/root_manager.h"
#include "core/singleton.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class AOAManager : public PersistentSingleton<AOAManager> {
 public:
  // The scene objects GameActive switches on (set by the splash scene).
  std::vector<platform::Ref<platform::Object>> obj;

  // Switches on every object of `obj`, first to last; one that is gone is passed over.
  void GameActive() {
    for (const platform::Ref<platform::Object>& entry : obj) {
      if (platform::Object* live = entry.Get()) live->SetActive(true);
    }
  }

  // Offers the app-open ad and returns at once. No ad is ever ready yet, so with ads allowed
  // it only notes that one is wanted; with ads removed or switched off it does nothing.
  void ShowAdIfReady() {
    ++showAdIfReadyCalls;
    const RootManager* root = RootManager::Instance();
    if (GameData::RemoveAds() != 0 || !root || !root->isShowAds) {
      platform::Log().info("app-open ad: off");
      return;
    }
    ++adLoadRequests;
    platform::Log().info("app-open ad: none ready, one requested");
  }

  int showAdIfReadyCalls = 0;  // calls of ShowAdIfReady so far, for tests
  int adLoadRequests = 0;      // app-open ads asked for so far, for tests
};

}  // namespace game
