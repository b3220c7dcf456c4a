// Behind the rating popup's yes: asks the store's review service for its
// review sheet and, when the service answers with an error, opens the
// game's store page instead (only with a network, only an https address
// built from the store address setting and a plain app identifier).
#pragma once
#include <string>

#include "core/singleton.h"
#include "engine/platform/services/store_review_service.h"

class InAppReview : public Singleton<InAppReview> {
 public:
  static constexpr const char* kNodeName = "InAppReview";
  static constexpr const char* kRequestFailed = "Lỗi khi yêu cầu Review: ";
  static constexpr const char* kLaunchFailed = "Lỗi khi hiển thị Review: ";
  static constexpr const char* kShown = "In-App Review đã hiển thị thành công!";
  static constexpr const char* kNoNetwork = "Không có kết nối mạng, không thể mở Play Store.";
  static constexpr const char* kOpening = "Mở trang đánh giá trên Play Store...";

  /// The store's review client (the platform's service; not owned), taken on first use.
  engine::IStoreReviewService* reviewManager = nullptr;
  /// The token of the last successful request.
  engine::ReviewInfo playReviewInfo;

  /// Takes the review client if there is none yet.
  void Init();
  /// Requests the review flow, then launches it; any error falls back to the store page.
  void RequestReviewFlow();
  /// One error line (the message and the code's name), then the store page.
  void HandleError(const std::string& message, engine::ReviewErrorCode code);
  /// Opens the game's store page, when there is a network and the address passes the checks.
  void OpenPlayStorePage();

  /// `prefix` + `identifier` when the prefix is an https address and the identifier is letters, digits, dots
  /// and underscores; otherwise empty, with the reason in `why`.
  static std::string StorePageAddress(const std::string& prefix, const std::string& identifier,
                                      std::string* why = nullptr);
};
