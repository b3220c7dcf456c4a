// The remote configuration service: it checks its own dependencies, fetches
// the server's values, activates a fetched set and answers per key from the
// activated set. The slow operations finish on a worker thread: their
// callbacks may run on any thread, so callers post what they do next to the
// main thread. Everything else may be called from the main thread only.
#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/platform/services/remote_config_value.h"

namespace engine {

/// Outcome of the dependency check.
enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };
/// Readable name of a status, for log lines.
const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

/// What the service knows about its latest fetch.
struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  /// Until when the server refuses fetches (meaningful when throttled).
  std::chrono::system_clock::time_point throttledEndTime{};
  /// When the latest successful fetch completed (epoch when there was none).
  std::chrono::system_clock::time_point fetchTime{};
};

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  /// Checks (and where it can, repairs) what the service needs; `done` may run on a worker thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  /// Fetches unless a fetch younger than `cacheExpirationSeconds` is kept (0: always ask the server).
  /// `done` may run on a worker thread; read Info() afterwards for the outcome.
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) = 0;
  /// Makes the last fetched set the active one; `done(changed)` may run on a worker thread.
  virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
  /// The activated value of `key`, or the empty value when the server has none.
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
  /// The latest fetch's status, failure reason, throttle end and fetch time.
  virtual FetchInfo Info() const = 0;
};

}  // namespace engine
