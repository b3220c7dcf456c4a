// A test gallery: keeps every save in memory and answers with a scripted
// error, or with a made-up path.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/services/gallery_service.h"

namespace engine {

class FakeGalleryService : public IGalleryService {
 public:
  struct Saved {
    std::vector<std::uint8_t> bytes;
    std::string album, fileName;
  };
  /// Every save asked for, failed ones too.
  std::vector<Saved> saved;
  /// The answer to give (None: saved at "gallery/<album>/<fileName>").
  GalleryError failWith = GalleryError::None;

  GallerySaveResult SaveImageToGallery(const std::vector<std::uint8_t>& bytes, const std::string& album,
                                       const std::string& fileName) override {
    saved.push_back({bytes, album, fileName});
    if (failWith != GalleryError::None) return {failWith, "", GalleryErrorName(failWith)};
    return {GalleryError::None, "gallery/" + album + "/" + fileName, ""};
  }
};

}  // namespace engine
