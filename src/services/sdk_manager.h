// The static facade game code sends its events through: analytics events
// go to RemoteServicesManager (queued by name until the service is usable),
// attribution events straight to the attribution service. The manager's
// object starts the attribution service and the second analytics service.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/cv_singleton.h"

namespace CorvaneSDK {

/// A parameter value as game code gives it: integers become integer parameters, float and double
/// floating-point ones, anything else (text, true/false) a text parameter with the value's text form.
using TrackingValue = std::variant<int, long long, float, double, bool, std::string>;
/// Parameters in the order they are to be sent.
using TrackingParameters = std::vector<std::pair<std::string, TrackingValue>>;

class SDKManager : public CV_Singleton<SDKManager> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "SDKManager";
  /// Analytics event without parameters. Main thread.
  static void AddTrackingEvent(const std::string& log);
  /// Analytics event with typed parameters, in the given order.
  static void AddTrackingEvent(const std::string& log, const TrackingParameters& parameters);
  /// Attribution event with no values.
  static void PushAFEvent(const std::string& eventName);
  /// Attribution event with text values.
  static void PushAFEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValue);
  /// The attribution events of a finished visit: "af_hairstyle_completed" with "level" = N as text, then
  /// "completed_level_N" when N is a multiple of 5 from 5 to 500.
  static void PushLevelCompletedEvents(int finishedVisits);

  /// Keeps the object across scene changes and points the attribution service at its host (a build setting).
  void Awake() override;
  /// Starts the second analytics service and the attribution service with its ad-revenue reporting.
  void Start() override;
};

}  // namespace CorvaneSDK
