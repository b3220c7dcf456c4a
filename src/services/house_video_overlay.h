// The desktop house video: a full-screen overlay that stands for a rewarded
// video. A countdown runs on game time; at its end the reward is earned;
// the close button (there from the start, so a player can give up) closes
// it. If the overlay goes away any other way, it still reports closing, so
// the video never stays "on screen" for the rest of the run.
//
// Nodes: HouseVideo/Backdrop/{Screen, Title, Countdown, btnClose}.
#pragma once
#include "engine/platform/services/house_video_presenter.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CorvaneSDK {

class HouseVideoOverlay : public engine::Component {
 public:
  /// Builds the overlay and reports it shown; the events follow from its countdown and close button.
  static HouseVideoOverlay* Open(const engine::HouseVideoRequest& request, engine::HouseVideoEvents events);

  /// The close button: reports closing and takes the overlay down (once).
  void Close();
  /// Seconds of game time left before the reward.
  float remaining() const { return _remaining; }
  bool rewarded() const { return _rewarded; }

  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown();

  engine::HouseVideoEvents _events;
  float _remaining = 0;
  float _elapsed = 0;
  bool _rewarded = false;
  bool _closed = false;
  engine::Text* _countdown = nullptr;
  engine::Image* _screen = nullptr;
};

/// Plays house videos with HouseVideoOverlay.
class HouseVideoOverlayPresenter : public engine::IHouseVideoPresenter {
 public:
  bool Present(const engine::HouseVideoRequest& request, engine::HouseVideoEvents events) override;
};

}  // namespace CorvaneSDK
