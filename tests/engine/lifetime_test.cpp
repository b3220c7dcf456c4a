/*
 * Checks that the engine can be torn down while a scene is still loaded, by process exit, by an
 * explicit stop or by a reset. The scene is filled with buttons that hold an endless routine and a
 * long tween, and that call back into the engine while being destroyed. The exits run in child
 * processes, where the exit code gives the verdict.
 */
#include "engine/lifetime.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// Touches the engine from its OnDestroy, as game components do when their scene goes.
struct Busy : Component {
  void Start() override {
    StartRoutine(Forever());
    Tweens::Sequence(node()).AppendInterval(100);
  }
  Routine Forever() {
    for (;;) co_await WaitForSeconds(1);
  }
  void OnDestroy() override {
    StopAllRoutines();
    // Adds a node in the middle of teardown; the reset test looks it up by name to show that it
    // did not survive.
    Node::Create("madeWhileGoing");
  }
};

void BuildBusyScene() {
  SceneManager::Get().Register(90, "busy", {[](Scene& scene) {
                                 Node* root = Node::CreateRoot("Canvas", scene);
                                 root->AddComponent<Canvas>();
                                 for (int i = 0; i < 50; ++i) {
                                   Node* b = Node::Create("button", root);
                                   b->AddComponent<Image>();
                                   b->AddComponent<Button>();
                                   b->AddComponent<Busy>();
                                 }
                               }});
  // Callers run frames after this so that Start has launched the routines and tweens before
  // teardown begins.
  SceneManager::Get().LoadScene(90);
}

class EngineLifetimeTest : public EngineTest {};

TEST_F(EngineLifetimeTest, LeavingWithASceneStillLoadedEndsCleanly) {
  // In this style the child re-executes the test binary instead of carrying on from a bare fork,
  // which avoids inheriting locks held by other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // each way out of a program that never unloads its scene
  EXPECT_EXIT(
      {
        Lifetime::StopAtExit();
        BuildBusyScene();
        Frames(3);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        Lifetime::StopAtExit();
        BuildBusyScene();
        Frames(3);
        Lifetime::StopAll();
        Lifetime::StopAll();  // a second stop does nothing
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(EngineLifetimeTest, ResetLeavesNoSceneNodeOrComponentBehind) {
  BuildBusyScene();
  Frames(3);
  // A NodeRef turns false once its node is gone, so it can be tested after the reset, where a raw
  // pointer would dangle.
  NodeRef canvas = Node::Find("Canvas");
  ASSERT_TRUE(canvas);
  Lifetime::ResetAll();
  EXPECT_FALSE(canvas);
  EXPECT_EQ(ComponentRegistry::Get().Count(), 0);
  EXPECT_EQ(Node::Find("madeWhileGoing"), nullptr);
  Frames(2);
}

}  // namespace
