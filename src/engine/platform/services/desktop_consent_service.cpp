/*
 * Works out whether ads may be requested and whether the player agreed, from a region, an optional
 * test override and a stored answer. The constructor loads the answer, but the status stays
 * Unknown until RequestConsentInfoUpdate combines it with the region, so that call must come
 * before the form is asked for. LoadAndShowConsentFormIfRequired then presents the form only when
 * the status is Required, and its answer moves the status to Obtained. Results reach the caller
 * through Post, later on the main thread, and are dropped if the service has been destroyed by
 * then.
 */
#include "engine/platform/services/desktop_consent_service.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/debug_log.h"
#include "engine/platform/internal/json_parse.h"
#include "engine/platform/main_thread_dispatcher.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The text is used exactly as read, trailing newline included, and feeds the hash in
// LocalDeviceId. Trimming it would change the id of each machine and so stop matching test device
// lists already in use.
std::string MachineText() {
  std::ifstream f("/etc/machine-id");
  std::stringstream ss;
  if (f) ss << f.rdbuf();
  std::string id = ss.str();
  if (!id.empty()) return id;
  // The zeroed buffer and the size minus one keep the name terminated even when gethostname cuts
  // it short.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) return host;
  return "unknown-machine";
}

}  // namespace

// _self is a shared holder of the raw this pointer. It dies with the service, so callbacks that
// keep a weak pointer to it can tell whether the service still exists.
DesktopConsentService::DesktopConsentService(DesktopConsentConfig config,
                                             std::shared_ptr<IConsentFormPresenter> presenter)
    : _config(std::move(config)),
      _presenter(std::move(presenter)),
      _self(std::make_shared<DesktopConsentService*>(this)) {
  if (_config.deviceId.empty()) _config.deviceId = LocalDeviceId();
  LoadAnswer();
}

std::string DesktopConsentService::LocalDeviceId() {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a: stable across runs and builds
  for (unsigned char c : MachineText()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Room for 16 hex digits and the terminating zero; smaller hashes are padded with leading zeros.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

void DesktopConsentService::Post(std::function<void(DesktopConsentService&)> fn) {
  std::weak_ptr<DesktopConsentService*> self = _self;
  MainThreadDispatcher::Get().Post([self, fn = std::move(fn)] {
    if (auto s = self.lock()) fn(**s);
  });
}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& p,
                                                     ConsentCallback done) {
  std::string region = Lower(_config.region);
  if (region != "eea" && region != "other") {
    // An unknown region leaves _status as it was, so on a first call ads stay blocked.
    ConsentError e{
        1, "Unknown consent region '" + _config.region + "' (build setting consentRegion: eea or other)"};
    Post([e, done = std::move(done)](DesktopConsentService&) { done(e); });
    return;
  }
  bool inEea = region == "eea";
  if (p.debugGeography != ConsentDebugGeography::Disabled) {
    Debug::Log("Consent test device id: " + _config.deviceId);
    bool listed = std::find(p.testDeviceHashedIds.begin(), p.testDeviceHashedIds.end(), _config.deviceId) !=
                  p.testDeviceHashedIds.end();
    // The override works both ways for a listed device: region "other" with geography EEA needs
    // consent, while region "eea" with a different enabled geography does not. An unlisted device
    // keeps the build setting.
    if (listed) inEea = p.debugGeography == ConsentDebugGeography::EEA;
  }
  // The status changes at once, before the posted callback runs, so a stored answer skips the form
  // in the same call.
  _status = !inEea       ? ConsentStatus::NotRequired
            : _hasAnswer ? ConsentStatus::Obtained
                         : ConsentStatus::Required;
  Post([done = std::move(done)](DesktopConsentService&) { done(std::nullopt); });
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
  // Holds done by reference and moves it out, so it may be called only once and only before this
  // function returns.
  auto answer = [this, &done](std::optional<ConsentError> e) {
    Post([e, done = std::move(done)](DesktopConsentService&) { done(e); });
  };
  if (_status == ConsentStatus::Unknown)
    return answer(ConsentError{2, "Consent information was not updated first"});
  if (_status != ConsentStatus::Required) return answer(std::nullopt);
  if (_formShowing) return answer(ConsentError{3, "The consent form is already showing"});
  if (!_presenter) return answer(ConsentError{4, "No screen to show the consent form on"});
  std::weak_ptr<DesktopConsentService*> self = _self;
  // Shared because either the presenter's callback or the failure path below may have to call it.
  auto shared = std::make_shared<ConsentCallback>(std::move(done));
  _formShowing = _presenter->Present([self, shared](std::optional<bool> agreed) {
    auto s = self.lock();
    if (!s) return;
    DesktopConsentService& service = **s;
    service._formShowing = false;
    std::optional<ConsentError> error;
    if (agreed) {
      service.StoreAnswer(*agreed);
      service._status = ConsentStatus::Obtained;
    } else {
      // The status stays Required here, so the form can be shown again.
      error = ConsentError{6, "The consent form was closed without an answer"};
    }
    service.Post([shared, error](DesktopConsentService&) { (*shared)(error); });
  });
  if (!_formShowing)
    Post([shared](DesktopConsentService&) {
      (*shared)(ConsentError{5, "The consent form could not be shown"});
    });
}

bool DesktopConsentService::CanRequestAds() const {
  return _status == ConsentStatus::NotRequired || _status == ConsentStatus::Obtained;
}

// Differs from CanRequestAds after a refusal: the status is Obtained, so ads may be requested, but
// this returns false.
bool DesktopConsentService::HasUserConsent() const {
  if (_status == ConsentStatus::NotRequired) return true;
  return _status == ConsentStatus::Obtained && _agreed;
}

void DesktopConsentService::LoadAnswer() {
  if (_config.storePath.empty()) return;
  FileRead file = ReadWholeFile(_config.storePath, kPreferencesMaxBytes);
  if (file.missing()) return;  // never asked
  std::string why = file.why;
  nlohmann::json j = file.ok() ? ParseJsonLimited(file.text(), &why) : nlohmann::json();
  if (!j.is_object() || !j.contains("agreed") || !j["agreed"].is_boolean()) {
    if (j.is_object()) why = "holds no answer";
    Debug::LogError("Consent file " + _config.storePath + " is damaged (" + why + "); " +
                    KeepAsDamagedNote(_config.storePath) + ", the player will be asked again");
    return;
  }
  _hasAnswer = true;
  _agreed = j["agreed"].get<bool>();
}

// The fields are set before the file is considered, so the answer holds for this run even without
// a store path.
void DesktopConsentService::StoreAnswer(bool agreed) {
  _hasAnswer = true;
  _agreed = agreed;
  if (_config.storePath.empty()) return;
  WriteFileAtomic(_config.storePath, nlohmann::json{{"agreed", agreed}}.dump());
}

}  // namespace engine
