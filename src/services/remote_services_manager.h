// The remote configuration cycle and the analytics queue. When the manager
// starts it loads the declarations and asks the service to check its
// dependencies; once the service is available it sends the queued events,
// starts the play-time events and fetches: two fetches with activation,
// after which every declared variable is copied into the preference store
// and IsDoneRemote is set. Every service answer is handled on the main
// thread (posted there from the service's worker).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/remote_config_service.h"
#include "engine/time/routine.h"
#include "services/cv_event.h"
#include "services/cv_remote_config.h"
#include "services/cv_singleton.h"

namespace CorvaneSDK {

class RemoteServicesManager : public CV_Singleton<RemoteServicesManager> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "RemoteServicesManager";
  /// The analytics and remote configuration service is usable (events go out at once).
  static inline bool IsReady = false;
  /// Every declared variable has been stored in this run; start-up waits for it.
  static inline bool IsDoneRemote = false;
  /// Raised once, on the main thread, when the service has become usable.
  static inline CV_Event<> onServicesInitSuccess;

  /// The first declaration named `key`, or null (declarations are loaded on first use).
  static const RemoteConfigData* GetRemoteConfigData(const std::string& key);
  /// Runs the fetch, activate and store cycle once more.
  void FetchRemoteData();

  /// Sends an analytics event with a log line when ready, else queues its name.
  static void LogEvent(const std::string& log);
  /// Sends an event with parameters when ready, else queues its name alone.
  static void LogEvent(const std::string& log, const std::vector<engine::AnalyticsParameter>& parameters);
  /// Sends every queued name, in order, and empties the queue.
  static void StartLoggingEventTemp();
  /// Names raised before the service was usable, in order.
  static const std::vector<std::string>& listTempEvent() { return _listTempEvent; }

  /// Back to a fresh run: flags, queue, subscribers and declarations (tests).
  static void ResetStatics();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// Loads the declarations; `log`: say on the layer's log whether they are there.
  static void InitRemoteConfigData(bool log);
  void OnDependencyChecked(engine::DependencyStatus status);
  void InitServices();
  void FetchDataAsync();
  void FetchComplete();
  void GetRemoteConfig();
  void StoreRemoteConfig();
  void StartSessionEvents();
  engine::Routine SessionEvent(float minutes, std::string label);
  /// A handle worker-thread callbacks keep: it finds this manager, or nothing once it is gone.
  std::weak_ptr<RemoteServicesManager*> Self() const { return _self; }
  /// Runs fn on the main thread at the next frame, if the manager still exists then. Any thread.
  static void PostTo(std::weak_ptr<RemoteServicesManager*> self,
                     std::function<void(RemoteServicesManager&)> fn);

  static inline std::shared_ptr<const CV_RemoteConfig> _remoteConfigData;
  static inline bool _remoteConfigLoaded = false;
  static inline std::vector<std::string> _listTempEvent;
  bool _hasApp = false;  // the service's handle, kept once the dependencies are available
  std::shared_ptr<RemoteServicesManager*> _self = std::make_shared<RemoteServicesManager*>(this);
};

}  // namespace CorvaneSDK
