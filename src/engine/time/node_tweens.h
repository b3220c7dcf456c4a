// Tween shortcuts for node transforms, in world units and degrees:
//   DOScale(node, 1.2f, 0.1f)->SetEase(Ease::OutSine)->OnComplete(...);
// Each tween is bound to its node and dies with it. A null node gives an
// inactive tween and a log line.
#pragma once
#include "engine/math/vector.h"
#include "engine/time/tween.h"

namespace engine {

class Node;

/// Moves the world position to `to` over `duration` seconds.
TweenPtr DOMove(Node* node, Vector3 to, float duration);
/// Moves one axis of the world position.
TweenPtr DOMoveX(Node* node, float x, float duration);
TweenPtr DOMoveY(Node* node, float y, float duration);
TweenPtr DOMoveZ(Node* node, float z, float duration);
/// Moves the local position (relative to the parent).
TweenPtr DOLocalMove(Node* node, Vector3 to, float duration);
TweenPtr DOLocalMoveX(Node* node, float x, float duration);
TweenPtr DOLocalMoveY(Node* node, float y, float duration);
TweenPtr DOLocalMoveZ(Node* node, float z, float duration);
/// Hops `numJumps` times along the way to `end` (world), each a parabola `jumpPower` high over the straight
/// path.
TweenPtr DOJump(Node* node, Vector3 end, float jumpPower, int numJumps, float duration);
/// The same in local coordinates.
TweenPtr DOLocalJump(Node* node, Vector3 end, float jumpPower, int numJumps, float duration);
/// Turns to world Euler angles `to` (degrees), each axis the short way round (relative: by exactly `to`).
TweenPtr DORotate(Node* node, Vector3 to, float duration);
/// Turns to local Euler angles `to` (degrees).
TweenPtr DOLocalRotate(Node* node, Vector3 to, float duration);
/// Scales the local scale to `to` on every axis.
TweenPtr DOScale(Node* node, float to, float duration);
TweenPtr DOScale(Node* node, Vector3 to, float duration);
TweenPtr DOScaleX(Node* node, float x, float duration);
TweenPtr DOScaleY(Node* node, float y, float duration);

}  // namespace engine
