// ClickEvent: the handlers of a button, called in the order they were added.
//
// A handler bound to a component's method with arguments (Bind) is skipped once that
// component is destroyed. Invoke works on a copy of the list, so a handler may add or
// remove handlers, hide its own panel or destroy its button.
#pragma once

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

class ClickEvent {
 public:
  void AddListener(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  // Calls target->method(args...) on click while the target lives.
  template <class T, class... Params, class... Args>
  void Bind(T* target, void (T::*method)(Params...), Args&&... args) {
    Ref<T> ref(target);
    AddListener([ref, method, bound = std::make_tuple(std::forward<Args>(args)...)]() {
      if (T* self = ref.Get()) std::apply([&](const auto&... a) { (self->*method)(a...); }, bound);
    });
  }
  void RemoveAllListeners() { handlers_.clear(); }
  [[nodiscard]] std::size_t ListenerCount() const { return handlers_.size(); }
  void Invoke() const {
    const auto handlers = handlers_;
    for (const auto& handler : handlers) handler();
  }

 private:
  std::vector<std::function<void()>> handlers_;
};

}  // namespace platform
