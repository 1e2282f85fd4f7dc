#include "platform/scene/runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/check.h"
#include "platform/log.h"

namespace platform {
namespace {

// Destroy handlers may ask for more destroys, and Starts may create objects that need a
// Start too: each chain is run out within the frame, but never for more passes than this.
// A chain still going after it is a loop in the game's handlers; what is left waits for
// the next frame, with a warning line.
constexpr int kMaxDestroyPasses = 64;
constexpr int kMaxStartPasses = 64;

}  // namespace

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime() : previous_(current_) {
  current_ = this;
  layerNames_[0] = "Default";
}

Runtime::~Runtime() {
  // Tear the scene down as a load would: callbacks run while every object still exists.
  unloading_ = true;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (!o.parent_ && !o.destroyed_) DestroyNow(o);
  }
  runners_.clear();
  calls_.clear();
  objects_.clear();
  services_.clear();
  Unlink();
}

void Runtime::Unlink() {
  LIMBCLASH_ASSERT(current_ == this, "runtimes destroyed out of order: the newest Runtime alive must go first");
  if (current_ == this) {
    current_ = previous_;
    return;
  }
  // Out of order: take this runtime out of the chain so that none is left pointing at it.
  for (Runtime* newer = current_; newer; newer = newer->previous_) {
    if (newer->previous_ == this) {
      newer->previous_ = previous_;
      return;
    }
  }
}

Runtime& Runtime::Current() {
  LIMBCLASH_ASSERT(current_, "Runtime::Current() with no runtime alive: create a platform::Runtime first");
  return *current_;
}
bool Runtime::HasCurrent() { return current_ != nullptr; }

// ---------------------------------------------------------------- objects

Object* Runtime::CreateObject(const std::string& name, Object* parent) {
  if (parent && parent->destroyed_) {
    Log().warn("{}: parent {} is being destroyed; made a root instead", name, parent->Name());
    parent = nullptr;
  }
  auto made = std::make_unique<Object>(*this, name);
  Object* raw = made.get();
  raw->serial_ = nextSerial_++;
  objects_.push_back(std::move(made));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return raw;
}

void Runtime::Destroy(Object* object, float delay) {
  if (!object || object->destroyed_) return;
  const double due = clock_.time + std::max(0.0f, delay);
  if (object->destroyDue_ >= 0.0) {
    object->destroyDue_ = std::min(object->destroyDue_, due);  // the earliest request wins
    return;
  }
  object->destroyDue_ = due;
  destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component* component, float delay) {
  if (!component || component->destroyed_) return;
  const double due = clock_.time + std::max(0.0f, delay);
  if (component->destroyDue_ >= 0.0) {
    component->destroyDue_ = std::min(component->destroyDue_, due);
    return;
  }
  component->destroyDue_ = due;
  componentDestroyQueue_.emplace_back(component);
}

void Runtime::CollectPostOrder(Object& object, std::vector<Object*>& out) {
  for (Object* child : object.children_) CollectPostOrder(*child, out);
  out.push_back(&object);
}

void Runtime::DestroyNow(Object& object) {
  if (object.destroyed_) return;
  // Children first; on each object OnDisable on every running component, then OnDestroy
  // on every component that woke. Handlers cannot hang new children on a dying object
  // (CreateObject and SetParent refuse), so the tree collected here is the whole tree.
  std::vector<Object*> doomed;
  CollectPostOrder(object, doomed);
  for (Object* o : doomed) DestroyObjectComponents(*o);
  for (Object* o : doomed) {
    for (auto& c : o->components_) c->token_.reset();
    o->token_.reset();
  }
  if (object.parent_ && !object.parent_->destroyed_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  }
}

void Runtime::DestroyObjectComponents(Object& object) {
  object.destroyed_ = true;
  anyDestroyed_ = true;
  StopRoutinesOfObject(object);
  // Index loops and a count taken first: handlers may add components (they never wake).
  const std::size_t count = object.components_.size();
  std::vector<Component*> dying;
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    c.destroyed_ = true;
    dying.push_back(&c);
  }
  for (Component* c : dying) {
    if (!c->live_) continue;
    c->live_ = false;
    c->OnDisable();
  }
  for (Component* c : dying) {
    if (c->woken_) c->OnDestroy();
  }
}

void Runtime::DestroyComponentNow(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  anyDestroyed_ = true;
  StopAllRoutines(component);
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  if (component.woken_) component.OnDestroy();
  component.token_.reset();
}

