// Where the game reaches the device camera, the gallery, the share sheet
// and the store review. The services layer installs the desktop forms at
// boot; tests install fakes. Nothing is created behind the caller's back:
// before installation each accessor gives null.
#pragma once
#include <memory>

#include "engine/platform/services/device_camera_service.h"
#include "engine/platform/services/gallery_service.h"
#include "engine/platform/services/share_service.h"
#include "engine/platform/services/store_review_service.h"

namespace engine {

class PlatformServices {
 public:
  static IDeviceCamera* Camera();
  static IGalleryService* Gallery();
  static IShareService* Share();
  static IStoreReviewService* StoreReview();

  static void SetCamera(std::shared_ptr<IDeviceCamera> s);
  static void SetGallery(std::shared_ptr<IGalleryService> s);
  static void SetShare(std::shared_ptr<IShareService> s);
  static void SetStoreReview(std::shared_ptr<IStoreReviewService> s);
  /// Drops every installed service (tests).
  static void Reset();
};

}  // namespace engine
