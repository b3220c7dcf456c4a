/*
 * Going live or leaving makes the world re-pick dynamic or static for the node's colliders.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/physics2d.h"

namespace engine {

void Rigidbody2D::OnEnable() {
  Physics2D::Get().RefreshBodyType(node());
}

void Rigidbody2D::OnDisable() {
  Physics2D::Get().RefreshBodyType(node());
}

}  // namespace engine
