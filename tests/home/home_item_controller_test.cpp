// One portrait of the roster: its wink pace, the wink loop on the face
// picture, the "new" badge, and the 2 s guard against double taps.
#include "home/home_item_controller.h"

#include <chrono>
#include <thread>

#include "app/game_boot_fixture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_quad.h"
#include "home/home_layout_builder.h"

using namespace engine;

namespace {

class HomeItemControllerTest : public GameBootTest {
 protected:
  // a headless phone-sized screen, so cards are composed at the size they are shown
  static bool StartPhoneScreen() {
    GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = 1080;
    cfg.height = 1920;
    return Graphics::Get().Init(cfg);
  }
  HomeItemController* Portrait(int faceId) const {
    for (HomeItemController* item : home()->itemHomeList)
      if (item->faceId == faceId) return item;
    return nullptr;
  }
  /// Counts the visits the portraits start.
  void CountVisits() {
    gm()->visit.beginVisit = [this](int id, bool) { visits.push_back(id); };
  }
  std::vector<int> visits;
};

TEST_F(HomeItemControllerTest, WinkPauseFollowsTheTablePerCustomer) {
  struct Case {
    int id;
    float pause;
  };
  for (Case c : {Case{0, 1}, Case{1, 5}, Case{4, 8.5f}, Case{5, 7}, Case{6, 1}, Case{11, 7}, Case{12, 3},
                 Case{13, 5.5f}, Case{16, 2}, Case{18, 6.5f}, Case{22, 5}, Case{23, 3}, Case{-1, 3},
                 Case{HomeItemController::kSelfieId, 3}}) {
    EXPECT_EQ(HomeItemController::WinkPause(c.id), c.pause) << c.id;
  }
}

TEST_F(HomeItemControllerTest, PortraitWinksAfterItsPauseForAFifthOfASecond) {
  ASSERT_TRUE(BootToHome());
  HomeItemController* lupra = Portrait(4);  // 8.5 s between winks
  ASSERT_NE(lupra, nullptr);
  EXPECT_EQ(lupra->randTime, 8.5f);
  lupra->Wink(lupra->faceId);
  auto face = [lupra] { return lupra->faceImg->sprite() ? lupra->faceImg->sprite()->name : std::string(); };
  Frames(1);
  EXPECT_EQ(face(), "head05_a");
  Run(8.4f);
  EXPECT_EQ(face(), "head05_a");
  Run(0.15f);
  EXPECT_EQ(face(), "head05_aa");
  Run(0.2f);
  EXPECT_EQ(face(), "head05_a");
  Run(8.5f);  // and again, endlessly
  EXPECT_EQ(face(), "head05_aa");
  lupra->StopWink();
  EXPECT_EQ(face(), "head05_a");
  Run(9);
  EXPECT_EQ(face(), "head05_a");
}

TEST_F(HomeItemControllerTest, SelfiePortraitHasNoClothesNoBadgeAndNoWink) {
  ASSERT_TRUE(BootToHome());
  HomeItemController* selfie = Portrait(HomeItemController::kSelfieId);
  ASSERT_NE(selfie, nullptr);
  selfie->Init();
  EXPECT_FALSE(selfie->mysequence);
  EXPECT_FALSE(selfie->_newImage->activeSelf());
  Run(0.6f);
  selfie->OnClickItem(HomeItemController::kSelfieId);
  EXPECT_EQ(EventCount("ev_selfie_click"), 1);
}

TEST_F(HomeItemControllerTest, NewBadgeShowsUntilTheCustomerIsChosenOnce) {
  Boot();
  ASSERT_TRUE(RunUntil([] { return UserData::Instance != nullptr; }, 5));
  UserData::Instance->isNewCharacter = {20, 18, -1, 18};
  ASSERT_TRUE(RunUntil([] { return LoadingUI::Instance()->IsLoadingComplete(); }));
  CountVisits();
  HomeItemController* maelis = Portrait(18);
  EXPECT_TRUE(maelis->_newImage->activeSelf());
  EXPECT_FALSE(Portrait(17)->_newImage->activeSelf());
  maelis->OnClickItem(18);
  EXPECT_FALSE(maelis->_newImage->activeSelf());
  EXPECT_TRUE(Portrait(20)->_newImage->activeSelf());
  EXPECT_EQ(UserData::Instance->isNewCharacter, (std::vector<int>{20, -1, -1, -1}));
  // saved at once: after a restart only the customer not chosen yet carries the badge
  Restart();
  ASSERT_TRUE(BootToHome());
  EXPECT_FALSE(Portrait(18)->_newImage->activeSelf());
  EXPECT_TRUE(Portrait(20)->_newImage->activeSelf());
}

TEST_F(HomeItemControllerTest, TapsWithinTwoSecondsOfATapAreIgnored) {
  ASSERT_TRUE(BootToHome());
  CountVisits();
  HomeItemController* kovia = Portrait(3);
  kovia->OnClickItem(3);
  Run(0.5f);
  kovia->OnClickItem(3);  // double tap: ignored
  Run(0.5f);
  ASSERT_EQ(visits, (std::vector<int>{3}));
  EXPECT_EQ(EventCount("ev_choose_character_4"), 1);
  // the visit took the home screen away; the guard still ends on time
  EXPECT_FALSE(home()->node()->activeSelf());
  Run(1.1f);
  EXPECT_FALSE(kovia->_isBlockInput);
  home()->node()->SetActive(true);
  kovia->OnClickItem(3);
  Run(0.7f);
  EXPECT_EQ(visits, (std::vector<int>{3, 3}));
}

TEST_F(HomeItemControllerTest, OneTapWinsAcrossTheRosterAndTheCameraViewCoversIt) {
  ASSERT_TRUE(BootToHome());
  CountVisits();
  ASSERT_NE(home()->camNode, nullptr);
  // a second portrait, or the camera, tapped while the first customer is on her way in
  Portrait(3)->OnClickItem(3);
  Run(0.2f);
  Portrait(5)->OnClickItem(5);
  home()->OnClickBtnCamera();
  Run(0.6f);
  EXPECT_EQ(visits, (std::vector<int>{3}));
  EXPECT_EQ(EventCount("ev_choose_character_6"), 0);
  EXPECT_FALSE(home()->camNode->activeSelf());
  EXPECT_FALSE(Portrait(5)->_isBlockInput) << "a refused tap leaves that portrait free";
  // back on the roster with the camera view open: the portraits behind it take nothing
  home()->node()->SetActive(true);
  home()->Init();
  Run(2.1f);
  home()->OnClickBtnCamera();
  ASSERT_TRUE(home()->camNode->activeSelf());
  Portrait(5)->OnClickItem(5);
  Run(1);
  EXPECT_EQ(visits, (std::vector<int>{3}));
  home()->camNode->SetActive(false);
  Portrait(5)->OnClickItem(5);
  Run(0.7f);
  EXPECT_EQ(visits, (std::vector<int>{3, 5}));
}

}  // namespace

