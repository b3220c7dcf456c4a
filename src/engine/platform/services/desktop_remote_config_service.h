// The desktop remote configuration service. Without a URL it answers from a
// JSON asset shipped with the game (the maker's current values) after a
// short delay, as a server would; with a URL it fetches the same kind of
// JSON object over HTTP. Either way the work runs on a worker thread and no
// network means a failed fetch. The activated set is kept in a file in the
// data folder, so a later run without network still answers with the
// values of the last activation.
//
// Served JSON: {"name": value}; numbers, true/false and strings are kept as
// their text, objects and arrays as their JSON text, null as "no value".
// An HTTP 429 answer throttles fetches until its Retry-After has passed.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/services/remote_config_service.h"
#include "engine/platform/services/service_worker.h"

namespace engine {

struct RemoteConfigServiceConfig {
  /// http(s) address of the served JSON; empty: answer from `servedAsset`.
  std::string url;
  /// Resource path of the embedded served values.
  std::string servedAsset = "RemoteConfig/RemoteConfigServed";
  /// File that keeps the activated set between runs; empty: not kept.
  std::string storePath;
  /// Real seconds the embedded answer takes, like a round trip to a server.
  double localDelaySeconds = 0.25;
  /// Connection and read timeout of HTTP fetches, seconds.
  int timeoutSeconds = 5;
  /// Longest a fetch may take in all, seconds (a server trickling its answer is cut off).
  double totalSeconds = 10;
};

class DesktopRemoteConfigService : public IRemoteConfigService {
 public:
  /// Loads the activated set kept by an earlier run (a damaged file is kept beside as ".damaged").
  explicit DesktopRemoteConfigService(RemoteConfigServiceConfig config);
  /// Waits for the running job (bounded by the timeouts); queued ones are dropped.
  ~DesktopRemoteConfigService() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) override;
  void ActivateAsync(std::function<void(bool changed)> done) override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  FetchInfo Info() const override;

  /// The served JSON text turned into values; nothing when it is not a JSON object.
  static std::optional<std::map<std::string, std::string>> ParseServed(const std::string& json,
                                                                       std::string* why = nullptr);

 private:
  using Values = std::map<std::string, std::string>;
  struct Outcome {
    FetchFailureReason failure = FetchFailureReason::None;
    Values values;
    std::chrono::system_clock::time_point throttledUntil{};
  };
  Outcome FetchLocal(const std::optional<std::string>& served, bool offline);
  Outcome FetchHttp(bool offline);
  std::chrono::system_clock::time_point ThrottledUntil() const;
  void Apply(const Outcome& o);
  void LoadStore();
  void SaveStore(const Values& values) const;

  RemoteConfigServiceConfig _config;
  mutable std::mutex _mutex;
  Values _fetched;
  Values _active;
  bool _hasUnactivatedFetch = false;
  int _inFlight = 0;
  FetchInfo _info;  // of the last finished fetch; Info() reports Pending while one runs
  std::unique_ptr<ServiceWorker> _worker;  // last member: stopped before the rest goes away
};

}  // namespace engine
