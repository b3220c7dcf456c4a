/*
 * Ensures the node has a RectTransform, adding one when it is absent.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectMask2D::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

}  // namespace engine
