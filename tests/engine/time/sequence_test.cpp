/*
 * Builds tween timelines through chained calls on a sequence handle, steps the engine at 60 frames
 * a second and checks where the node is. Callbacks made by Mark add "name@frame" to a shared list,
 * so one comparison covers which ones ran, in what order and in which frame. The expected frames
 * are timeline seconds times 60. A timeline has to be complete before its first frame or before it
 * is nested, so each test chains all its steps before advancing time.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class TimeSequenceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = Node::Create("n");
    events.clear();
  }
  // Rounds to the nearest frame instead of truncating, so a product just under a whole number does
  // not lose a frame: 0.25 s gives 15 frames.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // The text is captured by value because the callback outlives this call. The frame number is
  // read when the callback runs, not when it is made.
  std::function<void()> Mark(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
  // Linear, so a position is simply start + (end - start) * elapsed / duration.
  TweenHandle MoveX(float to, float d) { return DOLocalMoveX(node, to, d).SetEase(Ease::Linear); }
  Vector3 P() const { return node->localPosition(); }
  Node* node = nullptr;
  std::vector<std::string> events;
};

TEST_F(TimeSequenceTest, AppendJoinInsertIntervalsAndCallbacksLandOnTheTimeline) {
  // timeline after the prepend: x 0.5-1.5, y 0.5-1.0, z 0.75-1.0, callback at 2.0
  SequenceHandle s = Tweens::Sequence();
  // Before the prepend, x runs 0-1, y joins it at 0-0.5, the interval stretches the end to 1.5,
  // where the callback sits, and z is inserted at 0.25-0.5. PrependInterval then shifts all of it
  // by 0.5, giving a length of 2.
  s.Append(MoveX(1, 1))
      .Join(DOLocalMoveY(node, 1, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("y")))
      .AppendInterval(0.5f)
      .AppendCallback(Mark("callback"))
      .Insert(0.25f, DOLocalMoveZ(node, 1, 0.25f).SetEase(Ease::Linear))
      .PrependInterval(0.5f)
      .OnComplete(Mark("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Seconds(0.5f);
  EXPECT_NEAR(P().x, 0, 1e-4);
  // Frame 51 is 0.1 s into z's 0.25 s, hence 0.4.
  Frames(21);  // t = 0.85
  EXPECT_NEAR(P().z, 0.4f, 1e-3);
  Frames(9);  // t = 1.0
  EXPECT_NEAR(P().x, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(P().y, 1);
  EXPECT_FLOAT_EQ(P().z, 1);
  Seconds(1);
  EXPECT_FLOAT_EQ(P().x, 1);
  // The callback and the completion fall in the same frame; the timeline's own callback comes
  // first.
  EXPECT_EQ(events, (std::vector<std::string>{"y@60", "callback@120", "done@120"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TimeSequenceTest, LaterStepsStartFromWhereEarlierOnesEndedAndRestartRewinds) {
  SequenceHandle s = Tweens::Sequence();
  // One loop lasts 0.25 + 0.5 + 0.5 = 1.25 s, or 75 frames, which puts the callback at frames 75
  // and 150.
  s.AppendInterval(0.25f)
      .Append(MoveX(4, 0.5f))
      .Append(MoveX(2, 0.5f))
      .AppendCallback(Mark("loop"))
      .SetLoops(2);
  // 0.25 s into the second step, which is half of it.
  Seconds(1);
  EXPECT_NEAR(P().x, 3, 1e-3);  // the second step runs 4 -> 2
  Frames(20);                   // t = 1.33: the second loop's opening interval
  EXPECT_NEAR(P().x, 0, 1e-3);  // rewound to the first step's start value
  Frames(25);                   // t = 1.75
  EXPECT_NEAR(P().x, 2, 1e-3);  // 0 -> 4 again, halfway
  Seconds(0.75f);
  EXPECT_FLOAT_EQ(P().x, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"loop@75", "loop@150"}));
}

TEST_F(TimeSequenceTest, EndlessLoopsKeepGoingUntilKilled) {
  int completed = 0;
  SequenceHandle s = Tweens::Sequence();
  // A callback at time 0 runs in the first frame, so the marks are at frame 1 and then at 60, 120,
  // 180, 240 and 300. The frame that ends one loop also runs the opening callback of the next.
  s.AppendCallback(Mark("start"))
      .Append(DOLocalRotate(node, {0, 0, -2}, 0.5f))
      .Append(DOLocalRotate(node, {0, 0, 0}, 0.5f))
      .SetLoops(-1)
      .OnComplete([&] { ++completed; });
  Seconds(5);
  EXPECT_EQ(events.size(), 6u);  // at 0 s and at the start of each later second
  EXPECT_EQ(events.front(), "start@1");
  EXPECT_EQ(events.back(), "start@300");
  EXPECT_TRUE(s.IsPlaying());
  // An endless sequence has no finite length and reports -1.
  EXPECT_EQ(s.Duration(), -1);
  // A plain Kill does not count as completion, so OnComplete stays silent.
  s.Kill();
  Seconds(2);
  EXPECT_EQ(events.size(), 6u);
  EXPECT_EQ(completed, 0);
}

TEST_F(TimeSequenceTest, YoyoRunsTheTimelineBackwardsWithItsCallbacks) {
  SequenceHandle s = Tweens::Sequence();
  // The callback sits at 0.5 s of a 1 s timeline. It is passed forwards at frame 30 and again on
  // the way back at 1.5 s, frame 90.
  s.Append(MoveX(1, 0.5f))
      .AppendCallback(Mark("end"))
      .Append(DOLocalMoveY(node, 1, 0.5f))
      .SetLoops(2, LoopType::Yoyo);
  Seconds(1);
  EXPECT_FLOAT_EQ(P().x, 1);
  EXPECT_FLOAT_EQ(P().y, 1);
  Seconds(0.75f);  // back through y, then half of x
  EXPECT_NEAR(P().x, 0.5f, 1e-3);
  EXPECT_NEAR(P().y, 0, 1e-4);
  Seconds(0.25f);
  EXPECT_NEAR(P().x, 0, 1e-4);
  EXPECT_EQ(events, (std::vector<std::string>{"end@30", "end@90"}));
}

TEST_F(TimeSequenceTest, NestedSequencesDelaysAndASequenceBoundToANode) {
  SequenceHandle inner = Tweens::Sequence();
  // The callback has to be added before the nesting below, since a nested sequence refuses
  // changes.
  inner.Append(MoveX(1, 0.5f)).AppendCallback(Mark("inner"));
  SequenceHandle outer = Tweens::Sequence(node);
  outer.Append(DOLocalMoveY(node, 1, 0.5f).SetDelay(0.25f)).Append(inner).AppendCallback(Mark("outer"));
  // The child's delay counts: 0.25 + 0.5 for y, then 0.5 for the inner sequence.
  EXPECT_FLOAT_EQ(outer.Duration(), 1.25f);
  Seconds(0.25f);
  EXPECT_NEAR(P().y, 0, 1e-4);
  Seconds(1);
  // Both callbacks fall at 1.25 s, frame 75, and the inner one runs first.
  EXPECT_EQ(events, (std::vector<std::string>{"inner@75", "outer@75"}));
  EXPECT_FLOAT_EQ(P().x, 1);

  SequenceHandle bound = Tweens::Sequence(node);
  bound.Append(MoveX(5, 1)).AppendCallback(Mark("never"));
  Node::Destroy(node);
  // Destruction takes effect at the end of a frame, so one frame must pass before the bound
  // sequence is gone.
  Frames(1);
  EXPECT_FALSE(bound.IsActive());
  Seconds(1);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TimeSequenceTest, AChildOfADestroyedNodeFallsSilentWhileTheSequenceGoesOn) {
  Node* other = Node::Create("other");
  SequenceHandle s = Tweens::Sequence();
  // The sequence itself is bound to no node; only its first child targets the node that dies.
  s.Append(DOScale(other, 3.f, 0.5f)).Append(MoveX(2, 0.5f)).AppendCallback(Mark("end"));
  Frames(1);
  Node::Destroy(other);
  // The dead child still takes up its 0.5 s, so the move ends at 1 s and the mark lands on frame
  // 60 as planned.
  Seconds(1);
  EXPECT_FLOAT_EQ(P().x, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"end@60"}));
}

TEST_F(TimeSequenceTest, SequencesRefuseChangesOnceStartedAndBadChildren) {
  Debug::BeginCapture();
  SequenceHandle s = Tweens::Sequence();
  TweenHandle t = MoveX(1, 0.5f);
  s.Append(t);
  s.Append(t);  // already inside
  s.Append(TweenHandle());
  Frames(1);
  s.AppendInterval(1);  // started
  t.Kill();             // driven by the sequence
  // Read before EndCapture; the four lines match the four refused calls in order.
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Sequence.Append: the tween is already inside a sequence",
                       "Sequence.Append: no tween given",
                       "Sequence.AppendInterval: a sequence cannot change once it started or was nested",
                       "Tween.Kill: a tween inside a sequence is driven by its sequence; kill the sequence",
                   }));
  // Neither the second append nor the late interval lengthened the timeline.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Seconds(0.5f);
  // The child reaches its end because the Kill on it was refused.
  EXPECT_FLOAT_EQ(P().x, 1);
}

TEST_F(TimeSequenceTest, CallbacksOnlySequencesAndKillWithComplete) {
  SequenceHandle now = Tweens::Sequence();
  // With no length at all, everything is due in the first frame, in the order it was added.
  now.AppendCallback(Mark("a")).AppendCallback(Mark("b")).OnComplete(Mark("done"));
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@1", "done@1"}));

  events.clear();
  SequenceHandle s = Tweens::Sequence();
  s.Append(MoveX(3, 1)).AppendCallback(Mark("end")).OnComplete(Mark("done"));
  Seconds(0.25f);
  // Kill(true) runs the remaining callbacks and the completion at once, between frames. The count
  // stands at 1 + 15 = 16, so both marks carry 16.
  s.Kill(true);
  EXPECT_FLOAT_EQ(P().x, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"end@16", "done@16"}));
}

}  // namespace
