// LazySingleton<T>: base of a service that is found or made on first request
// (AudioManager). Instance() looks for the first live T among the loaded scene's objects
// (one that has not woken yet counts too) and, when there is none, creates an object named
// after the type with a bare T on it; it never yields empty. The reference it keeps goes
// stale when its object is destroyed (with its scene, say), and the next request looks up
// or creates again.
//
// T names itself with `static constexpr std::string_view kTypeName = "AudioManager";`.
// A derived class that replaces Wake calls the base's first.
#pragma once

#include <string>
#include <string_view>

#include "platform/check.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/runtime.h"

namespace game {

template <class T>
concept NamedType = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
class LazySingleton : public platform::Component {
 public:
  // The service on the current runtime's scene; looked up or created when none is stored.
  // Needs a current runtime (the app's or a test's).
  [[nodiscard]] static T& Instance() {
    static_assert(NamedType<T>, "a LazySingleton user declares static constexpr std::string_view kTypeName");
    LIMBCLASH_ASSERT(platform::Runtime::HasCurrent(), "LazySingleton::Instance needs a running runtime");
    if (!instance_) instance_ = platform::Runtime::Current().FindFirst<T>();
    if (!instance_) {
      platform::Object* holder = platform::Runtime::Current().CreateObject(std::string(T::kTypeName));
      // Add wakes the new component at once (outside a builder); it finds nothing stored and stays.
      instance_ = holder->Add<T>();
    }
    return *instance_.Get();
  }

 protected:
  // A copy that wakes while another live instance is stored destroys its own object. Waking
  // never stores: only Instance() does.
  void Wake() override {
    if (instance_ && instance_.Get() != static_cast<T*>(this)) GetRuntime().Destroy(&Owner());
  }

 private:
  inline static platform::Ref<T> instance_;
};

}  // namespace game
