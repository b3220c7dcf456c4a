// A test store review: scripted error codes for the request and the launch,
// answered on the main thread; counts what was asked.
#pragma once
#include <string>

#include "engine/platform/main_thread_dispatcher.h"
#include "engine/platform/services/store_review_service.h"

namespace engine {

class FakeStoreReviewService : public IStoreReviewService {
 public:
  ReviewErrorCode requestCode = ReviewErrorCode::NoError;
  ReviewErrorCode launchCode = ReviewErrorCode::NoError;
  int requests = 0, launches = 0;
  std::string lastLaunchedToken;

  void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override {
    ++requests;
    ReviewInfo info;
    if (requestCode == ReviewErrorCode::NoError) info.token = "fake-token-" + std::to_string(requests);
    if (done) MainThreadDispatcher::Get().Post([done, c = requestCode, info] { done(c, info); });
  }
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override {
    ++launches;
    lastLaunchedToken = info.token;
    if (done) MainThreadDispatcher::Get().Post([done, c = launchCode] { done(c); });
  }
};

}  // namespace engine
