/*
 * Builds two demo scenes in which fighters spawn beside their weapons and take them up shortly
 * after. Line creates the pairs and records them in an ArmSoon component, whose delayed calls hand
 * out the weapons and, in the battle scene, press Battle. Registration only ties each builder to
 * its scene name.
 */
#include "fighter/armed_lineup_scene.h"

#include <vector>

#include "core/item_types.h"
#include "equipment/melee_templates.h"
#include "fighter/character_controller.h"
#include "fighter/plain_stage.h"
#include "fighter/templates.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

using K = ItemTypeStabbing;

constexpr float kFloorTop = -8.0f;     // y of the floor's surface
constexpr float kViewHalfHeight = 10.0f;
constexpr float kArmDelay = 0.2f;      // seconds: the fighters are set up, then take their weapons
constexpr float kBattleDelay = 1.5f;   // seconds before the melee battle's Battle press

// Hands each fighter its weapon once they stand, and (for the battle) presses Battle later.
class ArmSoon : public platform::Component {
 public:
  // Parallel to weapons: index n in both lists is one fighter and its own weapon.
  std::vector<platform::Ref<CharacterController>> fighters;
  std::vector<platform::Ref<platform::Object>> weapons;
  // Read once in Start, so it has to be set before then.
  bool battle = false;

  void Start() override {
    // Arming at 0.2 s comes well before the press at 1.5 s, so the battle opens with weapons in
    // hand.
    Invoke(&ArmSoon::Arm, kArmDelay);
    if (battle) Invoke(&ArmSoon::Press, kBattleDelay);
  }
  void Arm() {
    for (std::size_t n = 0; n < fighters.size() && n < weapons.size(); ++n) {
      // An empty reference on either side skips that pair without shifting the others.
      if (fighters[n] && weapons[n]) fighters[n]->Pick_Stabbing(weapons[n].Get());
    }
  }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

// Places one fighter and weapon per kind, the n-th at x0 + step * n. A null books leaves the
// fighters unregistered with any GameController.
void Line(platform::Runtime& rt, ArmSoon& arm, GameController* books, const std::vector<K>& kinds, bool left,
          float x0, float step) {
  for (std::size_t n = 0; n < kinds.size(); ++n) {
    const float x = x0 + step * static_cast<float>(n);
    platform::Object* fighter = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, left), {x, kFloorTop, 0});
    platform::Object* weapon = rt.Instantiate(MeleeTemplateName(kinds[n], left), {x, kFloorTop + 1.0f, 0});
    // Both entries are added or neither, which keeps the two lists in step.
    if (!fighter || !weapon) continue;
    if (books) {
      if (left) {
        books->Addpeople_Left(fighter, 1);
      } else {
        books->Addpeople_Right(fighter, 1);
      }
    }
    arm.fighters.emplace_back(fighter->Get<CharacterController>());
    arm.weapons.emplace_back(weapon);
  }
}

void BuildArmedLineup(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
  auto* arm = rt.CreateObject("Arming")->Add<ArmSoon>();
  const std::vector<K> kinds{K::Sword, K::ChainSaw, K::Ruyi, K::Yamato};
  Line(rt, *arm, nullptr, kinds, true, -15.0f, 4.2f);
  // Mirrors the Left row: that one stands at -15, -10.8, -6.6 and -2.4, this one at 2.4 to 15.
  Line(rt, *arm, nullptr, kinds, false, 2.4f, 4.2f);
}

void BuildMeleeBattle(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
  platform::Object* managers = rt.CreateObject("Managers");
  managers->Add<GameManager>();
  auto* books = managers->Add<GameController>();
  auto* arm = managers->Add<ArmSoon>();
  arm->battle = true;
  std::vector<K> leftKinds, rightKinds;
  // Skips kind 0 and deals the rest alternately: 1, 3, 5 go left and 2, 4, 6 go right.
  for (int k = 1; k < kItemTypeStabbingCount; ++k) (k % 2 ? leftKinds : rightKinds).push_back(static_cast<K>(k));
  Line(rt, *arm, books, leftKinds, true, -17.0f, 1.0f);
  // With twelve a side, the Left row spans x -17 to -6 and this one 6 to 17, leaving a 12-unit gap
  // between them.
  Line(rt, *arm, books, rightKinds, false, 6.0f, 1.0f);
}

}  // namespace

void RegisterArmedLineupScenes(platform::Runtime& runtime) {
  runtime.RegisterScene(kArmedLineupScene, BuildArmedLineup);
  runtime.RegisterScene(kMeleeBattleScene, BuildMeleeBattle);
}

}  // namespace game
