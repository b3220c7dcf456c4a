/*
 * Keeps one process-wide table of 32 layer names and turns names into indices or bit masks by
 * linear search.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/platform/debug_log.h"

namespace engine {

namespace {

std::array<std::string, 32>& Names() {
  // Built on first use, so a call made during static initialisation still finds the built-in
  // names.
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  // Unnamed slots are skipped, so an empty name gives -1; if two layers share a name, the lower
  // index wins.
  for (int i = 0; i < 32; ++i)
    if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
  Debug::LogWarning("LayerMask: no layer is named \"" + std::string(name) + "\"");
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // "Water" and "UI" are layers 4 and 5, so together they give 16 | 32 = 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  // Layer 31 makes the result negative; Contains casts back to unsigned before shifting.
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) {
    Debug::LogWarning("LayerMask: layer " + std::to_string(layer) + " is outside 0-31, \"" + name +
                      "\" not set");
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