void Runtime::RunDestroys() {
  // Destroy handlers may ask for more destroys; keep going until nothing more is due now.
  int pass = 0;
  for (; pass < kMaxDestroyPasses; ++pass) {
    bool any = false;
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue_);
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->destroyDue_ <= clock_.time) {
        DestroyComponentNow(*c);
        any = true;
      } else {
        componentDestroyQueue_.push_back(ref);
      }
    }
    std::vector<Ref<Object>> objects;
    objects.swap(destroyQueue_);
    for (auto& ref : objects) {
      Object* o = ref.Get();
      if (!o || o->destroyed_) continue;
      if (o->destroyDue_ <= clock_.time) {
        DestroyNow(*o);
        any = true;
      } else {
        destroyQueue_.push_back(ref);
      }
    }
    if (!any) break;
  }
  if (pass == kMaxDestroyPasses && AnyDestroyDueNow()) {
    Log().warn("destroy handlers still asked for destroys after {} passes; the rest wait for the next frame",
               kMaxDestroyPasses);
  }
  RemoveDeadObjects();
}

bool Runtime::AnyDestroyDueNow() const {
  for (const auto& ref : componentDestroyQueue_) {
    if (const Component* c = ref.Get(); c && !c->destroyed_ && c->destroyDue_ <= clock_.time) return true;
  }
  for (const auto& ref : destroyQueue_) {
    if (const Object* o = ref.Get(); o && !o->destroyed_ && o->destroyDue_ <= clock_.time) return true;
  }
  return false;
}

void Runtime::RemoveDeadObjects() {
  if (!anyDestroyed_) return;  // the usual frame: nothing to sweep
  anyDestroyed_ = false;
  // Drop the timed calls and routine drivers of the dead first, so no coroutine frame
  // outlives the component it belongs to.
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const auto& c) { return !CallLive(*c); }),
               calls_.end());
  runners_.erase(std::remove_if(runners_.begin(), runners_.end(), [](const auto& r) { return !RunnerLive(*r); }),
                 runners_.end());
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    auto& comps = o->components_;
    for (const auto& c : comps) {
      if (c->destroyed_ && c->frameSteps_) --o->frameStepComponents_;
    }
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyed_; }), comps.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

// ---------------------------------------------------------------- lifecycle

void Runtime::ComponentAttached(Component& component) {
  if (component.owner_->destroyed_) {
    component.destroyed_ = true;  // added to a dying object: never wakes
    anyDestroyed_ = true;
    return;
  }
  if (!component.owner_->ActiveInHierarchy()) return;  // wakes when its object becomes active
  if (InBuilder()) {
    pendingWakes_.emplace_back(&component);
  } else {
    WakeComponent(component);
  }
}

void Runtime::WakeComponent(Component& component) {
  if (component.woken_ || component.destroyed_) return;
  component.woken_ = true;
  component.Wake();
  SyncEnabledState(component);
}

void Runtime::SyncEnabledState(Component& component) {
  // One flag per component makes OnEnable and OnDisable strictly alternate, however the
  // handlers nest (an OnEnable that adds a component or disables its own object).
  const bool shouldRun = component.woken_ && !component.destroyed_ && component.IsActiveAndEnabled();
  if (shouldRun == component.live_) return;
  component.live_ = shouldRun;
  if (shouldRun) {
    QueueStart(component);
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void Runtime::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  pendingStarts_.emplace_back(&component);
}

void Runtime::FlushWakes() {
  while (!pendingWakes_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingWakes_);
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (c && c->owner_->ActiveInHierarchy()) WakeComponent(*c);
    }
  }
}

void Runtime::RunBuilder(const std::function<void()>& build) {
  ++builderDepth_;
  build();
  --builderDepth_;
  if (builderDepth_ == 0) FlushWakes();
}

void Runtime::ObjectBecameActive(Object& object) {
  // Index loop: a Wake or OnEnable may add components to this object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    if (c.woken_) {
      SyncEnabledState(c);
    } else if (InBuilder()) {
      pendingWakes_.emplace_back(&c);
    } else {
      WakeComponent(c);
    }
  }
}

void Runtime::ObjectBecameInactive(Object& object) {
  StopRoutinesOfObject(object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) SyncEnabledState(*object.components_[i]);
}

void Runtime::ComponentEnabledChanged(Component& component) { SyncEnabledState(component); }

