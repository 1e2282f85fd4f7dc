/*
 * Keeps what the game reports to analytics in memory and in the log, and answers dependency checks
 * from the main loop. The LogEvent overloads all build an AnalyticsEvent and hand it to Record,
 * the one place that can refuse it. A dependency check is only queued when asked for: BeginFrame
 * counts it down and runs its callback later, so no answer arrives before
 * CheckAndFixDependenciesAsync has returned.
 */
#include "platform/sdk/analytics_sdk.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableDisabled: return "unavailable (disabled)";
    case DependencyStatus::UnavailableInvalid: return "unavailable (invalid)";
    case DependencyStatus::UnavailableMissing: return "unavailable (missing)";
    case DependencyStatus::UnavailablePermission: return "unavailable (permission)";
    case DependencyStatus::UnavailableUpdating: return "unavailable (updating)";
    case DependencyStatus::UnavailableUpdateRequired: return "unavailable (update required)";
    case DependencyStatus::UnavailableOther: return "unavailable (other)";
  }
  return "unavailable (other)";
}

AnalyticsSdk::AnalyticsSdk(Runtime& runtime) : runtime_(runtime) {}

AnalyticsSdk* AnalyticsSdk::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetService<AnalyticsSdk>() : nullptr;
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(Component& owner, std::function<void(DependencyStatus)> done) {
  ++checks_;
  Log().info("analytics: dependency check started");
  // The delay is fixed here, but the status is read at delivery, so a SetDependencyAnswer in
  // between changes this check's answer and not its timing.
  pending_.push_back({Ref<Component>(&owner), std::move(done), answerFrames_});
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  collection_ = enabled;
  Log().info("analytics: collection {}", enabled ? "on" : "off");
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  properties_[name] = value;
  Log().info("analytics: user property {} = {}", name, value);
}

void AnalyticsSdk::Record(AnalyticsEvent event) {
  // A refusal throws before the event is stored, so CountEvents does not include it.
  if (failing_) {
    Log().info("analytics: event {} refused", event.name);
    throw AnalyticsError{"analytics refused " + event.name};
  }
  Log().info("analytics: event {} ({} parameters)", event.name, event.parameters.size());
  events_.push_back(std::move(event));
}

void AnalyticsSdk::LogEvent(const std::string& name) { Record({name, {}}); }

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, double value) {
  Record({name, {AnalyticsParameter{parameterName, value}}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Record({name, parameters});
}

int AnalyticsSdk::CountEvents(std::string_view name) const {
  return static_cast<int>(
      std::count_if(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

void AnalyticsSdk::BeginFrame() {
  // Held frames do not count towards a check's delay.
  if (runtime_.FrameHeld() || pending_.empty()) return;
  // Answers due now go out in the order the checks started; a check started by an answer
  // waits for a later frame.
  std::vector<PendingCheck> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // With framesLeft 3 the answer goes out on the third frame not held; 1, 0 or a negative value
    // answers on the next one.
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Due checks have already left pending_, because a callback may start a new check and the
  // push_back would invalidate an iterator into that list.
  for (PendingCheck& check : due) {
    Log().info("analytics: dependency check answered: {}", DependencyStatusName(answer_));
    if (check.owner && check.done) check.done(answer_);
  }
}

}  // namespace platform
