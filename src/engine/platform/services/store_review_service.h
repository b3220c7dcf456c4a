// The store's in-app review: request a review flow (an answer with an error
// code and, on success, a token), then launch it with the token (an answer
// with an error code). Answers come on the main thread, never inside the
// call. The store may show nothing at all; that is not reported.
#pragma once
#include <functional>
#include <string>

namespace engine {

/// The store's error codes; NoError is 0.
enum class ReviewErrorCode {
  NoError = 0,
  ApiNotAvailable,
  PlayStoreNotFound,
  NetworkError,
  InvalidRequest,
  InternalError,
};

/// The code's name for log lines ("NoError", "NetworkError", ...).
const char* ReviewErrorCodeName(ReviewErrorCode code);

/// What a successful request hands to the launch.
struct ReviewInfo {
  std::string token;
};

class IStoreReviewService {
 public:
  virtual ~IStoreReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

/// What the desktop review service needs from the interface: the game's own review sheet.
class IReviewSheetPresenter {
 public:
  virtual ~IReviewSheetPresenter() = default;
  /// Shows the sheet; `answered` gets the stars given (1-5) or 0 when it is closed without rating. False when
  /// it cannot be shown (then `answered` is never called).
  virtual bool Present(std::function<void(int stars)> answered) = 0;
};

}  // namespace engine
