/*
 * Funnels the named events through Send, which turns a thrown SDK error into a log line. The
 * set-up runs apart from it: Start asks for the dependency check, OnCheckDependencies stores the
 * answer, and only Available goes on to InitializeAnalytics. Each step fetches the SDK afresh and
 * ends without effect when there is none.
 */
#include "ads/handle_analytics.h"

#include <exception>
#include <utility>

#include "ads/ads_config.h"
#include "platform/log.h"

namespace game {

using platform::AnalyticsSdk;

// The argument pack picks the LogEvent overload: nothing for a bare event, a name with a double,
// or a parameter list. The template is private and its callers are all in this source file, so its
// body can stay here.
template <class... Args>
void HandleAnalytics::Send(const std::string& eventName, Args&&... args) {
  AnalyticsSdk* sdk = AnalyticsSdk::Current();
  if (!sdk) return;
  try {
    sdk->LogEvent(eventName, std::forward<Args>(args)...);
  } catch (const platform::AnalyticsError& error) {
    // AnalyticsError carries its text in a field, not in a what() function, so it needs a handler
    // of its own.
    platform::Log().warn("analytics: event {} not logged: {}", eventName, error.what);
  } catch (const std::exception& error) {
    platform::Log().warn("analytics: event {} not logged: {}", eventName, error.what());
  }
}

void HandleAnalytics::Start() {
  AnalyticsSdk* sdk = AnalyticsSdk::Current();
  if (!sdk) return;
  // The answer may come after this component is gone. The Ref then gives null and the answer is
  // dropped, where a captured raw pointer would dangle.
  platform::Ref<HandleAnalytics> self(this);
  sdk->CheckAndFixDependenciesAsync(*this, [self](platform::DependencyStatus status) {
    if (HandleAnalytics* live = self.Get()) live->OnCheckDependencies(status);
  });
}

void HandleAnalytics::OnCheckDependencies(platform::DependencyStatus status) {
  // Stored before the branch, so a failed check can be read from the field too.
  dependencyStatus = status;
  platform::Log().info("analytics: dependencies {}", platform::DependencyStatusName(status));
  if (status == platform::DependencyStatus::Available) {
    InitializeAnalytics();
    return;
  }
  platform::Log().error("analytics: cannot start, dependencies {}", platform::DependencyStatusName(status));
}

void HandleAnalytics::InitializeAnalytics() {
  AnalyticsSdk* sdk = AnalyticsSdk::Current();
  if (!sdk) return;
  sdk->SetAnalyticsCollectionEnabled(true);
  sdk->SetUserProperty(AnalyticsSdk::kUserPropertySignUpMethod, AdsSettings().userProperty);
}

void HandleAnalytics::LogEventWithString(std::string_view eventName) { Send(std::string(eventName)); }

void HandleAnalytics::LogEventWithFloat(const std::string& eventName, const std::string& parameterName,
                                        float value) {
  Send(eventName, parameterName, static_cast<double>(value));
}

void HandleAnalytics::LogLevelStart(std::int32_t level) {
  Send(AnalyticsSdk::kEventLevelStart,
       std::vector<platform::AnalyticsParameter>{{AnalyticsSdk::kParameterLevel, static_cast<std::int64_t>(level)}});
}

void HandleAnalytics::LogLevelEnd(std::int32_t level) {
  Send(AnalyticsSdk::kEventLevelUp,
       std::vector<platform::AnalyticsParameter>{{AnalyticsSdk::kParameterLevel, static_cast<std::int64_t>(level)}});
}

void HandleAnalytics::LogCurrentScreen(const std::string&, const std::string&) {}

void HandleAnalytics::LogEventParameter(const std::string&, const platform::AnalyticsParameter&) {}

}  // namespace game
