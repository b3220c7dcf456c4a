// The share sheet: offers a file with a subject, a text and a link to
// whatever the player picks, and reports how it went and what was picked.
// The answer comes on the main thread, never inside the Share call.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
  /// The file shared (a picture); may be empty.
  std::string filePath;
  std::string subject;
  std::string text;
  std::string url;
};

enum class ShareResult { Unknown, Shared, NotShared };

/// "Shared", "NotShared", "Unknown" (the words the log line uses).
const char* ShareResultName(ShareResult r);

/// The outcome and the target the player picked (empty when none).
using ShareCallback = std::function<void(ShareResult result, const std::string& target)>;

class IShareService {
 public:
  virtual ~IShareService() = default;
  /// Opens the sheet; `done` gets the outcome once.
  virtual void Share(const ShareRequest& request, ShareCallback done) = 0;
};

/// What the desktop share service needs from the interface: a sheet listing `targets` (their captions).
class IShareSheetPresenter {
 public:
  virtual ~IShareSheetPresenter() = default;
  /// Shows the sheet; `picked` gets the index of the chosen target, or -1 when it is closed without one.
  /// False when it cannot be shown (then `picked` is never called).
  virtual bool Present(const ShareRequest& request, const std::vector<std::string>& targets,
                       std::function<void(int picked)> picked) = 0;
};

}  // namespace engine
