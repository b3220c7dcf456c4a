// An analytics service for tests: it records what it was told.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/services/analytics_service.h"

namespace engine {

class FakeAnalyticsService : public IAnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  /// Start() calls so far.
  int starts = 0;
  /// The last timeout set, seconds.
  double sessionTimeout = 0;
  /// Every event, in the order sent.
  std::vector<Event> events;

  void Start() override { ++starts; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override {
    events.push_back({name, parameters});
  }
  void SetSessionTimeoutDuration(double seconds) override { sessionTimeout = seconds; }
  /// The names of the recorded events, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.name);
    return out;
  }
};

}  // namespace engine
