/*
 * Builds the rating sheet in code and turns its buttons into a single numeric answer. Open creates
 * the canvas, attaches the component to its root and wires each button to Answer; destroying the
 * root closes the sheet. Answer and OnDestroy share the _done flag, so exactly one of them
 * reports.
 */
#include "services/review_sheet_overlay.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/overlay_kit.h"

using namespace engine;

namespace CorvaneSDK {

ReviewSheetOverlay* ReviewSheetOverlay::Open(std::function<void(int)> answered) {
  Node* root = OverlayKit::CreateCanvas("ReviewSheet");
  Node* backdrop = OverlayKit::FullScreen("Backdrop", root, Color(0, 0, 0, 0.6f))->node();
  auto* sheet = root->AddComponent<ReviewSheetOverlay>();
  // Stored before any button exists, so a tap always finds the callback in place.
  sheet->_answered = std::move(answered);
  Node* panel =
      OverlayKit::Panel("Panel", backdrop, {0, 0}, {940, 640}, Color::white(), "UI/Common/panelCream")
          ->node();
  const Color ink = Color::FromHex(0x5a3550);
  OverlayKit::Label("Title", panel, {0, 220}, {860, 100}, "Enjoying the salon?", 58)->SetColor(ink);
  OverlayKit::Label("Body", panel, {0, 120}, {860, 70}, "Tap a star to rate the game", 38)->SetColor(ink);
  // Star centres are 160 units apart around the middle: i = 1 gives x = -320, i = 3 gives 0, i = 5
  // gives 320. At 140 wide they leave gaps of 20.
  for (int i = 1; i <= 5; ++i)
    OverlayKit::TextButton(
        "Star" + std::to_string(i), panel, {-320.f + 160.f * static_cast<float>(i - 1), -20}, {140, 140},
        std::to_string(i), Color::white(), [sheet, i] { sheet->Answer(i); }, "UI/Common/btnPillPink");
  OverlayKit::TextButton(
      "btnNotNow", panel, {0, -210}, {560, 115}, "Not now", Color::white(), [sheet] { sheet->Answer(0); },
      "UI/Common/btnPillGrey");
  return sheet;
}

void ReviewSheetOverlay::Answer(int stars) {
  if (_done) return;
  // Set before the callback and Destroy, so a second tap is ignored and OnDestroy does not add a 0
  // after the real answer.
  _done = true;
  if (_answered) _answered(stars);
  Node::Destroy(node());
}

// Reached without an answer when the sheet is removed some other way; the caller then still gets
// its reply, 0.
void ReviewSheetOverlay::OnDestroy() {
  if (_done) return;
  _done = true;
  if (_answered) _answered(0);
}

bool ReviewSheetOverlayPresenter::Present(std::function<void(int stars)> answered) {
  // Tells only that the sheet was opened; the rating comes later through the callback.
  return ReviewSheetOverlay::Open(std::move(answered)) != nullptr;
}

}  // namespace CorvaneSDK
