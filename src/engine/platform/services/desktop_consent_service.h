// The desktop consent service. The player's region is a build setting:
// "eea" needs consent, "other" does not. In the EEA the consent form (the
// presenter the services layer supplies) asks once; the answer is kept in a
// file in the data folder, so later runs ask no more. In test mode with the
// EEA debug geography, a device whose hashed id is listed counts as in the
// EEA whatever the setting says. The device's hashed id comes from the
// machine id (or the host name) and is logged in test mode.
#pragma once
#include <memory>
#include <string>

#include "engine/platform/services/consent_form_presenter.h"
#include "engine/platform/services/consent_service.h"

namespace engine {

struct DesktopConsentConfig {
  /// "eea" or "other" (build setting consentRegion).
  std::string region = "other";
  /// File that keeps the answer; empty: asked again every run.
  std::string storePath;
  /// This device's hashed id; empty: worked out from the machine.
  std::string deviceId;
};

class DesktopConsentService : public IConsentService {
 public:
  /// Loads a kept answer (a damaged file is kept beside as ".damaged" and the player is asked again).
  explicit DesktopConsentService(DesktopConsentConfig config,
                                 std::shared_ptr<IConsentFormPresenter> presenter = nullptr);

  void SetPresenter(std::shared_ptr<IConsentFormPresenter> presenter) { _presenter = std::move(presenter); }

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
  bool CanRequestAds() const override;
  ConsentStatus status() const override { return _status; }
  bool HasUserConsent() const override;

  /// The hashed id of this machine (16 hex digits).
  static std::string LocalDeviceId();

 private:
  void LoadAnswer();
  void StoreAnswer(bool agreed);
  void Post(std::function<void(DesktopConsentService&)> fn);

  DesktopConsentConfig _config;
  std::shared_ptr<IConsentFormPresenter> _presenter;
  ConsentStatus _status = ConsentStatus::Unknown;
  bool _hasAnswer = false;
  bool _agreed = false;
  bool _formShowing = false;
  std::shared_ptr<DesktopConsentService*> _self;
};

}  // namespace engine
