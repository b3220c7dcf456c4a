// Boot and shutdown of the services layer. At boot the desktop services are
// made from the build settings and the command line, and the managers are
// created on objects that survive scene changes: RemoteServicesManager
// (starts the remote configuration cycle at its first frame), SDKManager,
// MediationManager with its Rewarded controller (started later, when
// consent is settled) and ConsentManager (its flow is started by the game
// scene).
#pragma once
#include <string>

namespace CorvaneSDK {

struct ServicesOptions {
  /// --remote-config: fetch remote values from this address instead of the embedded ones.
  std::string remoteConfigUrl;
  /// --analytics-url: post analytics events here in batches (else the build setting analyticsUrl).
  std::string analyticsUrl;
};

class ServicesLayer {
 public:
  /// Installs the desktop services (files in the data folder; the overlays for videos and the consent form).
  static void InstallDesktopServices(const ServicesOptions& options);
  /// Creates the four managers (each once).
  static void CreateManagers();
  /// Both of the above.
  static void Boot(const ServicesOptions& options);
  /// Drops the services: worker threads stop and analytics uploads send what is left. Call after the
  /// scenes are gone.
  static void Shutdown();
  /// Every flag, queue and subscriber of the layer back to a fresh run, services dropped (tests).
  static void ResetForTests();
};

}  // namespace CorvaneSDK
