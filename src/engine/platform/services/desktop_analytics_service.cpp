/*
 * Turns analytics calls into JSON records handed to a channel, each carrying the current session
 * number. Start always opens a new session, while LogEvent first lets TouchSession decide whether
 * the last one has lapsed.
 */
#include "engine/platform/services/desktop_analytics_service.h"

#include "engine/platform/services/internal/json_lines_channel.h"

namespace engine {

DesktopAnalyticsService::DesktopAnalyticsService(JsonLinesChannelConfig channel)
    : _channel(std::make_unique<JsonLinesChannel>(std::move(channel))) {}

DesktopAnalyticsService::~DesktopAnalyticsService() = default;

void DesktopAnalyticsService::Start() {
  ++_session;
  _lastActivity = std::chrono::steady_clock::now();
  _channel->Add({{"type", "start"}, {"time", JsonLinesChannel::Timestamp()}, {"session", _session}});
}

void DesktopAnalyticsService::TouchSession() {
  auto now = std::chrono::steady_clock::now();
  // An event before Start opens session 1. With the default timeout of 1800, a gap of exactly 1800
  // seconds keeps the session and a longer one raises the number.
  if (_session == 0 || now - _lastActivity > std::chrono::duration<double>(_sessionTimeout)) ++_session;
  _lastActivity = now;
}

void DesktopAnalyticsService::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
  TouchSession();
  // The ordered type keeps parameters in sequence; a repeated name overwrites the earlier value.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  _channel->Add({{"type", "event"},
                 {"time", JsonLinesChannel::Timestamp()},
                 {"session", _session},
                 {"name", name},
                 {"params", params}});
}

void DesktopAnalyticsService::SetSessionTimeoutDuration(double seconds) {
  if (seconds > 0) _sessionTimeout = seconds;
}

}  // namespace engine
