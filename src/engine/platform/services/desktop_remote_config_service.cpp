/*
 * Fetches named values from a bundled asset or over HTTP, and makes them visible in two steps.
 * FetchAsync puts a new set in _fetched; ActivateAsync copies it to _active, the set GetValue
 * reads and the store file keeps. The slow work runs as jobs on _worker, while _mutex guards the
 * two sets, the fetch info and the in-flight count shared with callers. Callbacks are called on
 * the worker, so a caller that needs the main thread must switch to it itself.
 */
#include "engine/platform/services/desktop_remote_config_service.h"

#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/json_parse.h"
#include "engine/platform/services/http_url.h"
#include "engine/platform/services/request_watch.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace {

using Clock = std::chrono::system_clock;

// Seconds of a Retry-After header; a missing or odd header waits a minute, never more than a day.
double RetryAfterSeconds(const std::string& header) {
  char* end = nullptr;
  double s = std::strtod(header.c_str(), &end);
  // The whole header must be a positive number: "120" gives 120, while "0", "12x" or an HTTP date
  // gives 60. Writing the test as !(s > 0) also catches NaN.
  if (header.empty() || *end != '\0' || !(s > 0)) return 60;
  return std::min(s, 86400.0);
}

bool FolderWritable(const std::string& file) {
  std::filesystem::path dir = std::filesystem::path(file).parent_path();
  // A bare file name has no parent path, so the current folder is checked instead.
  if (dir.empty()) dir = ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ::access(dir.c_str(), W_OK) == 0;
}

}  // namespace

// The store is read before any job can be posted, so LoadStore needs no lock.
DesktopRemoteConfigService::DesktopRemoteConfigService(RemoteConfigServiceConfig config)
    : _config(std::move(config)), _worker(std::make_unique<ServiceWorker>()) {
  LoadStore();
}

DesktopRemoteConfigService::~DesktopRemoteConfigService() {
  // Jobs capture this and use the mutex and the value sets, so the worker is ended while those
  // members still exist.
  _worker.reset();
}

// Turns a JSON object into text values: {"a":1,"b":"x","c":null} gives a = "1" and b = "x", with c
// left out. Anything but an object gives nullopt, with the reason in why if the caller passed one.
std::optional<std::map<std::string, std::string>> DesktopRemoteConfigService::ParseServed(
    const std::string& json, std::string* why) {
  std::string reason;
  nlohmann::json j = ParseJsonLimited(json, &reason);
  if (!j.is_discarded() && !j.is_object()) reason = "is not a JSON object";
  if (!j.is_object()) {
    if (why) *why = reason;
    return std::nullopt;
  }
  Values out;
  for (auto& [key, v] : j.items()) {
    if (v.is_null()) continue;  // the server has no value for it
    if (v.is_string())
      out[key] = v.get<std::string>();
    else
      out[key] = v.dump();  // numbers, true/false, objects and arrays as their JSON text
  }
  return out;
}

void DesktopRemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  std::string store = _config.storePath;
  // The job holds a copy of the path, so it does not depend on the service's own members.
  _worker->Post([store, done = std::move(done)] {
    // the one thing the service needs on a desktop: somewhere to keep the activated set
    bool ok = store.empty() || FolderWritable(store);
    if (!ok) Debug::LogWarning("Remote configuration cannot keep its values: " + store + " is not writable");
    done(ok ? DependencyStatus::Available : DependencyStatus::UnavailablePermission);
  });
}

void DesktopRemoteConfigService::FetchAsync(double cacheExpirationSeconds, std::function<void()> done) {
  // main-thread facts are read here, the slow part runs on the worker
  bool offline = Application::internetReachability() == NetworkReachability::NotReachable;
  // Stays empty when an address is set or the asset is not found; FetchLocal reports the second
  // case as missing values.
  std::optional<std::string> served;
  if (_config.url.empty()) {
    if (auto asset = Resources::Load<TextAsset>(_config.servedAsset)) served = asset->text;
  }
  {
    std::lock_guard lock(_mutex);
    // Only a successful last fetch counts as fresh, so a failure makes the next call fetch again
    // even inside the period. With 3600 seconds and a success ten minutes ago, the call just
    // reports done; zero or less forces a fetch.
    bool fresh = cacheExpirationSeconds > 0 && _info.lastFetchStatus == LastFetchStatus::Success &&
                 Clock::now() - _info.fetchTime < std::chrono::duration<double>(cacheExpirationSeconds);
    if (fresh) {
      // Even without a fetch the callback goes through the worker, so the caller meets the same
      // thread in both cases.
      _worker->Post(std::move(done));
      return;
    }
    // Counted before the job is posted, so Info reports Pending as soon as this call returns.
    // Apply takes it back, so each counted job must reach Apply.
    ++_inFlight;
  }
  _worker->Post([this, offline, served = std::move(served), done = std::move(done)] {
    Outcome o;
    // Tested when the job runs, not when it was queued, so a throttle recorded in between is
    // respected.
    if (auto until = ThrottledUntil(); Clock::now() < until) {
      o.failure = FetchFailureReason::Throttled;  // a throttled server is not asked again before the end
      o.throttledUntil = until;
    } else {
      o = _config.url.empty() ? FetchLocal(served, offline) : FetchHttp(offline);
    }
    // The result is stored before the callback runs, so Info called from inside it already shows
    // this fetch.
    Apply(o);
    done();
  });
}

