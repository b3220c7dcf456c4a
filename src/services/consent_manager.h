// The consent flow, run once at start-up: ask the consent service whether
// consent is needed here, let start-up pause before a form may appear, show
// the form when it is required, let start-up resume when the flow ends,
// and report consent settled when ads may be requested (or when the service
// failed: the game goes on without a form).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/services/consent_service.h"
#include "engine/scene/component.h"

namespace CorvaneSDK {

class ConsentManager : public engine::Component {
 public:
  /// The one consent manager (set when it is created; null before and after).
  static inline ConsentManager* Instance = nullptr;
  /// Set by start-up's consent-settled callback; start-up waits for it.
  static inline bool IsDoneConsent = false;

  /// Stores the callbacks (settled, before the form may appear, after the form flow) and runs Init(). Once.
  void InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                   std::function<void()> resumeFunc);
  /// Starts the flow.
  void Init();

  /// Test mode and its devices (build settings consentDebug and consentTestDevices).
  bool isDebug() const { return _isDebug; }
  const std::vector<std::string>& testDeviceIds() const { return _testDeviceIds; }

  /// Flag and instance back to a fresh run (tests).
  static void ResetStatics();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError);
  void OnFormDismissed(std::optional<engine::ConsentError> formError);

  bool _isDebug = false;
  std::vector<std::string> _testDeviceIds;
  std::function<void()> _callback;
  std::function<void()> _pauseFunc;
  std::function<void()> _resumeFunc;
  bool _started = false;
};

}  // namespace CorvaneSDK
