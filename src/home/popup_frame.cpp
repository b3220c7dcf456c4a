/*
 * Makes the common parts of the home popups as child nodes and returns the panel or button, so the
 * caller can add its own content.
 */
#include "home/popup_frame.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace PopupFrame {

// Only the snow cap's width is left to the caller, since it follows the panel: 760 for a panel 820
// wide, 940 for one 1000 wide.
Node* MakePanel(Node* root, Vector2 pos, Vector2 size, const char* title, float snowWidth) {
  Node* panel = MakeImage("Panel", root, "UI/Theme/Christmas/Popup1", Anchor::Center, pos, size)->node();
  MakeImage("Header", panel, "UI/Theme/Christmas/Popup2", Anchor::Top, {0, 10}, {600, 160});
  MakeImage("Snow", panel, "UI/Theme/Christmas/SnowCap3", Anchor::Top, {0, -20}, {snowWidth, 100});
  MakeImage("PumpkinsAndBats", panel, "UI/Theme/Halloween/DecorHeaderPopupHalloween", Anchor::Top, {0, 90},
            {430, 150})
      ->node()
      ->SetActive(false);
  MakeText("Title", panel, title, 60, Color::white(), Anchor::Top, {0, 18}, {500, 100});
  return panel;
}

Button* MakeCloseButton(Node* panel, std::function<void()> onClick) {
  Button* close = MakeButton("BtnClose", panel, "UI/Theme/Christmas/BtnRedCircle", Anchor::TopRight,
                             {-20, -20}, {130, 137});
  MakeText("X", close->node(), "X", 60, Color::white(), Anchor::Center, {0, 6}, {100, 100});
  // No click gate is added here; a handler that must ignore some taps has to check for that
  // itself.
  close->onClick.AddListener(std::move(onClick));
  return close;
}

}  // namespace PopupFrame
