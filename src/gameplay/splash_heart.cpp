/*
 * Spawns pooled hearts, scatters them around a start node and flies them to a target, reporting
 * each landing to the caller. A shared Burst record travels with the hearts' callbacks and counts
 * down in Land; when it reaches zero, Finish adds the leftover to the wallet and schedules the end
 * callback. The shares carried by the hearts are not added here: that is the job of the caller's
 * onHeart.
 */
#include "gameplay/splash_heart.h"

#include "core/data_manager.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio_manager.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {
// the end callback waits this long after the last heart landed
constexpr float kEndDelay = 1;
// "GetHeart" sounds while at least this many hearts are still in the air (the first landing of ten)
constexpr int kSoundWhileLeft = 9;
constexpr float kMinPause = 0.1f;
constexpr float kMaxPause = 2;
}  // namespace

// One burst's own count, so two bursts never finish each other.
struct SplashHeart::Burst {
  Vector3 target;
  int left = 0;
  int leftover = 0;
  std::function<void()> onHeart, onEnd;
};

// Keeps each * hearts + leftover equal to a positive payout: 57 over 10 hearts gives 5 each and 7
// left over, while 4 over 10 gives 0 each and 4 left over. The test on hearts must precede the
// division by it.
SplashHeart::Split SplashHeart::SplitPayout(int payout, int hearts) {
  if (payout <= 0) return {};
  if (hearts <= 0) return {0, payout};
  return {payout / hearts, payout % hearts};
}

std::shared_ptr<Prefab> SplashHeart::RegisterHeartTemplate() {
  return PrefabRegistry::Get().Register(kHeartPath, [](Node* parent) {
    return MakeImageNative("HeartSmall", parent, "UI/Common/heartSmall", Anchor::Center, {0, 0})->node();
  });
}

SplashHeart* SplashHeart::Build(Node* parent) {
  Node* layer = MakeStretch(kNodeName, parent)->node();
  auto* sh = layer->AddComponent<SplashHeart>();
  sh->_heartPrf = RegisterHeartTemplate();
  return sh;
}

void SplashHeart::SplashEffect(Node* start, Node* target, int leftover, std::function<void()> onHeart,
                               std::function<void()> onEnd) {
  auto burst = std::make_shared<Burst>();
  // The target is read once, so hearts in flight do not follow it if it moves.
  burst->target = target ? target->position() : Vector3{};
  burst->leftover = leftover;
  burst->onHeart = std::move(onHeart);
  burst->onEnd = std::move(onEnd);
  const int hearts = start && target && _heartPrf ? _totalCoin : 0;
  if (hearts <= 0) {
    // nothing can fly: the burst is over at once, and still pays and ends
    if (_totalCoin > 0) Debug::LogWarning("The heart burst has no start, target or heart: paying at once");
    Finish(burst);
    return;
  }
  node()->SetAsLastSibling();
  // Set to the full number before the loop, because a failed spawn lands immediately; counting up
  // per heart could bring the burst to zero and finish it early.
  burst->left = hearts;
  _totalCoinLeft += hearts;
  for (int i = 0; i < hearts; ++i) {
    Node* heart = Pool::Get().Spawn(_heartPrf, node());
    if (!heart) {
      Land(nullptr, burst);
      continue;
    }
    heart->SetPosition(start->position());
    Fly(heart, burst);
  }
}

// Each heart darts up to 2 units away on either axis, pauses for r * 0.3 s, then flies in. With
// the default times it lands between 0.5 + 0.03 + 0.5 = 1.03 s and 0.5 + 0.6 + 0.5 = 1.6 s after
// the start, which spreads the landings out.
void SplashHeart::Fly(Node* heart, const std::shared_ptr<Burst>& burst) {
  const Vector3 from = heart->position();
  const float dx = Random::Range(-_distance, _distance);
  const float dy = Random::Range(-_distance, _distance);
  const float r = Random::Range(kMinPause, kMaxPause);
  // the canvas sits in front of the camera: the heart stays in its plane
  const Vector3 to{burst->target.x, burst->target.y, from.z};
  // The Ref lets the callback notice that this component is gone and skip the landing.
  Ref<SplashHeart> self(this);
  Tweens::Sequence(heart)
      .Append(DOMove(heart, {from.x + dx, from.y + dy, from.z}, _timeSplashCoin).SetEase(Ease::OutCirc))
      .AppendInterval(r * _timeDelayCoin)
      .Append(DOMove(heart, to, _timeMoveToTarget))
      .AppendCallback([self, heart, burst] {
        if (SplashHeart* me = self.Get()) me->Land(heart, burst);
      });
}

void SplashHeart::Land(Node* heart, const std::shared_ptr<Burst>& burst) {
  if (burst->onHeart) burst->onHeart();
  if (heart) Pool::Get().Recycle(heart);
  burst->left -= 1;
  // Summed over all running bursts, unlike burst->left, so it must not decide when a single burst
  // ends.
  _totalCoinLeft -= 1;
  if (burst->left <= 0) {
    Finish(burst);
    return;
  }
  if (burst->left >= kSoundWhileLeft && AudioManager::inst) AudioManager::inst->Play("GetHeart");
}

void SplashHeart::Finish(const std::shared_ptr<Burst>& burst) {
  // Paid before the wait, so the wallet already holds the leftover when onEnd runs.
  DataManager::Get().AddHeart(burst->leftover);
  Tweens::Sequence(node()).AppendInterval(kEndDelay).AppendCallback([burst] {
    if (burst->onEnd) burst->onEnd();
  });
}
