/*
 * Plays a consent flow from scripted fields: the update sets the status, a required form parks its
 * callback, and DismissForm applies the answer and releases it. An error at either step leaves
 * status and consent as they were.
 */
#include "engine/platform/services/fake_consent_service.h"

namespace engine {

void FakeConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                  ConsentCallback done) {
  requests.push_back(parameters);
  if (!updateError) {
    _status = formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
    _canRequestAds = !formRequired;
    _consent = !formRequired;
  }
  done(updateError);
}

void FakeConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
  ++formLoads;
  // Without a required form the caller is answered at once, with no error.
  if (_status != ConsentStatus::Required) return done(std::nullopt);
  _formDone = std::move(done);
}

void FakeConsentService::DismissForm() {
  if (!_formDone) return;
  ConsentCallback done = std::move(_formDone);
  // Cleared before the call, so the callback already sees the form as gone and may load another.
  _formDone = nullptr;
  if (!formError) {
    _status = ConsentStatus::Obtained;
    _canRequestAds = canRequestAdsAfterForm;
    _consent = agreedOnForm;
  }
  done(formError);
}

}  // namespace engine
