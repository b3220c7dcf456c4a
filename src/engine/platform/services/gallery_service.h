// The device picture gallery: saves an encoded picture under an album and a
// file name and says where it went. An existing picture is never replaced:
// a taken name gets "-2", "-3", ... before its extension.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class GalleryError { None, BadName, NoPermission, DiskFull, WriteFailed };

/// "no permission", "disk full" ... for log lines.
const char* GalleryErrorName(GalleryError e);

struct GallerySaveResult {
  GalleryError error = GalleryError::None;
  /// Where the picture is now (empty on failure).
  std::string path;
  /// What went wrong, in words (empty on success).
  std::string message;
  bool ok() const { return error == GalleryError::None; }
};

class IGalleryService {
 public:
  virtual ~IGalleryService() = default;
  /// Saves `bytes` as `fileName` in `album`; main thread, finishes before it returns.
  virtual GallerySaveResult SaveImageToGallery(const std::vector<std::uint8_t>& bytes,
                                               const std::string& album, const std::string& fileName) = 0;
};

}  // namespace engine
