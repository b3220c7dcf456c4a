// An attribution service: named events with text values, and ad revenue
// records. Main thread.
#pragma once
#include <map>
#include <string>

namespace engine {

/// One paid ad impression as the attribution service takes it.
struct AdRevenueRecord {
  std::string networkName;
  /// The attribution service's code for the mediation platform.
  std::string mediationNetwork;
  /// In `currency`.
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> extra;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  /// Where events go (an http(s) address; empty: nowhere beyond the device).
  virtual void SetHost(const std::string& host) = 0;
  /// Starts the service.
  virtual void Start() = 0;
  /// Starts taking ad revenue records.
  virtual void StartAdRevenueReporting() = 0;
  virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  /// Ignored (with a log line) before StartAdRevenueReporting.
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace engine
