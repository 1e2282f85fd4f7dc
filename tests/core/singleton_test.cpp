// The singleton bases: first instance registers, copies remove themselves, a destroyed
// instance reads absent, the persistent variant survives scene loads, and the lazy base finds
// or makes its instance on request.
#include <gtest/gtest.h>

#include <string_view>

#include "core/lazy_singleton.h"
#include "core/singleton.h"
#include "support/runtime_fixture.h"

namespace {

using platform::Object;
using testing_support::RuntimeTest;

// A scene-scoped manager.
class SceneManager : public game::Singleton<SceneManager> {
 public:
  void Init() override { ++inits; }
  static inline int inits = 0;
  int state = 0;
};

// A manager kept across scene loads (the shape of the app's switchboard).
class KeptManager : public game::PersistentSingleton<KeptManager> {
 public:
  void Init() override { ++inits; }
  static inline int inits = 0;
  int state = 0;
};

// A service found or made on request.
class Service : public game::LazySingleton<Service> {
 public:
  static constexpr std::string_view kTypeName = "Service";
};

// What each singleton base does with its first instance.
template <class T>
struct Expect;
template <>
struct Expect<SceneManager> {
  static constexpr int kInitsPerRegistration = 1;
  static constexpr bool kPersistent = false;
};
template <>
struct Expect<KeptManager> {
  static constexpr int kInitsPerRegistration = 0;  // the persistent wake step skips Init
  static constexpr bool kPersistent = true;
};

template <class T>
class SingletonTest : public RuntimeTest {
 protected:
  SingletonTest() { T::inits = 0; }
  T* Make(const char* name) { return rt().CreateObject(name)->template Add<T>(); }
};
using Managers = ::testing::Types<SceneManager, KeptManager>;
TYPED_TEST_SUITE(SingletonTest, Managers);

TYPED_TEST(SingletonTest, ReadsAbsentBeforeAnyInstanceWakes) { EXPECT_EQ(TypeParam::Instance(), nullptr); }

TYPED_TEST(SingletonTest, FirstRegistersAndSecondCopyDestroysItsObject) {
  TypeParam* first = nullptr;
  TypeParam* second = nullptr;
  this->rt().RegisterScene("two", [&](platform::Runtime&) {
    first = this->Make("First");
    second = this->Make("Second");
  });
  this->rt().LoadSceneNow("two");
  EXPECT_EQ(TypeParam::Instance(), first);
  EXPECT_EQ(TypeParam::inits, Expect<TypeParam>::kInitsPerRegistration);
  EXPECT_EQ(first->Owner().IsPersistent(), Expect<TypeParam>::kPersistent);
  EXPECT_TRUE(second->Owner().IsDestroyRequested());

  platform::Ref<Object> secondObject = &second->Owner();
  this->Step();
  EXPECT_FALSE(secondObject);                     // the copy's object is gone...
  EXPECT_EQ(TypeParam::Instance(), first);        // ...and its destroy step left the first registered
  EXPECT_EQ(TypeParam::inits, Expect<TypeParam>::kInitsPerRegistration);
}

TYPED_TEST(SingletonTest, DestroyedInstanceReadsAbsentAndALaterOneRegisters) {
  TypeParam* first = this->Make("First");
  ASSERT_EQ(TypeParam::Instance(), first);
  this->rt().Destroy(&first->Owner());
  this->Step();
  EXPECT_EQ(TypeParam::Instance(), nullptr);

  TypeParam* later = this->Make("Later");
  EXPECT_EQ(TypeParam::Instance(), later);
  EXPECT_EQ(TypeParam::inits, 2 * Expect<TypeParam>::kInitsPerRegistration);
}

// The splash scene loaded a second time brings a copy of the persistent manager.
TEST_F(RuntimeTest, PersistentManagerKeepsFirstInstanceAcrossSceneLoads) {
  rt().RegisterScene("splash", [](platform::Runtime& r) { r.CreateObject("Root")->Add<KeptManager>(); });
  rt().RegisterScene("home", [](platform::Runtime& r) { r.CreateObject("Home"); });
  rt().LoadSceneNow("splash");
  KeptManager* first = KeptManager::Instance();
  ASSERT_NE(first, nullptr);
  first->state = 7;

  for (const char* scene : {"home", "splash", "home", "splash"}) {
    rt().LoadScene(scene);
    Step(2);
    EXPECT_EQ(KeptManager::Instance(), first) << "after loading " << scene;
  }
  EXPECT_EQ(first->state, 7);
  EXPECT_EQ(rt().FindAll<KeptManager>().size(), 1u);
}

// A scene-scoped manager registers afresh (and runs Init once) on each load of its scene.
TEST_F(RuntimeTest, SceneManagerRegistersAfreshOnEachSceneLoad) {
  SceneManager::inits = 0;
  rt().RegisterScene("gameplay", [](platform::Runtime& r) { r.CreateObject("Game")->Add<SceneManager>(); });
  rt().LoadSceneNow("gameplay");
  platform::Ref<SceneManager> first = SceneManager::Instance();
  ASSERT_TRUE(first);
  rt().LoadSceneNow("gameplay");
  EXPECT_FALSE(first);  // gone with its scene
  ASSERT_NE(SceneManager::Instance(), nullptr);
  EXPECT_TRUE(SceneManager::Instance()->HasWoken());
  EXPECT_EQ(SceneManager::inits, 2);
}

TEST_F(RuntimeTest, LazyInstanceCreatesAnObjectNamedAfterTheTypeOnce) {
  Service& made = Service::Instance();
  EXPECT_EQ(made.Owner().Name(), "Service");
  EXPECT_TRUE(made.HasWoken());
  EXPECT_EQ(&Service::Instance(), &made);
  Step();
  EXPECT_EQ(&Service::Instance(), &made);
  EXPECT_EQ(rt().FindAll<Service>().size(), 1u);
}

TEST_F(RuntimeTest, LazyInstanceFindsTheScenesInstanceBeforeItWakes) {
  Service* scenes = nullptr;
  Service* requested = nullptr;
  rt().RegisterScene("gameplay", [&](platform::Runtime& r) {
    scenes = r.CreateObject("Audio")->Add<Service>();
    requested = &Service::Instance();  // wakes wait until the builder returns
    EXPECT_FALSE(scenes->HasWoken());
  });
  rt().LoadSceneNow("gameplay");
  EXPECT_EQ(requested, scenes);
  Step();
  EXPECT_FALSE(scenes->Owner().IsDestroyRequested());  // it woke, found itself stored, and stayed
  EXPECT_EQ(&Service::Instance(), scenes);
}

// A second instance wakes: it removes itself only when another live instance is stored.
TEST_F(RuntimeTest, LazySecondInstanceRemovesItselfOnlyWhenAnotherIsStored) {
  struct Case {
    bool requestFirst;
    bool secondStays;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    for (Service* s : rt().FindAll<Service>()) rt().Destroy(&s->Owner());
    Step();

    Service* first = rt().CreateObject("First")->Add<Service>();
    if (c.requestFirst) {
      ASSERT_EQ(&Service::Instance(), first);
    }
    Service* second = rt().CreateObject("Second")->Add<Service>();
    platform::Ref<Object> secondObject = &second->Owner();
    Step();
    EXPECT_EQ(static_cast<bool>(secondObject), c.secondStays) << "first requested: " << c.requestFirst;
    EXPECT_EQ(&Service::Instance(), first) << "the lookup takes the first in creation order";
  }
}

TEST_F(RuntimeTest, LazyInstanceLooksUpAgainOnceItsObjectIsDestroyed) {
  Service& made = Service::Instance();
  rt().Destroy(&made.Owner());
  Step();
  Service* scenes = rt().CreateObject("Audio")->Add<Service>();
  EXPECT_EQ(&Service::Instance(), scenes);
}

}  // namespace
