// The desktop share sheet: an in-game sheet (the presenter the services
// layer supplies) with three targets: copy the picture's path, copy the
// message and link (both to the clipboard through SDL), or open the
// picture's folder with the desktop's file viewer. The outcome is Shared
// with the target's name, or NotShared when the sheet is closed, the
// target fails or no sheet can be shown.
#pragma once
#include <memory>
#include <string>

#include "engine/platform/services/share_service.h"

namespace engine {

class DesktopShareService : public IShareService {
 public:
  /// Target names as reported.
  static constexpr const char* kCopyPath = "copy-path";
  static constexpr const char* kCopyLink = "copy-link";
  static constexpr const char* kOpenFolder = "open-folder";

  explicit DesktopShareService(std::shared_ptr<IShareSheetPresenter> presenter = nullptr)
      : _presenter(std::move(presenter)) {}
  void SetPresenter(std::shared_ptr<IShareSheetPresenter> p) { _presenter = std::move(p); }

  void Share(const ShareRequest& request, ShareCallback done) override;

  /// Runs one target now; false when it did not work (tests call it directly).
  static bool Run(const std::string& target, const ShareRequest& request);
  /// A file:// link to `folder`, each byte outside the safe set percent-encoded.
  static std::string FolderUrl(const std::string& folder);

 private:
  std::shared_ptr<IShareSheetPresenter> _presenter;
  std::shared_ptr<bool> _open = std::make_shared<bool>(false);
};

}  // namespace engine
