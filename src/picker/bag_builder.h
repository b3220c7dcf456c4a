// Templates of the bag layer: the accessory box ("Prefabs/ItemBag"), the
// backdrop box ("Prefabs/ItemBagBg"), the two background choosers
// ("Prefabs/ChangeBgHolderVer1": a bag opened by its button;
// "Prefabs/ChangeBgHolderVer2": a row always open) and the scroll views the
// bags and boxes hold their items in.
#pragma once
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Node;
class RectTransform;
class ScrollRect;
}  // namespace engine

/// A clipped scroll view of `size` at `pos` from its parent's centre, whose content lays cells of `cell` out
/// in `lines` rows (scrolling sideways) or columns (scrolling up and down).
struct BagScroll {
  engine::ScrollRect* scroll = nullptr;
  engine::Node* content = nullptr;
};
BagScroll MakeBagScroll(engine::Node* parent, engine::Vector2 pos, engine::Vector2 size, bool sideways,
                        engine::Vector2 cell, float spacing, int lines);

/// The pictures the background chooser template loads ("Prefabs/ChangeBgHolderVer1" for `bag`), so they can
/// be decoded ahead of its build.
std::vector<std::string> ChooserPictures(bool bag);

/// Registers the bag layer's templates (again is harmless).
void RegisterBagTemplates();
