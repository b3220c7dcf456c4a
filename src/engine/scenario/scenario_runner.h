// Plays a parsed scenario against whatever scene runs: one call of Tick per
// frame, after the frame. Pointer steps go through the scripted InputFeed.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scenario/scenario.h"

namespace engine {

class Node;

class ScenarioRunner {
 public:
  /// Saves a screenshot to the given file; returns false when it could not.
  using ShotFn = std::function<bool(const std::string& file)>;
  /// Screen point (pixels, origin bottom-left) where a node is tapped; nullopt when it has no place on
  /// screen.
  using NodePointFn = std::function<std::optional<Vector2>(Node*)>;

  ScenarioRunner(std::vector<ScenarioStep> steps, std::string outDir, ShotFn shot, NodePointFn nodePoint);
  /// Advances by one frame; false once every step has run.
  bool Tick();
  bool finished() const { return _index >= _steps.size(); }
  /// "line N: what failed" for every failed expect or step.
  const std::vector<std::string>& failures() const { return _failures; }

 private:
  bool Step(const ScenarioStep& st);  // true when the step is complete
  std::optional<Vector2> Point(const ScenarioStep& st, size_t at);
  void Fail(const ScenarioStep& st, const std::string& why);
  bool Expect(const ScenarioStep& st);
  static Vector2 FromReference(float x, float y);

  std::vector<ScenarioStep> _steps;
  std::string _outDir;
  ShotFn _shot;
  NodePointFn _nodePoint;
  std::vector<std::string> _failures;
  size_t _index = 0;
  // progress within the current step
  int _phase = 0;
  int _framesLeft = 0;
  double _waitUntil = 0;
  Vector2 _from, _to;
  int _moveFrames = 0, _moveDone = 0;
};

}  // namespace engine
