/*
 * Logs each ad revenue record and appends a copy to an in-memory list, so records stay in the
 * order they were tracked.
 */
#include "platform/sdk/attribution_sdk.h"

#include "platform/log.h"
#include "platform/scene/runtime.h"

namespace platform {

AttributionSdk* AttributionSdk::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetService<AttributionSdk>() : nullptr;
}

void AttributionSdk::TrackAdRevenue(const AdRevenueRecord& record) {
  Log().info("attribution: ad revenue {} {} from {}", record.Revenue(), record.Currency(), record.Network());
  tracked_.push_back(record);
}

}  // namespace platform
