// What the desktop ad service needs from the interface to play its house
// video: an overlay with a countdown that grants the reward at its end and
// a close button. The game's services layer supplies it.
#pragma once
#include <functional>
#include <string>

namespace engine {

struct HouseVideoRequest {
  std::string adUnit;
  /// Seconds of game time the video runs before its reward.
  float seconds = 5;
};

struct HouseVideoEvents {
  /// The overlay is on screen.
  std::function<void()> shown;
  /// The countdown ended: the reward is earned.
  std::function<void()> rewarded;
  /// The player closed the overlay (before or after the reward).
  std::function<void()> closed;
};

class IHouseVideoPresenter {
 public:
  virtual ~IHouseVideoPresenter() = default;
  /// Puts the overlay up; false when it cannot be shown (then no event follows).
  virtual bool Present(const HouseVideoRequest& request, HouseVideoEvents events) = 0;
};

}  // namespace engine
