/*
 * Exercises single tweens: easing, delay, loops, relative ends, unscaled time, rotation, jumps,
 * value tweens and waiting routines. A test starts tweens on the fixture's node, steps frames and
 * samples the value they drive, mostly with a linear ease so that the expected number is a plain
 * fraction of the way. Several tests end tweens early, by a handle, by node or by destroying the
 * target, and check that neither setters nor callbacks run afterwards. Node destruction needs a
 * frame to take effect, while a Kill works at once.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routines.h"
#include "engine/time/tweens.h"
#include "engine/time/value_tweens.h"
#include "engine/time/virtual_tween.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

using TimeTweenTest = TweenNodeTest;

TEST_F(TimeTweenTest, DefaultEaseIsOutQuadAndTheTweenCompletesOnItsLastFrame) {
  int completed = 0;
  TweenHandle t = DOScale(node, 3.f, 1.f).OnComplete([&] { ++completed; });
  Seconds(0.5f);
  EXPECT_NEAR(node->localScale().x, 1 + 2 * 0.75f, 1e-4);  // OutQuad(0.5) = 0.75
  EXPECT_NEAR(node->localScale().z, 2.5f, 1e-4);
  // Frame 59 of 60, one short of the end.
  Frames(29);
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(node->localScale().y, 3);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // a finished tween ignores Kill
  Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TimeTweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItStarts) {
  TweenHandle t = DOLocalMoveX(node, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Seconds(0.25f);
  node->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  // The delay ends here at 0.5 s, with the tween still at its start value.
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(X(), 4);
  EXPECT_TRUE(t.IsPlaying());
  Seconds(0.5f);
  // Halfway from 4 to 10. A start value read at creation would have given 5.
  EXPECT_NEAR(X(), 7, 1e-3);
  // Duration includes the delay: 0.5 + 1.
  EXPECT_NEAR(t.Duration(), 1.5f, 1e-6);
}

TEST_F(TimeTweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  int completed = 0;
  TweenHandle a = DOLocalMoveX(node, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Seconds(0.5f);
  // A plain Kill leaves the value where it was, halfway at 5, and skips OnComplete.
  a.Kill();
  Seconds(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(completed, 0);

  TweenHandle b = DOLocalMoveY(node, 8, 1).OnComplete([&] { ++completed; });
  Seconds(0.25f);
  // Sets the end value and calls OnComplete inside this call, with no frame in between. The second
  // Kill finds the tween over and does not complete it again.
  b.Kill(true);
  EXPECT_FLOAT_EQ(node->localPosition().y, 8);
  EXPECT_EQ(completed, 1);
  b.Kill(true);
  EXPECT_EQ(completed, 1);
}

struct LoopCase {
  const char* name;
  // -1 repeats without end.
  int loops;
  LoopType type;
  // One leg lasts 0.5 s, so every second sample falls on a boundary. There Restart already shows
  // the next loop's start, 0, and shows 1 only after the last loop, while Yoyo shows the turning
  // point, 1. Samples past the end check that the value stays put.
  std::vector<float> xAtQuarterSeconds;  // sampled every 0.25 s
  int completedAtEnd;
};

TEST_F(TimeTweenTest, LoopsRestartOrRunBackAndCompleteOnceAtTheEnd) {
  const LoopCase cases[] = {
      {"restart x3", 3, LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1, 1}, 1},
      {"yoyo x2", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0, 0}, 1},
      {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, 0},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a reset engine, so the node has to be created again before use.
    FrameLoop::Get().ResetAll();
    node = Node::Create("n");
    int completed = 0;
    DOLocalMoveX(node, 1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completed;
    });
    for (float expected : c.xAtQuarterSeconds) {
      Seconds(0.25f);
      EXPECT_NEAR(X(), expected, 1e-3);
    }
    EXPECT_EQ(completed, c.completedAtEnd);
  }
}

TEST_F(TimeTweenTest, RelativeUnscaledAndShortWayRotation) {
  node->SetLocalPosition({3, 0, 0});
  // The 2 is an offset from the start, so the move ends at 3 + 2 = 5.
  DOLocalMoveX(node, 2, 0.5f).SetRelative();
  node->SetLocalEulerAngles({0, 0, 350});
  // The short way from 350 to 10 is 20 degrees, with 360 in the middle; fmod folds that to 0. The
  // long way would be at 180 there.
  DOLocalRotate(node, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_NEAR(std::fmod(node->localEulerAngles().z, 360.f), 0, 1e-3);  // through 360, not back through 180
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(X(), 5);

  Time::SetTimeScale(0);
  Node* other = Node::Create("other");
  // SetUpdate(true) runs this one on real time, so it finishes although the time scale is 0. The
  // move below has no such setting and stays at its start.
  DOScale(other, 2.f, 0.5f).SetUpdate(true);
  DOMoveY(node, 9, 0.5f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(other->localScale().x, 2);
  EXPECT_FLOAT_EQ(node->position().y, 0);  // game time stood still
}

TEST_F(TimeTweenTest, JumpHopsTheGivenNumberOfTimesAtTheGivenHeight) {
  node->SetLocalPosition({0, 1, 0});
  // Three hops of height 2 in 3 s, so each takes 1 s, or 60 frames.
  DOLocalJump(node, {-15, 1, 0}, 2, 3, 3).SetEase(Ease::Linear);
  std::vector<float> ys;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    // Index i holds the height after frame i + 1, so ys[29] is at 0.5 s and ys[59] at 1 s.
    ys.push_back(node->localPosition().y);
  }
  int peaks = 0;
  float highest = 0;
  for (size_t i = 1; i + 1 < ys.size(); ++i) {
    // Strict on the way up but not on the way down, so a flat top of two equal samples counts as
    // one peak.
    if (ys[i] > ys[i - 1] && ys[i] >= ys[i + 1]) ++peaks;
    highest = std::max(highest, ys[i]);
  }
  EXPECT_EQ(peaks, 3);
  EXPECT_NEAR(highest, 3, 1e-3);  // 2 above the straight path at y 1
  EXPECT_NEAR(ys[29], 3, 1e-3);   // first peak halfway through the first second
  EXPECT_NEAR(ys[59], 1, 1e-3);   // lands between hops
  EXPECT_NEAR(node->localPosition().x, -15, 1e-4);
  EXPECT_NEAR(node->localPosition().y, 1, 1e-4);
}

TEST_F(TimeTweenTest, TweensDieWithTheirNodeAndKillByNodeTouchesOnlyThatNode) {
  Node* other = Node::Create("other");
  int sets = 0;
  int mineCompleted = 0;
  TweenHandle mine = DOScale(node, 2.f, 1).OnComplete([&] { ++mineCompleted; });
  // Counts setter calls, to show later that a dead tween no longer writes.
  TweenHandle fade = DOFade(
      node, [] { return 1.f; }, [&](float) { ++sets; }, 0, 1);
  TweenHandle theirs = DOScale(other, 2.f, 1);
  DOMove(other, {1, 1, 0}, 1);
  // Two tweens ran on the other node, the scale and the move; the return value counts those
  // killed.
  EXPECT_EQ(Tweens::Kill(other), 2);
  EXPECT_FALSE(theirs.IsActive());
  EXPECT_TRUE(Tweens::IsTweening(node));
  Node::Destroy(node);
  EXPECT_TRUE(mine.IsActive());  // the node lives until the end of the frame
  Frames(1);
  EXPECT_FALSE(mine.IsActive());
  EXPECT_EQ(mine.target(), nullptr);
  EXPECT_EQ(mineCompleted, 0);
  EXPECT_FALSE(fade.IsActive());
  // Taken after the node is gone, so a single further setter call would show.
  const int before = sets;
  Frames(5);
  EXPECT_EQ(sets, before);
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
  mine.Kill();  // still safe on the dead tween
  // a new node taking the freed one's place has no tweens of its own
  Node* next = Node::Create("next");
  EXPECT_FALSE(Tweens::IsTweening(next));
  EXPECT_EQ(Tweens::Kill(next), 0);
}

TEST_F(TimeTweenTest, HandlesStaySafeAndCallbacksMayKillAnything) {
  TweenHandle b = DOLocalMoveX(node, 1, 1);
  TweenHandle a = DOScale(node, 2.f, 0);  // completes in its first frame
  TweenHandle c = DOLocalMoveY(node, 1, 1);
  b.OnUpdate([&] { b.Kill(); });  // kills itself from inside
  // Kills everything, this tween included, while the tweens are being advanced.
  a.OnComplete([] { Tweens::KillAll(); });
  Frames(1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(c.IsActive());
  // The end value is set even though the completion callback killed everything.
  EXPECT_FLOAT_EQ(node->localScale().x, 2);
  // Clears handles whose tweens are over, then lets frames pass to show nothing depended on them.
  a = {};
  b = {};
  Frames(2);

  // a dropped handle does not stop a tween
  DOLocalMoveX(node, 6, 0.1f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(X(), 6);
}

TEST_F(TimeTweenTest, BadTargetsGiveInactiveTweensAndALogLine) {
  Debug::BeginCapture();
  // The setters are chained onto an inactive handle and have to do nothing there.
  TweenHandle t = DOMove(nullptr, {1, 1, 0}, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
  TweenHandle f = DOFade(
      node, nullptr, [](float) {}, 0, 1);
  // Past the 1 s both would have taken, so a completion would have had time to happen.
  Frames(70);
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(f.IsActive());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"DOMove: no target node", "DOFade: a getter and a setter are needed"}));
}

TEST_F(TimeTweenTest, VirtualFloatsDelayedCallsAndAnchoredAxes) {
  std::vector<float> seen;
  VirtualTween::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  int called = 0;
  VirtualTween::DelayedCall(0.5f, [&] { ++called; });
  Vector2 anchored{5, 7};
  DOAnchorPosY(
      node, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, 107, 0.5f);
  Seconds(0.25f);
  EXPECT_NEAR(seen.back(), 15, 1e-3);
  EXPECT_EQ(called, 0);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(seen.back(), 20);
  // One setter call for each of the 30 frames, with the last giving the exact end value.
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(anchored, (Vector2{5, 107}));
}

// Frames in which the waiting routines went on. It is global, so the test clears it first.
std::vector<long> g_resumedAt;

// The handle is taken by value: the coroutine keeps its own copy while suspended, where a
// reference could outlive its object.
Routine WaitForTween(TweenHandle t) {
  co_await t.WaitForCompletion();
  g_resumedAt.push_back(Time::frameCount());
}

TEST_F(TimeTweenTest, RoutinesWaitForCompletionOrDeath) {
  g_resumedAt.clear();
  TweenHandle done = DOScale(node, 2.f, 0.5f);
  TweenHandle killed = DOLocalMoveX(node, 2, 5);
  Routines::Get().Start(WaitForTween(done));
  Routines::Get().Start(WaitForTween(killed));
  Frames(30);  // the scale completes in frame 30's tween stage, after the routines ran
  EXPECT_TRUE(g_resumedAt.empty());
  Frames(1);
  EXPECT_EQ(g_resumedAt, (std::vector<long>{31}));
  // Killed between frames, so the routine stage of the very next frame, 32, sees it. A death ends
  // the wait just as completion does.
  killed.Kill();
  Frames(1);
  EXPECT_EQ(g_resumedAt, (std::vector<long>{31, 32}));
}

}  // namespace

namespace {

TEST_F(TimeTweenTest, OrthographicSizeTweenZoomsInAndBackAndDiesWithTheCamera) {
  // the photo's focus zoom: to 0.85 x size over 1 s, back over 0.5 s, both linear
  auto* cam = Node::Create("Main Camera")->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  // Both lambdas keep a raw camera pointer, so they must not be called once the camera is gone.
  // Binding the sequence and the tweens to the camera's node ensures that.
  auto get = [cam] { return cam->orthographicSize; };
  auto set = [cam](float v) { cam->orthographicSize = v; };
  Tweens::Sequence(cam->node())
      .Append(DOOrthoSize(cam->node(), get, set, 0.85f * 9.6f, 1).SetEase(Ease::Linear))
      .Append(DOOrthoSize(cam->node(), get, set, 9.6f, 0.5f).SetEase(Ease::Linear));
  struct Step {
    float seconds, size;
  };
  // The zoom covers 9.6 - 8.16 = 1.44, so halfway in is 9.6 - 0.72 and halfway back is 8.16 + 0.72
  // = 8.88.
  for (Step s : {Step{0.5f, 9.6f - 0.72f}, Step{0.5f, 8.16f}, Step{0.25f, 8.88f}, Step{0.25f, 9.6f}}) {
    Seconds(s.seconds);
    EXPECT_NEAR(cam->orthographicSize, s.size, 1e-3f) << "at " << Time::time();
  }
  TweenHandle t = DOOrthoSize(cam->node(), get, set, 5, 1);
  Seconds(0.5f);
  // Destroyed halfway, with 0.5 s of the tween still to run.
  Node::Destroy(cam->node());
  Frames(1);
  EXPECT_FALSE(t.IsActive()) << "killed with its camera";
}

TEST_F(TimeTweenTest, WorldJumpHopsOverTheStraightPathAndLandsOnTheWorldEnd) {
  // under a moved, scaled parent: the end and the hop height are world values
  Node* parent = Node::Create("parent");
  parent->SetPosition({10, 0, 0});
  // At scale 2 a world hop of 1 is only 0.5 in local units, so mixing up the two spaces would show
  // in the heights.
  parent->SetLocalScale({2, 2, 1});
  Node* heart = Node::Create("heart", parent);
  // Two hops in 1 s. The first peaks at 0.25 s, where the straight path is at y 0.5, so the heart
  // is at 0.5 + 1 = 1.5.
  DOJump(heart, {14, 2, 0}, 1, 2, 1).SetEase(Ease::Linear);
  struct Step {
    float seconds;
    Vector3 world;
  };
  const Step steps[] = {
      {0.25f, {11, 1.5f, 0}},  // top of the first hop: half way up the path plus the jump power
      {0.25f, {12, 1, 0}},     // between the hops, on the path
      {0.25f, {13, 2.5f, 0}},  // top of the second
      {0.25f, {14, 2, 0}},     // landed exactly
  };
  for (const Step& s : steps) {
    Seconds(s.seconds);
    EXPECT_NEAR(heart->position().x, s.world.x, 1e-3f) << Time::time();
    EXPECT_NEAR(heart->position().y, s.world.y, 1e-3f) << Time::time();
  }
  EXPECT_NEAR(heart->localPosition().x, 2, 1e-3f) << "local (14 - 10) / 2";
  Seconds(0.5f);
  EXPECT_NEAR(heart->position().y, 2, 1e-4f) << "stays after the end";
}

}  // namespace
