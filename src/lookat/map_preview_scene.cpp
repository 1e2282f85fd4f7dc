/*
 * Registers one preview scene per entry of MapTunings(), named by its place in the table counting
 * from 1. Each scene sets up the camera and the managers, then the map, and last a fighter per
 * side, counted with the controller made just before.
 */
#include "lookat/map_preview_scene.h"

#include "fighter/templates.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "sandbox/game_controller.h"
#include "sandbox/game_manager.h"
#include "sandbox/maps.h"

namespace game {
namespace {

// The view of the arena (world units), as the gameplay scene has it.
constexpr platform::Vec3 kCameraAt{0.0f, 9.0f, -10.0f};
// With the camera at y 9 the view runs from y -4 to 22.
constexpr float kViewHalfHeight = 13.0f;
constexpr float kFighterX = 7.0f;  // each fighter stands this far from the middle

void BuildPreview(platform::Runtime& rt, const MapTuning& map) {
  platform::Object* camera = rt.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition(kCameraAt);
  camera->Add<platform::Camera>()->orthographicSize = kViewHalfHeight;

  platform::Object* managers = rt.CreateObject("Managers");
  managers->Add<GameManager>();
  auto* books = managers->Add<GameController>();
  rt.Instantiate(map.name, {0, 0, 0});
  // A template that yields nothing leaves its side empty and uncounted.
  if (platform::Object* left = rt.Instantiate(FighterTemplateName(FighterKind::Ragdoll, true), {-kFighterX, 0, 0})) {
    books->Addpeople_Left(left, 1);
  }
  if (platform::Object* right = rt.Instantiate(FighterTemplateName(FighterKind::Android, false), {kFighterX, 0, 0})) {
    books->Addpeople_Right(right, 1);
  }
}

}  // namespace

std::string MapPreviewSceneName(int mapNumber) { return "map-preview-" + std::to_string(mapNumber); }

void RegisterMapPreviewScenes(platform::Runtime& runtime) {
  int number = 1;
  for (const MapTuning& map : MapTunings()) {
    // The builder runs later and holds a reference into the table, so the entries must outlive the
    // registration.
    runtime.RegisterScene(MapPreviewSceneName(number++), [&map](platform::Runtime& rt) { BuildPreview(rt, map); });
  }
}

}  // namespace game
