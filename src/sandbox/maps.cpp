#include "sandbox/maps.h"

#include <string>

#include "core/item_tags.h"
#include "core/layers.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "sandbox/limit_destroy.h"
#include "screens/backdrop.h"

namespace game {
namespace {

// A picture stretched over its world rectangle. A missing file shows the placeholder
// (the render service logs it) and the arena still plays. In the gameplay scene the sky
// goes to the background image behind the world instead (which may scroll); elsewhere
// (previews, tests) it is a world picture like the others.
void AddPicture(platform::Runtime& rt, platform::Object& root, const MapLayer& layer) {
  auto sprite = platform::RenderService::Of(rt).LoadSprite(layer.sprite, 100.0f, {0.0f, 0.0f});
  if (layer.sortingOrder == kMapSkyOrder &&
      ShowSkyOnBackdrop(rt, sprite, {{layer.left, layer.bottom}, {layer.width, layer.height}})) {
    return;
  }
  platform::Object* picture = rt.CreateObject(layer.sprite, &root);
  const platform::Vec2 size = sprite->WorldSize();
  picture->GetTransform().SetLocalPosition({layer.left, layer.bottom, 0.0f});
  if (size.x > 0 && size.y > 0) {
    picture->GetTransform().SetLocalScale({layer.width / size.x, layer.height / size.y, 1.0f});
  }
  auto* renderer = picture->Add<platform::SpriteRenderer>(std::move(sprite));
  renderer->sortingLayer = kMapSortingLayer;
  renderer->sortingOrder = layer.sortingOrder;
}

// The walking surface: a lone static box, its top at y = 0.
void AddFloor(platform::Runtime& rt, platform::Object& root, float halfWidth) {
  platform::Object* floor = rt.CreateObject(std::string(kMapFloorName), &root);
  floor->SetTag(kTagGround);
  floor->SetLayer(kLayerGround);
  floor->GetTransform().SetLocalPosition({0.0f, kMapFloorTop - kMapFloorDepth * 0.5f, 0.0f});
  floor->Add<platform::BoxCollider>(platform::Vec2(2.0f * halfWidth, kMapFloorDepth));
}

// The kill zone: a trigger box under the floor, reaching well past both of its ends. It
// removes whatever falls in; a fighter's part that enters it removes its whole fighter.
platform::Object* AddKillZone(platform::Runtime& rt, platform::Object& root, float halfWidth) {
  platform::Object* zone = rt.CreateObject(std::string(kMapKillZoneName), &root);
  zone->SetTag(kTagKillZone);
  zone->SetLayer(kLayerDefault);
  zone->GetTransform().SetLocalPosition({0.0f, kMapKillZoneTop - kMapKillZoneDepth * 0.5f, 0.0f});
  auto* box = zone->Add<platform::BoxCollider>(
      platform::Vec2(2.0f * (halfWidth + kMapKillZoneMargin), kMapKillZoneDepth));
  box->SetTrigger(true);
  zone->Add<LimitDestroy>();
  return zone;
}

}  // namespace

void BuildMap(platform::Runtime& rt, const MapTuning& map, platform::Object& root) {
  for (const MapLayer& layer : map.layers) AddPicture(rt, root, layer);
  AddFloor(rt, root, map.floorHalfWidth);
  AddKillZone(rt, root, map.floorHalfWidth);
}

void RegisterMapTemplates(platform::Runtime& runtime) {
  for (const MapTuning& map : MapTunings()) {
    runtime.RegisterTemplate(map.name, [&map](platform::Runtime& rt, const platform::Spawn&) {
      platform::Object* root = rt.CreateObject(map.name);
      BuildMap(rt, map, *root);
      return root;
    });
  }
}

}  // namespace game
