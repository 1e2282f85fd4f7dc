#include "core/game_setup.h"

#include "core/layers.h"
#include "fighter/lineup_scene.h"
#include "fighter/templates.h"
#include "platform/scene/runtime.h"

namespace game {

void RegisterGame(platform::Runtime& runtime) {
  RegisterLayers(runtime);
  RegisterFighterTemplates(runtime);
  RegisterFighterLineupScene(runtime);
  // Until the screens arrive, the splash scene is a single named object.
  if (!runtime.HasScene(kFirstScene)) {
    runtime.RegisterScene(kFirstScene, [](platform::Runtime& rt) { rt.CreateObject("Splash"); });
  }
}

}  // namespace game
