#include "core/game_setup.h"

#include "core/layers.h"
#include "core/root_manager.h"
#include "fighter/duel_scene.h"
#include "fighter/lineup_scene.h"
#include "fighter/templates.h"
#include "platform/scene/runtime.h"
#include "sandbox/map_preview_scene.h"
#include "sandbox/maps.h"

namespace game {

namespace {

// The switchboard as the splash scene configures it for this build.
struct RootSwitches {
  bool isShowAds = true;       // the ad stand-ins may show
  bool isTestNotifile = false; // no test notification in a player's build
};

void BuildSplash(platform::Runtime& rt) {
  // Until the screens arrive, the splash scene holds the switchboard and a named object.
  const RootSwitches switches;
  auto* root = rt.CreateObject("RootManager")->Add<RootManager>();
  root->isShowAds = switches.isShowAds;
  root->isTestNotifile = switches.isTestNotifile;
  rt.CreateObject("Splash");
}

}  // namespace

void RegisterGame(platform::Runtime& runtime) {
  RegisterLayers(runtime);
  RegisterFighterTemplates(runtime);
  RegisterFighterLineupScene(runtime);
  RegisterFighterDuelScene(runtime);
  RegisterMapTemplates(runtime);
  RegisterMapPreviewScenes(runtime);
  if (!runtime.HasScene(kFirstScene)) runtime.RegisterScene(kFirstScene, BuildSplash);
}

}  // namespace game
