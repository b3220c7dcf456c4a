/*
 * Drives the remote configuration cycle and decides when analytics events may go out. Start loads
 * the declarations and asks the service for a dependency check; a good answer opens the event
 * gate, empties the queue and begins a chain of fetch, second fetch, activation and storing. Each
 * step starts from the answer to the one before. Service callbacks hold only a weak handle and hop
 * through PostTo, so member state is touched on the main thread. The static flags, queue and
 * declarations are shared by all callers and can be used before an instance exists.
 */
#include "services/remote_services_manager.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/platform/debug_log.h"
#include "engine/platform/main_thread_dispatcher.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "services/cv_data.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/sdk_manager.h"

using engine::Debug;
using engine::PlayerPrefs;
using DATA_TYPE = CorvaneSDK::RemoteConfigData::DATA_TYPE;

namespace CorvaneSDK {

namespace {

// 1800 seconds, handed to the analytics service in InitServices.
constexpr double kSessionTimeoutSeconds = 30 * 60;

// The wait in minutes and the suffix of the event name sent when it ends: {2, "2m"} becomes
// "session_2m" after 120 seconds.
struct SessionEventTime {
  float minutes;
  const char* label;
};
constexpr SessionEventTime kSessionEvents[] = {{2, "2m"},   {5, "5m"},   {10, "10m"},
                                               {15, "15m"}, {20, "20m"}, {30, "30m"}};

// Local time to the second, for log lines. localtime_r fills the caller's own struct, so no buffer
// is shared between threads.
std::string FormatTime(std::chrono::system_clock::time_point t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&tt, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// The service's number truncated toward zero; beyond the integer range it saturates (and says so).
int TruncateToInt(const std::string& name, double d) {
  // The range is tested before the cast because converting an out-of-range double to int is
  // undefined in C++. 2.9 gives 2, -2.9 gives -2, and 3e9 gives 2147483647 with a warning.
  if (d >= 2147483647.0 || d <= -2147483648.0) {
    int clamped = d > 0 ? INT_MAX : INT_MIN;
    Debug::LogWarning("Remote Config value of " + name + " is beyond the integer range; stored " +
                      std::to_string(clamped));
    return clamped;
  }
  return static_cast<int>(d);
}

// Narrowed to a float; a value beyond the float range saturates, so the store never holds infinity.
float NarrowToFloat(const std::string& name, double d) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Comparing the magnitude covers both signs at once: 1e39 and -1e39 both miss this return and
  // become the largest float with their own sign.
  if (std::fabs(d) <= kMax) return static_cast<float>(d);
  Debug::LogWarning("Remote Config value of " + name +
                    " is beyond the float range; stored the largest float");
  return static_cast<float>(d > 0 ? kMax : -kMax);
}

// to_chars writes the shortest text that reads back as the same float, so 0.1f logs as "0.1" where
// std::to_string would give "0.100000".
std::string FloatText(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(f);
}

const char* BoolText(bool b) {
  return b ? "True" : "False";
}

// Writes one variable in its type's form, reads it back through its getter and logs the result.
void StoreValue(const RemoteConfigData& d, const engine::RemoteConfigValue& v) {
  const std::string& name = d.VariableName;
  std::string prefix = "Remote Config fetch success! variable: " + name + ", value: ";
  switch (d.Type) {
    case DATA_TYPE::NUMBER:
      PlayerPrefs::SetInt(name, TruncateToInt(name, v.NumberValue()));
      Debug::Log(prefix + std::to_string(CV_Data::GetIntData(name)) + ", type Number");
      break;
    case DATA_TYPE::BOOLEAN:
      // Booleans share the integer form of the store, so GetBoolData has to read the same key as
      // an integer.
      PlayerPrefs::SetInt(name, CV_Utils::BoolToInt(v.BooleanValue()));
      Debug::Log(prefix + BoolText(CV_Data::GetBoolData(name)) + ", type Boolean");
      break;
    case DATA_TYPE::STRING:
      PlayerPrefs::SetString(name, v.StringValue());
      // The getter returns an optional; an absent value is logged as empty text.
      Debug::Log(prefix + CV_Data::GetStringData(name).value_or("") + ", type String");
      break;
    case DATA_TYPE::JSON:
      // JSON is stored as its raw text. Nothing is parsed or checked here, so malformed JSON
      // reaches the readers unchanged.
      PlayerPrefs::SetString(name, v.StringValue());
      Debug::Log(prefix + CV_Data::GetJsonData(name).value_or("") + ", type Json");
      break;
    case DATA_TYPE::NUMBER_FLOAT:
      PlayerPrefs::SetFloat(name, NarrowToFloat(name, v.NumberValue()));
      Debug::Log(prefix + FloatText(CV_Data::GetFloatData(name)) + ", type Number Float");
      break;
  }
}

}  // namespace

// --- declarations ----------------------------------------------------------------

void RemoteServicesManager::InitRemoteConfigData(bool log) {
  _remoteConfigData = CV_RemoteConfig::Load();
  // Set even when Load returned null, so a missing declaration set is not loaded again on each
  // lookup.
  _remoteConfigLoaded = true;
  if (log) CV_Utils::Log(_remoteConfigData ? "Remote Config setup success" : "Remote Config not set");
}

// The pointer refers into the shared declaration set. Do not keep it: Start loads a new set and
// ResetStatics drops the current one.
const RemoteConfigData* RemoteServicesManager::GetRemoteConfigData(const std::string& key) {
  // getters may run before the manager starts: they still see the declared defaults
  if (!_remoteConfigLoaded) InitRemoteConfigData(false);
  return _remoteConfigData ? _remoteConfigData->Find(key) : nullptr;
}

// --- start and dependency check --------------------------------------------------

void RemoteServicesManager::Awake() {
  engine::SceneManager::Get().DontDestroyOnLoad(node());
}

void RemoteServicesManager::Start() {
  // The flag is static and may still be true from an earlier instance. Clearing it makes LogEvent
  // queue until the new dependency check succeeds.
  IsReady = false;
  InitRemoteConfigData(true);
  engine::IRemoteConfigService* service = CV_Services::remoteConfig();
  if (!service) {
    Debug::LogWarning("No remote configuration service: remote values and analytics stay off in this run");
    // IsReady stays false on this path, so events raised later are only queued.
    return;
  }
  // The callback captures the weak handle instead of this, because the answer may come after the
  // manager is destroyed.
  service->CheckAndFixDependenciesAsync([self = Self()](engine::DependencyStatus status) {
    PostTo(self, [status](RemoteServicesManager& m) { m.OnDependencyChecked(status); });
  });
}

void RemoteServicesManager::OnDestroy() {
  _self.reset();  // answers still on their way find nobody
  CV_Singleton<RemoteServicesManager>::OnDestroy();
}

// The handle is locked inside the posted function, not by the caller, so the check and the call
// happen together on the main thread. If OnDestroy has run in the meantime, fn is dropped.
void RemoteServicesManager::PostTo(std::weak_ptr<RemoteServicesManager*> self,
                                   std::function<void(RemoteServicesManager&)> fn) {
  engine::MainThreadDispatcher::Get().Post([self = std::move(self), fn = std::move(fn)] {
    if (auto s = self.lock()) fn(**s);
  });
}

void RemoteServicesManager::OnDependencyChecked(engine::DependencyStatus status) {
  if (status != engine::DependencyStatus::Available) {
    CV_Utils::Log(std::string("Could not resolve all dependencies: ") + engine::DependencyStatusName(status));
    return;
  }
  // Must be set before InitServices, whose fetch returns at once without it. Listeners are called
  // last and so already find IsReady true.
  _hasApp = true;
  InitServices();
  StartSessionEvents();
  if (onServicesInitSuccess.HasListeners()) onServicesInitSuccess.Invoke();
}

void RemoteServicesManager::InitServices() {
  // Must come before the queue is flushed: while the flag is false, LogEvent would put each name
  // straight back into the queue.
  IsReady = true;
  StartLoggingEventTemp();
  if (engine::IAnalyticsService* analytics = CV_Services::analytics())
    analytics->SetSessionTimeoutDuration(kSessionTimeoutSeconds);
  FetchDataAsync();
}

// --- fetch, activate, store ------------------------------------------------------

void RemoteServicesManager::FetchRemoteData() {
  FetchDataAsync();
}

void RemoteServicesManager::FetchDataAsync() {
  engine::IRemoteConfigService* service = CV_Services::remoteConfig();
  // FetchRemoteData is public and may be called before the dependency check has succeeded; it then
  // does nothing.
  if (!service || !_hasApp) return;
  Debug::Log("Fetching data...");
  service->FetchAsync(0,
                      [self = Self()] { PostTo(self, [](RemoteServicesManager& m) { m.FetchComplete(); }); });
}

// The status of the first fetch only selects the log line and whether an activation is requested
// here. Whatever it is, the cycle goes on to GetRemoteConfig.
void RemoteServicesManager::FetchComplete() {
  engine::IRemoteConfigService* service = CV_Services::remoteConfig();
  if (!service) return;
  engine::FetchInfo info = service->Info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Pending:
      Debug::Log("Latest Fetch call still pending.");
      break;
    case engine::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
        Debug::Log("Fetch throttled until " + FormatTime(info.throttledEndTime));
      else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
        Debug::Log("Fetch failed for unknown reason");
      break;
    case engine::LastFetchStatus::Success:
      // fetchTime is copied into the callback because info is a local that is gone when the answer
      // arrives.
      service->ActivateAsync([self = Self(), fetchTime = info.fetchTime](bool) {
        PostTo(self, [fetchTime](RemoteServicesManager&) {
          Debug::Log("Remote data loaded and ready (last fetch time " + FormatTime(fetchTime) + ").");
        });
      });
      break;
    case engine::LastFetchStatus::NoFetchYet:
      break;
  }
  // Does not wait for the activation requested above; GetRemoteConfig makes its own fetch and
  // activation before anything is stored.
  GetRemoteConfig();
}

