// The game as the benchmarks start it: a headless runtime with the engine services and
// every registered scene and template, and a long plain floor at y = 0.
#pragma once

#include <filesystem>
#include <memory>

#include "app/game_setup.h"
#include "core/layers.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/runtime.h"

namespace bench_support {

inline std::unique_ptr<platform::Runtime> MakeGameOnAFloor(const std::filesystem::path& dataDir) {
  auto runtime = std::make_unique<platform::Runtime>();
  runtime->SetDataDir(dataDir.string());
  platform::InstallEngineServices(*runtime, platform::EngineOptions{});
  game::RegisterGame(*runtime);
  platform::Object* floor = runtime->CreateObject("Ground");
  floor->SetTag(game::kTagGround);
  floor->SetLayer(game::kLayerGround);
  floor->GetTransform().SetPosition2D({0.0f, -0.5f});
  floor->Add<platform::BoxCollider>(platform::Vec2(400.0f, 1.0f));
  return runtime;
}

}  // namespace bench_support
