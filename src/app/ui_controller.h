// The main canvas of the game scene: the shared part (UIShell: gameplay
// screen, popups, overlay) and the two home layouts, one of which the
// remote "home_new" value picks.
#pragma once
#include <functional>

#include "kit/ui_shell.h"

class HomeUIController;

class UIController : public UIShell {
 public:
  // Set when the scene is built; not owned.
  /// The classic and the new home layout.
  HomeUIController* HomeUI = nullptr;
  HomeUIController* HomeUINew = nullptr;
  /// The home layout in use.
  HomeUIController* home = nullptr;
  /// Builds a home layout (true: the new one) the first time it is picked: only the layout shown is built.
  std::function<HomeUIController*(bool useNew)> buildLayout;

  HomeUIController* GetHome() const { return home; }
  /// Remote "home_new": non-zero keeps the new layout, zero the classic one (built now when it is not yet);
  /// the other, when it was built, is deactivated.
  void CheckHomeUse();

  void Start() override;
};
