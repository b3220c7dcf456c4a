/*
 * Drives the desktop share and store review services with a scripted sheet in place of a real one.
 * A service hands the sheet a callback, the sheet keeps it, and the test calls it with the pick or
 * the stars of its choice. Results that the services send to their callers wait in the main thread
 * dispatcher, so each helper drains it before the outcome is read.
 */
#include <SDL.h>

#include <filesystem>
#include <optional>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/main_thread_dispatcher.h"
#include "engine/platform/services/desktop_share_service.h"
#include "engine/platform/services/desktop_store_review_service.h"
#include "engine/render/render_fixture.h"

using namespace engine;

namespace {

// A sheet whose answer the test gives (or that cannot be shown).
struct ScriptedSheet : IShareSheetPresenter, IReviewSheetPresenter {
  bool canShow = true;
  int shown = 0;
  std::vector<std::string> targets;
  // The callback of the sheet shown last; it stays empty when canShow is false, since Show then
  // returns before storing it.
  std::function<void(int)> answer;
  bool Present(const ShareRequest&, const std::vector<std::string>& t, std::function<void(int)> a) override {
    targets = t;
    return Show(std::move(a));
  }
  bool Present(std::function<void(int)> a) override { return Show(std::move(a)); }
  bool Show(std::function<void(int)> a) {
    if (!canShow) return false;
    ++shown;
    answer = std::move(a);
    return true;
  }
};

// An empty result means the share callback has not run, which is different from NotShared.
struct Outcome {
  std::optional<ShareResult> result;
  std::string target;
};

// Clipboard and folder opening need SDL's video: the headless render fixture starts it.
class PlatformShareTest : public HeadlessRenderTest {
 protected:
  void SetUp() override {
    HeadlessRenderTest::SetUp();
    Debug::SetEcho(false);
    sheet = std::make_shared<ScriptedSheet>();
  }
  void TearDown() override {
    Debug::SetEcho(true);
    HeadlessRenderTest::TearDown();
  }
  // Runs one share from request to answer. Any pick other than kNoAnswer goes to the sheet if one
  // was shown; kNoAnswer leaves the sheet open.
  Outcome ShareAndPick(DesktopShareService& s, int pick) {
    Outcome o;
    s.Share(request, [&o](ShareResult r, const std::string& t) {
      o.result = r;
      o.target = t;
    });
    // The exchange empties the stored answer before calling it, so one sheet is answered once and
    // a later call cannot pick up an old callback.
    if (sheet->answer && pick != kNoAnswer) std::exchange(sheet->answer, nullptr)(pick);
    EXPECT_FALSE(o.result) << "answers come later, on the main thread";
    MainThreadDispatcher::Get().Drain();
    return o;
  }
  // Kept apart from the values the tests pass as picks: 0 and 1 choose a target and -1 closes the
  // sheet without a choice.
  static constexpr int kNoAnswer = -100;
  std::shared_ptr<ScriptedSheet> sheet;
  ShareRequest request{"/tmp/Glossmere/Photo25122026143005.jpg", "Share Image",
                       "Look at the style I made in Glossmere!\n",
                       "https://store.example.com/apps/glossmere"};
};

TEST_F(PlatformShareTest, TheSheetReportsResultAndTargetAndTheClipboardGetsThePathOrTheLink) {
  DesktopShareService share(sheet);
  struct Case {
    int pick;
    ShareResult result;
    const char* target;
    const char* clipboard;  // null: left as it was
  };
  const Case cases[] = {
      {0, ShareResult::Shared, DesktopShareService::kCopyPath, "/tmp/Glossmere/Photo25122026143005.jpg"},
      {1, ShareResult::Shared, DesktopShareService::kCopyLink,
       "Look at the style I made in Glossmere!\nhttps://store.example.com/apps/glossmere"},
      {-1, ShareResult::NotShared, "", nullptr},
  };
  for (const Case& c : cases) {
    // A known text shows whether a share wrote to the clipboard: after pick -1 it must still read
    // "before".
    SDL_SetClipboardText("before");
    Outcome o = ShareAndPick(share, c.pick);
    ASSERT_TRUE(o.result) << c.pick;
    EXPECT_EQ(*o.result, c.result) << c.pick;
    EXPECT_EQ(o.target, c.target) << c.pick;
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, c.clipboard ? c.clipboard : "before") << c.pick;
    // SDL allocates the returned text, and the caller has to release it with SDL_free.
    SDL_free(clip);
  }
  EXPECT_EQ(sheet->targets.size(), 3u);
  EXPECT_STREQ(ShareResultName(ShareResult::Shared), "Shared");
}

