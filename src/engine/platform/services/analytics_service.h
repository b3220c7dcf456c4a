// An analytics service: named events with an ordered list of typed
// parameters, a session inactivity timeout, and a start call. Main thread.
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// One event parameter: an integer, a floating-point number or a text.
struct AnalyticsParameter {
  using Value = std::variant<long long, double, std::string>;
  std::string name;
  Value value;
  bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  /// Starts the service (a session begins).
  virtual void Start() = 0;
  /// Sends one event; parameters keep their order.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
  /// Seconds without events after which the next event opens a new session.
  virtual void SetSessionTimeoutDuration(double seconds) = 0;
};

}  // namespace engine
