// The rating's review step: the store's review sheet when the service
// answers, else the store page, opened only with a network and only for an
// https store address followed by a plain app identifier.
#include "home/in_app_review.h"

#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/services/fake_store_review_service.h"
#include "engine/platform/services/platform_services.h"
#include "engine/platform/services/recording_url_opener.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"

using namespace engine;
using Code = ReviewErrorCode;

namespace {

constexpr const char* kPrefix = "https://store.example.com/apps/details?id=";
constexpr const char* kId = "com.studio.glossmere";

// Fixture that captures the log and resets the state the review flow uses, since the build
// settings, application, services and review object are reached through static calls and would
// otherwise carry over between tests.
class InAppReviewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A copy of the whole settings document, put back in TearDown because the cases replace it
    // with one holding only storeUrl.
    _saved = BuildSettingsJson();
    Debug::SetEcho(false);
    Debug::BeginCapture();
    InAppReview::ResetAll();
  }
  void TearDown() override {
    InAppReview::ResetAll();
    PlatformServices::Reset();
    Application::Reset();
    SetBuildSettingsJson(_saved);
    Debug::EndCapture();
    Debug::SetEcho(true);
    EngineTest::TearDown();
  }
  // Matches a part of a captured line, so a test can look for a message without knowing what
  // surrounds it.
  bool Logged(const std::string& text) const {
    for (const auto& line : Debug::CapturedTexts())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  nlohmann::json _saved;
};

TEST(StorePageAddress, OnlyAnHttpsStoreAddressAndAPlainIdentifierMakeALink) {
  const struct {
    const char* prefix;
    const char* id;
    bool ok;
  } cases[] = {
      {kPrefix, kId, true},
      {"HTTPS://store.example.com/app/", "game_2.beta", true},
      {"http://store.example.com/apps/details?id=", kId, false},
      {"market://details?id=", kId, false},
      {"https://", kId, false},
      {"", kId, false},
      {"https://store example.com/", kId, false},
      {kPrefix, "", false},
      {kPrefix, "com.studio/../x", false},
      {kPrefix, "com.studio&evil=1", false},
      {kPrefix, "com studio", false},
  };
  for (const auto& c : cases) {
    std::string why;
    const std::string url = InAppReview::StorePageAddress(c.prefix, c.id, &why);
    // Exactly one of the two results is filled: an address when the pair is accepted, a reason
    // when it is refused.
    EXPECT_EQ(url.empty(), !c.ok) << c.prefix << " + " << c.id;
    EXPECT_EQ(why.empty(), c.ok) << c.prefix << " + " << c.id;
    if (c.ok) {
      // The accepted address is the plain joining of both halves, with the case of the prefix
      // kept.
      EXPECT_EQ(url, std::string(c.prefix) + c.id);
    }
  }
}

TEST_F(InAppReviewTest, AnErrorOfTheReviewServiceFallsBackToTheStorePageWhenThereIsANetwork) {
  const struct {
    const char* name;
    bool service;
    // The answers the fake gives to the two steps of the flow; launch matters only when request is
    // NoError.
    Code request, launch;
    bool online;
    const char* storeUrl;
    const char* errorLine;  // "" when no error is logged
    bool opens;
  } cases[] = {
      {"sheet shown", true, Code::NoError, Code::NoError, true, kPrefix, "", false},
      {"request fails", true, Code::NetworkError, Code::NoError, true, kPrefix,
       "Lỗi khi yêu cầu Review: NetworkError", true},
      {"launch fails", true, Code::NoError, Code::InternalError, true, kPrefix,
       "Lỗi khi hiển thị Review: InternalError", true},
      {"no network", true, Code::PlayStoreNotFound, Code::NoError, false, kPrefix,
       "Lỗi khi yêu cầu Review: PlayStoreNotFound", false},
      {"no review service", false, Code::NoError, Code::NoError, true, kPrefix,
       "Lỗi khi yêu cầu Review: ApiNotAvailable", true},
      {"store address not https", true, Code::ApiNotAvailable, Code::NoError, true,
       "http://store.example.com/", "Lỗi khi yêu cầu Review: ApiNotAvailable", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so SetUp does not run between them and each must clear the
    // frame loop, the review object and the log itself. Without a fresh capture, the "sheet shown"
    // line of the first case would still be found in the second.
    FrameLoop::Get().ResetAll();
    InAppReview::ResetAll();
    Debug::BeginCapture();
    SetBuildSettingsJson({{"storeUrl", c.storeUrl}});
    Application::SetIdentifier(kId);
    Application::SetInternetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : NetworkReachability::NotReachable);
    auto opener = std::make_shared<RecordingUrlOpener>();
    Application::SetUrlOpener(opener);
    // Built even for the case without a service, where it is not registered, so that its counters
    // can be checked to stay at zero.
    auto store = std::make_shared<FakeStoreReviewService>();
    store->requestCode = c.request;
    store->launchCode = c.launch;
    PlatformServices::SetStoreReview(c.service ? store : nullptr);

    InAppReview::Instance()->RequestReviewFlow();
    // The flow runs over several frames, so the results are read only after these have passed.
    Frames(3);

    const bool requested = c.service;
    EXPECT_EQ(store->requests, requested ? 1 : 0);
    // A failed request must end the flow before the launch: "request fails" gives one request and
    // no launch, while "launch fails" gives one of each.
    EXPECT_EQ(store->launches, requested && c.request == Code::NoError ? 1 : 0);
    if (store->launches) {
      // The launch must receive the token handed out by the request.
      EXPECT_EQ(store->lastLaunchedToken, "fake-token-1");
    }
    EXPECT_EQ(Logged(InAppReview::kShown), *c.errorLine == '\0');
    if (*c.errorLine) {
      EXPECT_TRUE(Logged(c.errorLine));
    }
    // The network is consulted only after an error, so this line is expected in "no network"
    // alone.
    EXPECT_EQ(Logged(InAppReview::kNoNetwork), *c.errorLine && !c.online);
    EXPECT_EQ(Logged(InAppReview::kOpening), c.opens);
    // Comparing the whole list also catches a page opened twice or with a wrong address.
    EXPECT_EQ(opener->opened,
              c.opens ? std::vector<std::string>{std::string(kPrefix) + kId} : std::vector<std::string>{});
    // Only "store address not https" gets here: there is an error and a network, yet the address
    // is refused, and the log must say so.
    if (*c.errorLine && c.online && !c.opens) {
      EXPECT_TRUE(Logged("The store page is not opened"));
    }
  }
}

}  // namespace
