/*
 * Builds a sheet on its own canvas from a share request and a list of target names, and reports
 * one answer through a callback. Open stores the callback on the component it puts on the canvas
 * root, and the buttons lead to Pick. Pick and OnDestroy share the _done flag, so whichever runs
 * first gives the answer and the other does nothing.
 */
#include "services/share_sheet_overlay.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/overlay_kit.h"

using namespace engine;

namespace CorvaneSDK {

ShareSheetOverlay* ShareSheetOverlay::Open(const ShareRequest& request,
                                           const std::vector<std::string>& targets,
                                           std::function<void(int)> picked) {
  Node* root = OverlayKit::CreateCanvas("ShareSheet");
  Node* backdrop = OverlayKit::FullScreen("Backdrop", root, Color(0, 0, 0, 0.6f))->node();
  auto* sheet = root->AddComponent<ShareSheetOverlay>();
  sheet->_picked = std::move(picked);
  const float rows = static_cast<float>(targets.size());
  // The panel grows by 150 per target and stays anchored at the bottom. Two targets give 630, so
  // its centre lies at -605 and its lower edge at -920.
  const float height = 330 + 150 * rows;
  Node* panel = OverlayKit::Panel("Panel", backdrop, {0, -960 + height / 2 + 40}, {1000, height},
                                  Color::white(), "UI/Common/panelCream")
                    ->node();
  const Color ink = Color::FromHex(0x5a3550);
  const std::string title = request.subject.empty() ? std::string("Share") : request.subject;
  OverlayKit::Label("Title", panel, {0, height / 2 - 80}, {900, 90}, title, 56)->SetColor(ink);
  for (size_t i = 0; i < targets.size(); ++i) {
    const int index = static_cast<int>(i);
    OverlayKit::TextButton(
        "Target" + std::to_string(i), panel, {0, height / 2 - 210 - 150 * static_cast<float>(i)}, {820, 125},
        targets[i], Color::white(), [sheet, index] { sheet->Pick(index); }, "UI/Common/btnPillPink");
  }
  OverlayKit::TextButton(
      "btnCancel", panel, {0, -height / 2 + 90}, {600, 115}, "Cancel", Color::white(),
      [sheet] { sheet->Pick(-1); }, "UI/Common/btnPillGrey");
  return sheet;
}

void ShareSheetOverlay::Pick(int index) {
  if (_done) return;
  // Set before the callback and Destroy, because Destroy leads to OnDestroy, which would otherwise
  // report -1 after the real choice.
  _done = true;
  if (_picked) _picked(index);
  Node::Destroy(node());
}

void ShareSheetOverlay::OnDestroy() {
  if (_done) return;
  _done = true;
  if (_picked) _picked(-1);
}

bool ShareSheetOverlayPresenter::Present(const ShareRequest& request, const std::vector<std::string>& targets,
                                         std::function<void(int picked)> picked) {
  return ShareSheetOverlay::Open(request, targets, std::move(picked)) != nullptr;
}

}  // namespace CorvaneSDK
