// The desktop gallery: the user's Pictures folder (XDG_PICTURES_DIR from
// the XDG user-dirs file, else ~/Pictures) / album. A run with its own data
// folder (--data-dir) saves into a Pictures folder inside it instead, so
// tests never touch the user's pictures. Album and file names are single
// path parts: anything that would climb out of the folder is refused.
#pragma once
#include <string>

#include "engine/platform/services/gallery_service.h"

namespace engine {

class DesktopGalleryService : public IGalleryService {
 public:
  /// `picturesFolder`: where albums go; empty: the user's Pictures folder (see above).
  explicit DesktopGalleryService(std::string picturesFolder = "");

  GallerySaveResult SaveImageToGallery(const std::vector<std::uint8_t>& bytes, const std::string& album,
                                       const std::string& fileName) override;

  /// The folder albums are made in.
  const std::string& picturesFolder() const { return _folder; }
  /// The user's Pictures folder: XDG_PICTURES_DIR (with $HOME expanded) from
  /// `$XDG_CONFIG_HOME/user-dirs.dirs` (or ~/.config), else ~/Pictures.
  static std::string UserPicturesFolder();

 private:
  std::string _folder;
};

}  // namespace engine