void Runtime::RunPendingStarts() {
  // Starts may create objects that need starting too: run until none is left.
  for (int pass = 0; pass < kMaxStartPasses && !pendingStarts_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
  if (!pendingStarts_.empty()) {
    Log().warn("starts still made objects to start after {} passes; the rest start next frame", kMaxStartPasses);
  }
}

// ---------------------------------------------------------------- templates and scenes

void Runtime::RegisterTemplate(const std::string& name, TemplateBuilder builder) { templates_[name] = std::move(builder); }

bool Runtime::HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

Object* Runtime::Instantiate(const std::string& name, const Vec3& position, const Quat& rotation, Object* parent) {
  return Build(name, position, &rotation, parent);
}

Object* Runtime::InstantiateOwnRotation(const std::string& name, const Vec3& position) {
  return Build(name, position, nullptr, nullptr);
}

Object* Runtime::Build(const std::string& name, const Vec3& position, const Quat* rotation, Object* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log().warn("unknown template: {}", name);
    return nullptr;
  }
  Object* root = nullptr;
  const Spawn spawn{position, rotation ? *rotation : Quat(1, 0, 0, 0), parent};
  RunBuilder([&] {
    root = it->second(*this, spawn);
    if (!root) return;
    if (parent) root->SetParent(parent, false);
    root->GetTransform().SetPosition(position);
    if (rotation) root->GetTransform().SetRotation(*rotation);
  });
  if (!root) Log().warn("template {} built nothing", name);
  return root;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Runtime::LoadScene(const std::string& name) {
  if (!pendingScene_.empty()) return;  // the first request of a frame wins
  pendingScene_ = name;
}

void Runtime::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log().warn("unknown scene: {}", name);
    return;
  }
  if (inFrame_) {
    // Tearing the scene down under a running frame would free objects it is walking.
    Log().warn("scene {} requested during a frame; it loads at the end of the frame", name);
    LoadScene(name);
    return;
  }
  // The previous scene's objects are gone (OnDestroy run) before the new ones wake.
  // Index loop: destroy handlers may create objects.
  unloading_ = true;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (!o.parent_ && !o.persistent_ && !o.destroyed_) DestroyNow(o);
  }
  unloading_ = false;
  RemoveDeadObjects();
  sceneName_ = name;
  RunBuilder([&] { it->second(*this); });
  Log().info("scene loaded: {}", name);
}

void Runtime::RunSceneLoad() {
  if (pendingScene_.empty()) return;
  const std::string name = pendingScene_;
  pendingScene_.clear();
  inFrame_ = false;
  LoadSceneNow(name);
  inFrame_ = true;
  // Objects that destroyed themselves while the new scene woke (a second copy of a kept
  // manager) go now, before they could start or take a step.
  RunDestroys();
}

// ---------------------------------------------------------------- queries and layers

Object* Runtime::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->ActiveInHierarchy() && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

std::vector<Object*> Runtime::FindAllWithTag(const std::string& tag) const {
  std::vector<Object*> found;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->ActiveInHierarchy() && o->tag_ == tag) found.push_back(o.get());
  }
  return found;
}

Object* Runtime::FindByName(const std::string& name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->ActiveInHierarchy() && o->name_ == name) return o.get();
  }
  return nullptr;
}

void Runtime::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) layerNames_[layer] = name;
}

int Runtime::LayerIndex(const std::string& name) const {
  for (int i = 0; i < 32; ++i) {
    if (layerNames_[i] == name) return i;
  }
  return -1;
}

const std::string& Runtime::LayerName(int layer) const {
  static const std::string none;
  return (layer >= 0 && layer < 32) ? layerNames_[layer] : none;
}

// ---------------------------------------------------------------- timed calls
//
// Cancelling all calls of a component bumps its call epoch: every call made before carries
// the old epoch and is dead from then on, while a call made after (even inside the same
// callback) carries the new one. That keeps CancelInvoke() O(1) with thousands of calls.

bool Runtime::CallLive(const TimedCall& call) {
  if (call.cancelled) return false;
  const Component* owner = call.owner.Get();
  return owner && owner->callEpoch_ == call.epoch;
}

void Runtime::ScheduleCall(Component& owner, const MethodKey& key, std::function<void()> call, float delay,
                           float period) {
  if (owner.destroyed_) return;
  auto entry = std::make_unique<TimedCall>();
  entry->owner = Ref<Component>(&owner);
  entry->ownerRaw = &owner;
  entry->epoch = owner.callEpoch_;
  entry->key = key;
  entry->call = std::move(call);
  entry->due = clock_.time + std::max(0.0f, delay);
  entry->period = period;
  entry->order = nextCallOrder_++;
  calls_.push_back(std::move(entry));
}

void Runtime::CancelCalls(Component& owner) { ++owner.callEpoch_; }

