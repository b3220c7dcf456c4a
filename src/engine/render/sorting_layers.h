// The declared drawing order of sorting layers. A layer's id is its place
// in that order; renderers name their layer and are drawn layer by layer.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  /// Declares the layers, back to front. "Default" is put first when the list lacks it; repeats are dropped.
  static void Set(const std::vector<std::string>& names);
  /// Id (= drawing position) of a layer; -1 when no such layer is declared.
  static int NameToID(std::string_view name);
  /// Name of layer `id`; empty when out of range.
  static std::string IDToName(int id);
  /// Id used for drawing: unknown names fall back to "Default" with one warning per name.
  static int ResolveID(std::string_view name);
  /// The declared names, back to front.
  static const std::vector<std::string>& Names();
  /// Increases whenever the declaration changes (renderers cache their resolved id against it).
  static unsigned version();
  /// Back to just "Default" (tests).
  static void Reset();
};

}  // namespace engine
