// Names of the 32 node layers (Node::layer), for the layer masks that
// queries take. Layers 0-5 carry the usual built-in names; the game names
// its own (for example "Accessories") once at start.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  /// Mask that matches every layer.
  static constexpr int kAll = -1;
  /// Layer index of `name`, or -1 with a warning when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Name of `layer`; empty when it has none or is outside 0-31.
  static std::string LayerToName(int layer);
  /// Mask with the bit of each named layer; unknown names add nothing (and log a warning).
  static int GetMask(std::initializer_list<std::string_view> names);
  /// Names layer 0-31 (an empty name clears it); call at start, before scenes are built.
  static void SetLayerName(int layer, std::string name);
  /// True when `layer` is one of the mask's bits; layers outside 0-31 match only kAll.
  static bool Contains(int layerMask, int layer) {
    if (layer < 0 || layer > 31) return layerMask == kAll;
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
  }
};

}  // namespace engine
