// AttributionSdk: the attribution stand-in: an ad revenue record and the operation that
// tracks it. Nothing leaves the machine: each record goes to the journal and one log line.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/service.h"

namespace platform {

// One ad impression's revenue, as the attribution SDK takes it.
class AdRevenueRecord {
 public:
  explicit AdRevenueRecord(std::string source) : source_(std::move(source)) {}
  void SetRevenue(double revenue, std::string currency) {
    revenue_ = revenue;
    currency_ = std::move(currency);
  }
  void SetAdRevenueNetwork(std::string network) { network_ = std::move(network); }
  void SetAdRevenueUnit(std::string unit) { unit_ = std::move(unit); }
  void SetAdRevenuePlacement(std::string placement) { placement_ = std::move(placement); }

  [[nodiscard]] const std::string& Source() const { return source_; }
  [[nodiscard]] double Revenue() const { return revenue_; }
  [[nodiscard]] const std::string& Currency() const { return currency_; }
  [[nodiscard]] const std::string& Network() const { return network_; }
  [[nodiscard]] const std::string& Unit() const { return unit_; }
  [[nodiscard]] const std::string& Placement() const { return placement_; }

 private:
  std::string source_;
  double revenue_ = 0.0;
  std::string currency_;
  std::string network_;
  std::string unit_;
  std::string placement_;
};

class AttributionSdk : public Service {
 public:
  // The current runtime's stand-in, or nullptr without one.
  [[nodiscard]] static AttributionSdk* Current();

  void TrackAdRevenue(const AdRevenueRecord& record);
  [[nodiscard]] const std::vector<AdRevenueRecord>& Tracked() const { return tracked_; }

 private:
  std::vector<AdRevenueRecord> tracked_;
};

}  // namespace platform
