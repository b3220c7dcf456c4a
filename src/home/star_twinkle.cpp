/*
 * Runs an endless pulse and tilt on its node while the component is enabled, starting from the
 * scale the node had at Awake.
 */
#include "home/star_twinkle.h"

#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"

using namespace engine;

void StarTwinkle::Awake() {
  _rest = node()->localScale();
}

void StarTwinkle::OnEnable() {
  // A loop killed halfway leaves the node scaled and tilted, so each start first returns it to
  // rest.
  node()->SetLocalScale(_rest);
  node()->SetLocalEulerAngles({0, 0, 0});
  // Append starts a step and Join runs beside it: at period 1.6, 0.8 seconds out and 0.8 back.
  _loop = Tweens::Sequence(node())
              .Append(DOScale(node(), _rest * 1.18f, period / 2).SetEase(Ease::InOutSine))
              .Join(DOLocalRotate(node(), {0, 0, -12}, period / 2).SetEase(Ease::InOutSine))
              .Append(DOScale(node(), _rest, period / 2).SetEase(Ease::InOutSine))
              .Join(DOLocalRotate(node(), {0, 0, 0}, period / 2).SetEase(Ease::InOutSine))
              .SetLoops(-1);
}

void StarTwinkle::OnDisable() {
  _loop.Kill();
  _loop = {};
}
