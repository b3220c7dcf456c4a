// Destroying an object of 400 components while 0, 400 or 1,600 buttons are
// live. Buttons keep references to their target graphics; those references
// read null by themselves once a target is freed, so freeing a component
// does not visit every button, and the cost must stay flat across the rows.
// The same for a tree of 400 tweening nodes while 0, 400 or 1,600 other
// nodes tween and run routines: freeing a node tells no runner about it.
#include <benchmark/benchmark.h>

#include "engine/frame_loop.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

struct Piece : Component {};

void BM_DestroyWithLiveButtons(benchmark::State& state) {
  FrameLoop::Get().ResetAll();
  FrameLoop::Get().SetRenderEnabled(false);
  Node* canvas = Node::Create("canvas");
  for (int i = 0; i < state.range(0); ++i) {
    Node* b = Node::Create("button", canvas);
    b->AddComponent<Image>();
    b->AddComponent<Button>();
  }
  FrameLoop::Get().RunFrame(1.0f / 60.0f);
  for (auto _ : state) {
    state.PauseTiming();
    Node* victim = Node::Create("victim");
    for (int i = 0; i < 400; ++i) victim->AddComponent<Piece>();
    FrameLoop::Get().RunFrame(1.0f / 60.0f);  // the object has started, as in play
    state.ResumeTiming();
    Node::Destroy(victim);
    Node::FlushDestroyed();
  }
  FrameLoop::Get().ResetAll();
}

Routine Idle() {
  for (;;) co_await WaitForSeconds(1);
}

void BM_DestroyTreeWithLiveTweens(benchmark::State& state) {
  FrameLoop::Get().ResetAll();
  FrameLoop::Get().SetRenderEnabled(false);
  for (int i = 0; i < state.range(0); ++i) {
    Node* n = Node::Create("busy");
    DOScale(n, 2.f, 1000);
    n->AddComponent<Piece>()->StartRoutine(Idle());
  }
  for (auto _ : state) {
    state.PauseTiming();
    Node* victim = Node::Create("victim");
    for (int i = 0; i < 400; ++i) {
      Node* part = Node::Create("part", victim);
      DOMove(part, {1, 1, 0}, 1000);
      part->AddComponent<Piece>()->StartRoutine(Idle());
    }
    FrameLoop::Get().RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
    Node::Destroy(victim);
    Node::FlushDestroyed();
  }
  FrameLoop::Get().ResetAll();
}

}  // namespace

BENCHMARK(BM_DestroyTreeWithLiveTweens)
    ->Arg(0)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_DestroyWithLiveButtons)
    ->Arg(0)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