namespace {

// Every portrait as a player sees it: the body under the clothes, hair ends that stop inside the window, and
// a name tag whose round ends come whole from the art (a pill cut across its height shows a step).
TEST_F(HomeItemControllerTest, PortraitsShowTheBodyEndTheHairInsideAndKeepTheNameTagWhole) {
  Graphics::Get().Shutdown();  // without a renderer the layers stay as built (none are composed)
  ASSERT_TRUE(BootToHome());
  for (HomeItemController* item : home()->itemHomeList) {
    item->ShowHolder(true);
    item->ComposeForShow();  // the layers are made as the card is first seen
    if (item->faceId == HomeItemController::kSelfieId) continue;
    SCOPED_TRACE(item->faceId);
    Node* window = item->itemHolder->FindChild("Window");
    ASSERT_NE(window, nullptr);
    Node* body = window->FindChild("Body");
    Node* clothes = window->FindChild("Clothes");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(clothes, nullptr);
    EXPECT_LT(body->GetSiblingIndex(), clothes->GetSiblingIndex()) << "the body is drawn under the clothes";
    RectTransform* ends = RectTransform::Of(window->FindChild("BackEnds"));
    ASSERT_NE(ends, nullptr);
    const Rect frame = RectTransform::Of(window)->rect();
    const float endsBottom = ends->anchoredPosition().y - ends->rect().height / 2;
    EXPECT_GT(endsBottom, frame.yMin()) << "the tapered ends finish above the window's edge";
    auto* tag = item->itemHolder->FindChild("NameTag")->GetComponent<Image>();
    std::vector<UiQuad> quads;
    tag->PopulateMesh(quads);
    ASSERT_FALSE(quads.empty());
    for (const UiQuad& q : quads) {
      EXPECT_FLOAT_EQ(q.uv[0].y - q.uv[3].y, 1.f) << "every slice spans the art's whole height";
      const float w = q.pos[1].x - q.pos[0].x, h = q.pos[0].y - q.pos[3].y;
      EXPECT_GT(w, 0.f);
      EXPECT_GT(h, 0.f);
    }
  }
}

}  // namespace