DesktopRemoteConfigService::Outcome DesktopRemoteConfigService::FetchLocal(
    const std::optional<std::string>& served, bool offline) {
  Outcome o;
  if (!_worker->SleepFor(_config.localDelaySeconds) || offline) {
    o.failure = FetchFailureReason::Error;
    return o;
  }
  std::string why;
  auto values = served ? ParseServed(*served, &why) : std::nullopt;
  if (!values) {
    Debug::LogWarning("Remote configuration: the served values " + _config.servedAsset +
                      (served ? " are refused: the document " + why : " are missing"));
    o.failure = FetchFailureReason::Error;
    return o;
  }
  o.values = std::move(*values);
  return o;
}

DesktopRemoteConfigService::Outcome DesktopRemoteConfigService::FetchHttp(bool offline) {
  Outcome o;
  // Starts as a failure, so each early return below reports one; only an answer that parses sets
  // it to None.
  o.failure = FetchFailureReason::Error;
  if (offline) return o;
  auto url = HttpUrl::Parse(_config.url);
  if (!url) {
    Debug::LogWarning("Remote configuration: not an http(s) address: " + _config.url);
    return o;
  }
  httplib::Client client(url->origin);
  // These limits cover single network steps, so a server that trickles data could stay within
  // them. The watch below limits the whole request.
  client.set_connection_timeout(_config.timeoutSeconds, 0);
  client.set_read_timeout(_config.timeoutSeconds, 0);
  client.set_write_timeout(_config.timeoutSeconds, 0);
  std::string body;
  bool tooLarge = false;
  // The lambda bounds the life of the watch, which refers to the client: it is gone before the
  // answer is examined and before the client is destroyed.
  httplib::Result res = [&] {
    // the worker itself, not the owner's pointer to it: that is cleared while the worker is stopped
    ServiceWorker* worker = _worker.get();
    RequestWatch watch(
        _config.totalSeconds, [worker] { return worker->stopping(); }, [&client] { client.stop(); });
    auto r = client.Get(url->path.c_str(), [&](const char* data, size_t n) {
      // Tested before the append, so the body never grows past the cap. Returning false makes the
      // client abort, and tooLarge then tells this case from a network failure.
      tooLarge = body.size() + n > kRemoteAnswerMaxBytes;  // a remote answer over the cap is refused
      if (!tooLarge) body.append(data, n);
      return !tooLarge;
    });
    if (!r && !watch.reason().empty()) {
      Debug::LogWarning("Remote configuration fetch from " + _config.url + " cut: " + watch.reason());
      tooLarge = false;
    } else if (tooLarge) {
      Debug::LogWarning("Remote configuration fetch from " + _config.url + " refused: the answer is over " +
                        std::to_string(kRemoteAnswerMaxBytes) + " bytes");
    } else if (!r) {
      Debug::LogWarning("Remote configuration fetch from " + _config.url +
                        " failed: " + httplib::to_string(r.error()));
    }
    return r;
  }();
  if (!res || tooLarge) return o;
  // The end of the wait is stored as a point in time: "Retry-After: 120" blocks fetches for two
  // minutes from now. Until then FetchAsync jobs fail as Throttled without contacting the server.
  if (res->status == 429) {
    o.failure = FetchFailureReason::Throttled;
    o.throttledUntil =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                           RetryAfterSeconds(res->get_header_value("Retry-After"))));
    return o;
  }
  if (res->status != 200) {
    Debug::LogWarning("Remote configuration fetch from " + _config.url + " answered HTTP " +
                      std::to_string(res->status));
    return o;
  }
  std::string why;
  auto values = ParseServed(body, &why);
  if (!values) {
    Debug::LogWarning("Remote configuration fetch from " + _config.url +
                      " did not answer a JSON object: it " + why);
    return o;
  }
  o.failure = FetchFailureReason::None;
  o.values = std::move(*values);
  return o;
}

