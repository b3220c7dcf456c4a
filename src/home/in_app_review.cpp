/*
 * Asks the platform's review service for an in-app review and falls back to the app's store page
 * when that fails. RequestReviewFlow works in two steps, fetching a ReviewInfo and then launching
 * the flow with it, and an error in either goes through HandleError to OpenPlayStorePage. The page
 * opens if the network is reachable and StorePageAddress accepts both halves of the address.
 */
#include "home/in_app_review.h"

#include <cctype>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services/platform_services.h"
#include "engine/scene/ref.h"

using namespace engine;

namespace {

// Upper and lower case are treated alike, and at least one character must follow the scheme. The
// cast matters because std::tolower is undefined for negative char values.
bool StartsWithHttps(const std::string& s) {
  static const std::string kScheme = "https://";
  if (s.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != kScheme[i]) return false;
  return true;
}

// The identifier is appended to the address unescaped, so characters such as "&", "?" or "/" that
// could change its meaning are refused, as is a hyphen.
bool IsPlainIdentifier(const std::string& id) {
  if (id.empty()) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  return true;
}

}  // namespace

// The two parts are joined with nothing between them, so the prefix must already end where the
// identifier belongs. On failure the result is empty and why, if given, holds the first problem;
// on success why is cleared.
std::string InAppReview::StorePageAddress(const std::string& prefix, const std::string& identifier,
                                          std::string* why) {
  std::string reason;
  if (!StartsWithHttps(prefix) || !Application::IsWebLink(prefix))
    reason = "the store address \"" + prefix + "\" is not an https address";
  else if (!IsPlainIdentifier(identifier))
    reason = "the app identifier \"" + identifier + "\" is not letters, digits, dots and underscores";
  if (why) *why = reason;
  return reason.empty() ? prefix + identifier : "";
}

// If the service was unavailable, the next request tries to get it again.
void InAppReview::Init() {
  if (!reviewManager) reviewManager = PlatformServices::StoreReview();
}

void InAppReview::RequestReviewFlow() {
  Init();
  if (!reviewManager) {
    HandleError(kRequestFailed, ReviewErrorCode::ApiNotAvailable);
    return;
  }
  // the answers come on later frames: the scene (and this object) may be gone by then
  Ref<InAppReview> self(this);
  reviewManager->RequestReviewFlow([self](ReviewErrorCode code, ReviewInfo info) {
    InAppReview* me = self.Get();
    if (!me) return;
    if (code != ReviewErrorCode::NoError) {
      me->HandleError(kRequestFailed, code);
      return;
    }
    // Kept in a member because the launch below takes it from there.
    me->playReviewInfo = std::move(info);
    if (!me->reviewManager) return;
    me->reviewManager->LaunchReviewFlow(me->playReviewInfo, [self](ReviewErrorCode launched) {
      InAppReview* again = self.Get();
      if (!again) return;
      if (launched != ReviewErrorCode::NoError)
        again->HandleError(kLaunchFailed, launched);
      else
        Debug::Log(kShown);
    });
  });
}

void InAppReview::HandleError(const std::string& message, ReviewErrorCode code) {
  Debug::LogError(message + ReviewErrorCodeName(code));
  OpenPlayStorePage();
}

// A missing network ends here with a warning, so no attempt is made to open a page that could not
// load.
void InAppReview::OpenPlayStorePage() {
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    Debug::LogWarning(kNoNetwork);
    return;
  }
  std::string why;
  const std::string url =
      StorePageAddress(BuildSettings::GetString("storeUrl"), Application::identifier(), &why);
  if (url.empty()) {
    Debug::LogError("The store page is not opened: " + why);
    return;
  }
  Debug::Log(kOpening);
  if (!Application::OpenURL(url)) Debug::LogError("The store page could not be opened: " + url);
}
