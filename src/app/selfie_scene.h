// The selfie camera view in the game scene: built over the screens, and
// joined to whichever home layout is in use (its camera control opens the
// view; the view's back button and shot return to it).
#pragma once

namespace engine {
class Node;
}  // namespace engine

class GameManager;
class HomeUIController;
class UIController;

/// Builds the hidden camera view under `canvas`.
void BuildSelfieCamera(engine::Node* canvas, GameManager* gm, UIController* ui);
/// Lets `home`'s camera control open the view.
void JoinSelfieCamera(HomeUIController* home);
