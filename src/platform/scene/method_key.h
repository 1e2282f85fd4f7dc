// MethodKey: the identity of a member function, so "by method name" operations (cancel a
// timed call, remove a broadcast handler) work without strings.
#pragma once

#include <array>
#include <cstring>
#include <typeindex>
#include <typeinfo>

namespace platform {

struct MethodKey {
  std::array<unsigned char, 16> bytes{};  // the member-function pointer's representation
  const std::type_info* type = nullptr;   // the class it belongs to

  template <class T, class... Args>
  static MethodKey Of(void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= 16, "member function pointer larger than expected");
    MethodKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    key.type = &typeid(T);
    return key;
  }

  friend bool operator==(const MethodKey& a, const MethodKey& b) {
    return a.bytes == b.bytes && (a.type == b.type || (a.type && b.type && *a.type == *b.type));
  }
};

}  // namespace platform
