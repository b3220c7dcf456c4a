// Tweens of values that live on components this layer does not know (the
// alpha of a sprite, image, text or canvas group; an anchored position; a
// camera's orthographic size), reached through a getter and a setter. Each
// is bound to `target`, the node that carries the value, and dies with it;
// the start value is read through `get` when the tween starts. Helpers for
// one component type build on these, e.g.
//   DOFade(img->node(), [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 0, 0.3f);
#pragma once
#include <functional>

#include "engine/math/vector.h"
#include "engine/time/tween_handle.h"

namespace engine {

class Node;

/// Tweens any float to `to` over `duration` seconds; `target` null: bound to no node.
TweenHandle DOFloat(Node* target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
/// Fades an alpha (0 to 1) reached through get/set.
TweenHandle DOFade(Node* target, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration);
/// Tweens a camera's orthographic size (world units) reached through get/set.
TweenHandle DOOrthoSize(Node* cameraNode, std::function<float()> get, std::function<void(float)> set,
                        float to, float duration);
/// Tweens any 2D value.
TweenHandle DOVector2(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                      Vector2 to, float duration);
/// Tweens an anchored position (canvas units) reached through get/set.
TweenHandle DOAnchorPos(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                        Vector2 to, float duration);
/// Tweens the x of an anchored position, leaving y as it is each frame.
TweenHandle DOAnchorPosX(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                         float x, float duration);
/// Tweens the y of an anchored position, leaving x as it is each frame.
TweenHandle DOAnchorPosY(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                         float y, float duration);

}  // namespace engine
