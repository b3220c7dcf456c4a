/*
 * Runs the two-step review flow: a request issues a numbered token, and a launch spends it to show
 * the review sheet. Both steps report through the main thread dispatcher, and a null callback
 * skips only the report. The launch result says whether the sheet came up; the rating arrives
 * later, through the presenter's callback.
 */
#include "engine/platform/services/desktop_store_review_service.h"

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/main_thread_dispatcher.h"

namespace engine {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ApiNotAvailable:
      return "ApiNotAvailable";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::NetworkError:
      return "NetworkError";
    case ReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
    case ReviewErrorCode::InternalError:
      return "InternalError";
  }
  return "InternalError";
}

// Network is tested first, so with neither network nor presenter the answer is NetworkError. A
// good request replaces the earlier token ("review-1", then "review-2"); a failed one leaves it
// usable.
void DesktopStoreReviewService::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
  ReviewErrorCode code = ReviewErrorCode::NoError;
  ReviewInfo info;
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    code = ReviewErrorCode::NetworkError;
  else if (!_presenter)
    code = ReviewErrorCode::ApiNotAvailable;
  else
    info.token = _token = "review-" + std::to_string(++_requests);
  if (done) MainThreadDispatcher::Get().Post([done = std::move(done), code, info] { done(code, info); });
}

void DesktopStoreReviewService::LaunchReviewFlow(const ReviewInfo& info,
                                                 std::function<void(ReviewErrorCode)> done) {
  ReviewErrorCode code = ReviewErrorCode::NoError;
  // The empty test matters: _token is itself empty before the first request and after a launch, so
  // an empty token would otherwise match.
  if (info.token.empty() || info.token != _token) {
    code = ReviewErrorCode::InvalidRequest;
  } else {
    _token.clear();  // a token launches once
    // The callback holds its own reference to the star count, so it does not touch this service
    // when the sheet closes.
    auto stars = _stars;
    const bool shown = _presenter && _presenter->Present([stars](int given) {
      *stars = given;
      Debug::Log(given > 0 ? "Review sheet: rated " + std::to_string(given) + " stars"
                           : std::string("Review sheet: closed without rating"));
    });
    if (!shown) code = ReviewErrorCode::InternalError;
  }
  if (done) MainThreadDispatcher::Get().Post([done = std::move(done), code] { done(code); });
}

}  // namespace engine