// When the last failure was not a throttle this gives the clock's epoch, which has long passed, so
// the caller's comparison needs no special case.
std::chrono::system_clock::time_point DesktopRemoteConfigService::ThrottledUntil() const {
  std::lock_guard lock(_mutex);
  return _info.lastFetchFailureReason == FetchFailureReason::Throttled ? _info.throttledEndTime
                                                                       : Clock::time_point{};
}

// A failure changes only the status fields. An earlier fetched set and its fetch time survive, so
// that set can still be activated.
void DesktopRemoteConfigService::Apply(const Outcome& o) {
  std::lock_guard lock(_mutex);
  --_inFlight;
  if (o.failure == FetchFailureReason::None) {
    _fetched = o.values;
    _hasUnactivatedFetch = true;
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.lastFetchFailureReason = FetchFailureReason::None;
    _info.fetchTime = Clock::now();
    return;
  }
  _info.lastFetchStatus = LastFetchStatus::Failure;
  _info.lastFetchFailureReason = o.failure;
  if (o.failure == FetchFailureReason::Throttled) _info.throttledEndTime = o.throttledUntil;
}

// Takes over the fetched set once: a second call without a new fetch reports false. A fetch equal
// to the active set also reports false and is not written to disk.
void DesktopRemoteConfigService::ActivateAsync(std::function<void(bool changed)> done) {
  _worker->Post([this, done = std::move(done)] {
    Values toSave;
    bool changed = false;
    {
      std::lock_guard lock(_mutex);
      if (_hasUnactivatedFetch) {
        _hasUnactivatedFetch = false;
        changed = _fetched != _active;
        _active = _fetched;
        toSave = _active;
      }
    }
    // Saved from a copy after the lock is released, so GetValue on other threads does not wait for
    // the disk.
    if (changed) SaveStore(toSave);
    done(changed);
  });
}

// Reads activated values only; a fetched set stays invisible until ActivateAsync has run. An
// unknown key gives a default RemoteConfigValue.
RemoteConfigValue DesktopRemoteConfigService::GetValue(const std::string& key) const {
  std::lock_guard lock(_mutex);
  auto it = _active.find(key);
  return it == _active.end() ? RemoteConfigValue() : RemoteConfigValue(it->second);
}

FetchInfo DesktopRemoteConfigService::Info() const {
  std::lock_guard lock(_mutex);
  FetchInfo info = _info;
  // Pending is put only into the returned copy. The stored status keeps the last real result,
  // which the freshness test in FetchAsync needs.
  if (_inFlight > 0) info.lastFetchStatus = LastFetchStatus::Pending;
  return info;
}

void DesktopRemoteConfigService::LoadStore() {
  if (_config.storePath.empty()) return;
  FileRead file = ReadWholeFile(_config.storePath, kRemoteAnswerMaxBytes);
  if (file.missing()) return;  // nothing activated yet
  std::string why = file.why;
  nlohmann::json j = file.ok() ? ParseJsonLimited(file.text(), &why) : nlohmann::json();
  bool ok = j.is_object();
  if (file.ok() && !j.is_discarded() && !ok) why = "is not a JSON object";
  // Collected apart from _active, so the file counts as a whole or not at all: one value that is
  // not text rejects the entire set.
  Values values;
  if (ok) {
    for (auto& [k, v] : j.items()) {
      if (!v.is_string()) {
        ok = false;
        why = "holds a value that is not text";
        break;
      }
      values[k] = v.get<std::string>();
    }
  }
  if (!ok) {
    Debug::LogError("Remote configuration file " + _config.storePath + " is damaged (" + why + "); " +
                    KeepAsDamagedNote(_config.storePath) + ", starting without activated values");
    return;
  }
  _active = std::move(values);
}

void DesktopRemoteConfigService::SaveStore(const Values& values) const {
  if (_config.storePath.empty()) return;
  // Starts as an object so that an empty set is written as {}; a default json value would be
  // written as null, which LoadStore rejects as damaged.
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values) j[k] = v;
  WriteFileAtomic(_config.storePath, j.dump(1));
}

}  // namespace engine
