// Runtime: the scene runtime. Owns every object, the template and scene registries, the
// timed calls and step routines, the clock and the engine services, and runs the frame
// (see component.h for the lifecycle and the order of a frame).
//
// There is one current Runtime (the app's, or a test's); the free functions below and the
// Time class use it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/scene/object.h"
#include "platform/scene/service.h"
#include "platform/time.h"

namespace platform {

// Where and how a template is placed.
struct Spawn {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Object* parent = nullptr;
};

// Builds one template's object tree at the origin and returns its root.
using TemplateBuilder = std::function<Object*(Runtime&, const Spawn&)>;
// Builds one scene's objects.
using SceneBuilder = std::function<void(Runtime&)>;

class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The runtime the game is running in (the newest one alive).
  [[nodiscard]] static Runtime& Current();
  [[nodiscard]] static bool HasCurrent();

  // ---- Objects
  // A new active object at the origin (a root unless parent is given).
  Object* CreateObject(const std::string& name, Object* parent = nullptr);
  // Destroys at the end of the frame, or `delay` game seconds later; the earliest request wins.
  void Destroy(Object* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }
  // Every object in creation order (destroyed ones drop out at the end of the frame).
  [[nodiscard]] const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

  // ---- Queries (creation order; active objects only)
  [[nodiscard]] Object* FindWithTag(const std::string& tag) const;
  [[nodiscard]] std::vector<Object*> FindAllWithTag(const std::string& tag) const;
  [[nodiscard]] Object* FindByName(const std::string& name) const;
  // First live component of type T on an active object, woken or not.
  template <class T>
  [[nodiscard]] T* FindFirst() const {
    for (const auto& o : objects_) {
      if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
      if (T* found = o->Get<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
      for (T* c : o->GetAll<T>()) found.push_back(c);
    }
    return found;
  }

  // ---- Templates
  void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  [[nodiscard]] bool HasTemplate(const std::string& name) const;
  // Builds the template, places it (world pose; under parent if given), wakes it and
  // returns its root. An unknown name logs a warning and returns nullptr.
  Object* Instantiate(const std::string& name, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0),
                      Object* parent = nullptr);
  // The same, keeping the rotation the template's builder gave its root (its own rotation).
  Object* InstantiateOwnRotation(const std::string& name, const Vec3& position);

  // Runs `build` as a builder: wakes wait until the outermost builder returns.
  void RunBuilder(const std::function<void()>& build);
  [[nodiscard]] bool InBuilder() const { return builderDepth_ > 0; }

  // ---- Scenes
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Loads at the end of the frame; the first request of a frame wins.
  void LoadScene(const std::string& name);
  // Loads at once (start-up and tests). Asked for during a frame, it acts as LoadScene.
  void LoadSceneNow(const std::string& name);
  [[nodiscard]] const std::string& SceneName() const { return sceneName_; }
  [[nodiscard]] bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // True while the old scene's objects are being destroyed (a scene load, or the runtime
  // going away): destroy handlers can tell a removal from a teardown.
  [[nodiscard]] bool UnloadingScene() const { return unloading_; }

  // ---- Layers (names registered by the game)
  void SetLayerName(int layer, const std::string& name);
  // Index of a named layer, or -1.
  [[nodiscard]] int LayerIndex(const std::string& name) const;
  [[nodiscard]] const std::string& LayerName(int layer) const;

  // ---- Clock and frame
  [[nodiscard]] Clock& GetClock() { return clock_; }
  [[nodiscard]] const Clock& GetClock() const { return clock_; }
  // Runs one frame of `seconds` real time (clamped to the clock's maximum).
  void Frame(float seconds);
  // Tells every component the app was paused / resumed, or lost / got focus.
  void BroadcastAppPause(bool paused);
  void BroadcastAppFocus(bool focused);
  // The hold: a full-screen ad up over the game, as a phone stops the game behind its ad.
  // A held frame runs no Start, fixed step, Update, LateUpdate, timed call or routine, and
  // the game clock stands; the services (input latching, drawing), real time, the frame
  // counter, destroys and a requested scene load go on. No pause or focus event is raised.
  // Whether a frame is held is decided at its top, by the hold asked for at that moment.
  void SetHeld(bool held) { holdRequested_ = held; }
  [[nodiscard]] bool HoldRequested() const { return holdRequested_; }
  // True while the current (or, between frames, the last) frame is held.
  [[nodiscard]] bool FrameHeld() const { return frameHeld_; }
  // Asks the main loop to end after this frame.
  void Quit() { quitRequested_ = true; }
  [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

  // ---- Services
  template <class T, class... Args>
  T& AddService(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    serviceIndex_[std::type_index(typeid(T))] = made.get();
    services_.push_back(std::move(made));
    return ref;
  }
  // Every service, in the order added (the window backend draws them by DrawOrder).
  [[nodiscard]] const std::vector<std::unique_ptr<Service>>& Services() const { return services_; }
  template <class T>
  [[nodiscard]] T* GetService() const {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // The screen (window drawable, or the headless stand-in) in pixels; set by the backend.
  [[nodiscard]] int ScreenWidth() const { return screenWidth_; }
  [[nodiscard]] int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  // Folder for stored settings and other files the game writes.
  [[nodiscard]] const std::string& DataDir() const { return dataDir_; }
  void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }

  // ---- Used by Object and Component
  void ComponentAttached(Component& component);
  void ObjectBecameActive(Object& object);
  void ObjectBecameInactive(Object& object);
  void ComponentEnabledChanged(Component& component);
  void ScheduleCall(Component& owner, const MethodKey& key, std::function<void()> call, float delay, float period);
  void CancelCalls(Component& owner);
  void CancelCalls(const Component& owner, const MethodKey& key);
  [[nodiscard]] bool HasCalls(const Component& owner) const;
  [[nodiscard]] bool HasCalls(const Component& owner, const MethodKey& key) const;
  [[nodiscard]] std::vector<PendingCall> PendingCalls(const Component& owner, const MethodKey& key) const;
  Routine StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const Component& owner, const Routine& routine);
  void StopAllRoutines(Component& owner);
  void StopRoutinesOfObject(Object& object);

