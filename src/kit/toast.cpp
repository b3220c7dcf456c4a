/*
 * Starts three independent animations on the node: a delayed fade, a scale pop and a rise from
 * wherever the node then stands, so the caller must place the toast first.
 */
#include "kit/toast.h"

#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/time/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"

using namespace engine;

void Toast::ShowToast(const std::string& message) {
  if (_text) _text->SetText(message);
  Node* n = node();
  n->SetLocalScale({1, 1, 1});
  if (_canvasGroup) {
    CanvasGroup* g = _canvasGroup;
    // Holds for 1 s, then fades over 0.5 s, so the toast is invisible before the 2 s rise ends.
    DOFade(
        n, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 0, 0.5f)
        .SetDelay(1);
  }
  Tweens::Sequence(n)
      .Append(DOScale(n, 1.3f, 0.25f).SetEase(Ease::OutSine))
      .Append(DOScale(n, 1.0f, 1.0f).SetEase(Ease::InOutSine));
  DOLocalMoveY(n, n->localPosition().y + kRise, 2.0f).SetEase(Ease::OutSine);
  LayoutRebuilder::ForceRebuildLayoutImmediate(n);
}
