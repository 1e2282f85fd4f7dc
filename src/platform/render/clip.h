// Clip: a keyframed animation played by a ClipPlayer, authored as a C++ table by the
// content that uses it.
//
// A clip has tracks, each aimed at an object by its path below the player's object
// ("" is the player's own object, "ArmL/HandL" a grandchild by child names):
//  - a property track sets one named float property (see ClipProperties) from keyframes,
//    interpolated linearly between keys and held before the first and after the last;
//  - a sprite track swaps the sprite of the object's SpriteRenderer, each key holding until
//    the next;
// and events at set times that call a named handler (see ClipHandlers) on every component
// of the player's object that registered one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/render/keyframe.h"
#include "platform/render/sprite.h"

namespace platform {

class Object;
class Component;

struct PropertyTrack {
  std::string path;      // child path from the player's object; "" for the object itself
  std::string property;  // a ClipProperties name, e.g. "rotation.z"
  std::vector<Keyframe> keys;  // in time order
};

struct SpriteKey {
  float time = 0.0f;
  std::shared_ptr<Sprite> sprite;
};

struct SpriteTrack {
  std::string path;
  std::vector<SpriteKey> keys;  // in time order
};

struct ClipEvent {
  float time = 0.0f;     // seconds from the clip's start, 0..length
  std::string handler;   // a ClipHandlers name
};

struct Clip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<PropertyTrack> properties;
  std::vector<SpriteTrack> sprites;
  std::vector<ClipEvent> events;
};

// Named float properties that clips can set. A setter receives the track's target object
// and the value. Built in: "position.x", "position.y", "position.z" (local, world units),
// "rotation.z" (local z angle, degrees), "scale.x", "scale.y", "color.r", "color.g",
// "color.b", "color.a" (the SpriteRenderer tint, 0..1), "active" (above 0.5 is active).
// Subsystems register their own at start-up, e.g. a limb's target rotation.
class ClipProperties {
 public:
  using Setter = std::function<void(Object&, float)>;
  static void Register(const std::string& name, Setter setter);
  // The setter of `name`, or nullptr.
  [[nodiscard]] static const Setter* Find(const std::string& name);
};

// Named event handlers: a member function of a component type, called on every component
// of that type on the player's object. Register once at start-up:
//   ClipHandlers::Register<Movement>("Riu", &Movement::Riu);
class ClipHandlers {
 public:
  using Caller = std::function<bool(Component&)>;  // true when it handled the component
  // Registering the same name for the same type again replaces the earlier method.
  template <class T>
  static void Register(const std::string& name, void (T::*method)()) {
    Add(name, std::type_index(typeid(T)), [method](Component& component) {
      auto* target = dynamic_cast<T*>(&component);
      if (!target) return false;
      (target->*method)();
      return true;
    });
  }
  // Calls `name` on every component of `object` that has it; returns how many ran.
  static int Call(Object& object, const std::string& name);

 private:
  static void Add(const std::string& name, std::type_index type, Caller caller);
};

}  // namespace platform
