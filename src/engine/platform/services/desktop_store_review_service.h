// The desktop store review: the request needs network (else NetworkError)
// and a review sheet (else ApiNotAvailable); the launch needs the token the
// last request gave (else InvalidRequest) and shows the game's own review
// sheet. The launch answers NoError once the sheet is up, as a store does;
// the stars given, or none, are logged and kept as lastStars.
#pragma once
#include <memory>
#include <string>

#include "engine/platform/services/store_review_service.h"

namespace engine {

class DesktopStoreReviewService : public IStoreReviewService {
 public:
  explicit DesktopStoreReviewService(std::shared_ptr<IReviewSheetPresenter> presenter = nullptr)
      : _presenter(std::move(presenter)) {}
  void SetPresenter(std::shared_ptr<IReviewSheetPresenter> p) { _presenter = std::move(p); }

  void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;

  /// Stars given on the last sheet (0: closed without rating, -1: no sheet answered yet).
  int lastStars() const { return *_stars; }

 private:
  std::shared_ptr<IReviewSheetPresenter> _presenter;
  std::string _token;
  int _requests = 0;
  std::shared_ptr<int> _stars = std::make_shared<int>(-1);
};

}  // namespace engine
