// The game's own review sheet on a desktop: five star buttons and "Not
// now". A star rates and closes it; "Not now", or the sheet going away,
// reports no rating.
//
// Nodes: ReviewSheet/Backdrop/Panel/{Title, Star1..Star5, btnNotNow}.
#pragma once
#include <functional>

#include "engine/platform/services/store_review_service.h"
#include "engine/scene/component.h"

namespace CorvaneSDK {

class ReviewSheetOverlay : public engine::Component {
 public:
  /// Builds the sheet; `answered` gets 1-5 stars, or 0 without a rating.
  static ReviewSheetOverlay* Open(std::function<void(int)> answered);
  /// Reports once, then the sheet closes.
  void Answer(int stars);

  void OnDestroy() override;

 private:
  std::function<void(int)> _answered;
  bool _done = false;
};

class ReviewSheetOverlayPresenter : public engine::IReviewSheetPresenter {
 public:
  bool Present(std::function<void(int stars)> answered) override;
};

}  // namespace CorvaneSDK
