#include "platform/scene/runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime() : previous_(current_) {
  current_ = this;
  layerNames_[0] = "Default";
}

Runtime::~Runtime() {
  // Tear the scene down as a load would: callbacks run while every object still exists.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (!o.parent_ && !o.destroyed_) DestroyNow(o);
  }
  runners_.clear();
  calls_.clear();
  objects_.clear();
  services_.clear();
  current_ = previous_;
}

Runtime& Runtime::Current() { return *current_; }
bool Runtime::HasCurrent() { return current_ != nullptr; }

// ---------------------------------------------------------------- objects

Object* Runtime::CreateObject(const std::string& name, Object* parent) {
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
  deadPending_ = true;
  std::vector<Object*> doomed;
  CollectPostOrder(object, doomed);
  // Children first; on each object OnDisable (when it was running) then OnDestroy.
  for (Object* o : doomed) {
    o->destroyed_ = true;
    StopRoutinesOfObject(*o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      const bool wasRunning = c.woken_ && c.IsActiveAndEnabled();
      c.destroyed_ = true;
      if (wasRunning) c.OnDisable();
      if (c.woken_) c.OnDestroy();
    }
  }
  for (Object* o : doomed) {
    for (auto& c : o->components_) c->token_.reset();
    o->token_.reset();
  }
  if (object.parent_ && !object.parent_->destroyed_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  }
}

void Runtime::DestroyComponentNow(Component& component) {
  if (component.destroyed_) return;
  deadPending_ = true;
  const bool wasRunning = component.woken_ && component.IsActiveAndEnabled();
  component.destroyed_ = true;
  StopAllRoutines(component);
  if (wasRunning) component.OnDisable();
  if (component.woken_) component.OnDestroy();
  component.token_.reset();
}

void Runtime::RunDestroys() {
  // Destroy handlers may ask for more destroys; keep going until nothing more is due now.
  for (int pass = 0; pass < 64; ++pass) {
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
  RemoveDeadObjects();
}

void Runtime::RemoveDeadObjects() {
  if (!deadPending_) return;  // most frames destroy nothing
  deadPending_ = false;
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
  if (component.enabled_ && component.IsActiveAndEnabled() && !component.destroyed_) {
    component.OnEnable();
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      pendingStarts_.emplace_back(&component);
    }
  }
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
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    if (!c.woken_) {
      if (InBuilder()) {
        pendingWakes_.emplace_back(&c);
      } else {
        WakeComponent(c);
      }
      continue;
    }
    if (!c.enabled_) continue;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.emplace_back(&c);
    }
  }
}

void Runtime::ObjectBecameInactive(Object& object) {
  StopRoutinesOfObject(object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_ || !c.woken_ || !c.enabled_) continue;
    c.OnDisable();
  }
}

void Runtime::ComponentEnabledChanged(Component& component) {
  if (!component.woken_ || component.destroyed_ || !component.owner_->ActiveInHierarchy()) return;
  if (component.enabled_) {
    component.OnEnable();
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      pendingStarts_.emplace_back(&component);
    }
  } else {
    component.OnDisable();
  }
}

void Runtime::RunPendingStarts() {
  // Starts may create objects that need starting too: run until none is left.
  for (int pass = 0; pass < 64 && !pendingStarts_.empty(); ++pass) {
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
}

// ---------------------------------------------------------------- templates and scenes

void Runtime::RegisterTemplate(const std::string& name, TemplateBuilder builder) { templates_[name] = std::move(builder); }

bool Runtime::HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

Object* Runtime::Instantiate(const std::string& name, const Vec3& position, const Quat& rotation, Object* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log().warn("unknown template: {}", name);
    return nullptr;
  }
  Object* root = nullptr;
  const Spawn spawn{position, rotation, parent};
  RunBuilder([&] {
    root = it->second(*this, spawn);
    if (!root) return;
    if (parent) root->SetParent(parent, false);
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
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
  // The previous scene's objects are gone (OnDestroy run) before the new ones wake.
  // Index loop: destroy handlers may create objects.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (!o.parent_ && !o.persistent_ && !o.destroyed_) DestroyNow(o);
  }
  RemoveDeadObjects();
  sceneName_ = name;
  RunBuilder([&] { it->second(*this); });
  Log().info("scene loaded: {}", name);
}

void Runtime::RunSceneLoad() {
  if (pendingScene_.empty()) return;
  const std::string name = pendingScene_;
  pendingScene_.clear();
  LoadSceneNow(name);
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

void Runtime::ScheduleCall(Component& owner, const MethodKey& key, std::function<void()> call, float delay,
                           float period) {
  if (owner.destroyed_) return;
  auto entry = std::make_shared<TimedCall>();
  entry->owner = Ref<Component>(&owner);
  entry->ownerRaw = &owner;
  entry->key = key;
  entry->call = std::move(call);
  entry->due = clock_.time + std::max(0.0f, delay);
  entry->period = period;
  entry->order = nextCallOrder_++;
  calls_.push_back(std::move(entry));
}

void Runtime::CancelCalls(const Component& owner) {
  for (auto& c : calls_) {
    if (c->ownerRaw == &owner) c->cancelled = true;
  }
}

void Runtime::CancelCalls(const Component& owner, const MethodKey& key) {
  for (auto& c : calls_) {
    if (c->ownerRaw == &owner && c->key == key) c->cancelled = true;
  }
}

bool Runtime::HasCalls(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const auto& c) { return !c->cancelled && c->ownerRaw == &owner && c->owner; });
}

