// Facts about the application and the device: data folders, version text
// and identifier, frame-rate and reachability settings, link opening.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Opens links; the desktop form hands them to the system, the test form records them.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

class Application {
 public:
  /// Private data folder (XDG data home + app folder, or the --data-dir override); created on demand.
  static std::string persistentDataPath();
  /// True when the run was given its own data folder (SetDataDir, --data-dir).
  static bool dataDirOverridden();
  /// Temporary cache folder (XDG cache home + app folder, or <data-dir>/cache with the override).
  static std::string temporaryCachePath();
  /// Overrides both folders (the --data-dir option); empty restores the XDG defaults.
  static void SetDataDir(const std::string& dir);
  /// Folder name under the XDG homes.
  static void SetAppFolderName(const std::string& name);

  static std::string version();
  static std::string identifier();
  static void SetVersion(const std::string& version);
  static void SetIdentifier(const std::string& id);

  /// Frames per second the loop aims at (-1: as fast as vsync allows).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);

  /// Opens a link through the current opener; false when it could not. Only http and https links are
  /// passed on (whatever the opener); anything else is refused with a log line.
  static bool OpenURL(const std::string& url);
  /// True for an http or https link (scheme in any case, something after it, no spaces or control bytes).
  static bool IsWebLink(const std::string& url);
  static void SetUrlOpener(std::shared_ptr<IUrlOpener> opener);

  /// Back to defaults (tests).
  static void Reset();
};

/// Opens links with the desktop's default handler.
class DesktopUrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace engine
