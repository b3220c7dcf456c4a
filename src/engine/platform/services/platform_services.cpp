/*
 * Keeps one shared pointer per service in a single record for the whole process, which the setters
 * fill and the getters read. Getters hand out raw pointers without a share in ownership, so
 * replacing a service or calling Reset can end the object behind a pointer still held. No lock
 * guards the record.
 */
#include "engine/platform/services/platform_services.h"

namespace engine {

namespace {
struct Installed {
  std::shared_ptr<IDeviceCamera> camera;
  std::shared_ptr<IGalleryService> gallery;
  std::shared_ptr<IShareService> share;
  std::shared_ptr<IStoreReviewService> review;
};
// Built on first use, so it does not depend on static initialization order.
Installed& S() {
  static Installed* s = new Installed();  // never freed: late teardown may still ask
  return *s;
}
}  // namespace

IDeviceCamera* PlatformServices::Camera() {
  return S().camera.get();
}
IGalleryService* PlatformServices::Gallery() {
  return S().gallery.get();
}
IShareService* PlatformServices::Share() {
  return S().share.get();
}
IStoreReviewService* PlatformServices::StoreReview() {
  return S().review.get();
}
void PlatformServices::SetCamera(std::shared_ptr<IDeviceCamera> s) {
  S().camera = std::move(s);
}
void PlatformServices::SetGallery(std::shared_ptr<IGalleryService> s) {
  S().gallery = std::move(s);
}
void PlatformServices::SetShare(std::shared_ptr<IShareService> s) {
  S().share = std::move(s);
}
void PlatformServices::SetStoreReview(std::shared_ptr<IStoreReviewService> s) {
  S().review = std::move(s);
}
void PlatformServices::Reset() {
  S() = Installed{};
}

}  // namespace engine