bool Runtime::HasCalls(const Component& owner, const MethodKey& key) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
    return !c->cancelled && c->ownerRaw == &owner && c->key == key && c->owner;
  });
}

void Runtime::RunTimedCalls() {
  const double now = clock_.time;
  std::vector<std::shared_ptr<TimedCall>> due;
  for (const auto& c : calls_) {
    if (!c->cancelled && c->due <= now && c->owner) due.push_back(c);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  for (const auto& c : due) {
    if (c->cancelled || !c->owner) continue;
    if (c->period > 0.0f) {
      c->due += c->period;  // at most once a frame; no catch-up
    } else {
      c->cancelled = true;
    }
    c->call();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const auto& c) { return c->cancelled || !c->owner; }),
               calls_.end());
}

// ---------------------------------------------------------------- routines

Routine Runtime::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid() || routine.Done() || owner.destroyed_ || !owner.owner_->ActiveInHierarchy()) return routine;
  auto runner = std::make_shared<RoutineRunner>();
  runner->owner = Ref<Component>(&owner);
  runner->ownerRaw = &owner;
  runner->frame = routine.GetFrame();
  runner->order = nextRunnerOrder_++;
  runners_.push_back(runner);
  if (runner->frame->running) {
    // Started from inside its own step: its next step waits for the next frame.
    runner->resumeFrame = clock_.frameCount + 1;
    runner->resumeAt = clock_.time;
  } else {
    StepRunner(runner);
  }
  return routine;
}

void Runtime::StepRunner(const std::shared_ptr<RoutineRunner>& runner) {
  const std::shared_ptr<Routine::Frame> frame = runner->frame;  // keeps the frame alive through the step
  const RoutineRequest request = frame->Step();
  if (request.kind == RoutineRequest::Kind::Done) {
    for (auto& r : runners_) {
      if (r->frame == frame) r->stopped = true;
    }
    return;
  }
  if (!runner->stopped) ScheduleRunner(*runner, request);
}

void Runtime::ScheduleRunner(RoutineRunner& runner, const RoutineRequest& request) {
  if (request.kind == RoutineRequest::Kind::Wait) {
    runner.resumeAt = clock_.time + std::max(0.0f, request.seconds);
    runner.resumeFrame = clock_.frameCount + 1;  // never twice in one frame
  } else {
    runner.resumeAt = clock_.time;
    runner.resumeFrame = clock_.frameCount + 1;
  }
}

void Runtime::StopRoutine(const Component& owner, const Routine& routine) {
  for (auto& r : runners_) {
    if (r->ownerRaw == &owner && r->frame == routine.GetFrame()) r->stopped = true;
  }
}

void Runtime::StopAllRoutines(const Component& owner) {
  for (auto& r : runners_) {
    if (r->ownerRaw == &owner) r->stopped = true;
  }
}

void Runtime::StopRoutinesOfObject(const Object& object) {
  for (auto& r : runners_) {
    if (!r->stopped && r->ownerRaw && r->owner && &r->owner->Owner() == &object) r->stopped = true;
  }
}

void Runtime::RunRoutines() {
  std::vector<std::shared_ptr<RoutineRunner>> due;
  for (const auto& r : runners_) {
    if (!r->stopped && r->owner && r->resumeFrame <= clock_.frameCount && r->resumeAt <= clock_.time) due.push_back(r);
  }
  for (const auto& r : due) {
    if (r->stopped || !r->owner || r->frame->running) continue;
    StepRunner(r);
  }
  runners_.erase(std::remove_if(runners_.begin(), runners_.end(), [](const auto& r) { return r->stopped || !r->owner; }),
                 runners_.end());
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
  const float real = std::clamp(seconds, 0.0f, clock_.maxFrameTime);
  const float scaled = real * clock_.timeScale;
  clock_.unscaledDeltaTime = real;
  clock_.deltaTime = scaled;
  clock_.unscaledTime += real;
  clock_.time += scaled;
  clock_.frameCount += 1;

  for (auto& s : services_) s->BeginFrame();
  RunPendingStarts();
  RunFixedSteps(scaled);
  RunPendingStarts();
  RunUpdates(&Component::Update);
  RunTimedCalls();
  RunRoutines();
  RunUpdates(&Component::LateUpdate);
  for (auto& s : services_) s->LateFrame();
  RunDestroys();
  RunSceneLoad();
  for (auto& s : services_) s->EndFrame();
}

void Runtime::BroadcastAppPause(bool paused) {
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Object& o = *objects_[i];
    if (o.destroyed_ || !o.activeInHierarchy_) continue;
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.woken_ && !c.destroyed_ && c.enabled_) c.OnAppPause(paused);
    }
  }
}

void Runtime::BroadcastAppFocus(bool focused) {
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Object& o = *objects_[i];
    if (o.destroyed_ || !o.activeInHierarchy_) continue;
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.woken_ && !c.destroyed_ && c.enabled_) c.OnAppFocus(focused);
    }
  }
}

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
