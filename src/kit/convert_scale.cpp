/*
 * Replaces, not multiplies, the first child's scale; a childless node is reset too.
 */
#include "kit/convert_scale.h"

#include "engine/scene/node.h"

void ConvertScale::Start() {
  if (node()->childCount() > 0) node()->GetChild(0)->SetLocalScale(node()->localScale());
  node()->SetLocalScale({1, 1, 1});
}
