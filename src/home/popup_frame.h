// The themed panel and the round close button the home popups share, so the
// theme switch finds the same pictures under the same names in each of them.
#pragma once
#include <functional>

#include "engine/math/vector.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace PopupFrame {

/// The panel under `root` at `pos` with `size`, its header ribbon, snow cap (`snowWidth` wide),
/// the Halloween header (hidden until that theme shows it) and the title.
engine::Node* MakePanel(engine::Node* root, engine::Vector2 pos, engine::Vector2 size, const char* title,
                        float snowWidth);

/// The red round "X" in the panel's top right corner.
engine::Button* MakeCloseButton(engine::Node* panel, std::function<void()> onClick);

}  // namespace PopupFrame
