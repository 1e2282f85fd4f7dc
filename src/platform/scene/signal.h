// Event<Args...>: a multicast whose handlers take arguments (a touch that began at a screen
// point, a pinch from one distance to another); Signal: the argument-less one, used for the
// side broadcasts.
//
// Handlers may be added more than once. Raising (Fire, for a Signal) calls a snapshot of
// the handlers taken when it starts, in the order they were added: a handler that clears
// the event mid-raise does not stop that raise, and one added mid-raise runs from the next
// raise on. A handler whose component has been destroyed is skipped, never called. Remove
// drops the most recently added occurrence of the same component and member function.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/method_key.h"
#include "platform/scene/ref.h"

namespace platform {

template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* owner, void (T::*method)(Args...)) {
    handlers_.push_back({Ref<Component>(owner), true, owner, MethodKey::Of(method),
                         [owner, method](Args... args) { (owner->*method)(args...); }});
  }
  // A handler with no owner (it lives as long as the event holds it).
  void Add(std::function<void(Args...)> call) { handlers_.push_back({{}, false, nullptr, {}, std::move(call)}); }

  // Removes the most recently added matching handler, if any.
  template <class T>
  void Remove(T* owner, void (T::*method)(Args...)) {
    const MethodKey key = MethodKey::Of(method);
    const Component* asComponent = owner;
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->hasOwner && it->ownerRaw == asComponent && it->key == key) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  void Raise(Args... args) const {
    if (handlers_.empty()) return;
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      if (h.hasOwner && !h.owner) continue;
      h.call(args...);
    }
  }
  void Clear() { handlers_.clear(); }
  // Handlers whose owner is still alive (or that have none).
  [[nodiscard]] std::size_t Count() const {
    std::size_t live = 0;
    for (const Handler& h : handlers_) live += (!h.hasOwner || h.owner) ? 1 : 0;
    return live;
  }

 private:
  struct Handler {
    Ref<Component> owner;
    bool hasOwner = false;
    const Component* ownerRaw = nullptr;  // identity only, never dereferenced
    MethodKey key;
    std::function<void(Args...)> call;
  };
  std::vector<Handler> handlers_;
};

class Signal : public Event<> {
 public:
  void Fire() const { Raise(); }
};

}  // namespace platform
