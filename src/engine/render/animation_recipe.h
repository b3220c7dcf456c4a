// How the animation components describe motion: a named recipe that fills a
// tween sequence acting on the component's node. The component builds a new
// sequence each time the state or clip plays, so a recipe reads the node's
// current values at that moment.
//   animator->AddState("BtnZoomIn", [](SequenceHandle s, Node* n) {
//     s.Append(DOScale(n, 1.1f, 0.15f)).Append(DOScale(n, 1.f, 0.1f));
//   });
#pragma once
#include <functional>

#include "engine/time/tween_handle.h"

namespace engine {

class Node;

/// Appends the steps of one animation to `seq`, acting on `node`.
using AnimationRecipe = std::function<void(SequenceHandle seq, Node* node)>;

}  // namespace engine
