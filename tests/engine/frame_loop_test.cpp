/*
 * Pins the order of the stages within one frame. Callbacks, routines, a tween, a posted task and a
 * node's destruction each append a word to one shared log. The scene first runs a few frames to
 * settle, the log is emptied, and a single frame must then produce the exact sequence.
 */
#include "engine/frame_loop.h"

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/main_thread_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/time/routine_waits.h"
#include "engine/time/tween_handle.h"
#include "engine/time/virtual_tween.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class Stage : public Component {
 public:
  void Start() override {
    StartRoutine(Resumes());
    StartRoutine(EndOfFrames());
  }
  // The press is folded into the update entry, which shows that input was applied before Update
  // ran in the same frame.
  void Update() override { g_log.push_back(Input::GetMouseButtonDown(0) ? "update(pressed)" : "update"); }
  void LateUpdate() override { g_log.push_back("late"); }
  void OnTriggerStay2D(Collider2D*) override { g_log.push_back("trigger"); }
  Routine Resumes() {
    for (;;) {
      // A zero wait still suspends, so this endless loop logs once per frame instead of spinning.
      co_await WaitForSeconds(0);
      g_log.push_back("routine");
    }
  }
  Routine EndOfFrames() {
    for (;;) {
      co_await WaitForEndOfFrame();
      g_log.push_back("end-of-frame");
    }
  }
};

class DestroyLog : public Component {
 public:
  void OnDestroy() override { g_log.push_back("destroy"); }
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, StagesRunInTheFixedOrder) {
  Node* a = Node::Create("a");
  a->AddComponent<Stage>();
  a->AddComponent<Rigidbody2D>();
  a->AddComponent<BoxCollider2D>(Vector2{1, 1});
  Node* b = Node::Create("b");
  // Neither node is given a position, so the two boxes overlap from the start and the body on a
  // keeps the trigger contact going.
  b->AddComponent<BoxCollider2D>(Vector2{1, 1});
  VirtualTween::Float(0, 1, 10, [](float) { g_log.push_back("tween"); });
  Frames(3);  // starts, first contact
  // Emptied only now because the routines must have reached their waits and the contact must
  // already exist for a Stay callback.
  g_log.clear();
  MainThreadDispatcher::Get().Post([] { g_log.push_back("dispatch"); });
  InputFeed::Press({10, 10});
  Node* doomed = Node::Create("doomed");
  doomed->AddComponent<DestroyLog>();
  // Requested before the frame yet logged last: OnDestroy waits until the end of the frame.
  Node::Destroy(doomed);
  // one frame of 1/60 s holds at most one 0.02 s fixed step
  FrameLoop::Get().RunFrame(0.02f);
  std::vector<std::string> want = {"dispatch", "update(pressed)", "routine", "tween", "trigger",
                                   "late",     "end-of-frame",    "destroy"};
  EXPECT_EQ(g_log, want);
}

}  // namespace
