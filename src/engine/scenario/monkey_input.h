// Seeded random input for soak runs: taps and rubs anywhere, long presses,
// fast swipes, and taps on whatever control is on screen and takes input
// (page, home, back and every other button), so screens added later are
// covered without a list of them. One call of Tick per frame, after the
// frame, like the scenario runner. The same seed gives the same input.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Node;

class MonkeyInput {
 public:
  /// Screen points (pixels, origin bottom-left) of the controls that take a press now.
  using ControlsFn = std::function<std::vector<Vector2>()>;

  MonkeyInput(std::uint64_t seed, int screenW, int screenH, ControlsFn controls);
  /// Queues this frame's input (if any) through the scripted feed.
  void Tick();
  /// Pointer events queued so far: each press, each move step and each release counts one.
  std::uint64_t events() const { return _events; }
  /// Gestures started so far, by kind.
  struct Counts {
    std::uint64_t taps = 0, controls = 0, rubs = 0, longPresses = 0, swipes = 0, waits = 0;
  };
  const Counts& counts() const { return _counts; }
  /// True while the scripted finger is down.
  bool fingerDown() const { return _down; }
  /// What the current gesture is, for a failure report.
  const std::string& gesture() const { return _gesture; }

  /// Every control that takes a press on the loaded scenes, as `point` places it.
  static std::vector<Vector2> InteractableControls(const std::function<std::optional<Vector2>(Node*)>& point);

 private:
  void Start();
  Vector2 RandomPoint();
  void Press(Vector2 p);
  void MoveTo(Vector2 p);
  void Release();
  int Between(int lo, int hi);

  std::mt19937_64 _rng;
  int _w, _h;
  ControlsFn _controls;
  std::uint64_t _events = 0;
  Counts _counts;
  bool _down = false;
  std::string _gesture = "start";
  // the gesture in progress: frames to wait, then a path of points to move through
  int _wait = 0;
  std::vector<Vector2> _path;
  size_t _pathAt = 0;
  int _holdFrames = 0;
};

}  // namespace engine