void Runtime::CancelCalls(const Component& owner, const MethodKey& key) {
  for (auto& c : calls_) {
    if (c->ownerRaw == &owner && c->key == key) c->cancelled = true;
  }
}

bool Runtime::HasCalls(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) { return c->ownerRaw == &owner && CallLive(*c); });
}

bool Runtime::HasCalls(const Component& owner, const MethodKey& key) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const auto& c) { return c->ownerRaw == &owner && c->key == key && CallLive(*c); });
}

std::vector<PendingCall> Runtime::PendingCalls(const Component& owner, const MethodKey& key) const {
  std::vector<const TimedCall*> live;
  for (const auto& c : calls_) {
    if (c->ownerRaw == &owner && c->key == key && CallLive(*c)) live.push_back(c.get());
  }
  std::sort(live.begin(), live.end(), [](const TimedCall* a, const TimedCall* b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  std::vector<PendingCall> pending;
  for (const TimedCall* c : live) pending.push_back({c->due, c->period});
  return pending;
}

void Runtime::RunTimedCalls() {
  const double now = clock_.time;
  // Raw pointers are safe here: calls made by the callbacks only append to calls_, and
  // nothing leaves it before the sweep at the end. Due time and order are copied so the
  // sort does not chase pointers.
  bool sweep = false;
  dueCalls_.clear();
  for (const auto& c : calls_) {
    if (c->due > now) continue;
    if (CallLive(*c)) {
      dueCalls_.push_back({c->due, c->order, c.get()});
    } else {
      sweep = true;
    }
  }
  std::sort(dueCalls_.begin(), dueCalls_.end(), [](const DueCall& a, const DueCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (const DueCall& entry : dueCalls_) {
    TimedCall* c = entry.call;
    if (!CallLive(*c)) continue;
    if (c->period > 0.0f) {
      // At most once a frame and no catch-up: a call that fell a whole period behind
      // (a period shorter than the frame) counts its next period from now.
      c->due += c->period;
      if (c->due <= now) c->due = now + c->period;
    } else {
      c->cancelled = true;
      sweep = true;
    }
    c->call();
  }
  // Calls cancelled or orphaned but not yet due stay until they come due or a destroy
  // sweeps them (RemoveDeadObjects); they never run.
  if (sweep) {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const auto& c) { return !CallLive(*c); }),
                 calls_.end());
  }
}

// ---------------------------------------------------------------- routines
//
// Stopping all routines of a component (also by deactivating its object or destroying it)
// bumps its routine epoch, the same way as the call epoch above.

bool Runtime::RunnerLive(const RoutineRunner& runner) {
  if (runner.stopped || runner.frame->Done()) return false;
  const Component* owner = runner.owner.Get();
  return owner && owner->routineEpoch_ == runner.epoch;
}

Routine Runtime::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid() || routine.Done() || owner.destroyed_ || !owner.owner_->ActiveInHierarchy()) return routine;
  auto made = std::make_unique<RoutineRunner>();
  RoutineRunner* runner = made.get();
  runner->owner = Ref<Component>(&owner);
  runner->ownerRaw = &owner;
  runner->epoch = owner.routineEpoch_;
  runner->frame = routine.GetFrame();
  runners_.push_back(std::move(made));
  if (runner->frame->running) {
    // Started from inside its own step: its next step waits for the next frame.
    runner->resumeFrame = clock_.frameCount + 1;
    runner->resumeAt = clock_.time;
  } else {
    StepRunner(*runner);
  }
  return routine;
}

void Runtime::StepRunner(RoutineRunner& runner) {
  const std::shared_ptr<Routine::Frame> frame = runner.frame;  // keeps the frame alive through the step
  const RoutineRequest request = frame->Step();
  // A finished routine retires every driver at once: RunnerLive sees the frame is done.
  if (request.kind == RoutineRequest::Kind::Done || !RunnerLive(runner)) return;
  ScheduleRunner(runner, request);
}

void Runtime::ScheduleRunner(RoutineRunner& runner, const RoutineRequest& request) {
  runner.resumeFrame = clock_.frameCount + 1;  // never twice in one frame
  runner.resumeAt = request.kind == RoutineRequest::Kind::Wait ? clock_.time + std::max(0.0f, request.seconds)
                                                                : clock_.time;
}

void Runtime::StopRoutine(const Component& owner, const Routine& routine) {
  for (auto& r : runners_) {
    if (r->ownerRaw == &owner && r->frame == routine.GetFrame()) r->stopped = true;
  }
}

void Runtime::StopAllRoutines(Component& owner) { ++owner.routineEpoch_; }

