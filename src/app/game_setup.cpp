/*
 * Fills the runtime with the layers, templates and scenes of the game through one registration
 * call per group. The calls run in a fixed sequence and share nothing here but the runtime passed
 * to each. None of them hands back a result, so this code does not learn of a registration that
 * failed.
 */
#include "app/game_setup.h"

#include "campaign/level_list.h"
#include "campaign/templates.h"
#include "core/layers.h"
#include "equipment/armor_templates.h"
#include "equipment/melee_templates.h"
#include "fighter/templates.h"
#include "lookat/armed_lineup_scene.h"
#include "lookat/armor_lineup_scene.h"
#include "lookat/campaign_level_scene.h"
#include "lookat/creature_duel_scene.h"
#include "lookat/duel_scene.h"
#include "lookat/keyboard_test_scene.h"
#include "lookat/lineup_scene.h"
#include "lookat/machine_lineup_scene.h"
#include "lookat/magic_duel_scene.h"
#include "lookat/map_preview_scene.h"
#include "lookat/mount_duel_scene.h"
#include "lookat/throw_battle_scene.h"
#include "lookat/weapon_lineup_scene.h"
#include "machines/blast_templates.h"
#include "machines/hazard_templates.h"
#include "machines/machine_templates.h"
#include "pets/creature_templates.h"
#include "pets/mount_templates.h"
#include "platform/scene/runtime.h"
#include "ranged/dual_gun_templates.h"
#include "ranged/gun_templates.h"
#include "ranged/special_templates.h"
#include "ranged/throwable_templates.h"
#include "ranged/toilet_shot_templates.h"
#include "sandbox/gameplay_scene.h"
#include "sandbox/maps.h"
#include "sandbox/templates.h"
#include "screens/screen_scenes.h"

namespace game {

// Has to finish before a scene is looked up or loaded: main asks HasScene right after it and ends
// with exit code 2 when the name is unknown. kFirstScene must therefore be registered by the time
// this returns, or a start without --scene fails.
void RegisterGame(platform::Runtime& runtime) {
  // Layers come ahead of the template and scene calls, so whatever those look up finds the layers
  // present.
  RegisterLayers(runtime);
  RegisterFighterTemplates(runtime);
  RegisterMeleeTemplates(runtime);
  RegisterArmorTemplates(runtime);
  RegisterGunTemplates(runtime);
  RegisterThrowableTemplates(runtime);
  RegisterDualGunTemplates(runtime);
  RegisterBowTemplates(runtime);
  RegisterMagicTemplates(runtime);
  RegisterMountTemplates(runtime);
  RegisterMachineTemplates(runtime);
  RegisterHazardTemplates(runtime);
  RegisterBlastTemplates(runtime);
  // Scene calls are mixed in among template calls. This one runs before the creature, sandbox, map
  // and level template calls, so its registration cannot count on them.
  RegisterMachineLineupScene(runtime);
  RegisterCreatureTemplates(runtime);
  RegisterToiletShotTemplates(runtime);
  RegisterArmorLineupScene(runtime);
  RegisterWeaponLineupScene(runtime);
  RegisterFighterLineupScene(runtime);
  RegisterFighterDuelScene(runtime);
  RegisterMountDuelScenes(runtime);
  RegisterCreatureDuelScenes(runtime);
  RegisterArmedLineupScenes(runtime);
  RegisterKeyboardTestScene(runtime);
  RegisterMagicDuelScene(runtime);
  RegisterSandboxTemplates(runtime);
  RegisterMapTemplates(runtime);
  RegisterGameplayScene(runtime);
  RegisterMapPreviewScenes(runtime);
  RegisterThrowBattleScene(runtime);
  RegisterScreens(runtime);
  RegisterCampaignInterface(runtime);
  RegisterLevelTemplates(runtime);
  RegisterCampaignLevelScenes(runtime);
}

}  // namespace game
