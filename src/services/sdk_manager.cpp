/*
 * Passes game events on to the analytics queue and the attribution service, converting typed
 * parameters on the way. The sending methods are static and need no instance; the object itself
 * only configures and starts the services. Awake sets the attribution host and Start then starts
 * the service. Attribution calls are skipped when no such service is installed, and they are not
 * queued.
 */
#include "services/sdk_manager.h"

#include "engine/platform/build_settings.h"
#include "engine/scene/scene_manager.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/remote_services_manager.h"

namespace CorvaneSDK {

namespace {
engine::AnalyticsParameter ToParameter(const std::string& name, const TrackingValue& value) {
  // One overload for each alternative of TrackingValue. The bool one matters: without it true
  // would be promoted to int and sent as 1 instead of the text "True".
  struct Visitor {
    engine::AnalyticsParameter::Value operator()(int v) const { return static_cast<long long>(v); }
    engine::AnalyticsParameter::Value operator()(long long v) const { return v; }
    engine::AnalyticsParameter::Value operator()(float v) const { return static_cast<double>(v); }
    engine::AnalyticsParameter::Value operator()(double v) const { return v; }
    engine::AnalyticsParameter::Value operator()(bool v) const { return std::string(v ? "True" : "False"); }
    engine::AnalyticsParameter::Value operator()(const std::string& v) const { return v; }
  };
  return {name, std::visit(Visitor{}, value)};
}
}  // namespace

void SDKManager::AddTrackingEvent(const std::string& log) {
  RemoteServicesManager::LogEvent(log);
}

void SDKManager::AddTrackingEvent(const std::string& log, const TrackingParameters& parameters) {
  std::vector<engine::AnalyticsParameter> list;
  list.reserve(parameters.size());
  for (const auto& [name, value] : parameters) list.push_back(ToParameter(name, value));
  // Before the service is ready LogEvent queues the name alone, so the converted list is lost.
  RemoteServicesManager::LogEvent(log, list);
}

void SDKManager::PushAFEvent(const std::string& eventName) {
  if (engine::IAttributionService* af = CV_Services::attribution()) af->SendEvent(eventName, {});
  // Logged even when there is no attribution service to send to.
  CV_Utils::Log("af_sendEvent " + eventName);
}

void SDKManager::PushAFEvent(const std::string& eventName,
                             const std::map<std::string, std::string>& eventValue) {
  if (engine::IAttributionService* af = CV_Services::attribution()) af->SendEvent(eventName, eventValue);
}

void SDKManager::PushLevelCompletedEvents(int n) {
  PushAFEvent("af_hairstyle_completed", {{"level", std::to_string(n)}});
  // 10 also sends "completed_level_10"; 7 and 505 send only the first event.
  if (n > 0 && n <= 500 && n % 5 == 0) PushAFEvent("completed_level_" + std::to_string(n));
}

void SDKManager::Awake() {
  engine::SceneManager::Get().DontDestroyOnLoad(node());
  if (engine::IAttributionService* af = CV_Services::attribution())
    af->SetHost(engine::BuildSettings::GetString("attributionHost"));
}

void SDKManager::Start() {
  if (engine::IAnalyticsService* second = CV_Services::secondAnalytics()) second->Start();
  if (engine::IAttributionService* af = CV_Services::attribution()) {
    af->Start();
    af->StartAdRevenueReporting();
  }
}

}  // namespace CorvaneSDK
