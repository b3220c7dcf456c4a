/*
 * Plays remote configuration from a script of fetch outcomes. A fetch stores its values aside, and
 * ActivateAsync moves them into the active set that GetValue reads. Every asynchronous call ends
 * in Finish, which runs the completion at once or holds it until CompleteHeld.
 */
#include "engine/platform/services/fake_remote_config_service.h"

namespace engine {

FakeRemoteConfigService::FetchOutcome FakeRemoteConfigService::Served(
    std::map<std::string, std::string> values) {
  FetchOutcome o;
  o.values = std::move(values);
  return o;
}

FakeRemoteConfigService::FetchOutcome FakeRemoteConfigService::Failed(FetchFailureReason reason) {
  FetchOutcome o;
  o.status = LastFetchStatus::Failure;
  o.reason = reason;
  return o;
}

void FakeRemoteConfigService::Finish(std::function<void()> fn) {
  if (holdCallbacks)
    _held.push_back(std::move(fn));
  else
    fn();
}

void FakeRemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  ++dependencyChecks;
  DependencyStatus s = dependencyStatus;
  Finish([done = std::move(done), s] { done(s); });
}

void FakeRemoteConfigService::FetchAsync(double cacheExpirationSeconds, std::function<void()> done) {
  fetchCacheAges.push_back(cacheExpirationSeconds);
  // The outcome is taken when the fetch is asked for, not when it completes, so held fetches keep
  // the script's order. An empty script counts as a failure.
  FetchOutcome o = script.empty() ? Failed(FetchFailureReason::Error) : script.front();
  if (!script.empty()) script.pop_front();
  Finish([this, o = std::move(o), done = std::move(done)] {
    _info.lastFetchStatus = o.status;
    _info.lastFetchFailureReason = o.reason;
    _info.throttledEndTime = o.throttledEndTime;
    // A failed fetch updates status, reason and throttle time but keeps the earlier fetch time and
    // values.
    if (o.status == LastFetchStatus::Success) {
      _info.fetchTime = o.fetchTime;
      _fetched = o.values;
      _hasFetch = true;
    }
    done();
  });
}

void FakeRemoteConfigService::ActivateAsync(std::function<void(bool changed)> done) {
  ++activations;
  Finish([this, done = std::move(done)] {
    // Compared before the copy below, which would make both sets equal. Fetching the same values
    // again reports false, as does a second activation without a new fetch.
    bool changed = _hasFetch && _fetched != active;
    if (_hasFetch) active = _fetched;
    _hasFetch = false;
    done(changed);
  });
}

RemoteConfigValue FakeRemoteConfigService::GetValue(const std::string& key) const {
  auto it = active.find(key);
  return it == active.end() ? RemoteConfigValue() : RemoteConfigValue(it->second);
}

void FakeRemoteConfigService::CompleteHeld() {
  std::vector<std::function<void()>> now;
  // Swapped out first, so work that callbacks hold during the loop waits for the next call and
  // does not disturb the iteration.
  now.swap(_held);
  for (auto& fn : now) fn();
}

}  // namespace engine
