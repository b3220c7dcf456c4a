// Builds the decoration screen's interface tree and the notice dot of the
// gameplay screen's decoration button.
#pragma once

namespace engine {
class Node;
}
class BtnDecorController;
class DecorLayerController;

/// The screen, inactive, filling `parent`.
DecorLayerController* BuildDecorScreen(engine::Node* parent);
/// Puts the notice dot on the decoration button.
BtnDecorController* AddDecorNotice(engine::Node* button);
