// AnalyticsSdk: the analytics stand-in. It keeps the call shapes an analytics SDK gives a
// game: the asynchronous check of its dependencies, answered on the main loop (tests switch
// the answer and its delay); the collection switch; user properties; events with no
// parameter, one 64-bit float, or a list of text, 64-bit integer and 64-bit float ones; its
// predefined level-start and level-up events and level parameter. Nothing leaves the
// machine: every call goes to the journal and one log line ("analytics: event ads_inter_show").
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace platform {

class Component;
class Runtime;

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};
// "available", "unavailable (disabled)", ...
[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

// One named event parameter.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

// One event as the SDK received it.
struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// What a failing SDK throws (tests make it fail; callers catch it).
struct AnalyticsError {
  std::string what;
};

class AnalyticsSdk : public Service {
 public:
  // The SDK's predefined names.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

  explicit AnalyticsSdk(Runtime& runtime);

  // The current runtime's stand-in, or nullptr without one.
  [[nodiscard]] static AnalyticsSdk* Current();

  // Starts the check; `done` runs on the main loop (top of a frame not held) once it
  // answers, unless `owner` is gone by then.
  void CheckAndFixDependenciesAsync(Component& owner, std::function<void(DependencyStatus)> done);
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::string& parameterName, double value);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  // ---- Switches (tests)
  void SetDependencyAnswer(DependencyStatus status, int framesLate) {
    answer_ = status;
    answerFrames_ = framesLate;
  }
  // Every LogEvent throws AnalyticsError while on.
  void SetFailing(bool failing) { failing_ = failing; }

  // ---- Journal
  [[nodiscard]] const std::vector<AnalyticsEvent>& Events() const { return events_; }
  [[nodiscard]] bool CollectionEnabled() const { return collection_; }
  [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const { return properties_; }
  [[nodiscard]] int ChecksStarted() const { return checks_; }
  // Events named `name` so far.
  [[nodiscard]] int CountEvents(std::string_view name) const;

  void BeginFrame() override;

 private:
  struct PendingCheck {
    Ref<Component> owner;
    std::function<void(DependencyStatus)> done;
    int framesLeft = 0;
  };
  void Record(AnalyticsEvent event);

  Runtime& runtime_;
  DependencyStatus answer_ = DependencyStatus::Available;
  int answerFrames_ = 1;
  bool failing_ = false;
  bool collection_ = false;  // the SDK's default until the game switches it on
  int checks_ = 0;
  std::vector<PendingCheck> pending_;
  std::vector<AnalyticsEvent> events_;
  std::map<std::string, std::string> properties_;
};

}  // namespace platform
