/*
 * Checks that a handle to a finished tween or sequence stays harmless, even after a new one has
 * taken over its slot. The first test ends a pair, starts a fresh pair in the same slots and tries
 * operations through the old handles while watching the fresh pair's values, callbacks and log.
 * The others kill from OnDestroy and from inside running callbacks, where a handle may already be
 * stale. The manager's held count then shows that captured handles keep nothing alive.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/internal/tween_manager.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/time/virtual_tween.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

class TweenHandleTest : public TweenNodeTest {
 protected:
  // What the manager still holds, delayed calls included. Tests step one more frame after an end
  // before they expect it to drop.
  static int Held() { return TweenManager::Get().HeldCount(); }
};

// One operation tried through both stale handles at once, so a single run covers the sequence and
// the tween.
struct StaleCase {
  // Also the method name in the expected log line, "Sequence." + name, so it has to match exactly
  // where logsGone is set.
  const char* name;
  std::function<void(SequenceHandle staleSequence, TweenHandle staleTween)> op;
  bool logsGone;  // adding to a sequence that is gone says so
};

// Each case has three stages: let a tween and a sequence end, reuse their slots, then apply the
// operation through the old handles. The fresh pair must afterwards run as if nothing had been
// called.
TEST_F(TweenHandleTest, AStaleHandleDoesNotTouchTheTweenThatReusedItsSlot) {
  Node* other = Node::Create("other");
  auto noop = [] {};
  Time::SetTimeScale(0.5f);  // so running on real time would show
  const StaleCase cases[] = {
      {"Kill",
       [](SequenceHandle s, TweenHandle t) {
         s.Kill();
         t.Kill();
       },
       false},
      {"Kill complete",
       [](SequenceHandle s, TweenHandle t) {
         s.Kill(true);
         t.Kill(true);
       },
       false},
      {"SetEase",
       [](SequenceHandle s, TweenHandle t) {
         s.SetEase(Ease::InQuad);
         t.SetEase(Ease::InQuad);
       },
       false},
      {"SetDelay",
       [](SequenceHandle s, TweenHandle t) {
         s.SetDelay(0.5f);
         t.SetDelay(0.5f);
       },
       false},
      {"SetLoops",
       [](SequenceHandle s, TweenHandle t) {
         s.SetLoops(3);
         t.SetLoops(-1, LoopType::Yoyo);
       },
       false},
      {"SetUpdate",
       [](SequenceHandle s, TweenHandle t) {
         s.SetUpdate(true);
         t.SetUpdate(true);
       },
       false},
      {"SetRelative", [](SequenceHandle, TweenHandle t) { t.SetRelative(); }, false},
      {"OnComplete",
       [=](SequenceHandle s, TweenHandle t) {
         s.OnComplete(noop);
         t.OnComplete(noop);
       },
       false},
      {"OnUpdate",
       [](SequenceHandle s, TweenHandle t) {
         // FAIL makes the test fail if the fresh pair ever takes over this callback.
         s.OnUpdate([] { FAIL(); });
         t.OnUpdate([] { FAIL(); });
       },
       false},
      {"Append", [=](SequenceHandle s, TweenHandle) { s.Append(DOScale(other, 2.f, 1)); }, true},
      {"Join", [=](SequenceHandle s, TweenHandle) { s.Join(DOScale(other, 2.f, 1)); }, true},
      {"Insert", [=](SequenceHandle s, TweenHandle) { s.Insert(0.25f, DOScale(other, 2.f, 1)); }, true},
      {"AppendInterval", [](SequenceHandle s, TweenHandle) { s.AppendInterval(1); }, true},
      {"PrependInterval", [](SequenceHandle s, TweenHandle) { s.PrependInterval(1); }, true},
      {"AppendCallback", [](SequenceHandle s, TweenHandle) { s.AppendCallback([] { FAIL(); }); }, true},
      {"InsertCallback", [](SequenceHandle s, TweenHandle) { s.InsertCallback(0, [] { FAIL(); }); }, true},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left the node at x 10.
    node->SetLocalPosition({0, 0, 0});
    TweenHandle staleTween = DOLocalMoveX(node, 1, 0);  // both end in their first frame
    SequenceHandle staleSequence = Tweens::Sequence().AppendCallback(noop);
    // This frame ends both and frees their slots for the pair created below.
    Frames(1);
    EXPECT_FALSE(staleTween.IsActive());
    EXPECT_FALSE(staleSequence.IsActive());

    int childDone = 0, sequenceDone = 0;
    node->SetLocalPosition({2, 0, 0});  // so a relative end would show
    // The sequence is created before its child here, the reverse of the stale pair above. The slot
    // checks below depend on which slot each one gets.
    SequenceHandle fresh = Tweens::Sequence().OnComplete([&] { ++sequenceDone; });
    TweenHandle child = DOLocalMoveX(node, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++childDone; });
    fresh.Append(child);
    // Fatal on a mismatch, because without slot reuse the rest of the case would prove nothing.
    ASSERT_EQ(fresh.slot(), staleSequence.slot()) << "the new sequence reuses the freed slot";
    ASSERT_EQ(child.slot(), staleTween.slot());
    // Same slot, yet the handles differ, so a slot number alone does not identify a tween.
    EXPECT_NE(fresh, staleSequence);

    // Captures only around the operation, so lines logged by the setup cannot mix in.
    Debug::BeginCapture();
    c.op(staleSequence, staleTween);
    const auto lines = Debug::CapturedTexts();
    Debug::EndCapture();
    if (c.logsGone)
      EXPECT_EQ(lines, (std::vector<std::string>{std::string("Sequence.") + c.name +
                                                 ": the sequence is no longer active"}));
    else
      EXPECT_TRUE(lines.empty());

    EXPECT_FALSE(staleSequence.IsActive());
    EXPECT_FALSE(staleTween.IsActive());
    // Queries through a stale handle give neutral values, not those of the slot's new tween.
    EXPECT_EQ(staleTween.Duration(), 0);
    EXPECT_EQ(staleTween.target(), nullptr);
    EXPECT_TRUE(fresh.IsActive());
    // Still the child's 1 s; an interval that slipped through would have made it longer.
    EXPECT_FLOAT_EQ(fresh.Duration(), 1);
    Seconds(1);  // half a second of game time
    // 60 frames at half speed are 0.5 s, so 2 + 8 * 0.5 = 6. On real time it would already be at
    // 10, and a relative end would be 12 instead of 10.
    EXPECT_NEAR(X(), 6, 1e-3);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(childDone, 1);
    EXPECT_EQ(sequenceDone, 1);
    // Ends whatever a case may have left running before the next one creates its own pair.
    Tweens::KillAll();
    Frames(1);
  }
}

// Kills its sequence as it goes, as game components do in OnDestroy.
class SequenceOwner : public Component {
 public:
  SequenceHandle sequence;
  // Points to a counter in the test, because the component is gone when the count is read. It must
  // be set before the node is destroyed; OnDestroy writes through it unchecked.
  int* destroyed = nullptr;
  void OnDestroy() override {
    // Depending on the case, the sequence may already have been killed by its own callback when
    // this runs.
    sequence.Kill();
    ++*destroyed;
  }
};

// The sequence is bound to the owner, animates the owner's child and is also killed by a component
// on the owner, so several ways to end it meet. It must end once, without completing.
TEST_F(TweenHandleTest, ASequenceKilledWhileItsOwnerNodeIsDestroyed) {
  struct Case {
    const char* name;
    bool fromItsOwnCallback;  // the sequence's callback destroys the node and kills the sequence
  };
  for (Case c : {Case{"by OnDestroy", false}, Case{"from its own callback", true}}) {
    SCOPED_TRACE(c.name);
    FrameLoop::Get().ResetAll();
    Node* owner = Node::Create("owner");
    Node* part = Node::Create("part", owner);
    int destroyed = 0, completed = 0, afterwards = 0;
    auto* o = owner->AddComponent<SequenceOwner>();
    o->destroyed = &destroyed;
    SequenceHandle s = Tweens::Sequence(owner);
    // The handle is captured by value, so the sequence's own callback holds a handle to the
    // sequence. The two callbacks after the scale share the 0.5 s mark; the second would be due in
    // the very frame in which the first kills.
    s.Append(DOScale(part, 2.f, 0.5f))
        .AppendCallback([s, owner, &c] {
          if (!c.fromItsOwnCallback) return;
          Node::Destroy(owner);
          s.Kill();
        })
        .AppendCallback([&] { ++afterwards; })
        .Append(DOLocalMoveX(part, 3, 0.5f))
        .OnComplete([&] { ++completed; });
    o->sequence = s;
    // 15 frames, halfway through the scale and before any callback is due.
    Seconds(0.25f);
    if (!c.fromItsOwnCallback) Node::Destroy(owner);
    // Far enough to pass the 0.5 s callback and the planned end at 1 s.
    Seconds(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(afterwards, 0) << "nothing after the kill runs";
    EXPECT_EQ(Held(), 0) << "the sequence and its children are freed";
    s.Kill(true);  // the stale handle is still safe
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
  }
}

TEST_F(TweenHandleTest, HandlesCopiedIntoCallbacksStaySafeAndKeepNothingAlive) {
  int fired = 0;
  TweenHandle mover;
  // a tween whose own callback holds its handle: nothing keeps it alive after it ends
  TweenHandle pulse = DOScale(node, 2.f, 0.25f);
  // Assigned before the lambda below copies it; a copy taken earlier would be an empty handle.
  mover = DOLocalMoveX(node, 4, 1).SetEase(Ease::Linear);
  pulse.OnComplete([pulse, mover, &fired] {
    ++fired;
    EXPECT_FALSE(pulse.IsActive()) << "already over inside its OnComplete";
    mover.Kill(true);  // jumps the other one to its end from inside a callback
  });
  // a late callback that kills by a handle whose tween ended long ago
  VirtualTween::DelayedCall(1, [mover] { mover.Kill(true); });
  // The pulse ends in frame 15 and its callback finishes the mover, which would otherwise be only
  // at x 1.
  Seconds(0.25f);
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(X(), 4);
  Frames(1);
  EXPECT_EQ(Held(), 1) << "only the delayed call is held";

  node->SetLocalPosition({0, 0, 0});
  // Runs while the delayed call still holds the old handle to this slot.
  TweenHandle later = DOLocalMoveX(node, 8, 2).SetEase(Ease::Linear);
  ASSERT_EQ(later.slot(), mover.slot()) << "the slot is reused";
  Seconds(1);  // the delayed call fires and kills nothing
  EXPECT_TRUE(later.IsActive());
  // Halfway from 0 to 8. Had the late Kill(true) reached this tween, x would be 8.
  EXPECT_NEAR(X(), 4, 1e-2);
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), 8);
  Frames(1);
  EXPECT_EQ(Held(), 0);
}

}  // namespace