TEST_F(PlatformShareTest, NoSheetASecondSheetOrAMissingFolderIsNotShared) {
  DesktopShareService none;  // no sheet on this build
  EXPECT_EQ(ShareAndPick(none, 0).result, ShareResult::NotShared);
  sheet->canShow = false;
  DesktopShareService hidden(sheet);
  EXPECT_EQ(ShareAndPick(hidden, 0).result, ShareResult::NotShared);
  sheet->canShow = true;
  DesktopShareService share(sheet);
  // Both calls use the same service. The first sheet is never answered, so the second request is
  // turned down, and its NotShared arrives through the drain like other results.
  ShareAndPick(share, kNoAnswer);  // the first sheet stays open
  EXPECT_EQ(ShareAndPick(share, kNoAnswer).result, ShareResult::NotShared) << "one sheet at a time";
  request.filePath = "/no/such/folder/Photo.jpg";
  EXPECT_FALSE(DesktopShareService::Run(DesktopShareService::kOpenFolder, request));
  // Slashes stay as they are, while the space, the # and both UTF-8 bytes of ä are
  // percent-encoded.
  EXPECT_EQ(DesktopShareService::FolderUrl("/home/me/My Pictures/ä#1"),
            "file:///home/me/My%20Pictures/%C3%A4%231");
}

TEST_F(PlatformShareTest, StoreReviewRequestAndLaunchWithNamedErrorCodes) {
  std::optional<ReviewErrorCode> code;
  ReviewInfo info;
  // Inside this test the lambda hides the fixture's request member. The code is reset first, so a
  // callback that never came shows as empty and not as the previous answer.
  auto request = [&](DesktopStoreReviewService& s) {
    code.reset();
    s.RequestReviewFlow([&](ReviewErrorCode c, ReviewInfo i) {
      code = c;
      info = i;
    });
    MainThreadDispatcher::Get().Drain();
  };
  auto launch = [&](DesktopStoreReviewService& s, const ReviewInfo& i) {
    code.reset();
    s.LaunchReviewFlow(i, [&](ReviewErrorCode c) { code = c; });
    MainThreadDispatcher::Get().Drain();
  };
  DesktopStoreReviewService noSheet;
  request(noSheet);
  EXPECT_EQ(code, ReviewErrorCode::ApiNotAvailable);
  DesktopStoreReviewService review(sheet);
  // The reachability is set by a static call and outlives this step, so it is set to reachable
  // again before the request that has to succeed.
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  request(review);
  EXPECT_EQ(code, ReviewErrorCode::NetworkError);
  EXPECT_STREQ(ReviewErrorCodeName(*code), "NetworkError");
  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  request(review);
  ASSERT_EQ(code, ReviewErrorCode::NoError);
  ASSERT_FALSE(info.token.empty());
  // A token the service did not hand out is refused before the sheet is touched, so shown stays 0,
  // and the real token still works afterwards.
  launch(review, ReviewInfo{"forged"});
  EXPECT_EQ(code, ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(sheet->shown, 0);
  launch(review, info);
  EXPECT_EQ(code, ReviewErrorCode::NoError) << "the sheet is up";
  EXPECT_EQ(sheet->shown, 1);
  // NoError only says that the sheet opened. The stars stay at -1 until the sheet is answered.
  EXPECT_EQ(review.lastStars(), -1);
  sheet->answer(4);
  EXPECT_EQ(review.lastStars(), 4);
  launch(review, info);
  EXPECT_EQ(code, ReviewErrorCode::InvalidRequest) << "a token launches once";
}

}  // namespace
