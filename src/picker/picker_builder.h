// The picker panel templates "Prefabs/PanelHolderVer1" (bag layout) and
// "Prefabs/PanelHolderVer2" (box layout): a frosted strip along the bottom
// of the screen holding the page buttons, and the seven pages of tool
// buttons and bags that slide across it.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

/// Canvas units of the picker strip along the bottom of the reference canvas (the play area's floor).
inline constexpr float kPickerHeight = 510;

/// Registers both panel templates.
void RegisterPickerTemplates();
/// Builds one panel under `parent` (a full-screen interface node); `bags`: the bag layout.
engine::Node* BuildPickerPanel(engine::Node* parent, bool bags);
/// The pictures BuildPickerPanel loads, so they can be decoded ahead of it.
std::vector<std::string> PickerPanelPictures(bool bags);
