// The desktop analytics service: every event becomes one JSON line in the
// channel's file in the data folder ({"type":"event","time","session",
// "name","params":{...}} with parameters in their order), and, with an
// upload address, goes out in batched HTTP posts. A new session starts when
// the service starts and after an inactivity longer than the timeout.
#pragma once
#include <chrono>
#include <memory>

#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/json_lines_channel_config.h"

namespace engine {

class JsonLinesChannel;

class DesktopAnalyticsService : public IAnalyticsService {
 public:
  explicit DesktopAnalyticsService(JsonLinesChannelConfig channel);
  ~DesktopAnalyticsService() override;

  void Start() override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;
  void SetSessionTimeoutDuration(double seconds) override;

 private:
  void TouchSession();

  std::unique_ptr<JsonLinesChannel> _channel;
  double _sessionTimeout = 1800;
  int _session = 0;
  std::chrono::steady_clock::time_point _lastActivity{};
};

}  // namespace engine
