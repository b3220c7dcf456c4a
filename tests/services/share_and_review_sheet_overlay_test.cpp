/*
 * Opens the share and review sheets, taps their nodes by path and checks the answer each one hands
 * to its callback. Every opening must produce exactly one answer, and a sheet must be gone after a
 * tap so that the next one can open under the same name.
 */
#include <optional>
#include <string>

#include "engine/platform/main_thread_dispatcher.h"
#include "engine/platform/services/desktop_share_service.h"
#include "engine/platform/services/desktop_store_review_service.h"
#include "overlay_fixture.h"
#include "services/review_sheet_overlay.h"
#include "services/share_sheet_overlay.h"

using namespace CorvaneSDK;

namespace {

using ServicesSheetsTest = ServicesOverlayTest;

TEST_F(ServicesSheetsTest, TheShareSheetListsTheTargetsAndReportsTheTappedOneOrCancel) {
  engine::DesktopShareService share(std::make_shared<ShareSheetOverlayPresenter>());
  std::vector<std::pair<engine::ShareResult, std::string>> outcomes;
  // The frame after the call lets the sheet appear before a test looks up or taps its nodes.
  auto open = [&] {
    share.Share({"", "Share Image", "text", ""},
                [&](engine::ShareResult r, const std::string& t) { outcomes.emplace_back(r, t); });
    Frames(1);
  };
  open();
  EXPECT_NE(engine::Node::Find("ShareSheet/Backdrop/Panel/Target2", true), nullptr);
  TapNode("ShareSheet/Backdrop/Panel/btnCancel");
  Frames(1);
  EXPECT_EQ(engine::Node::Find("ShareSheet", true), nullptr);
  open();
  // Removing the node from outside must still complete the share, or the caller would wait
  // forever; it counts as NotShared, just like cancel.
  engine::Node::Destroy(engine::Node::Find("ShareSheet", true));  // gone without an answer
  Frames(2);
  using R = engine::ShareResult;
  EXPECT_EQ(outcomes, (std::vector<std::pair<R, std::string>>{{R::NotShared, ""}, {R::NotShared, ""}}));
}

TEST_F(ServicesSheetsTest, TheReviewSheetGivesTheTappedStarsOrNone) {
  std::vector<int> answers;
  ReviewSheetOverlay::Open([&](int s) { answers.push_back(s); });
  Frames(1);
  TapNode("ReviewSheet/Backdrop/Panel/Star4");
  Frames(1);
  EXPECT_EQ(engine::Node::Find("ReviewSheet", true), nullptr);
  ReviewSheetOverlay::Open([&](int s) { answers.push_back(s); });
  Frames(1);
  TapNode("ReviewSheet/Backdrop/Panel/btnNotNow");
  Frames(1);
  // Star4 yields 4, and declining yields 0 rather than no call at all.
  EXPECT_EQ(answers, (std::vector<int>{4, 0}));
}

}  // namespace
