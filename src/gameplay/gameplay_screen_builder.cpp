/*
 * Creates the nodes of the gameplay screen in code and stores them in the controller's fields. It
 * adds the controller first, because every click listener captures it. Both button layouts come
 * from the same helper, and the controller later shows one of them. The notice and the heart bar
 * are built hidden and wait for the controller to need them.
 */
#include "gameplay/gameplay_screen_builder.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/gameplay_ui_controller.h"
#include "gameplay/heart_bar_controller.h"
#include "gameplay/splash_heart.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

constexpr Vector2 kButtonSize{150, 159};
// Distance of the corner buttons from the top edge, and between two of them.
constexpr float kTop = -110;
// Also the vertical step of the right-hand column: the buttons below the camera sit at -275, -440
// and -605.
constexpr float kStep = 165;
constexpr Vector2 kHeartBarAt{-200, kTop};

// Gives each corner button the common size and the zoom component that the controller's
// ButtonZoom::Play calls animate.
Button* Corner(const std::string& name, Node* parent, const char* art, Vector2 anchor, Vector2 pos) {
  Button* b = MakeButton(name, parent, art, anchor, pos, kButtonSize);
  ButtonZoom::Add(b->node());
  return b;
}

struct Layout {
  Button* home;
  Button* capture;
  Button* replay;
};

// Called once per layout with the same names and positions, so switching between the layouts
// leaves these buttons in place.
Layout BuildLayout(Node* parent, const std::string& name, GamePlayUIController* ui) {
  Node* root = MakeStretch(name, parent)->node();
  Layout l{};
  l.home = Corner("BtnHome", root, "UI/Theme/Christmas/IconHome", Anchor::TopLeft, {100, kTop});
  l.replay = Corner("BtnReplay", root, "UI/Buttons/btnReplay", Anchor::TopLeft, {100 + kStep, kTop});
  l.capture = Corner("BtnCapture", root, "UI/Theme/Christmas/IconCamera", Anchor::TopRight, {-100, kTop});
  l.home->onClick.AddListener([ui] { ui->OnClickHome(true); });
  l.replay->onClick.AddListener([ui] { ui->OnClickReplay(); });
  // the take-photo button belongs to the photo step, which joins through this hook
  l.capture->onClick.AddListener([ui] {
    // The hook is read at click time, so it may be filled after the screen is built; until then a
    // click does nothing.
    if (ui->hooks.onCapture) ui->hooks.onCapture();
  });
  return l;
}

}  // namespace

GamePlayUIController* BuildGamePlayScreen(Node* screen) {
  // The listeners keep this raw pointer, and their buttons live under the same screen node as the
  // controller.
  auto* ui = screen->AddComponent<GamePlayUIController>();
  ui->changeBGParent = MakeStretch("ChangeBGParent", screen)->node();
  ui->panelParent = MakeStretch("PanelParent", screen)->node();
  ui->_uiVer0 = MakeStretch("UIVer0", screen)->node();
  const Layout v0 = BuildLayout(ui->_uiVer0, "Buttons", ui);
  ui->btnHomeV0 = v0.home;
  ui->btnReplayV0 = v0.replay;
  ui->btnCaptureV0 = v0.capture;
  ui->_uiVer1 = MakeStretch("UIVer1", screen)->node();
  const Layout v1 = BuildLayout(ui->_uiVer1, "Buttons", ui);
  ui->_btnHomeV1 = v1.home;
  ui->_btnReplayV1 = v1.replay;
  ui->_btnCaptureV1 = v1.capture;
  ui->_btnDecor = Corner("BtnDecor", screen, "UI/Buttons/btnDecor", Anchor::TopRight, {-100, kTop - kStep});
  ui->_btnDecor->onClick.AddListener([ui] { ui->OnClickBtnDecor(); });
  ui->btnShopTheme =
      Corner("BtnShopTheme", screen, "UI/Buttons/btnShop", Anchor::TopRight, {-100, kTop - 2 * kStep});
  ui->btnShopTheme->onClick.AddListener([ui] { ui->OnClickBtnShopTheme(); });
  ui->btnSwapTheme =
      Corner("BtnSwapTheme", screen, "UI/Buttons/btnTheme", Anchor::TopRight, {-100, kTop - 3 * kStep});
  ui->btnSwapTheme->onClick.AddListener([ui] { ui->OnClickSwapTheme(); });
  // Placed at x = 100 + 2 * 165 = 430, to the right of home at 100 and replay at 265.
  ui->btnUndo =
      Corner("BtnUndo", screen, "UI/Theme/Christmas/IconUndo", Anchor::TopLeft, {100 + 2 * kStep, kTop});
  ui->btnUndo->onClick.AddListener([ui] { ui->OnClickUndo(); });
  // a held-back bag item: the player is told where it comes from
  Image* noti =
      MakeImage("UnlockRewardNoti", screen, "UI/Common/toastBg", Anchor::Center, {0, 300}, {860, 130});
  MakeText("Text", noti->node(), "Claim it in the daily reward!", 50, Color(1, 1, 1), Anchor::Center, {0, 0},
           {800, 110});
  // Hidden until ShowDailyUnlockNoti activates and scales it.
  noti->node()->SetActive(false);
  ui->unlockRewardNoti = noti->node();
  // the end screen's wallet, where the payout's hearts land
  ui->_heartBarController = HeartBarController::Build(screen, kHeartBarAt);
  ui->_heartBar = ui->_heartBarController->node();
  ui->_heartBar->SetActive(false);
  // No pointer is kept here because PayOut asks SplashHeart::Instance() for the burst.
  SplashHeart::Build(screen);
  return ui;
}
