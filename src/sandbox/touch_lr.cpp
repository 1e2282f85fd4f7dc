/*
 * Turns a short press on one half of the arena into a placed item. The press stores a point and a
 * time, and the release checks the duration and starts the dispatch, which reads the selection
 * from GameManager. The usual path and the tutorial gate both end in SpawnEntities, where the
 * campaign charge, the placement and the roster entry happen. Fighter limits and find broadcasts
 * are handled by the callers, before and after that step.
 */
#include "sandbox/touch_lr.h"

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/root_manager.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/time.h"
#include "platform/ui/ui_service.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {

namespace {

bool IsCampaign() {
  const RootManager* root = RootManager::Instance();
  return root && root->isCampaigns;
}

void Show(const platform::Ref<platform::Object>& notice) {
  if (platform::Object* live = notice.Get()) live->SetActive(true);
}

}  // namespace

bool TouchLR::IsPointerOverUIObject() { return platform::PointerOverUI(); }

void TouchLR::OnPointerDown() {
  // Leaving here keeps the point and time of the previous accepted press.
  if (IsPointerOverUIObject()) return;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) {
    platform::Log().warn("tap area '{}': no main camera to place the press; ignored", Owner().Name());
    return;
  }
  const platform::Vec2 screen = platform::Input::MousePosition();
  const platform::Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0.0f});
  // Flattened to z 0, since this point is handed to the template as its position.
  mousePosition = {world.x, world.y, 0.0f};
  touch0StartTime = platform::Time::Now();
}

void TouchLR::OnPointerUp() {
  if (IsPointerOverUIObject()) return;
  if (platform::Time::Now() - touch0StartTime > static_cast<double>(maxDurationForTap) + kClockSlack) return;
  SpawnEquids();
}

void TouchLR::SpawnEquids() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const ItemRow* row = SelectedRow(*game);
  if (!row) return;
  const Side side = SideOf();
  GameController* controller = GameController::Instance();
  // True means the gate has dealt with the tap, so the limit check, placement and broadcast below
  // must not run a second time.
  if (controller && controller->TutorialRuns() && TutorialGate(*game, *row, *controller)) return;
  // The test runs before placing: a side counting 14 still takes a fighter and may reach 15, and a
  // side counting 15 is refused.
  if (HasFighterLimit(row->placement) && controller && controller->Count(side) > kMaxUnitsForFighter) {
    Show(isLeft ? controller->panelLimitHumanGreen : controller->panelLimitHumanRed);
    return;
  }
  // TemplateFor gives a member pointer, which picks the template out of this half's own catalogue.
  SpawnEntities(dataEquids.data.*row->TemplateFor(side), mousePosition);
  // The fighters of the side go and look for it, also when a campaign purchase was refused.
  if (platform::Signal* broadcast = game->FindBroadcastFor(row->placement, side); broadcast && broadcast->Count() > 0) {
    broadcast->Fire();
  }
}

bool TouchLR::TutorialGate(GameManager& game, const ItemRow& row, GameController& controller) {
  const Side side = SideOf();
  if (row.flag == &SelectionBlock::isRagdoll_Xam) {
    if (isLeft) {
      // The hint step runs on every left tap with this selection, even once the fighter has been
      // placed.
      controller.Ac_Hint2();
      if (controller.spawnLeftHint != 0) return true;
      SpawnFighter(row, controller);
      controller.spawnLeftHint = 1;  // also when the side was full
      return true;
    }
    // The red fighter comes only after the green one.
    if (controller.spawnLeftHint != 1) return true;
    controller.Ac_Hint3();
    if (controller.spawnRightHint != 0) return true;
    SpawnFighter(row, controller);
    controller.spawnRightHint = 1;
    return true;
  }
  // The tutorial's one sword and one pistol, on whichever side is tapped first.
  std::int32_t* once = nullptr;
  // Both halves share one counter per weapon, so a sword placed on the left makes a later sword
  // tap on the right do nothing while the tutorial runs.
  if (row.flag == &SelectionBlock::isSword) {
    controller.Ac_Hint4c();
    once = &controller.spawnLeftWeponHint;
  } else if (row.flag == &SelectionBlock::isPistol) {
    controller.Ac_Hint5c();
    once = &controller.spawnRightWeponHint;
  } else {
    // Returning false sends the tap back to SpawnEquids, which goes on with the limit check.
    return false;  // every other selection takes the usual way
  }
  if (*once != 0) return true;
  SpawnEntities(dataEquids.data.*row.TemplateFor(side), mousePosition);
  if (platform::Signal* broadcast = game.FindBroadcastFor(row.placement, side); broadcast && broadcast->Count() > 0) {
    broadcast->Fire();
  }
  *once = 1;
  return true;
}

void TouchLR::SpawnFighter(const ItemRow& row, GameController& controller) {
  const Side side = SideOf();
  // Repeats the limit of SpawnEquids, because the gate runs ahead of that check.
  if (controller.Count(side) > kMaxUnitsForFighter) {
    Show(isLeft ? controller.panelLimitHumanGreen : controller.panelLimitHumanRed);
    return;
  }
  SpawnEntities(dataEquids.data.*row.TemplateFor(side), mousePosition);
}

void TouchLR::SpawnEntities(const TemplateRef& prefab, const platform::Vec3& point) {
  // A template nobody registered places nothing and costs nothing (TemplateRef logs it once).
  if (!prefab) return;
  GameManager* game = GameManager::Instance();
  GameController* controller = GameController::Instance();
  if (IsCampaign()) {
    const int price = game ? game->coinCurrent : 0;
    // A price equal to the balance is accepted: 50 coins pay for an item of 50 and leave 0.
    if (price > GameData::Coin()) {
      if (controller) Show(controller->panelLimitCoin);
      return;
    }
    GameData::SetCoin(GameData::Coin() - price);
    // Called after the new balance is stored, so the controller can read the reduced amount.
    if (controller) controller->UpdateCoin();
  }
  platform::Object* placed = prefab.Instantiate(point);
  if (!placed) return;
  // Burst and sound follow only a placement that produced an object.
  Spawn_Effect(point);
  if (!controller) return;
  // Unit or object is the selection's group, never the template's.
  const ItemRow* row = game ? SelectedRow(*game) : nullptr;
  if (row && IsUnit(row->placement)) {
    // These entries feed the rosters; with no selected row the object goes to the object roster
    // instead.
    controller->AddUnit(SideOf(), placed, 1);
  } else {
    controller->AddObject(SideOf(), placed);
  }
}

void TouchLR::Spawn_Effect(const platform::Vec3& point) {
  // The burst is optional: when the template yields nothing, the drop sound still plays.
  if (platform::Object* effect = effect_Spawn.Instantiate(point)) GetRuntime().Destroy(effect, kEffectSeconds);
  AudioManager& audio = AudioManager::Instance();
  audio.PlaySoundFX(audio.dropCharacterItem);
}

}  // namespace game
