#include "lookat/throw_battle_scene.h"

#include <string>
#include <vector>

#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "lookat/plain_stage.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

constexpr float kFloorTop = -8.0f;     // y of the floor's surface
constexpr float kViewHalfHeight = 12.0f;
constexpr float kArmDelay = 0.2f;      // seconds: the fighters stand, then take their items
constexpr float kBattleDelay = 1.5f;   // seconds before the Battle press
constexpr float kFront = 7.0f;         // world units from the middle to each side's first fighter
constexpr float kStep = 2.4f;          // between the fighters of a line

// The items of each line, front to back (Equids names without the side).
const char* const kItems[] = {"m249", "Java", "stone", "Hatchet", "m1911", "Grenade", "Ninja", "Moloto"};

class ThrowArming : public platform::Component {
 public:
  std::vector<platform::Ref<CharacterController>> fighters;
  std::vector<platform::Ref<platform::Object>> items;

  void Start() override {
    Invoke(&ThrowArming::Arm, kArmDelay);
    Invoke(&ThrowArming::Press, kBattleDelay);
  }
  void Arm() {
    for (std::size_t n = 0; n < fighters.size() && n < items.size(); ++n) {
      if (fighters[n] && items[n]) fighters[n]->Pick_Ranged(items[n].Get());
    }
  }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

void Line(platform::Runtime& rt, ThrowArming& arm, GameController& books, bool left) {
  float offset = kFront;
  for (const char* stem : kItems) {
    const float x = left ? -offset : offset;
    offset += kStep;
    platform::Object* fighter = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, left), {x, kFloorTop, 0});
    platform::Object* item = rt.Instantiate(std::string(stem) + (left ? "_L" : "_R"), {x, kFloorTop + 1.0f, 0});
    if (!fighter || !item) continue;
    if (left) {
      books.Addpeople_Left(fighter, 1);
    } else {
      books.Addpeople_Right(fighter, 1);
    }
    arm.fighters.emplace_back(fighter->Get<CharacterController>());
    arm.items.emplace_back(item);
  }
}

void BuildThrowBattle(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
  platform::Object* managers = rt.CreateObject("Managers");
  managers->Add<GameManager>();
  auto* books = managers->Add<GameController>();
  auto* arm = managers->Add<ThrowArming>();
  Line(rt, *arm, *books, true);
  Line(rt, *arm, *books, false);
}

}  // namespace

void RegisterThrowBattleScene(platform::Runtime& runtime) { runtime.RegisterScene(kThrowBattleScene, BuildThrowBattle); }

}  // namespace game
