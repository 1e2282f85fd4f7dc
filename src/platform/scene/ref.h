// Ref<T>: the only way to keep a pointer to another object or component across frames.
// A Ref reads empty once its target has been destroyed (at the end of the frame in which
// Destroy took effect), so a stored reference to a destroyed manager counts as absent.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/check.h"

namespace platform {

class Object;
class Component;

// Liveness token shared by an object or component and every Ref to it.
struct LifeToken {};

namespace detail {
std::weak_ptr<LifeToken> TokenOf(const Object* object);
std::weak_ptr<LifeToken> TokenOf(const Component* component);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: lets `ref = nullptr` clear a reference

  // From an object, a component or an interface implemented by a component.
  Ref(T* target) { Reset(target); }  // NOLINT: implicit, like assigning a pointer

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.Token()), target_(other.Get()) {}  // NOLINT

  // The target, or nullptr once it has been destroyed.
  [[nodiscard]] T* Get() const { return token_.expired() ? nullptr : target_; }
  // Dereferencing asks for a live target: test the Ref first (`if (ref)`).
  T* operator->() const {
    T* target = Get();
    LIMBCLASH_ASSERT(target, "dereferenced an empty or destroyed Ref: test it with `if (ref)` first");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  void Reset(T* target = nullptr) {
    target_ = target;
    if (!target) {
      token_.reset();
      return;
    }
    if constexpr (std::is_base_of_v<Object, T> || std::is_base_of_v<Component, T>) {
      token_ = detail::TokenOf(target);
    } else {
      // An interface: its lifetime is that of the component implementing it.
      token_ = detail::TokenOf(dynamic_cast<const Component*>(target));
    }
  }

  [[nodiscard]] const std::weak_ptr<LifeToken>& Token() const { return token_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::weak_ptr<LifeToken> token_;
  T* target_ = nullptr;
};

}  // namespace platform
