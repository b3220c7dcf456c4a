// A consent-management service: it learns from the player's region and
// earlier answers whether a consent form must be shown, shows it when it
// must, and says whether ads may be requested and whether the player
// agreed. Answers arrive on the main thread, never inside the call that
// asked for them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Test mode only: act as if the device were in this region.
enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugGeography debugGeography = ConsentDebugGeography::Disabled;
  /// Hashed identifiers of the devices the debug geography applies to.
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentError {
  int code = 0;
  std::string message;
};

/// Called with the error, or nothing on success.
using ConsentCallback = std::function<void(std::optional<ConsentError>)>;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class IConsentService {
 public:
  virtual ~IConsentService() = default;
  /// Works out whether consent is needed here.
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) = 0;
  /// Shows the form when consent is needed and not yet given; `done` when it is dismissed (at once without a
  /// form).
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
  /// True when consent is not needed here or has been answered.
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus status() const = 0;
  /// True when the player agreed, or consent is not needed where they are.
  virtual bool HasUserConsent() const = 0;
};

}  // namespace engine
