#include "equipment/placed_item.h"

#include "core/layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace game {

platform::Object* PlacedItem(platform::Runtime& rt, const std::string& name, PickKind kind, bool left, float mass) {
  platform::Object* obj = rt.CreateObject(name);
  obj->SetLayer(kLayerItem);
  obj->SetTag(ItemTag(kind, left));
  obj->Add<platform::RigidBody>()->SetMass(mass);
  return obj;
}

}  // namespace game
