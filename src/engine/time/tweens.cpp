/*
 * Forwards each static call to TweenManager, keeping no state of its own.
 */
#include "engine/time/tweens.h"

#include <memory>

#include "engine/time/internal/sequence.h"
#include "engine/time/internal/tween_manager.h"

namespace engine {

SequenceHandle Tweens::Sequence(Node* target) {
  // Ownership passes to the manager and the caller gets a handle; `engine::` is needed because
  // plain Sequence names this method.
  return TweenManager::Get().AddSequence(std::make_unique<engine::Sequence>(target));
}

int Tweens::Kill(const Node* target, bool complete) {
  return TweenManager::Get().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
  return TweenManager::Get().KillAll(complete);
}

bool Tweens::IsTweening(const Node* target) {
  return TweenManager::Get().IsTweening(target);
}

int Tweens::TotalPlayingTweens() {
  return TweenManager::Get().PlayingCount();
}

}  // namespace engine
