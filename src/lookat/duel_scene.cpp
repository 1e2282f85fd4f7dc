#include "lookat/duel_scene.h"

#include "core/layers.h"
#include "fighter/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "lookat/plain_stage.h"

namespace game {
namespace {

constexpr float kApart = 12.0f;         // world units between the two fighters
constexpr float kFloorTop = -5.0f;      // y of the floor's surface
constexpr float kViewHalfHeight = 9.0f;
constexpr float kBattleDelay = 0.5f;    // seconds before the Battle press

// Presses Battle once, a moment after the scene starts.
class PressBattleSoon : public platform::Component {
 public:
  void Start() override { Invoke(&PressBattleSoon::Press, kBattleDelay); }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

void PlaceFighter(platform::Runtime& rt, GameController& books, bool left) {
  const float x = left ? -kApart * 0.5f : kApart * 0.5f;
  platform::Object* fighter = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, left), {x, kFloorTop, 0});
  if (!fighter) return;
  if (left) {
    books.Addpeople_Left(fighter, 1);
  } else {
    books.Addpeople_Right(fighter, 1);
  }
}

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

void RegisterFighterDuelScene(platform::Runtime& runtime) { runtime.RegisterScene(kFighterDuelScene, BuildDuel); }

}  // namespace game
