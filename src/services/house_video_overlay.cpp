#include "services/house_video_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/overlay_kit.h"

using namespace engine;

namespace CorvaneSDK {

HouseVideoOverlay* HouseVideoOverlay::Open(const HouseVideoRequest& request, HouseVideoEvents events) {
  Node* root = OverlayKit::CreateCanvas("HouseVideo");
  Node* backdrop = OverlayKit::FullScreen("Backdrop", root, Color(0.05f, 0.04f, 0.08f, 0.96f))->node();
  auto* overlay = root->AddComponent<HouseVideoOverlay>();
  overlay->_events = std::move(events);
  // A negative length becomes 0, in which case the reward comes on the first Update.
  overlay->_remaining = std::max(0.0f, request.seconds);
  overlay->_screen = OverlayKit::Panel("Screen", backdrop, {0, 80}, {900, 1200}, Color::FromHex(0xF48FB1));
  OverlayKit::Label("Title", backdrop, {0, 800}, {1000, 120}, "Sponsored video", 64);
  overlay->_countdown = OverlayKit::Label("Countdown", backdrop, {0, -640}, {1000, 120}, "", 56);
  OverlayKit::TextButton(
      "btnClose", backdrop, {440, 840}, {140, 140}, "X", Color::white(), [overlay] { overlay->Close(); },
      "UI/Common/btnRoundGrey");
  overlay->ShowCountdown();
  // Runs before Open returns, with the nodes and the countdown text already in place.
  if (overlay->_events.shown) overlay->_events.shown();
  return overlay;
}

void HouseVideoOverlay::ShowCountdown() {
  if (!_countdown) return;
  // Rounds up, so 4.2 seconds left reads "5 s" and the last second shows 1 rather than 0.
  if (_rewarded)
    _countdown->SetText("Reward earned! Close to continue");
  else
    _countdown->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(_remaining))) + " s");
}

void HouseVideoOverlay::Update() {
  if (_closed) return;
  _elapsed += Time::deltaTime();
  if (_screen) {
    // a slow colour drift stands for the picture of the video
    float t = 0.5f + 0.5f * std::sin(_elapsed * 1.7f);
    _screen->SetColor(Color::Lerp(Color::FromHex(0xF48FB1), Color::FromHex(0x81D4FA), t));
  }
  if (_rewarded) return;
  _remaining -= Time::deltaTime();
  // The small tolerance absorbs the rounding left by repeated subtraction, which could otherwise
  // delay the reward by a frame.
  if (_remaining <= 1e-4f) {
    _remaining = 0;
    // Set before the callback so that the reward cannot be reported again on a later frame.
    _rewarded = true;
    if (_events.rewarded) _events.rewarded();
  }
  ShowCountdown();
}

void HouseVideoOverlay::Close() {
  if (_closed) return;
  // Set before the callback and the destruction: a nested Close returns at once, and OnDestroy
  // does not report a second closing.
  _closed = true;
  if (_events.closed) _events.closed();
  Node::Destroy(node());
}

void HouseVideoOverlay::OnDestroy() {
  if (_closed) return;
  _closed = true;  // taken down with its scene or the world: still a close
  if (_events.closed) _events.closed();
}

bool HouseVideoOverlayPresenter::Present(const HouseVideoRequest& request, HouseVideoEvents events) {
  return HouseVideoOverlay::Open(request, std::move(events)) != nullptr;
}

}  // namespace CorvaneSDK
