// Nine-way alignment of text and of children in a layout group.
#pragma once

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// Horizontal share of the free space left of the content: 0 left, 0.5 centre, 1 right.
constexpr float AnchorFractionX(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// Vertical share of the free space above the content: 0 upper, 0.5 middle, 1 lower.
constexpr float AnchorFractionFromTop(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine
