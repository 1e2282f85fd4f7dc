/*
 * Sets up a ranged fight from a table of fighters and the items they hold. Building the scene
 * creates each pair, counts the fighter in for its side and hands both to a component on the
 * managers' object. That component later makes the fighters take up their items and then presses
 * Battle, so the arming delay must stay shorter than the battle delay.
 */
#include "lookat/magic_duel_scene.h"

#include <string>
#include <vector>

#include "fighter/character_controller.h"
#include "fighter/templates.h"
#include "lookat/plain_stage.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

constexpr float kFloorTop = -8.0f;
constexpr float kViewHalfHeight = 11.0f;
constexpr float kArmDelay = 0.2f;     // seconds: the fighters stand, then take their items
constexpr float kBattleDelay = 1.5f;  // seconds before Battle

struct Placement {
  bool left;
  float x;
  const char* item;  // template of what it holds
};
constexpr Placement kPlacements[] = {
    {true, -16.0f, "bookMagic_L"}, {true, -11.0f, "Bow_L"},  {false, 9.0f, "cross_R"},
    {false, 14.0f, "Magic_R"},     {false, 19.0f, "Bzk_R"},
};

class ArmAndStart : public platform::Component {
 public:
  // The two lists run in parallel: the item at index n is for the fighter at index n.
  std::vector<platform::Ref<CharacterController>> fighters;
  std::vector<platform::Ref<platform::Object>> items;

  void Start() override {
    Invoke(&ArmAndStart::Arm, kArmDelay);
    Invoke(&ArmAndStart::Press, kBattleDelay);
  }
  void Arm() {
    for (std::size_t n = 0; n < fighters.size() && n < items.size(); ++n) {
      // Both references are tested at this moment, so a pair with an empty one is passed over and
      // the others are still armed.
      if (fighters[n] && items[n]) fighters[n]->Pick_Ranged(items[n].Get());
    }
  }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

void BuildMagicDuel(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
  platform::Object* managers = rt.CreateObject("Managers");
  managers->Add<GameManager>();
  auto* books = managers->Add<GameController>();
  auto* arm = managers->Add<ArmAndStart>();
  for (const Placement& p : kPlacements) {
    platform::Object* fighter = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, p.left), {p.x, kFloorTop, 0});
    platform::Object* item = rt.Instantiate(p.item, {p.x, kFloorTop + 1.0f, 0});
    // Skipping the whole pair when either object is null keeps the two lists in step and leaves
    // that fighter uncounted.
    if (!fighter || !item) continue;
    if (p.left) {
      books->Addpeople_Left(fighter, 1);
    } else {
      books->Addpeople_Right(fighter, 1);
    }
    arm->fighters.emplace_back(fighter->Get<CharacterController>());
    arm->items.emplace_back(item);
  }
}

}  // namespace

void RegisterMagicDuelScene(platform::Runtime& runtime) { runtime.RegisterScene(kMagicDuelScene, BuildMagicDuel); }

}  // namespace game
