// Builds the settings popup (hidden) under the interface canvas.
#pragma once

namespace engine {
class Node;
}

class PopupSetting;

PopupSetting* BuildSettingsPopup(engine::Node* canvas);
