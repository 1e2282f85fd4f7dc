// Singleton<T>: base of the managers reached through a static Instance (GameManager,
// GameController, SpawnManager, CampainManager, PanelHome, BGManager), and
// PersistentSingleton<T>, its variant for the managers that live across every scene load
// (RootManager, AdsManager, AOAManager).
//
// A manager derives from the base instantiated with its own class
// (`class GameManager : public Singleton<GameManager>`), so every manager class has its own
// Instance. The first instance to wake registers; a copy that wakes while a live instance is
// registered destroys its whole object. Instance() reads absent (nullptr) while nothing is
// registered and as soon as the registered instance's object has been destroyed, so every
// reader tests it first: `if (auto* game = GameManager::Instance()) ...`.
//
// A manager that needs its own Wake or OnDestroy calls the base's first.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/runtime.h"

namespace game {

template <class T>
class Singleton : public platform::Component {
 public:
  // The registered instance of T, or nullptr (none woke yet, or its object was destroyed).
  [[nodiscard]] static T* Instance() { return instance_.Get(); }

  // Called once, right after this instance registers in the base's wake step. Empty.
  virtual void Init() {}

  // Registers the first instance and calls Init; a later copy destroys its own object.
  void Wake() override {
    T* self = static_cast<T*>(this);
    if (!instance_) {
      instance_ = self;
      Init();
      return;
    }
    if (instance_.Get() != self) GetRuntime().Destroy(&Owner());
  }

  // The registered instance clears Instance; a copy leaves it as it is.
  void OnDestroy() override {
    if (instance_.Get() == static_cast<T*>(this)) instance_ = nullptr;
  }

 protected:
  // For the replacing wake step of the persistent managers.
  [[nodiscard]] static bool IsRegistered(const T* candidate) { return instance_.Get() == candidate; }
  static void Register(T* instance) { instance_ = instance; }

 private:
  inline static platform::Ref<T> instance_;
};

// A manager kept across scene loads: its wake step marks the object persistent and
// registers it, without Init; a copy brought along by a later scene destroys its object,
// so the first instance keeps its state for the life of the app.
template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  void Wake() override {
    T* self = static_cast<T*>(this);
    if (!Singleton<T>::Instance()) {
      this->Owner().MarkPersistent();
      Singleton<T>::Register(self);
      return;
    }
    if (!Singleton<T>::IsRegistered(self)) this->GetRuntime().Destroy(&this->Owner());
  }
};

}  // namespace game
