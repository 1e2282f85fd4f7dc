/*
 * Names the layers on the runtime, then writes the collision matrix into the physics world
 * belonging to that same runtime. Only the pairs listed here are set; a pair left out, such as
 * Left against Right fighters, keeps the world's own setting. The bullet rows are different: they
 * set a bullet layer against all 32 layers.
 */
#include "core/layers.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/runtime.h"

namespace game {

void RegisterLayers(platform::Runtime& runtime) {
  runtime.SetLayerName(kLayerDefault, "Default");
  runtime.SetLayerName(kLayerIgnoreRaycast, "Ignore Raycast");
  runtime.SetLayerName(kLayerGround, "Ground");
  runtime.SetLayerName(kLayerPlayerLeft, "Player_L");
  runtime.SetLayerName(kLayerPlayerRight, "Player_R");
  runtime.SetLayerName(kLayerItem, "Item");
  runtime.SetLayerName(kLayerTapArea, "TapArea");
  runtime.SetLayerName(kLayerWeaponLeft, "Weapon_L");
  runtime.SetLayerName(kLayerWeaponRight, "Weapon_R");
  runtime.SetLayerName(kLayerBulletLeft, "Bullet_L");
  runtime.SetLayerName(kLayerBulletRight, "Bullet_R");

  platform::PhysicsWorld& world = platform::PhysicsWorld::Of(runtime);
  world.SetLayersCollide(kLayerPlayerLeft, kLayerPlayerLeft, false);
  world.SetLayersCollide(kLayerPlayerRight, kLayerPlayerRight, false);
  world.SetLayersCollide(kLayerWeaponLeft, kLayerPlayerLeft, false);
  world.SetLayersCollide(kLayerWeaponLeft, kLayerWeaponLeft, false);
  world.SetLayersCollide(kLayerWeaponRight, kLayerPlayerRight, false);
  world.SetLayersCollide(kLayerWeaponRight, kLayerWeaponRight, false);
  // The full range also covers unnamed layers and the tap area against itself.
  for (int layer = 0; layer < 32; ++layer) world.SetLayersCollide(kLayerTapArea, layer, false);
  // A side's bullets meet the other side's fighters, the ground and unassigned things only.
  for (bool left : {true, false}) {
    const int enemy = left ? kLayerPlayerRight : kLayerPlayerLeft;
    for (int layer = 0; layer < 32; ++layer) {
      const bool meets = layer == enemy || layer == kLayerGround || layer == kLayerDefault;
      // For the Left side, layer 15 meets 0, 8 and 10 and is switched off against the other 29,
      // both bullet layers included.
      world.SetLayersCollide(BulletLayer(left), layer, meets);
    }
  }
}

}  // namespace game
