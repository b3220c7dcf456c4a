// Conversions between screen pixels (origin bottom-left, y up) and
// interface rectangles, through the canvas the node is in: the identity for
// overlay canvases (world space is screen pixels), the canvas's camera for
// camera canvases (world space is world units).
#pragma once
#include <optional>

#include "engine/math/vector.h"

namespace engine {

class Canvas;
class Node;
class RectTransform;

class RectTransformUtility {
 public:
  /// The screen point in the rectangle's local canvas units (origin at its pivot); false when `rect` is null
  /// or has no inverse (see HasInverse).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 Vector2& localPoint);
  /// True when the screen point lies inside the rectangle (edges included).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
  /// Screen pixels of a world point in `node`'s canvas (the identity for overlay canvases or no canvas).
  static Vector2 WorldToScreenPoint(const Node* node, Vector3 world);
  /// World point on `node`'s canvas plane under a screen point (the identity for overlay canvases).
  static Vector3 ScreenToWorldPoint(const Node* node, Vector2 screen);
  /// Centre of the node's rectangle in screen pixels; empty when the node has no RectTransform.
  static std::optional<Vector2> ScreenCenterOf(const Node* node);
  /// The root canvas a node is drawn in; null when it is not under an enabled canvas.
  static Canvas* FindRootCanvas(const Node* node);
  /// False for a node scaled to nothing, or so near it that its world matrix cannot be inverted (a button
  /// zooming in from zero): it covers no screen point, so nothing may hit it.
  static bool HasInverse(const Node* node);
};

}  // namespace engine