void Runtime::StopRoutinesOfObject(Object& object) {
  for (auto& c : object.components_) ++c->routineEpoch_;
}

void Runtime::RunRoutines() {
  // Raw pointers: routines started meanwhile only append to runners_ (see RunTimedCalls).
  bool sweep = false;
  dueRunners_.clear();
  const std::int64_t frame = clock_.frameCount;
  const double now = clock_.time;
  for (const auto& r : runners_) {
    if (r->resumeFrame > frame || r->resumeAt > now) continue;
    if (RunnerLive(*r)) {
      dueRunners_.push_back(r.get());
    } else {
      sweep = true;
    }
  }
  for (RoutineRunner* r : dueRunners_) {
    if (!RunnerLive(*r) || r->frame->running) continue;
    StepRunner(*r);
    if (!RunnerLive(*r)) sweep = true;
  }
  if (sweep) {
    runners_.erase(std::remove_if(runners_.begin(), runners_.end(), [](const auto& r) { return !RunnerLive(*r); }),
                   runners_.end());
  }
}

// ---------------------------------------------------------------- the frame

void Runtime::RunUpdates(void (Component::*step)()) {
  const std::size_t count = objects_.size();  // objects made during the pass wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Object& o = *objects_[i];
    if (o.destroyed_ || !o.activeInHierarchy_ || o.frameStepComponents_ == 0) continue;
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (!c.frameSteps_ || !c.started_ || !c.enabled_ || c.destroyed_ || !o.activeInHierarchy_) continue;
      (c.*step)();
    }
  }
}

void Runtime::RunFixedSteps(float scaledSeconds) {
  fixedAccumulator_ += scaledSeconds;
  const double step = clock_.fixedDeltaTime;
  const float frameDelta = clock_.deltaTime;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    clock_.inFixedStep = true;
    clock_.deltaTime = clock_.fixedDeltaTime;
    RunUpdates(&Component::FixedUpdate);
    for (auto& s : services_) s->FixedStep(clock_.fixedDeltaTime);
    clock_.inFixedStep = false;
    clock_.deltaTime = frameDelta;
  }
}

void Runtime::Frame(float seconds) {
  frameHeld_ = holdRequested_;
  const float real = std::clamp(seconds, 0.0f, clock_.maxFrameTime);
  const float scaled = frameHeld_ ? 0.0f : real * clock_.timeScale;
  clock_.unscaledDeltaTime = real;
  clock_.deltaTime = scaled;
  clock_.unscaledTime += real;
  clock_.time += scaled;
  clock_.frameCount += 1;

  inFrame_ = true;
  for (auto& s : services_) s->BeginFrame();
  if (!frameHeld_) {
    RunPendingStarts();
    RunFixedSteps(scaled);
    RunPendingStarts();
    RunUpdates(&Component::Update);
    RunTimedCalls();
    RunRoutines();
    RunUpdates(&Component::LateUpdate);
  }
  for (auto& s : services_) s->LateFrame();
  RunDestroys();
  RunSceneLoad();
  inFrame_ = false;
  for (auto& s : services_) s->EndFrame();
}

void Runtime::BroadcastToRunning(void (Component::*message)(bool), bool value) {
  // Woken, enabled components on active objects hear it; objects made meanwhile do not.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Object& o = *objects_[i];
    if (o.destroyed_ || !o.activeInHierarchy_) continue;
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.woken_ && !c.destroyed_ && c.enabled_) (c.*message)(value);
    }
  }
}

void Runtime::BroadcastAppPause(bool paused) { BroadcastToRunning(&Component::OnAppPause, paused); }

void Runtime::BroadcastAppFocus(bool focused) { BroadcastToRunning(&Component::OnAppFocus, focused); }

// ---------------------------------------------------------------- free functions

Object* Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation, Object* parent) {
  return Runtime::Current().Instantiate(templateName, position, rotation, parent);
}
void Destroy(Object* object, float delay) { Runtime::Current().Destroy(object, delay); }
void Destroy(Component* component, float delay) { Runtime::Current().Destroy(component, delay); }
void LoadScene(const std::string& name) { Runtime::Current().LoadScene(name); }
Object* FindWithTag(const std::string& tag) { return Runtime::Current().FindWithTag(tag); }
std::vector<Object*> FindAllWithTag(const std::string& tag) { return Runtime::Current().FindAllWithTag(tag); }
Object* CreateObject(const std::string& name, Object* parent) { return Runtime::Current().CreateObject(name, parent); }

}  // namespace platform
