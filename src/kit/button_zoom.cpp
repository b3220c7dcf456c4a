/*
 * Registers two sequence-building callbacks on a new animator. Both capture the node's scale when
 * Add runs, so the node must already have its final scale by then.
 */
#include "kit/button_zoom.h"

#include "engine/render/animator.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tween_handle.h"

using namespace engine;

namespace ButtonZoom {

Animator* Add(Node* node) {
  auto* animator = node->AddComponent<Animator>();
  const Vector3 rest = node->localScale();
  animator->AddState("BtnZoomIn", [rest](SequenceHandle s, Node* n) {
    // Depth keeps its rest value; only width and height start from 0.
    n->SetLocalScale({0, 0, rest.z});
    s.Append(DOScale(n, rest, kZoomInTime).SetEase(Ease::OutBack));
  });
  animator->AddState("BtnZoomOut", [rest](SequenceHandle s, Node* n) {
    s.Append(DOScale(n, Vector3{0, 0, rest.z}, kZoomOutTime).SetEase(Ease::InBack));
  });
  return animator;
}

void Play(Node* node, std::string_view state) {
  if (!node) return;
  if (auto* animator = node->GetComponent<Animator>()) animator->Play(state);
}

}  // namespace ButtonZoom
