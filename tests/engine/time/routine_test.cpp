/*
 * Pins down on which frame, and at which point of it, a routine resumes, stops and frees its
 * coroutine frame. Tests start routines through a Worker or through Routines, step simulated
 * frames and often compare g_log, where routines and components leave text stamped with the frame
 * number. A start runs the routine at once up to its first wait. Later, time and condition waits
 * resume after Update, and end-of-frame waits after LateUpdate. Routines started through a
 * component stop when its node is deactivated or destroyed.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/routines.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// Shared by the free routines and the components. The fixture empties it after the engine's own
// set-up, so nothing logged before that reaches a test.
std::vector<std::string> g_log;

void Log(const std::string& s) {
  g_log.push_back(s + "@" + std::to_string(Time::frameCount()));
}

// Logs when a routine frame is destroyed, so tests see frames really go.
struct FrameProbe {
  std::string name;
  explicit FrameProbe(std::string n) : name(std::move(n)) {}
  ~FrameProbe() { g_log.push_back(name + ".freed"); }
};

Routine WaitGame(float s) {
  co_await WaitForSeconds(s);
  Log("game");
}
Routine WaitReal(float s) {
  co_await WaitForSecondsRealtime(s);
  Log("real");
}
Routine WaitFrame() {
  co_await WaitForNextFrame();
  Log("next");
}

// Its coroutines are members, so their frames hold this and read the fields when they resume; the
// worker must outlive them.
struct Worker : Component {
  int ticks = 0;
  bool flag = false;
  // No frame has the number -1, so by default the flag stays as the test sets it.
  int flagAtFrame = -1;
  bool logFrames = false;
  RoutineHandle handle;
  void Update() override {
    if (Time::frameCount() == flagAtFrame) flag = true;
    if (logFrames) Log("Update");
  }
  void LateUpdate() override {
    if (logFrames) Log("LateUpdate");
  }

  Routine Count() {
    // Lives in the coroutine frame, so count.freed is logged when this endless routine is stopped.
    FrameProbe probe("count");
    for (;;) {
      // Counted before the wait: the start alone gives 1, and each later frame adds one.
      ++ticks;
      co_await WaitForNextFrame();
    }
  }
  Routine WaitFlag() {
    Log("begin");
    co_await WaitUntil([this] { return flag; });
    Log("flag");
  }
  Routine EndOfFrameTwice() {
    co_await WaitForEndOfFrame();
    Log("eof1");
    co_await WaitForEndOfFrame();
    Log("eof2");
  }
  Routine StopSelf() {
    FrameProbe probe("self");
    // This wait has to come first, because the test assigns handle only once StartRoutine has
    // returned.
    co_await WaitForNextFrame();
    StopRoutine(handle);
    Log("after-stop");  // runs: a routine stops at its next wait
    co_await WaitForNextFrame();
    Log("never");
  }
  Routine Child(int depth) {
    FrameProbe probe("child" + std::to_string(depth));
    Log("child" + std::to_string(depth) + ".start");
    // The recursion ends at depth 2, and the outer routine's own 0.1 s wait begins only after the
    // inner one has finished.
    if (depth < 2) co_await Child(depth + 1);
    co_await WaitForSeconds(0.1f);
    Log("child" + std::to_string(depth) + ".end");
  }
  Routine Parent() {
    FrameProbe probe("parent");
    Log("parent.start");
    co_await Child(1);
    Log("parent.end");
  }
  Routine Throws() {
    // Makes the throw happen in the frame loop rather than inside StartRoutine.
    co_await WaitForNextFrame();
    throw std::runtime_error("boom");
  }
};

// Starts its waits from inside Update, the frame stage before routines resume.
struct StartsInUpdate : Component {
  int startAtFrame = 2;
  void Update() override {
    if (Time::frameCount() != startAtFrame) return;
    StartRoutine(WaitFrame());
    StartRoutine(WaitGame(0));
    StartRoutine(Ready());
  }
  Routine Ready() {
    co_await WaitUntil([] { return true; });
    Log("until");
  }
};

class TimeRoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
    node = Node::Create("worker");
    worker = node->AddComponent<Worker>();
  }
  bool Logged(const std::string& s) const { return std::find(g_log.begin(), g_log.end(), s) != g_log.end(); }
  Node* node = nullptr;
  Worker* worker = nullptr;
};

TEST_F(TimeRoutineTest, TimeWaitsResumeOnTheFrameTheyAreDue) {
  Time::SetTimeScale(0.5f);  // game time runs at half speed, real time does not
  // A frame lasts 1/60 s. At half speed 0.5 s of game time takes 60 frames, while the same wait in
  // real time takes 30.
  Routines::Get().Start(WaitGame(0.5f));
  Routines::Get().Start(WaitReal(0.5f));
  Routines::Get().Start(WaitFrame());
  Frames(29);
  EXPECT_EQ(g_log, (std::vector<std::string>{"next@1"}));
  Frames(1);
  EXPECT_TRUE(Logged("real@30"));
  EXPECT_FALSE(Logged("game@60"));
  Frames(29);
  EXPECT_FALSE(Logged("game@59"));
  Frames(1);
  EXPECT_TRUE(Logged("game@60"));
  EXPECT_EQ(Routines::Get().Count(), 0);
}

TEST_F(TimeRoutineTest, StartRunsAtOnceAndNestedRoutinesRunToTheirEnd) {
  worker->StartRoutine(worker->Parent());
  // synchronous up to the innermost routine's first wait
  EXPECT_EQ(g_log, (std::vector<std::string>{"parent.start@0", "child1.start@0", "child2.start@0"}));
  g_log.clear();
  Frames(6);  // 0.1 s: the innermost wait is due
  EXPECT_EQ(g_log, (std::vector<std::string>{"child2.end@6", "child2.freed"}));
  g_log.clear();
  // Child 1 began its own 0.1 s wait at frame 6, so it is due at 12. The parent has no wait left
  // and finishes in that same frame, after the child's frame is freed.
  Frames(6);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"child1.end@12", "child1.freed", "parent.end@12", "parent.freed"}));
  EXPECT_EQ(Routines::Get().Count(), 0);
}

TEST_F(TimeRoutineTest, EveryWaitBegunInUpdateGivesUpTheRestOfThatFrame) {
  node->AddComponent<StartsInUpdate>();
  // Frame 2 begins all three waits in Update. The zero wait and the true condition are already
  // met, yet neither may resume before frame 3.
  Frames(2);
  EXPECT_TRUE(g_log.empty());
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"next@3", "game@3", "until@3"}));
}

TEST_F(TimeRoutineTest, WaitUntilIsAskedFromTheNextFrameAfterUpdate) {
  worker->flag = true;  // already true: still waits for the next frame
  worker->StartRoutine(worker->WaitFlag());
  Frames(1);
  EXPECT_TRUE(Logged("flag@1"));

  g_log.clear();
  worker->flag = false;
  worker->flagAtFrame = 5;  // set by Update of frame 5; routines run after Update
  worker->StartRoutine(worker->WaitFlag());
  // The count stands at 1, so this runs frames 2 to 6 and takes in the frame whose Update sets the
  // flag.
  Frames(5);
  EXPECT_TRUE(Logged("flag@5"));
  EXPECT_FALSE(Logged("flag@4"));
}

TEST_F(TimeRoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  Frames(1);
  worker->logFrames = true;
  worker->StartRoutine(worker->EndOfFrameTwice());
  Routines::Get().Start(WaitFrame());
  Frames(2);
  // The second end-of-frame wait begins in the last stage of frame 2 and must not be met there
  // again, so eof2 belongs to frame 3.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update@2", "next@2", "LateUpdate@2", "eof1@2", "Update@3",
                                             "LateUpdate@3", "eof2@3"}));
}

struct StopCase {
  const char* name;
  void (*act)(Node* node, Worker* w);
  bool keepsRunning;
};

TEST_F(TimeRoutineTest, OwnerRoutinesStopWithTheirNodeNotWithTheComponent) {
  const StopCase cases[] = {
      {"deactivate node", [](Node* n, Worker*) { n->SetActive(false); }, false},
      {"deactivate parent", [](Node* n, Worker*) { n->parent()->SetActive(false); }, false},
      {"destroy node", [](Node* n, Worker*) { Node::Destroy(n); }, false},
      {"destroy component", [](Node*, Worker* w) { Node::Destroy(w); }, false},
      {"disable component", [](Node*, Worker* w) { w->SetEnabled(false); }, true},
      {"disable, then deactivate node",
       [](Node* n, Worker* w) {
         w->SetEnabled(false);
         n->SetActive(false);
       },
       false},
      {"stop all", [](Node*, Worker* w) { w->StopAllRoutines(); }, false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset engine and builds its own nodes; the node and worker from
    // SetUp are not used here.
    FrameLoop::Get().ResetAll();
    g_log.clear();
    Node* parent = Node::Create("parent");
    Node* n = Node::Create("w", parent);
    Worker* w = n->AddComponent<Worker>();
    RoutineHandle h = w->StartRoutine(w->Count());
    Frames(2);
    // One tick from the start and one from each of the two frames.
    EXPECT_EQ(w->ticks, 3);
    c.act(n, w);
    const int before = w->ticks;
    Frames(3);
    EXPECT_EQ(h.IsRunning(), c.keepsRunning);
    EXPECT_EQ(Logged("count.freed"), !c.keepsRunning);
    // Two cases destroy the worker, so its ticks are read again only where the routine survives.
    if (c.keepsRunning) {
      EXPECT_EQ(w->ticks, before + 3);
    }
  }
}

TEST_F(TimeRoutineTest, StoppingFromInsideRunsToTheNextWaitThenFreesTheFrame) {
  worker->handle = worker->StartRoutine(worker->StopSelf());
  Frames(1);
  EXPECT_TRUE(Logged("after-stop@1"));
  EXPECT_TRUE(Logged("self.freed"));
  EXPECT_FALSE(worker->handle.IsRunning());
  Frames(2);
  EXPECT_FALSE(Logged("never@2"));
  worker->StopRoutine(worker->handle);  // stopping an ended routine does nothing
}

TEST_F(TimeRoutineTest, StoppingInsideANestedRoutineFreesEveryFrameOfTheChain) {
  RoutineHandle h = worker->StartRoutine(worker->Parent());
  // The chain is suspended rather than running, so this call frees it at once: parent, child 1 and
  // child 2. No frame runs before the count below.
  worker->StopRoutine(h);
  EXPECT_EQ(std::count_if(g_log.begin(), g_log.end(), [](auto& s) { return s.ends_with(".freed"); }), 3);
  // Goes past frame 12, where the parent would have ended had it not been stopped.
  Frames(20);
  EXPECT_FALSE(Logged("parent.end@12"));
}

Routine DeactivatesItsOwnNode(Node* n) {
  FrameProbe probe("deact");
  co_await WaitForNextFrame();
  n->SetActive(false);  // stops this very routine while it runs
  Log("still-here");
  co_await WaitForNextFrame();
  Log("never");
}

// The handle is read through the pointer one frame later, so the caller's variable must still
// exist then.
Routine StopsAnother(RoutineHandle* other) {
  co_await WaitForNextFrame();
  Routines::Get().Stop(*other);
}

TEST_F(TimeRoutineTest, RoutinesMayStopThemselvesAndEachOtherThroughTheOwner) {
  worker->StartRoutine(DeactivatesItsOwnNode(node));
  RoutineHandle counted = worker->StartRoutine(worker->Count());
  Frames(1);
  EXPECT_TRUE(Logged("still-here@1"));
  EXPECT_TRUE(Logged("deact.freed"));
  // This routine belongs to the same node, so it stopped too when the other one deactivated it.
  EXPECT_FALSE(counted.IsRunning());
  Frames(2);
  EXPECT_FALSE(Logged("never@2"));

  // An inactive node refuses new routines, so it is switched on again before the next start.
  node->SetActive(true);
  RoutineHandle victim = worker->StartRoutine(worker->Count());
  Routines::Get().Start(StopsAnother(&victim));
  Frames(1);
  EXPECT_FALSE(victim.IsRunning());
}

TEST_F(TimeRoutineTest, BadStartsAndThrowingRoutinesAreLoggedAndDoNotStopOthers) {
  Debug::BeginCapture();
  node->SetActive(false);
  // A refused start gives back a handle that tests as false and adds one log line.
  EXPECT_FALSE(worker->StartRoutine(worker->Count()));
  node->SetActive(true);
  RoutineHandle thrower = worker->StartRoutine(worker->Throws());
  RoutineHandle counter = worker->StartRoutine(worker->Count());
  Frames(2);
  EXPECT_FALSE(thrower.IsRunning());
  EXPECT_TRUE(counter.IsRunning());
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Routine couldn't be started because the node 'worker' is inactive");
  EXPECT_EQ(lines[1], "Routine stopped by an exception: boom");
}

TEST_F(TimeRoutineTest, AComponentStopsOnlyItsOwnRoutines) {
  Worker* other = Node::Create("other")->AddComponent<Worker>();
  RoutineHandle mine = worker->StartRoutine(worker->Count());
  // The routine was started by worker, so stop calls made through another component leave it
  // running.
  other->StopRoutine(mine);
  other->StopAllRoutines();
  Frames(1);
  EXPECT_TRUE(mine.IsRunning());
  EXPECT_EQ(worker->ticks, 2);
}

}  // namespace

namespace {

// The frame holds a reference, so value must live until the routine ends. The test below steps to
// 3.5 s, past the 200th step at 3 s, before its variable goes out of scope.
Routine CountUp(int& value, int target, float step) {
  while (value < target) {
    co_await WaitForSeconds(step);
    ++value;
  }
}

Routine CountThenWait(int& value, std::vector<long>& frames) {
  for (int i = 0; i < 3; ++i) {
    co_await WaitForSeconds(0.001f);
    ++value;
  }
  co_await WaitForSeconds(0);  // a zero wait still hands the frame back
  frames.push_back(Time::frameCount());
  co_await WaitUntil([] { return true; });
  frames.push_back(Time::frameCount());
}

}  // namespace

TEST_F(TimeRoutineTest, WaitsShorterThanAFrameCatchUpWithinTheFrame) {
  // a count-up stepping 0.015 s: 50 at 0.75 s and 200 at 3 s, whatever the frame rate
  for (float fps : {60.f, 30.f, 24.f}) {
    FrameLoop::Get().ResetAll();
    int value = 0;
    const double begin = Time::time();
    Routines::Get().Start(CountUp(value, 200, 0.015f));
    double reached50 = -1, reached200 = -1;
    while (Time::time() - begin < 3.5) {
      FrameLoop::Get().RunFrame(1.0f / fps);
      const double t = Time::time() - begin;
      // At 24 fps the first frame ends at 0.0417 s, and 0.0417 / 0.015 = 2.78, so 2 steps are due;
      // after the second frame it is 5. The 1e-4 forgives rounding when t falls just short of a
      // whole step.
      const int due = std::min(200, static_cast<int>(std::floor(t / 0.015 + 1e-4)));
      ASSERT_EQ(value, due) << fps << " fps at " << t << " s";
      if (value >= 50 && reached50 < 0) reached50 = t;
      if (value >= 200 && reached200 < 0) reached200 = t;
    }
    EXPECT_GE(reached50, 0.75 - 1e-4);
    EXPECT_LT(reached50, 0.75 + 1 / fps) << fps << " fps";
    EXPECT_GE(reached200, 3 - 1e-4);
    EXPECT_LT(reached200, 3 + 1 / fps) << fps << " fps";
  }
}

TEST_F(TimeRoutineTest, CatchingUpStopsAtTheFirstWaitThatIsNotAShortTimeWait) {
  int value = 0;
  std::vector<long> frames;
  Routines::Get().Start(CountThenWait(value, frames));
  const long start = Time::frameCount();
  Frames(1);
  EXPECT_EQ(value, 3) << "three 1 ms steps in one 16 ms frame";
  EXPECT_TRUE(frames.empty());
  Frames(2);
  // The zero wait begun in frame start + 1 resumes in start + 2, and the WaitUntil begun there is
  // first asked in start + 3.
  EXPECT_EQ(frames, (std::vector<long>{start + 2, start + 3}));
}
