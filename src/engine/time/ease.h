// Easing curves: map the linear progress of a tween cycle (0 to 1) to the
// progress of its value. Standard formulas; the Back curves overshoot.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween that names no ease
  InOutQuad,
  InCubic,
  OutCubic,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
};

/// Value progress at time progress `t` (0 to 1); 0 at 0 and 1 at 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace engine
