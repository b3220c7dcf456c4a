// Position of a node in the loaded scenes as a sortable key: scene index,
// then sibling indices from the root down. Earlier keys draw first.
#pragma once
#include <vector>

namespace engine {

class Node;

class HierarchyOrder {
 public:
  /// Key of `n`; compare keys with <.
  static std::vector<int> KeyOf(const Node* n);
};

}  // namespace engine
