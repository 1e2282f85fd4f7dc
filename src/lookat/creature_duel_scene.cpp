/*
 * Registers one scene per creature stem, each with a plain stage, the two managers and two Right
 * Ragdolls counted in from the start. A director on the managers' object then works by timer: it
 * drops the creature first and presses Battle later, so both sides are present when the fight
 * begins.
 */
#include "lookat/creature_duel_scene.h"

#include <string>

#include "lookat/plain_stage.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

constexpr float kFloorTop = -8.0f;  // y of the floor's surface
constexpr float kViewHalfHeight = 14.0f;
constexpr float kCreatureX = -20.0f;
constexpr float kDropAt = 0.5f;     // seconds: the creature is dropped
constexpr float kBattleAt = 2.0f;   // Battle is pressed
constexpr float kEnemiesX[] = {14.0f, 20.0f};

class CreatureDuelDirector : public platform::Component {
 public:
  std::string creature;
  void Start() override {
    Invoke(&CreatureDuelDirector::Drop, kDropAt);
    Invoke(&CreatureDuelDirector::Press, kBattleAt);
  }
  void Drop() {
    // With the floor at -8, the eagle starts at y = 6 and the others at y = -7.
    const float y = creature == "eagle_L" ? kFloorTop + 14.0f : kFloorTop + 1.0f;  // the eagle hangs in the air
    platform::Object* placed = GetRuntime().Instantiate(creature, {kCreatureX, y, 0});
    if (GameController* books = GameController::Instance(); books && placed) books->Addpeople_Left(placed, 1);
  }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

}  // namespace

void RegisterCreatureDuelScenes(platform::Runtime& runtime) {
  for (const char* stem : {"dragon", "wolf", "saber", "eagle", "toilet1", "toilet3"}) {
    const std::string creature = std::string(stem) + "_L";
    // The name is captured by value because the builder runs after this loop's string is gone.
    runtime.RegisterScene(std::string(kCreatureDuelScenePrefix) + stem, [creature](platform::Runtime& rt) {
      BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
      platform::Object* managers = rt.CreateObject("Managers");
      managers->Add<GameManager>();
      auto* books = managers->Add<GameController>();
      // Setting the name after Add is in time, since only Drop reads it, half a second after
      // Start.
      managers->Add<CreatureDuelDirector>()->creature = creature;
      for (float x : kEnemiesX) PlaceCountedRagdoll(rt, *books, false, x, kFloorTop);
    });
  }
}

}  // namespace game