namespace {

// With a renderer, each card's window becomes one picture per face once the card has been shown (or soon
// after, one card a frame): no layers, no clip of its own, and the wink swaps the whole picture.
TEST_F(HomeItemControllerTest, PortraitWindowsAreComposedIntoOnePicturePerFace) {
  if (!StartPhoneScreen()) GTEST_SKIP() << "no headless renderer";
  ASSERT_TRUE(BootToHome());
  // as a swipe shows them: the home is seen, so each is composed at once
  for (HomeItemController* item : home()->itemHomeList) item->ShowHolder(true);
  Frames(1);  // the layers' nodes go at the end of the frame
  for (HomeItemController* item : home()->itemHomeList) {
    if (item->faceId == HomeItemController::kSelfieId) continue;
    SCOPED_TRACE(item->faceId);
    Node* window = item->itemHolder->FindChild("Window");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(item->compose);
    EXPECT_EQ(window->childCount(), 0);
    EXPECT_EQ(window->GetComponent<RectMask2D>(), nullptr);
    ASSERT_EQ(item->faceImg, window->GetComponent<Image>());
    EXPECT_EQ(item->clothes, nullptr);
    auto open = item->faceArt(0), wink = item->faceArt(5);
    ASSERT_TRUE(open && wink);
    EXPECT_NE(open->texture, wink->texture);
    const std::string head =
        "head" + std::string(item->faceId < 9 ? "0" : "") + std::to_string(item->faceId + 1);
    EXPECT_EQ(open->name, head + "_a");
    EXPECT_EQ(wink->name, head + "_aa");
    // drawn at the window's size on this 1080-wide screen
    const Rect r = RectTransform::Of(window)->rect();
    EXPECT_NEAR(open->texture->width(), r.width, 1.f);
    EXPECT_NEAR(open->texture->height(), r.height, 1.f);
  }
  HomeItemController* lupra = Portrait(4);
  lupra->Wink(lupra->faceId);
  Frames(1);
  Run(8.55f);
  EXPECT_EQ(lupra->faceImg->sprite()->name, "head05_aa");
  Graphics::Get().Shutdown();
}

}  // namespace

namespace {

// Behind the loading screen the roster's cards are composed a few a frame, not all in the frame that builds
// the roster: each compose is a draw and a read-back.
TEST_F(HomeItemControllerTest, CardsBehindTheLoadingScreenAreComposedAFewAFrame) {
  if (!StartPhoneScreen()) GTEST_SKIP() << "no headless renderer";
  Boot();
  // frames here take no time: give the decoders some, so the roster's pictures are in at its build
  auto slowly = [](const std::function<bool()>& done) {
    return [done] {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      return done();
    };
  };
  ASSERT_TRUE(RunUntil(slowly([] { return home() != nullptr; })));
  auto waiting = [] {
    int n = 0;
    for (HomeItemController* item : home()->itemHomeList) n += item->compose ? 1 : 0;
    return n;
  };
  int before = waiting();
  const int customers = static_cast<int>(home()->itemHomeList.size()) - 1;  // all but the selfie card
  EXPECT_EQ(before, customers) << "the frame that builds the roster composes none of it";
  while (before > 0) {
    Frames(1);
    // the frame the loading screen goes composes every shown card still waiting (no empty window is seen)
    if (LoadingUI::Instance()->IsLoadingComplete()) break;
    const int now = waiting();
    EXPECT_LE(before - now, HomeItemController::kShownComposesPerFrame);
    before = now;
  }
  // the rest as their pictures come in
  EXPECT_TRUE(RunUntil(slowly([&] { return waiting() == 0; })));
  Graphics::Get().Shutdown();
}

}  // namespace
