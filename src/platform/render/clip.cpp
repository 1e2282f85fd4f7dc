/*
 * Keeps the two program-wide tables through which clip data reaches code by name: property setters
 * and event handlers. Each table is a function-local static built on first use, so registration
 * does not depend on the order in which other files initialise. A player looks up one setter per
 * property track, and passes event names to ClipHandlers::Call, which offers the object's
 * components to the callers registered under that name.
 */
#include "platform/render/clip.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

using Setter = ClipProperties::Setter;

// The member pointer picks the channel, so one function serves all four colour properties. An
// object without a SpriteRenderer is left alone.
void SetTint(Object& object, float Color::*channel, float value) {
  if (auto* renderer = object.Get<SpriteRenderer>()) renderer->color.*channel = value;
}

std::map<std::string, Setter>& PropertyTable() {
  static std::map<std::string, Setter> table = [] {
    std::map<std::string, Setter> t;
    auto position = [](int axis) {
      return [axis](Object& o, float v) {
        // Reads the whole vector and changes one axis, so separate x and y tracks can drive the
        // same object without undoing each other.
        Vec3 p = o.GetTransform().LocalPosition();
        p[axis] = v;
        o.GetTransform().SetLocalPosition(p);
      };
    };
    t["position.x"] = position(0);
    t["position.y"] = position(1);
    t["position.z"] = position(2);
    t["rotation.z"] = [](Object& o, float v) {
      Vec3 e = o.GetTransform().LocalEuler();
      e.z = v;
      o.GetTransform().SetLocalEuler(e);
    };
    auto scale = [](int axis) {
      return [axis](Object& o, float v) {
        Vec3 s = o.GetTransform().LocalScale();
        s[axis] = v;
        o.GetTransform().SetLocalScale(s);
      };
    };
    t["scale.x"] = scale(0);
    t["scale.y"] = scale(1);
    t["color.r"] = [](Object& o, float v) { SetTint(o, &Color::r, v); };
    t["color.g"] = [](Object& o, float v) { SetTint(o, &Color::g, v); };
    t["color.b"] = [](Object& o, float v) { SetTint(o, &Color::b, v); };
    t["color.a"] = [](Object& o, float v) { SetTint(o, &Color::a, v); };
    t["active"] = [](Object& o, float v) { o.SetActive(v > 0.5f); };
    return t;
  }();
  return table;
}

struct TypedCaller {
  std::type_index type;
  ClipHandlers::Caller caller;
};

std::map<std::string, std::vector<TypedCaller>>& HandlerTable() {
  static std::map<std::string, std::vector<TypedCaller>> table;
  return table;
}

}  // namespace

// An existing name is overwritten, built-in ones included.
void ClipProperties::Register(const std::string& name, Setter setter) { PropertyTable()[name] = std::move(setter); }

const ClipProperties::Setter* ClipProperties::Find(const std::string& name) {
  auto& table = PropertyTable();
  auto found = table.find(name);
  // The pointer leads into a std::map node, so it stays valid while other names are registered.
  return found == table.end() ? nullptr : &found->second;
}

void ClipHandlers::Add(const std::string& name, std::type_index type, Caller caller) {
  auto& callers = HandlerTable()[name];
  for (TypedCaller& known : callers) {
    // Keeps one caller per type under a name; a second entry would run the handler twice for each
    // component.
    if (known.type == type) {
      known.caller = std::move(caller);
      return;
    }
  }
  callers.push_back({type, std::move(caller)});
}

int ClipHandlers::Call(Object& object, const std::string& name) {
  auto& table = HandlerTable();
  auto found = table.find(name);
  if (found == table.end()) return 0;
  // Copy the component list: a handler may add or destroy components.
  std::vector<Ref<Component>> components;
  for (const auto& c : object.Components()) components.emplace_back(c.get());
  int calls = 0;
  for (const auto& ref : components) {
    Component* component = ref.Get();
    // An earlier handler in this loop may have destroyed the component. Components added meanwhile
    // are not in the copied list and are not called.
    if (!component) continue;
    for (const TypedCaller& known : found->second) {
      // A caller also accepts types derived from its own, so a component whose base class and own
      // class both registered this name runs two handlers and adds 2.
      if (known.caller(*component)) ++calls;
    }
  }
  return calls;
}

}  // namespace platform
