// Object: a named thing in the scene with a transform, a tag, a layer, an active flag,
// ordered children and the components it owns. Objects live in the Runtime; create them
// with Runtime::CreateObject or Instantiate, remove them with Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Runtime;

class Object {
 public:
  Object(Runtime& runtime, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  // Physics layer 0..31 (names are registered by the game).
  [[nodiscard]] int Layer() const { return layer_; }
  void SetLayer(int layer);

  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] Transform& GetTransform() { return transform_; }
  [[nodiscard]] const Transform& GetTransform() const { return transform_; }
  [[nodiscard]] Runtime& GetRuntime() const { return runtime_; }

  // Hierarchy. SetParent keeps the world pose by default (negative scale included).
  [[nodiscard]] Object* Parent() const { return parent_; }
  [[nodiscard]] Object& Root();
  void SetParent(Object* parent, bool keepWorldPose = true);
  [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
  [[nodiscard]] Object* Child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  [[nodiscard]] const std::vector<Object*>& Children() const { return children_; }
  // First direct or indirect child with this name, or nullptr.
  [[nodiscard]] Object* FindChild(const std::string& name) const;
  [[nodiscard]] bool IsChildOf(const Object& ancestor) const;

  // Kept across scene loads (applies to the root of this object).
  void MarkPersistent();
  [[nodiscard]] bool IsPersistent() const { return persistent_; }
  // A Destroy of this object is pending or done.
  [[nodiscard]] bool IsDestroyRequested() const { return destroyDue_ >= 0.0; }
  // Game time at which a pending Destroy takes effect (-1 when none is pending).
  [[nodiscard]] double DestroyDueTime() const { return destroyDue_; }

  // Components. Add wakes the component at once when the object is active and no builder
  // is running (see component.h).
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = made.get();
    Attach(std::move(made));
    return raw;
  }
  // First component of type T (a class or an interface), or nullptr.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* hit = dynamic_cast<T*>(c.get())) found.push_back(hit);
    }
    return found;
  }
  // This object first, then its children depth first. Inactive children are skipped
  // unless includeInactive.
  template <class T>
  [[nodiscard]] T* GetInChildren(bool includeInactive = false) const {
    if (T* here = Get<T>()) return here;
    for (Object* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // This object first, then its parents.
  template <class T>
  [[nodiscard]] T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* found = o->Get<T>()) return found;
    }
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  [[nodiscard]] std::weak_ptr<LifeToken> Token() const { return token_; }
  // Creation serial number: the runtime's deterministic search order.
  [[nodiscard]] std::uint64_t Serial() const { return serial_; }

 private:
  friend class Runtime;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* hit = dynamic_cast<T*>(c.get())) found.push_back(hit);
    }
    for (Object* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      child->CollectInChildren(found, includeInactive);
    }
  }

  Runtime& runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;    // removed at the end of this destroy pass
  double destroyDue_ = -1.0;  // game time of a pending Destroy, or -1
  std::uint64_t serial_ = 0;
  int frameStepComponents_ = 0;  // components with frame steps (see Component::SkipFrameSteps)
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace platform
