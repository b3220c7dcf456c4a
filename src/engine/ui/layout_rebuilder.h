// The layout pass. Anything that changes sizes or positions of interface
// nodes marks layout dirty; before raycasts and before drawing the pass
// fits root canvases to the screen and, when dirty, runs every root
// canvas's tree: element sizes bottom-up and controllers top-down for
// widths, then the same for heights, then re-bases every node on its
// parent's (possibly new) rectangle.
#pragma once

namespace engine {

class Node;

class LayoutRebuilder {
 public:
  /// Asks for a layout pass before the next raycast or draw. Cheap; call freely.
  static void MarkDirty();
  /// True when a pass is pending.
  static bool dirty();
  /// Runs the pass now when something changed; does nothing when called from inside the pass.
  static void EnsureUpdated();
  /// Runs layout for one subtree now regardless of the dirty flag.
  static void ForceRebuildLayoutImmediate(Node* root);
  /// Forgets the dirty state (tests, world reset).
  static void Reset();
};

}  // namespace engine
