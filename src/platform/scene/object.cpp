/*
 * Keeps an object's links, layer and active state consistent and passes changes on to its
 * components and the Runtime. SetActive and SetParent both end in RefreshActiveInHierarchy, which
 * recomputes the cached activeInHierarchy_ down the tree and notifies the Runtime only where it
 * flipped. Attach takes ownership of a component before the Runtime decides whether to wake it.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace detail {
std::weak_ptr<LifeToken> TokenOf(const Object* object) { return object ? object->Token() : std::weak_ptr<LifeToken>{}; }
std::weak_ptr<LifeToken> TokenOf(const Component* component) {
  return component ? component->Token() : std::weak_ptr<LifeToken>{};
}
}  // namespace detail

Object::Object(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log().warn("{}: layer {} out of 0..31, clamped", name_, layer);
    layer = std::clamp(layer, 0, 31);
  }
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_) c->OnOwnerLayerChanged();
}

Object& Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
  // An object with activeSelf_ true under an inactive parent gets false here, yet comes back with
  // the parent because activeSelf_ is untouched.
  const bool now = parentActive && activeSelf_;
  const bool was = activeInHierarchy_;
  activeInHierarchy_ = now;
  // Parents hear of the change before their children, on the way up and on the way down.
  if (now && !was) runtime_.ObjectBecameActive(*this);
  if (!now && was) runtime_.ObjectBecameInactive(*this);
  // A handler above may have changed this object's state or its children again: pass on
  // the state as it stands now, by index since children may be added meanwhile.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this || destroyed_) return;
  // A loop of parent links would keep Root() and IsChildOf() from ever ending.
  if (parent && parent->IsChildOf(*this)) {
    Log().warn("{}: cannot become a child of its own child {}", name_, parent->name_);
    return;
  }
  if (parent && parent->destroyed_) {
    Log().warn("{}: cannot become a child of the destroyed object {}", name_, parent->name_);
    return;
  }
  // Taken before relinking, so that it holds the pose under the old parent.
  const Mat4 oldWorld = transform_.LocalToWorld();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    const Mat4 parentWorld = parent_ ? parent_->transform_.LocalToWorld() : Mat4(1.0f);
    transform_.KeepWorldUnder(oldWorld, parentWorld);
  }
  for (auto& c : components_) c->OnOwnerParentChanged();
  // The new parent may differ in active state: an active object moved under an inactive one is
  // deactivated here.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::FindChild(const std::string& name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
  }
  // Reached only after every direct child failed to match, so a direct child wins over a
  // grandchild listed earlier.
  for (Object* child : children_) {
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Object::MarkPersistent() { Root().persistent_ = true; }

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  if (component->frameSteps_) ++frameStepComponents_;
  Component& added = *component;
  components_.push_back(std::move(component));
  // May wake the component at once, so the owner, the step count and the list entry must already
  // be in place.
  runtime_.ComponentAttached(added);
}

}  // namespace platform
