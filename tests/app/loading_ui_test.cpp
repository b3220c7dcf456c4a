// The loading bar's timeline, on a bare loading screen whose game scene is
// a stand-in: the offline start, the consent-form pause, the shortening
// latch and the hold below 80 % until the game scene is ready.
#include "app/loading_ui.h"

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/game_clock.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class AppLoadingUITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadingUI::ResetAll();
    Debug::SetEcho(false);
    Debug::BeginCapture();
    // the game scene is a stand-in that builds in two frames
    SceneManager::Get().Register(1, "Game",
                                 {[](Scene& s) { Node::CreateRoot("Stand-in", s); }, [](Scene&) {}});
  }
  void TearDown() override {
    EngineTest::TearDown();
    LoadingUI::ResetAll();
    Application::Reset();
    Debug::EndCapture();
    Debug::SetEcho(true);
  }
  /// A loading screen that starts on the next frame; the game scene counts as ready while `ready` is set.
  LoadingUI* Make() {
    loading = Node::Create("LoadingUI")->AddComponent<LoadingUI>();
    loading->isGameSceneReady = [this] { return ready; };
    return loading;
  }
  /// Runs frames until `seconds` of game time have passed since the test began.
  void RunTo(double seconds) {
    while (Time::time() < seconds - 1e-6) Frames(1);
  }
  /// Game time at which `what` first holds, running at most to `limit`; -1 when it never did.
  double TimeWhen(const std::function<bool()>& what, double limit = 30) {
    while (Time::time() < limit) {
      Frames(1);
      if (what()) return Time::time();
    }
    return -1;
  }

  LoadingUI* loading = nullptr;
  bool ready = true;
};

TEST_F(AppLoadingUITest, OfflineStartEndsAfterThreeSecondsWithTheDataStepAtEighty) {
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  Make();
  const double dataStep = TimeWhen([this] { return loading->_isLoadDataDone; });
  EXPECT_NEAR(dataStep, 2.4, 1.0 / 60 + 1e-3);
  EXPECT_FALSE(loading->IsLoadingComplete());
  const double done = TimeWhen([this] { return loading->IsLoadingComplete(); });
  EXPECT_NEAR(done, 3.0, 1.0 / 60 + 1e-3);
  EXPECT_TRUE(loading->node()->activeSelf()) << "fading across";
  RunTo(done + LoadingUI::kFadeSeconds + 1.0 / 60);
  EXPECT_FALSE(loading->node()->activeSelf());  // hidden
  EXPECT_TRUE(loading->loadingTimeCut);
  // the loading screen survived the change to the game scene
  EXPECT_NE(Node::Find("Stand-in"), nullptr);
  EXPECT_EQ(Node::Find("LoadingUI", true), loading->node());
}

TEST_F(AppLoadingUITest, OnlineStartRunsTheFullTenSecondsWhenNothingShortensIt) {
  Make();
  EXPECT_NEAR(TimeWhen([this] { return loading->IsLoadingComplete(); }), 10.0, 1.0 / 60 + 1e-3);
}

TEST_F(AppLoadingUITest, ConsentFormStopsTheBarAndClosingItGivesTenMoreSeconds) {
  Make();
  RunTo(4);
  EXPECT_NEAR(loading->fillAmount(), 0.4f, 0.01f);
  loading->SetIsStart(false);  // the form shows
  const float tracked = loading->_loadingTimeTracking;
  RunTo(9);
  EXPECT_EQ(loading->_loadingTimeTracking, tracked);  // stood still
  loading->DecreaseTimeLoading(10, true);             // the form closes
  EXPECT_NEAR(loading->_loadingTime, tracked + 10, 1e-4f);
  Frames(1);
  EXPECT_NEAR(loading->fillAmount(), 0.29f, 0.01f);  // the bar drops back
  EXPECT_NEAR(TimeWhen([this] { return loading->IsLoadingComplete(); }), 19.0, 1.0 / 60 + 1e-3);
}

TEST_F(AppLoadingUITest, OnlyTheFirstShorteningTakesEffectButTheFormResumeAlwaysDoes) {
  Make();
  RunTo(1);
  loading->DecreaseTimeLoading(3, false);
  const float first = loading->_loadingTime;
  EXPECT_NEAR(first, loading->_loadingTimeTracking + 3, 1e-4f);
  RunTo(2);
  loading->DecreaseTimeLoading(3, false);  // latched: ignored
  EXPECT_EQ(loading->_loadingTime, first);
  loading->DecreaseTimeLoading(10, true);  // ignores the latch, and can lengthen
  EXPECT_NEAR(loading->_loadingTime, loading->_loadingTimeTracking + 10, 1e-4f);
  EXPECT_GT(loading->_loadingTime, first);
}

TEST_F(AppLoadingUITest, BarWaitsBelowEightyPercentUntilTheGameSceneIsReady) {
  ready = false;
  Make();
  RunTo(12);
  EXPECT_LT(loading->fillAmount(), 0.8f);
  EXPECT_GT(loading->fillAmount(), 0.79f);
  EXPECT_FALSE(loading->_isLoadDataDone);
  // a shortening that lands while it waits does not let it skip the data step either
  loading->DecreaseTimeLoading(1, false);
  RunTo(14);
  EXPECT_FALSE(loading->_isLoadDataDone);
  EXPECT_FALSE(loading->IsLoadingComplete());
  ready = true;
  Frames(1);
  EXPECT_TRUE(loading->_isLoadDataDone);
  EXPECT_FALSE(loading->IsLoadingComplete());
  // and the bar still ends on its own time, one second after the shortening asked for it
  EXPECT_NEAR(TimeWhen([this] { return loading->IsLoadingComplete(); }), 15.0, 1.0 / 60 + 1e-3);
}

}  // namespace
