// Entry points of the tween system: sequences and killing by node.
#pragma once
#include "engine/time/tween_handle.h"

namespace engine {

class Node;

struct Tweens {
  /// A new empty sequence to build at once; bound to `target` (dies with it) when not null.
  static SequenceHandle Sequence(Node* target = nullptr);
  /// Kills the tweens and sequences bound to `target` (with `complete`: jumping to their ends); returns how
  /// many.
  static int Kill(const Node* target, bool complete = false);
  /// Kills every tween and sequence; returns how many.
  static int KillAll(bool complete = false);
  /// True while a tween or sequence bound to `target` is active.
  static bool IsTweening(const Node* target);
  /// Active tweens and sequences (those inside sequences not counted).
  static int TotalPlayingTweens();
};

}  // namespace engine
