// Component: a piece of behaviour on an Object.
//
// Lifecycle, in one place:
//  - Wake runs once, when the component's object is created or first becomes active in
//    the hierarchy. While a scene builder or template builder runs, wakes wait until the
//    outermost builder returns and then run in the order the components were added (a
//    lookup made in between finds the not-yet-woken component). Outside a builder, Add<T>()
//    on an active object wakes the new component at once. Right after its Wake, an enabled
//    component gets OnEnable.
//  - OnEnable runs on every inactive-to-active transition of the object or the component;
//    OnDisable on the way down, and before OnDestroy when an active component is destroyed.
//  - Start runs once, before the component's first FixedUpdate or Update. Pending Starts
//    run at the top of the frame (before the fixed steps) and again before Update. A
//    component that is disabled at that moment starts in the first frame after it is
//    enabled again.
//  - Disabling a component stops only its Update, FixedUpdate and LateUpdate. Its timed
//    calls still run and contact and trigger events still reach it.
//  - Deactivating an object stops the step routines of its components (and of its
//    children's). Timed calls go on while the object is inactive; they end only when the
//    component is destroyed or cancels them.
//  - OnEnable and OnDisable strictly alternate per component. Going down, a parent hears
//    before its children; coming up too.
//  - Destroy (object or component) takes effect at the end of the frame: objects go
//    children before parents; on each object every running component gets OnDisable, then
//    every component that woke gets OnDestroy (one that never woke gets neither); then
//    every Ref to them reads empty. A destroy asked for by a destroy handler runs in the
//    same frame. A destroy asked for while a loaded scene wakes runs right after the load,
//    so a second copy of a kept manager never starts. An object created under a parent
//    that is being destroyed becomes a root (with a warning).
//
// The frame, in order: pending Starts; the fixed steps due (FixedUpdate, then each
// service's fixed step: physics and its contact events); pending Starts; Update; timed
// calls due; routines due; LateUpdate; destroys due; a requested scene load. A held frame
// (Runtime::SetHeld: a full-screen ad is up) runs only the services, destroys and a scene load. The game
// clock moves once, at the top of the frame; inside FixedUpdate Time::DeltaTime reads the
// fixed step while Time::Now still reads the frame's time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/method_key.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {

class Object;
class Transform;
class Runtime;

// One timed call still to come: when it is next due (game clock, seconds) and its repeat
// period (0 for a one-off call).
struct PendingCall {
  double due = 0.0;
  float period = 0.0f;
};
struct Contact;  // defined by the physics layer

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  [[nodiscard]] Object& Owner() const { return *owner_; }
  [[nodiscard]] Transform& GetTransform() const;
  [[nodiscard]] Runtime& GetRuntime() const;

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  [[nodiscard]] bool IsActiveAndEnabled() const;
  [[nodiscard]] bool HasWoken() const { return woken_; }
  [[nodiscard]] bool HasStarted() const { return started_; }

  // Lifecycle hooks (see the top of this file for when each runs).
  virtual void Wake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool paused) { (void)paused; }
  virtual void OnAppFocus(bool focused) { (void)focused; }
  // Physics events; they reach disabled components too.
  virtual void OnContactEnter(const Contact& contact) { (void)contact; }
  virtual void OnContactExit(const Contact& contact) { (void)contact; }
  virtual void OnTriggerEnter(const Contact& contact) { (void)contact; }
  virtual void OnTriggerExit(const Contact& contact) { (void)contact; }
  // Engine notifications for engine components (physics, rendering); game code leaves them.
  virtual void OnOwnerLayerChanged() {}
  virtual void OnOwnerParentChanged() {}

  // Timed calls of this component's own methods. Identity is the member function.
  // A call due in a frame runs in that frame's timed-call phase, by due time, then in the
  // order scheduled. A delay-0 call made during the timed-call phase runs next frame. A
  // repeating call runs at most once a frame and does not catch up a period shorter than
  // the frame: once it is a whole period behind, its next period counts from now. A period
  // of 0 or less acts as the shortest one (once a frame).
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    ScheduleCall(MethodKey::Of(method), [self = static_cast<T*>(this), method] { (self->*method)(); }, delay, 0.0f);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float period) {
    if (period <= 0.0f) period = 0.0001f;
    ScheduleCall(MethodKey::Of(method), [self = static_cast<T*>(this), method] { (self->*method)(); }, delay, period);
  }
  // Cancels every pending and repeating call of this component made before this moment.
  void CancelInvoke();
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelCalls(MethodKey::Of(method));
  }
  [[nodiscard]] bool IsInvoking() const;
  template <class T>
  [[nodiscard]] bool IsInvoking(void (T::*method)()) const {
    return HasCalls(MethodKey::Of(method));
  }
  // Every live call of `method` scheduled on this component, by due time then order.
  template <class T>
  [[nodiscard]] std::vector<PendingCall> PendingCalls(void (T::*method)()) const {
    return CallsOf(MethodKey::Of(method));
  }

  // Step routines (see routine.h). Starting needs an active object; otherwise nothing runs.
  Routine StartRoutine(Routine routine);
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();

  [[nodiscard]] std::weak_ptr<LifeToken> Token() const { return token_; }
  // False for engine components that have no Update, FixedUpdate or LateUpdate.
  [[nodiscard]] bool HasFrameSteps() const { return frameSteps_; }

 protected:
  // Called from the constructor of an engine component that overrides none of Update,
  // FixedUpdate and LateUpdate, so the frame loop passes it (and an object holding only
  // such components) by.
  void SkipFrameSteps() { frameSteps_ = false; }

 private:
  friend class Object;
  friend class Runtime;

  void ScheduleCall(const MethodKey& key, std::function<void()> call, float delay, float period);
  void CancelCalls(const MethodKey& key);
  [[nodiscard]] bool HasCalls(const MethodKey& key) const;
  [[nodiscard]] std::vector<PendingCall> CallsOf(const MethodKey& key) const;

  Object* owner_ = nullptr;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;            // OnEnable delivered and no OnDisable since
  std::uint32_t callEpoch_ = 0;     // bumped by CancelInvoke(): older calls are dead
  std::uint32_t routineEpoch_ = 0;  // bumped by StopAllRoutines(): older drivers are dead
  bool frameSteps_ = true;       // see SkipFrameSteps
  bool destroyed_ = false;       // OnDestroy has run; gone at the end of this destroy pass
  double destroyDue_ = -1.0;     // game time of a pending Destroy(component), or -1
};

}  // namespace platform
