/*
 * Evaluate clamps progress at both ends and otherwise looks up one of the curve functions in a
 * table by the enum's value. The curves are pure functions that rely on this clamping and are only
 * called with t strictly between 0 and 1.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <iterator>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // overshoot of the Back curves
constexpr float kBackInOut = kBack * 1.525f;  // the in-out variant overshoots as far on both sides

float Linear(float t) {
  return t;
}
float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
  return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
  return -(std::cos(kPi * t) - 1) / 2;
}
float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return 1 - std::pow(1 - t, 3.f);
}
float OutCirc(float t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}
// At t = 0.5 this is about 0.338 - 0.425 = -0.088, so the value first backs away from its start.
float InBack(float t) {
  return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
  return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
}
float InOutBack(float t) {
  if (t < 0.5f) return std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2;
  return (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}

// Indexed by Ease; keep in the order of the enum.
constexpr float (*kCurves[])(float) = {Linear,  InSine,   OutSine, InOutSine, InQuad,  OutQuad,  InOutQuad,
                                       InCubic, OutCubic, OutCirc, InBack,    OutBack, InOutBack};
// Checks the length only, not the order, and works only while InOutBack is the last enumerator.
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBack) + 1);

}  // namespace

// An enum value outside the table falls back to linear progress.
float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto i = static_cast<size_t>(ease);
  return i < std::size(kCurves) ? kCurves[i](t) : t;
}

}  // namespace engine
