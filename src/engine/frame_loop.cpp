#include "engine/frame_loop.h"

#include "engine/input/input.h"
#include "engine/lifetime.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/main_thread_dispatcher.h"
#include "engine/pool/pool.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/game_clock.h"
#include "engine/time/internal/tween_manager.h"
#include "engine/time/routines.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_system.h"

namespace engine {

FrameLoop& FrameLoop::Get() {
  static auto& f = *new FrameLoop();  // never freed: the engine ends through Lifetime::StopAll
  return f;
}

void FrameLoop::RunFrame(float dt) {
  Time::Advance(dt);
  // 1
  MainThreadDispatcher::Get().Drain();
  // 2 input snapshot
  Input::Snapshot();
  // 2 interface events from this snapshot (before any Update)
  EventSystem::Get().Process();
  // 3
  ComponentRegistry::Get().RunStarts();
  ComponentRegistry::Get().RunUpdates();
  // 4 routines, then tweens
  Routines::Get().Tick();
  TweenManager::Get().Tick();
  // 5 fixed steps
  _fixedAccumulator += Time::deltaTime();
  const float step = Time::fixedDeltaTime();
  int steps = 0;
  while (_fixedAccumulator >= step - 1e-6f && steps < 8) {
    _fixedAccumulator -= step;
    ++steps;
    // 5 physics step with trigger callbacks
    Physics2D::Get().Step(step);
  }
  if (steps == 8) _fixedAccumulator = 0;  // never spiral after a long stall
  // 6
  ComponentRegistry::Get().RunLateUpdates();
  // Layout is part of every frame, drawn or not: game code reads rects after it.
  LayoutRebuilder::EnsureUpdated();
  if (_render) {
    // 6 render cameras then canvases
    RenderPipeline::Get().Render();
  }
  // 6 end-of-frame routines
  Routines::Get().TickEndOfFrame();
  Node::FlushDestroyed();
  SceneManager::Get().Tick();
  if (afterFrame) afterFrame();
  // the frame's preference sets reach the disk in one write
  PlayerPrefs::Flush();
}

void FrameLoop::ResetAll() {
  Lifetime::ResetAll();
  _fixedAccumulator = 0;
}

}  // namespace engine
