// AdsManager: the ad service, kept across scene loads. Only the members the gameplay scene
// calls are here yet, and they do nothing; the ads work fills them in.
#pragma once

#include "core/singleton.h"

namespace game {

class AdsManager : public PersistentSingleton<AdsManager> {
 public:
  // Asks for an interstitial; returns at once whether or not one shows.
  void showIntertital() {}
  // Preloads an interstitial. The stand-in only counts the requests (the capping timer asks
  // for one when it ends); the ads work fills in the real load.
  void LoadInter() { ++loadInterRequests; }

  int loadInterRequests = 0;  // preload requests so far, for tests and the log
};

}  // namespace game