// Two round trips, each coming back to the main thread: fetch, then activate, then
// StoreRemoteConfig. The service is looked up again after the fetch because it may have been reset
// while the answer was on its way.
void RemoteServicesManager::GetRemoteConfig() {
  engine::IRemoteConfigService* service = CV_Services::remoteConfig();
  if (!service) return;
  Debug::Log("==========> Get Remote Config");
  service->FetchAsync(0, [self = Self()] {
    PostTo(self, [](RemoteServicesManager& m) {
      engine::IRemoteConfigService* now = CV_Services::remoteConfig();
      if (!now) return;
      // The activation result is ignored, so storing runs either way.
      now->ActivateAsync([self = m.Self()](bool) {
        PostTo(self, [](RemoteServicesManager& mm) { mm.StoreRemoteConfig(); });
      });
    });
  });
}

void RemoteServicesManager::StoreRemoteConfig() {
  if (!_remoteConfigData) {
    CV_Utils::Log("Remote Config not set");
    return;
  }
  engine::IRemoteConfigService* service = CV_Services::remoteConfig();
  std::shared_ptr<const CV_RemoteConfig> config = _remoteConfigData;  // stays whole while the getters read it
  for (const RemoteConfigData& d : config->Data())
    StoreValue(d, service ? service->GetValue(d.VariableName) : engine::RemoteConfigValue());
  // Set after the loop, so code waiting for it finds every variable already written.
  IsDoneRemote = true;
}

