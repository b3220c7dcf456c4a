#include "engine/time/tweens.h"

#include "engine/time/tween_manager.h"

namespace engine {

SequencePtr Tweens::Sequence(Node* target) {
  auto s = std::make_shared<engine::Sequence>(target);
  TweenManager::Get().Add(s);
  return s;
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
