// The logic part of one frame (rendering off) with 2,000 nodes, 200 colliders
// in contact with the finger's trigger, 100 tweens and 100 routines, as the
// styling screen has them at its busiest. Its ratio to one full-screen
// texture copy is printed by the benchmark's main; we aim for at most 0.2.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_scenes.h"
#include "engine/frame_loop.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routine_waits.h"
#include "engine/time/tween_handle.h"

using namespace engine;

namespace {

/// Sways its node a little every frame, like the head tilt and eye tracking do.
class Sway : public Component {
 public:
  void Update() override {
    float t = static_cast<float>(Time::time());
    node()->SetLocalEulerAngles({0, 0, 3.0f * static_cast<float>(std::sin(t * 2 + phase))});
  }
  float phase = 0;
};

/// Counts trigger callbacks, as hair pieces react to the finger.
class Touched : public Component {
 public:
  void OnTriggerStay2D(Collider2D*) override { ++stays; }
  long stays = 0;
};

/// Waits in short steps forever, as the blink and bubble routines do.
class Ticker : public Component {
 public:
  void Start() override { StartRoutine(Loop()); }
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds(0.1f);
      ++ticks;
    }
  }
  long ticks = 0;
};

}  // namespace

void BuildLogicScene() {
  FrameLoop::Get().ResetAll();
  FrameLoop::Get().SetRenderEnabled(false);
  Random::InitState(7);
  // 200 groups of 10 nodes: a parent and 9 children = 2,000 nodes
  for (int g = 0; g < 200; ++g) {
    Node* parent = Node::Create("group");
    parent->SetLocalPosition({Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0});
    auto* sway = parent->AddComponent<Sway>();
    sway->phase = static_cast<float>(g);
    for (int c = 0; c < 9; ++c) {
      Node* child = Node::Create("piece", parent);
      child->SetLocalPosition({0.1f * static_cast<float>(c), 0, 0});
      if (c == 0) {
        child->AddComponent<BoxCollider2D>(Vector2{2, 2});
        child->AddComponent<Touched>();
      }
      if (c == 1 && g < 100) DOLocalMoveY(child, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
      if (c == 2 && g < 100) child->AddComponent<Ticker>();
    }
  }
  // the finger: a rigidbody trigger overlapping every piece collider
  Node* f = Node::Create("finger");
  f->AddComponent<Rigidbody2D>();
  f->AddComponent<BoxCollider2D>(Vector2{6, 6});
  for (int i = 0; i < 10; ++i) FrameLoop::Get().RunFrame(1.0f / 60.0f);
}

void LogicFrame() {
  FrameLoop::Get().RunFrame(1.0f / 60.0f);
}

namespace {

void BM_LogicFrame(benchmark::State& state) {
  BuildLogicScene();
  for (auto _ : state) FrameLoop::Get().RunFrame(1.0f / 60.0f);
  state.counters["pairs"] = static_cast<double>(Physics2D::Get().triggerPairCount());
  FrameLoop::Get().ResetAll();
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

}  // namespace
