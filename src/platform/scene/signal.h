// Signal: an argument-less multicast, used for the side broadcasts.
//
// Handlers may be added more than once. Fire calls a snapshot of the handlers taken when
// it starts: a handler that clears the signal mid-fire does not stop that fire, and one
// added mid-fire runs from the next fire on. A handler whose component has been destroyed
// is skipped, never called.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/method_key.h"
#include "platform/scene/ref.h"

namespace platform {

class Signal {
 public:
  template <class T>
  void Add(T* owner, void (T::*method)()) {
    handlers_.push_back({Ref<Component>(owner), true, owner, MethodKey::Of(method), [owner, method] { (owner->*method)(); }});
  }
  // A handler with no owner (it lives as long as the signal holds it).
  void Add(std::function<void()> call) { handlers_.push_back({{}, false, nullptr, {}, std::move(call)}); }

  // Removes the most recently added matching handler, if any.
  template <class T>
  void Remove(T* owner, void (T::*method)()) {
    const MethodKey key = MethodKey::Of(method);
    const Component* asComponent = owner;
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->hasOwner && it->ownerRaw == asComponent && it->key == key) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  void Fire() const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      if (h.hasOwner && !h.owner) continue;
      h.call();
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
    std::function<void()> call;
  };
  std::vector<Handler> handlers_;
};

}  // namespace platform
