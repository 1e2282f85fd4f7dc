#include "lookat/duel_scene.h"

#include <string>

#include "core/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "lookat/plain_stage.h"
#include "ranged/gun_templates.h"

namespace game {
namespace {

constexpr float kApart = 12.0f;         // world units between the two fighters
constexpr float kFloorTop = -5.0f;      // y of the floor's surface
constexpr float kViewHalfHeight = 9.0f;
constexpr float kBattleDelay = 0.5f;    // seconds before the Battle press
constexpr float kArmedBattleDelay = 3.0f;  // with a gun to take up first
constexpr float kGunAhead = 2.0f;       // the gun lands this far in front of its fighter

// Presses Battle once, a moment after the scene starts.
class PressBattleSoon : public platform::Component {
 public:
  float delay = kBattleDelay;
  void Start() override { Invoke(&PressBattleSoon::Press, delay); }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

void PlaceFighter(platform::Runtime& rt, GameController& books, bool left) {
  PlaceCountedRagdoll(rt, books, left, left ? -kApart * 0.5f : kApart * 0.5f, kFloorTop);
}

// Drops the gun `name` in front of the Left fighter and tells the Left side a gun is there.
class DropGunSoon : public platform::Component {
 public:
  std::string name;
  void Start() override { Invoke(&DropGunSoon::Drop, kBattleDelay); }
  void Drop() {
    GetRuntime().Instantiate(name, {-kApart * 0.5f + kGunAhead, kFloorTop + 1.0f, 0});
    if (GameManager* game = GameManager::Instance()) game->m_FindGun_L.Fire();
  }
};

void BuildDuel(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);

  platform::Object* managers = rt.CreateObject("Managers");
  managers->Add<GameManager>();
  auto* books = managers->Add<GameController>();
  managers->Add<PressBattleSoon>();
  PlaceFighter(rt, *books, true);
  PlaceFighter(rt, *books, false);
}

}  // namespace

void RegisterFighterDuelScene(platform::Runtime& runtime) {
  runtime.RegisterScene(kFighterDuelScene, BuildDuel);
  for (const char* stem : GunTemplateStems()) {
    const std::string gun = std::string(stem) + "_L";
    runtime.RegisterScene(std::string(kGunDuelScenePrefix) + stem, [gun](platform::Runtime& rt) {
      BuildDuel(rt);
      platform::Object* managers = rt.FindByName("Managers");
      managers->Get<PressBattleSoon>()->delay = kArmedBattleDelay;
      managers->Add<DropGunSoon>()->name = gun;
    });
  }
}

}  // namespace game
