// A consent service for tests: answers are scripted, and the form (when
// the script says one is required) stays up until the test dismisses it.
#pragma once
#include <optional>
#include <vector>

#include "engine/platform/services/consent_service.h"

namespace engine {

class FakeConsentService : public IConsentService {
 public:
  /// What the info update answers (an error, or nothing).
  std::optional<ConsentError> updateError;
  /// Whether the form is required after a successful update.
  bool formRequired = false;
  /// What the form's dismissal reports.
  std::optional<ConsentError> formError;
  /// Whether ads may be requested once the form flow ended.
  bool canRequestAdsAfterForm = true;
  /// What the player answered on the form.
  bool agreedOnForm = true;

  /// Every info update request, and form loads so far.
  std::vector<ConsentRequestParameters> requests;
  int formLoads = 0;

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
  bool CanRequestAds() const override { return _canRequestAds; }
  ConsentStatus status() const override { return _status; }
  bool HasUserConsent() const override { return _consent; }

  /// True while the scripted form is up.
  bool formShowing() const { return static_cast<bool>(_formDone); }
  /// The player dismisses the form: the scripted answer takes effect and the service reports back.
  void DismissForm();

 private:
  ConsentCallback _formDone;
  ConsentStatus _status = ConsentStatus::Unknown;
  bool _canRequestAds = false;
  bool _consent = false;
};

}  // namespace engine
