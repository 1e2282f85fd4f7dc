/*
 * Stands every listed fighter kind on a plain stage in one row, with no managers and no Battle
 * press, so nothing here starts a fight.
 */
#include "lookat/lineup_scene.h"

#include "core/layers.h"
#include "fighter/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"
#include "lookat/plain_stage.h"

namespace game {
namespace {

constexpr float kSpacing = 3.8f;       // world units between fighters
constexpr float kFloorTop = -5.0f;     // y of the floor's surface
constexpr float kViewHalfHeight = 9.0f;

void BuildLineup(platform::Runtime& rt) {
  BuildPlainStage(rt, kFloorTop, kViewHalfHeight);

  int slot = 0;
  // The side is the inner loop, so the Left and Right fighters of one kind stand next to each
  // other.
  for (FighterKind kind : {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone}) {
    for (bool left : {true, false}) {
      // Subtracting 3.5 centres slots 0 to 7 on x = 0, from -13.3 to 13.3.
      const float x = (static_cast<float>(slot) - 3.5f) * kSpacing;
      rt.Instantiate(FighterTemplateName(kind, left), {x, kFloorTop, 0});
      ++slot;
    }
  }
}

}  // namespace

void RegisterFighterLineupScene(platform::Runtime& runtime) { runtime.RegisterScene(kFighterLineupScene, BuildLineup); }

}  // namespace game
