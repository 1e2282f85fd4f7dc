/*
 * Passes a component's requests on to its object and to the runtime, which is given the component
 * itself so that calls and routines are tied to it. The component keeps only its own state, such
 * as the enabled flag.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/runtime.h"

namespace platform {

Component::~Component() = default;

// Needs an owner: owner_ is still null in a component's constructor, so this and GetRuntime cannot
// be used there.
Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Runtime& Component::GetRuntime() const { return owner_->GetRuntime(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again returns here, so the runtime hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already updated when the runtime is told; without an owner only the flag changes.
  if (owner_) owner_->GetRuntime().ComponentEnabledChanged(*this);
}

void Component::ScheduleCall(const MethodKey& key, std::function<void()> call, float delay, float period) {
  GetRuntime().ScheduleCall(*this, key, std::move(call), delay, period);
}
// Without a key this covers the component's calls to any method; CancelCalls narrows it to one.
void Component::CancelInvoke() { GetRuntime().CancelCalls(*this); }
void Component::CancelCalls(const MethodKey& key) { GetRuntime().CancelCalls(*this, key); }
bool Component::IsInvoking() const { return GetRuntime().HasCalls(*this); }
bool Component::HasCalls(const MethodKey& key) const { return GetRuntime().HasCalls(*this, key); }
std::vector<PendingCall> Component::CallsOf(const MethodKey& key) const { return GetRuntime().PendingCalls(*this, key); }

Routine Component::StartRoutine(Routine routine) { return GetRuntime().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(const Routine& routine) { GetRuntime().StopRoutine(*this, routine); }
void Component::StopAllRoutines() { GetRuntime().StopAllRoutines(*this); }

}  // namespace platform
