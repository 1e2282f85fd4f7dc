// The floor most fixtures stand their fighters, machines and mounts on: a flat box tagged and
// layered as the game's ground, its top at y 0.
#pragma once

#include "core/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace testing_support {

inline platform::Object* MakeGroundFloor(platform::Runtime& rt, float width, platform::Object* parent = nullptr) {
  platform::Object* floor = rt.CreateObject("Ground", parent);
  floor->SetTag(game::kTagGround);
  floor->SetLayer(game::kLayerGround);
  floor->GetTransform().SetPosition2D({0.0f, -0.5f});
  floor->Add<platform::BoxCollider>(platform::Vec2(width, 1.0f));
  return floor;
}

}  // namespace testing_support
