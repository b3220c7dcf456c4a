// An attribution service for tests: it records what it was told.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/services/attribution_service.h"

namespace engine {

class FakeAttributionService : public IAttributionService {
 public:
  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };
  /// The last host set.
  std::string host;
  /// Start() calls so far.
  int starts = 0;
  bool revenueStarted = false;
  /// Every event, in the order sent.
  std::vector<Event> events;
  /// Every revenue record, in the order sent.
  std::vector<AdRevenueRecord> revenues;

  void SetHost(const std::string& h) override { host = h; }
  void Start() override { ++starts; }
  void StartAdRevenueReporting() override { revenueStarted = true; }
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    events.push_back({name, values});
  }
  void LogAdRevenue(const AdRevenueRecord& record) override { revenues.push_back(record); }
  /// The names of the recorded events, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.name);
    return out;
  }
};

}  // namespace engine