// --- events ------------------------------------------------------------------------

void RemoteServicesManager::LogEvent(const std::string& log) {
  if (!IsReady) {
    _listTempEvent.push_back(log);
    return;
  }
  // The log line below is written even when there is no analytics service; the overload with
  // parameters writes none.
  if (engine::IAnalyticsService* analytics = CV_Services::analytics()) analytics->LogEvent(log);
  Debug::Log("Log event: " + log);
}

void RemoteServicesManager::LogEvent(const std::string& log,
                                     const std::vector<engine::AnalyticsParameter>& parameters) {
  if (!IsReady) {
    _listTempEvent.push_back(log);  // the parameters are not kept
    return;
  }
  if (engine::IAnalyticsService* analytics = CV_Services::analytics()) analytics->LogEvent(log, parameters);
}

void RemoteServicesManager::StartLoggingEventTemp() {
  std::vector<std::string> queued;
  // The queue is swapped out first because AddTrackingEvent leads back to LogEvent, which may
  // append to _listTempEvent; looping over the member itself could then invalidate the iteration.
  queued.swap(_listTempEvent);
  for (const std::string& log : queued) SDKManager::AddTrackingEvent(log);
}

void RemoteServicesManager::StartSessionEvents() {
  // The routines all start together, so each time counts from the moment the service became
  // usable, not from the previous event.
  for (const SessionEventTime& e : kSessionEvents) StartRoutine(SessionEvent(e.minutes, e.label));
}

// label is taken by value because the coroutine outlives the call that started it.
engine::Routine RemoteServicesManager::SessionEvent(float minutes, std::string label) {
  co_await engine::WaitForSeconds(minutes * 60.0f);
  SDKManager::AddTrackingEvent("session_" + label);
}

void RemoteServicesManager::ResetStatics() {
  IsReady = false;
  IsDoneRemote = false;
  onServicesInitSuccess.Clear();
  // Clearing the loaded flag along with the set makes the next lookup load the declarations
  // afresh.
  _remoteConfigData.reset();
  _remoteConfigLoaded = false;
  _listTempEvent.clear();
}

}  // namespace CorvaneSDK
