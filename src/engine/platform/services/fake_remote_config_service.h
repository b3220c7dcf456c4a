// A remote configuration service for tests: it answers with what the test
// scripted. Each fetch takes the next scripted outcome (none left: a failed
// fetch); callbacks run at once on the calling thread unless the test holds
// them and releases them with CompleteHeld().
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/services/remote_config_service.h"

namespace engine {

class FakeRemoteConfigService : public IRemoteConfigService {
 public:
  struct FetchOutcome {
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::None;
    /// Served values in their text form (success only).
    std::map<std::string, std::string> values;
    std::chrono::system_clock::time_point throttledEndTime{};
    std::chrono::system_clock::time_point fetchTime{};
  };
  /// A successful fetch of these values.
  static FetchOutcome Served(std::map<std::string, std::string> values);
  /// A failed fetch for this reason.
  static FetchOutcome Failed(FetchFailureReason reason);

  /// What the dependency check answers.
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  /// The outcomes of the coming fetches, first one first.
  std::deque<FetchOutcome> script;
  /// The activated set (preset it for values kept from an earlier run).
  std::map<std::string, std::string> active;
  /// While true, callbacks wait in held() until CompleteHeld().
  bool holdCallbacks = false;

  /// Calls so far: dependency checks, fetches (by the cache age asked for), activations.
  int dependencyChecks = 0;
  std::vector<double> fetchCacheAges;
  int activations = 0;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) override;
  void ActivateAsync(std::function<void(bool changed)> done) override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  FetchInfo Info() const override { return _info; }

  /// Runs the held callbacks in order (those they hold anew wait for the next call).
  void CompleteHeld();
  /// Callbacks waiting for CompleteHeld().
  size_t heldCount() const { return _held.size(); }

 private:
  void Finish(std::function<void()> fn);
  FetchInfo _info;
  std::map<std::string, std::string> _fetched;
  bool _hasFetch = false;
  std::vector<std::function<void()>> _held;
};

}  // namespace engine
