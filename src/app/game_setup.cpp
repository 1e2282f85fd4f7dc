#include "app/game_setup.h"

#include "core/layers.h"
#include "equipment/armor_templates.h"
#include "equipment/melee_templates.h"
#include "fighter/templates.h"
#include "lookat/armed_lineup_scene.h"
#include "lookat/armor_lineup_scene.h"
#include "lookat/duel_scene.h"
#include "lookat/lineup_scene.h"
#include "lookat/machine_lineup_scene.h"
#include "lookat/magic_duel_scene.h"
#include "lookat/map_preview_scene.h"
#include "lookat/weapon_lineup_scene.h"
#include "machines/machine_templates.h"
#include "platform/scene/runtime.h"
#include "ranged/gun_templates.h"
#include "ranged/special_templates.h"
#include "sandbox/gameplay_scene.h"
#include "sandbox/maps.h"
#include "sandbox/templates.h"
#include "screens/screen_scenes.h"

namespace game {

void RegisterGame(platform::Runtime& runtime) {
  RegisterLayers(runtime);
  RegisterFighterTemplates(runtime);
  RegisterMeleeTemplates(runtime);
  RegisterArmorTemplates(runtime);
  RegisterGunTemplates(runtime);
  RegisterBowTemplates(runtime);
  RegisterMagicTemplates(runtime);
  RegisterMachineTemplates(runtime);
  RegisterMachineLineupScene(runtime);
  RegisterArmorLineupScene(runtime);
  RegisterWeaponLineupScene(runtime);
  RegisterFighterLineupScene(runtime);
  RegisterFighterDuelScene(runtime);
  RegisterArmedLineupScenes(runtime);
  RegisterMagicDuelScene(runtime);
  RegisterSandboxTemplates(runtime);
  RegisterMapTemplates(runtime);
  RegisterGameplayScene(runtime);
  RegisterMapPreviewScenes(runtime);
  RegisterScreens(runtime);
}

}  // namespace game
