/*
 * Registers one duel scene for each of four mounts. The builder lays the stage, adds the managers
 * with a director beside them, and places one Left Ragdoll and two Right ones. From then on the
 * director's timers carry the scene: first the sword, then the mount, then the Battle press.
 */
#include "lookat/mount_duel_scene.h"

#include <string>

#include "core/item_types.h"
#include "lookat/plain_stage.h"
#include "pets/mount_templates.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"

namespace game {
namespace {

constexpr float kFloorTop = -8.0f;       // y of the floor's surface
constexpr float kViewHalfHeight = 14.0f;
constexpr float kRiderX = -24.0f;        // the Left fighter
constexpr float kSwordAhead = 2.0f;      // the sword lands this far in front of it
constexpr float kMountAhead = 7.0f;      // the mount lands this far in front of it
constexpr float kSwordAt = 0.5f;         // seconds: the sword is dropped
constexpr float kMountAt = 2.0f;         // the mount is dropped
constexpr float kBattleAt = 5.0f;        // Battle is pressed
// The nearer enemy starts 40 units from the rider (-24 to 16), and both stand on the floor, which
// ends at x 30.
constexpr float kEnemiesX[] = {16.0f, 22.0f};

class MountDuelDirector : public platform::Component {
 public:
  // Set right after the component is added; first read when DropMount runs, at kMountAt.
  std::string mount;
  void Start() override {
    Invoke(&MountDuelDirector::DropSword, kSwordAt);
    Invoke(&MountDuelDirector::DropMount, kMountAt);
    Invoke(&MountDuelDirector::Press, kBattleAt);
  }
  void DropSword() {
    GetRuntime().Instantiate("sword_L", {kRiderX + kSwordAhead, kFloorTop + 1.0f, 0});
    // Fired after the sword is made, so it is already in the scene when listeners hear of it.
    if (GameManager* game = GameManager::Instance()) game->m_FindStab_L.Fire();
  }
  void DropMount() {
    platform::Object* placed = GetRuntime().Instantiate(mount, {kRiderX + kMountAhead, kFloorTop + 10.0f, 0});
    if (GameController* books = GameController::Instance(); books && placed) books->Addpeople_Left(placed, 1);
    if (GameManager* game = GameManager::Instance()) game->m_FindPet_L.Fire();
  }
  void Press() {
    if (GameManager* game = GameManager::Instance()) game->Btn_Battle();
  }
};

}  // namespace

void RegisterMountDuelScenes(platform::Runtime& runtime) {
  for (ItemTypePet kind : {ItemTypePet::Horse, ItemTypePet::Camel, ItemTypePet::Elephants, ItemTypePet::Ducati}) {
    const std::string mount = MountTemplateName(kind, true);
    // Cuts the two-character side suffix: "horse_L" gives "horse".
    const std::string stem = mount.substr(0, mount.size() - 2);
    // Captured by value, since the local string is gone once the loop moves on.
    runtime.RegisterScene(std::string(kMountDuelScenePrefix) + stem, [mount](platform::Runtime& rt) {
      BuildPlainStage(rt, kFloorTop, kViewHalfHeight);
      platform::Object* managers = rt.CreateObject("Managers");
      managers->Add<GameManager>();
      auto* books = managers->Add<GameController>();
      managers->Add<MountDuelDirector>()->mount = mount;
      PlaceCountedRagdoll(rt, *books, true, kRiderX, kFloorTop);
      for (float x : kEnemiesX) PlaceCountedRagdoll(rt, *books, false, x, kFloorTop);
    });
  }
}

}  // namespace game