 private:
  // Instantiate's body: the root is turned to `rotation` when given, else keeps its own.
  Object* Build(const std::string& name, const Vec3& position, const Quat* rotation, Object* parent);

  struct TimedCall {
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;  // identity only
    std::uint32_t epoch = 0;              // the owner's call epoch when scheduled
    MethodKey key;
    std::function<void()> call;
    double due = 0.0;
    float period = 0.0f;  // 0 for a one-off call
    std::uint64_t order = 0;
    bool cancelled = false;
  };
  struct RoutineRunner {
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;  // identity only
    std::uint32_t epoch = 0;              // the owner's routine epoch when started
    std::shared_ptr<Routine::Frame> frame;
    double resumeAt = 0.0;         // game time for a Wait
    std::int64_t resumeFrame = 0;  // frame count for NextFrame
    bool stopped = false;
  };

  [[nodiscard]] static bool CallLive(const TimedCall& call);
  [[nodiscard]] static bool RunnerLive(const RoutineRunner& runner);
  void WakeComponent(Component& component);
  // Delivers OnEnable or OnDisable when the component's running state has changed.
  void SyncEnabledState(Component& component);
  void QueueStart(Component& component);
  void FlushWakes();
  void RunPendingStarts();
  void RunFixedSteps(float scaledSeconds);
  void RunUpdates(void (Component::*step)());
  void RunTimedCalls();
  void RunRoutines();
  void RunDestroys();
  void BroadcastToRunning(void (Component::*message)(bool), bool value);
  void DestroyNow(Object& object);
  void DestroyObjectComponents(Object& object);
  void DestroyComponentNow(Component& component);
  void CollectPostOrder(Object& object, std::vector<Object*>& out);
  void RemoveDeadObjects();
  void RunSceneLoad();
  void ScheduleRunner(RoutineRunner& runner, const RoutineRequest& request);
  // Steps a runner's routine once and reschedules or retires it.
  void StepRunner(RoutineRunner& runner);

  // Takes this runtime out of the chain of live ones (Current() falls back to the previous).
  void Unlink();
  // True when a queued destroy is due now (RunDestroys stopped at its pass cap).
  [[nodiscard]] bool AnyDestroyDueNow() const;

  static Runtime* current_;
  Runtime* previous_ = nullptr;  // the runtime that was current when this one was made

  std::vector<std::unique_ptr<Object>> objects_;
  std::uint64_t nextSerial_ = 1;
  std::map<std::string, TemplateBuilder> templates_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  int builderDepth_ = 0;
  std::vector<Ref<Component>> pendingWakes_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::unique_ptr<TimedCall>> calls_;
  std::uint64_t nextCallOrder_ = 1;
  struct DueCall {
    double due;
    std::uint64_t order;
    TimedCall* call;
  };
  std::vector<DueCall> dueCalls_;  // this frame's due calls, reused to spare allocations
  std::vector<std::unique_ptr<RoutineRunner>> runners_;
  std::vector<RoutineRunner*> dueRunners_;
  double fixedAccumulator_ = 0.0;
  Clock clock_;
  std::string layerNames_[32];
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, Service*> serviceIndex_;
  std::string dataDir_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  bool quitRequested_ = false;
  bool holdRequested_ = false;  // see SetHeld
  bool frameHeld_ = false;      // the hold as it stood at the top of this frame
  bool inFrame_ = false;        // between the top of Frame and the end of its scene load
  bool anyDestroyed_ = false;   // something died since the last sweep of the dead
  bool unloading_ = false;      // the old scene is being torn down
};

// ---- Free functions on the current runtime, for game code.
Object* Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0),
                    Object* parent = nullptr);
void Destroy(Object* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void LoadScene(const std::string& name);
Object* FindWithTag(const std::string& tag);
std::vector<Object*> FindAllWithTag(const std::string& tag);
Object* CreateObject(const std::string& name, Object* parent = nullptr);

}  // namespace platform
