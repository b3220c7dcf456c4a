// The burst of small hearts that flies from an end-screen button into the
// heart bar when a visit pays out. Each heart carries a share of the
// payout, so the bar counts up as they land; the rest that does not divide
// evenly is paid when the last one lands.
#pragma once
#include <functional>
#include <memory>

#include "core/singleton.h"

namespace engine {
class Node;
struct Prefab;
}  // namespace engine

class SplashHeart : public Singleton<SplashHeart> {
 public:
  static constexpr const char* kNodeName = "SplashHeart";
  /// Resource path of the small heart template.
  static constexpr const char* kHeartPath = "Prefabs/HeartSmall";

  /// What each heart of a burst pays and what is left for the end.
  struct Split {
    int each = 0;
    int leftover = 0;
  };
  /// `payout` over `hearts`: each heart the whole part, the remainder as leftover (all of it as leftover when
  /// there are no hearts; nothing for a payout below 0).
  static Split SplitPayout(int payout, int hearts);

  /// Builds the burst's layer on `parent` (the hearts fly above the parent's other children).
  static SplashHeart* Build(engine::Node* parent);
  /// Registers the heart template (once a run is enough; again is harmless).
  static std::shared_ptr<engine::Prefab> RegisterHeartTemplate();

  std::shared_ptr<engine::Prefab> _heartPrf;
  int _totalCoin = 10;
  float _timeSplashCoin = 0.5f;
  float _timeDelayCoin = 0.3f;
  float _timeMoveToTarget = 0.5f;
  float _distance = 2;
  /// Hearts of the running bursts still in the air.
  int _totalCoinLeft = 0;

  /// One burst of `_totalCoin` hearts from `start` to `target`: `onHeart` as each lands, `leftover` added to
  /// the wallet after the last, `onEnd` 1 s later.
  void SplashEffect(engine::Node* start, engine::Node* target, int leftover, std::function<void()> onHeart,
                    std::function<void()> onEnd);

 private:
  struct Burst;
  void Fly(engine::Node* heart, const std::shared_ptr<Burst>& burst);
  void Land(engine::Node* heart, const std::shared_ptr<Burst>& burst);
  void Finish(const std::shared_ptr<Burst>& burst);
};
