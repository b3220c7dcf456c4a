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
  int starts = 0;
  double sessionTimeout = 0;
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
