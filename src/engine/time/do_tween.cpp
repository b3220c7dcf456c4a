/*
 * Forwards static calls to the one TweenManager, which does the killing and counting; Sequence
 * also creates the object and registers it there before returning it, so callers must not add it
 * again.
 */
#include "engine/time/do_tween.h"

#include "engine/time/tween_manager.h"

namespace engine {

SequencePtr DOTween::Sequence(Node* target) {
  auto s = std::make_shared<engine::Sequence>(target);
  TweenManager::Get().Add(s);
  return s;
}

int DOTween::Kill(const Node* target, bool complete) {
  return TweenManager::Get().Kill(target, complete);
}

int DOTween::KillAll(bool complete) {
  return TweenManager::Get().KillAll(complete);
}

bool DOTween::IsTweening(const Node* target) {
  return TweenManager::Get().IsTweening(target);
}

int DOTween::TotalPlayingTweens() {
  return TweenManager::Get().PlayingCount();
}

}  // namespace engine
