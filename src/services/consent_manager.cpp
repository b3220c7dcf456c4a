/*
 * Runs the consent flow as a chain of callbacks. InitConsent stores the three callbacks and Init
 * asks the service for an update; OnConsentInfoUpdated then pauses start-up and requests the form,
 * and OnFormDismissed resumes it and may report consent settled. If the update fails, the chain
 * ends early and consent is reported as settled without a pause.
 */
#include "services/consent_manager.h"

#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "services/cv_services.h"

namespace CorvaneSDK {

void ConsentManager::Awake() {
  Instance = this;
  engine::SceneManager::Get().DontDestroyOnLoad(node());
  _isDebug = engine::BuildSettings::GetBool("consentDebug");
  const engine::JsonValue devices = engine::BuildSettings::Get("consentTestDevices");
  if (devices.IsArray())
    for (const engine::JsonValue& d : devices.Elements())
      if (d.IsString()) _testDeviceIds.push_back(d.GetString());
}

void ConsentManager::OnDestroy() {
  // A newer manager may have taken over Instance; the old one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void ConsentManager::InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                                 std::function<void()> resumeFunc) {
  _callback = std::move(callback);
  _pauseFunc = std::move(pauseFunc);
  _resumeFunc = std::move(resumeFunc);
  Init();
}

void ConsentManager::Init() {
  if (_started) {
    engine::Debug::LogWarning("The consent flow runs once per run; the second start is ignored");
    return;
  }
  _started = true;
  engine::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  if (_isDebug) {
    request.debugGeography = engine::ConsentDebugGeography::EEA;
    request.testDeviceHashedIds = _testDeviceIds;
  }
  engine::IConsentService* service = CV_Services::consent();
  if (!service) {
    // A missing service takes the same path as a failed update, so the settled callback still
    // runs.
    OnConsentInfoUpdated(engine::ConsentError{-1, "No consent service"});
    return;
  }
  // the service may answer after this manager is gone
  service->RequestConsentInfoUpdate(request, [self = engine::Ref<ConsentManager>(this)](auto error) {
    if (ConsentManager* me = self.Get()) me->OnConsentInfoUpdated(error);
  });
}

void ConsentManager::OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError) {
  if (consentError) {
    engine::Debug::LogWarning("Consent information could not be updated: " + consentError->message);
    if (_callback) _callback();
    return;
  }
  if (_pauseFunc) _pauseFunc();
  CV_Services::consent()->LoadAndShowConsentFormIfRequired(
      [self = engine::Ref<ConsentManager>(this)](auto error) {
        if (ConsentManager* me = self.Get()) me->OnFormDismissed(error);
      });
}

// Resume comes first and whatever the outcome, to match the pause made before the form. The
// settled callback then runs on an error or when ads may be requested; with no error and
// CanRequestAds() false it does not run.
void ConsentManager::OnFormDismissed(std::optional<engine::ConsentError> formError) {
  if (_resumeFunc) _resumeFunc();
  if (formError) engine::Debug::LogWarning("The consent form failed: " + formError->message);
  engine::IConsentService* service = CV_Services::consent();
  if (formError || (service && service->CanRequestAds())) {
    if (_callback) _callback();
  }
}

void ConsentManager::ResetStatics() {
  IsDoneConsent = false;
  Instance = nullptr;
}

}  // namespace CorvaneSDK
