/*
 * Hands start, event and ad revenue records to a JSON lines channel, which also receives the
 * upload address from SetHost. Only revenue records depend on an earlier call; events are passed
 * on whether or not Start has run.
 */
#include "engine/platform/services/desktop_attribution_service.h"

#include "engine/platform/debug_log.h"
#include "engine/platform/services/internal/json_lines_channel.h"

namespace engine {

DesktopAttributionService::DesktopAttributionService(JsonLinesChannelConfig channel)
    : _channel(std::make_unique<JsonLinesChannel>(std::move(channel))) {}

// Defined here, where the channel's full type is known, as the unique pointer needs it for
// deletion.
DesktopAttributionService::~DesktopAttributionService() = default;

void DesktopAttributionService::SetHost(const std::string& host) {
  _channel->SetUploadUrl(host);
}

void DesktopAttributionService::Start() {
  _channel->Add({{"type", "start"}, {"time", JsonLinesChannel::Timestamp()}});
}

void DesktopAttributionService::StartAdRevenueReporting() {
  _revenueStarted = true;
}

void DesktopAttributionService::SendEvent(const std::string& name,
                                          const std::map<std::string, std::string>& values) {
  _channel->Add(
      {{"type", "event"}, {"time", JsonLinesChannel::Timestamp()}, {"name", name}, {"values", values}});
}

void DesktopAttributionService::LogAdRevenue(const AdRevenueRecord& r) {
  // Records arriving early are dropped, not held back, so StartAdRevenueReporting must come before
  // the first paid impression.
  if (!_revenueStarted) {
    Debug::LogWarning("Ad revenue from " + r.networkName +
                      " not recorded: revenue reporting was not started");
    return;
  }
  _channel->Add({{"type", "adRevenue"},
                 {"time", JsonLinesChannel::Timestamp()},
                 {"network", r.networkName},
                 {"mediation", r.mediationNetwork},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"extra", r.extra}});
}

}  // namespace engine
