// Conversions between screen pixels (origin bottom-left, y up) and
// interface rectangles. Canvases are screen overlays, so no camera is
// involved: an interface node's world space is screen pixels.
#pragma once
#include <optional>

#include "engine/math/vector.h"

namespace engine {

class Canvas;
class Node;
class RectTransform;

class RectTransformUtility {
 public:
  /// The screen point in the rectangle's local canvas units (origin at its pivot); false when `rect` is null.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 Vector2& localPoint);
  /// True when the screen point lies inside the rectangle (edges included).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
  /// Screen pixels of an interface node's world position (the identity for overlay canvases).
  static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
  /// Centre of the node's rectangle in screen pixels; empty when the node has no RectTransform.
  static std::optional<Vector2> ScreenCenterOf(const Node* node);
  /// The root canvas a node is drawn in; null when it is not under an enabled canvas.
  static Canvas* FindRootCanvas(const Node* node);
};

}  // namespace engine
