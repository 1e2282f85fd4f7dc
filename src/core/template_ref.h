// TemplateRef: a catalogue's reference to an object template, by the name under which a
// subsystem registers it with the runtime. A reference whose template is not registered
// (yet) reads empty: Get() is false and Instantiate() builds nothing, so the step that
// spawns it does nothing. Each such name is logged once per run.
#pragma once

#include <string>
#include <utility>

#include "platform/math.h"

namespace platform {
class Object;
}

namespace game {

class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string name) : name_(std::move(name)) {}

  // The template's registered name ("Ragdoll_Xanh_L"); empty when the catalogue left it unset.
  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // True when the current runtime has this template registered. Otherwise false, with one
  // warning per name for the whole run.
  [[nodiscard]] bool Get() const;
  explicit operator bool() const { return Get(); }

  // Builds the template at `position` (world units; rotation as a quaternion), under parent
  // when given, and returns its root; nullptr when the reference reads empty.
  platform::Object* Instantiate(const platform::Vec3& position,
                                const platform::Quat& rotation = platform::Quat(1, 0, 0, 0),
                                platform::Object* parent = nullptr) const;
  // Builds the template at `position` keeping the rotation its builder gave it.
  platform::Object* InstantiateOwnRotation(const platform::Vec3& position) const;

  friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.name_ == b.name_; }

 private:
  std::string name_;
};

}  // namespace game
