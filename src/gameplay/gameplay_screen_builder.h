// Builds the gameplay screen's tree under its node: the two button layouts
// over the salon, the theme and decoration buttons, and the parents of the
// picker panel and the background chooser.
#pragma once

namespace engine {
class Node;
}  // namespace engine

class GamePlayUIController;

/// Builds the screen under `screen` (a full-screen interface node) and returns its controller.
GamePlayUIController* BuildGamePlayScreen(engine::Node* screen);
