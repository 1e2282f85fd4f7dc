// The body every placed item starts from: the object the tap placement instantiates, before
// its template adds its pictures, colliders and item component.
#pragma once

#include <string>

#include "core/item_tags.h"

namespace platform {
class Object;
class Runtime;
}  // namespace platform

namespace game {

// A placed item named `name`: on the item layer with the item tag of `kind` for its side
// (`left` true: the Left side's), and a dynamic body of `mass` kg that drops to the floor.
platform::Object* PlacedItem(platform::Runtime& rt, const std::string& name, PickKind kind, bool left, float mass);

}  // namespace game
