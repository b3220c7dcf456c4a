// Toasts: one message at a time, dropped (not queued) within 0.6 s of real
// time, each rising and fading, gone 2.1 s after it appeared.
#include "kit/ui_manager.h"

#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "kit/toast.h"

using namespace engine;

namespace {

class AppUIManagerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UIManager::ResetAll();
    RegisterToastPrefab();
    ui = UIManager::Instance();
  }
  void TearDown() override {
    UiTest::TearDown();
    UIManager::ResetAll();
  }
  std::vector<Toast*> Toasts() const { return ui->node()->GetComponentsInChildren<Toast>(); }
  UIManager* ui = nullptr;
};

TEST_F(AppUIManagerTest, SecondToastWithinSixTenthsOfASecondIsDropped) {
  ui->ShowToast("No Ads Available!");
  Frames(18);  // 0.3 s
  ui->ShowToast("Dropped");
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0]->_text->text(), "No Ads Available!");
  Frames(24);  // 0.7 s after the first
  ui->ShowToast("Second");
  EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(AppUIManagerTest, ThrottleRunsOnRealTime) {
  Time::SetTimeScale(0.25f);
  ui->ShowToast("First");
  Frames(39);  // 0.65 s of real time, 0.16 s of game time
  ui->ShowToast("Second");
  EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(AppUIManagerTest, ToastRisesFadesAndIsGoneAfterItsLifetime) {
  ui->ShowToast("Saved");
  Toast* toast = Toasts()[0];
  const float startY = toast->node()->localPosition().y;
  Frames(30);  // 0.5 s: grown past 1, still opaque
  EXPECT_GT(toast->node()->localScale().x, 1.0f);
  EXPECT_EQ(toast->_canvasGroup->alpha(), 1);
  Frames(45);  // 1.25 s: fading
  EXPECT_GT(toast->_canvasGroup->alpha(), 0);
  EXPECT_LT(toast->_canvasGroup->alpha(), 1);
  Frames(45);  // 2 s: faded, and risen all the way
  EXPECT_EQ(toast->_canvasGroup->alpha(), 0);
  EXPECT_NEAR(toast->node()->localPosition().y - startY, Toast::kRise, 0.5f);
  EXPECT_NEAR(toast->node()->localScale().x, 1.0f, 1e-3f);
  Frames(8);  // past 2.1 s
  EXPECT_TRUE(Toasts().empty());
}

}  // namespace
