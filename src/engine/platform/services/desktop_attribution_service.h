// The desktop attribution service: events and ad revenue records become
// JSON lines in the channel's file in the data folder
// ({"type":"event","time","name","values":{...}} and {"type":"adRevenue",
// ...}), and, once a host address is set, also go out in batched HTTP posts.
#pragma once
#include <memory>

#include "engine/platform/services/attribution_service.h"
#include "engine/platform/services/json_lines_channel_config.h"

namespace engine {

class JsonLinesChannel;

class DesktopAttributionService : public IAttributionService {
 public:
  explicit DesktopAttributionService(JsonLinesChannelConfig channel);
  ~DesktopAttributionService() override;

  void SetHost(const std::string& host) override;
  void Start() override;
  void StartAdRevenueReporting() override;
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  void LogAdRevenue(const AdRevenueRecord& record) override;

 private:
  std::unique_ptr<JsonLinesChannel> _channel;
  bool _revenueStarted = false;
};

}  // namespace engine
