// Tween shortcuts for node transforms, in world units and degrees:
//   DOScale(node, 1.2f, 0.1f).SetEase(Ease::OutSine).OnComplete(...);
// Each tween is bound to its node and dies with it. A null node gives an
// empty handle (never active) and a log line.
#pragma once
#include "engine/math/vector.h"
#include "engine/time/tween_handle.h"

namespace engine {

class Node;

/// Moves the world position to `to` over `duration` seconds.
TweenHandle DOMove(Node* node, Vector3 to, float duration);
/// Moves one axis of the world position.
TweenHandle DOMoveX(Node* node, float x, float duration);
TweenHandle DOMoveY(Node* node, float y, float duration);
TweenHandle DOMoveZ(Node* node, float z, float duration);
/// Moves the local position (relative to the parent).
TweenHandle DOLocalMove(Node* node, Vector3 to, float duration);
TweenHandle DOLocalMoveX(Node* node, float x, float duration);
TweenHandle DOLocalMoveY(Node* node, float y, float duration);
TweenHandle DOLocalMoveZ(Node* node, float z, float duration);
/// Hops `numJumps` times along the way to `end` (world), each a parabola `jumpPower` high over the straight
/// path.
TweenHandle DOJump(Node* node, Vector3 end, float jumpPower, int numJumps, float duration);
/// The same in local coordinates.
TweenHandle DOLocalJump(Node* node, Vector3 end, float jumpPower, int numJumps, float duration);
/// Turns to world Euler angles `to` (degrees), each axis the short way round (relative: by exactly `to`).
TweenHandle DORotate(Node* node, Vector3 to, float duration);
/// Turns to local Euler angles `to` (degrees).
TweenHandle DOLocalRotate(Node* node, Vector3 to, float duration);
/// Scales the local scale to `to` on every axis.
TweenHandle DOScale(Node* node, float to, float duration);
TweenHandle DOScale(Node* node, Vector3 to, float duration);
TweenHandle DOScaleX(Node* node, float x, float duration);
TweenHandle DOScaleY(Node* node, float y, float duration);

}  // namespace engine
