// One frame of the game, in a fixed order (tested):
//  1 drain the main-thread queue   2 input snapshot
//  3 Start for newly enabled components, then Update
//  4 routines resume, tweens advance
//  5 fixed physics steps (0.02 s) with trigger callbacks
//  6 LateUpdate, render world cameras then the canvas, end-of-frame
//    routines, deferred Destroy, background scene preparation, then the
//    preference file is written if anything was set
#pragma once
#include <functional>

namespace engine {

class FrameLoop {
 public:
  static FrameLoop& Get();
  /// Runs one frame that advances time by dt seconds.
  void RunFrame(float dt);
  /// When false, frames skip drawing (logic-only tests and benchmarks).
  void SetRenderEnabled(bool on) { _render = on; }
  bool renderEnabled() const { return _render; }
  /// Unloads every scene and resets every engine subsystem (tests).
  void ResetAll();
  /// Extra work run after the frame's destroy step (the scenario runner uses it).
  std::function<void()> afterFrame;

 private:
  float _fixedAccumulator = 0;
  bool _render = true;
};

}  // namespace engine
