// Runs every live tween once per frame, in the order they were made, and
// keeps them bound to their nodes: each node has the list of its tweens
// (kept by the node's reference, so a freed node's address reused by a new
// one finds nothing), and a tween whose node has been freed dies at its next
// step without the node having to tell anyone. Finished tweens leave
// the running list after the stage; their callbacks are dropped only when no
// tween callback is running, so a callback may kill anything, itself too.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/tween.h"

namespace engine {

class Node;

class TweenManager {
 public:
  /// The one runner of the process (never destroyed, so late scene teardown may still call it).
  static TweenManager& Get();
  /// Takes a newly made tween: it advances from this frame's tween stage on.
  void Add(const TweenPtr& tween);
  /// A tween that is already dead: what a tween factory returns for bad input.
  static TweenPtr Inert();
  /// Frame loop, tween stage: advances every tween by the frame's game (or real) seconds.
  void Tick();
  /// Kills every tween not inside a sequence; returns how many.
  int KillAll(bool complete);
  /// Kills the tweens bound to `node` (not those inside sequences); returns how many.
  int Kill(const Node* node, bool complete);
  /// True when a live tween is bound to `node`.
  bool IsTweening(const Node* node) const;
  /// Live tweens not inside a sequence.
  int PlayingCount() const;
  /// Kills and forgets every tween (tests, world reset).
  void Reset();

  /// Marks a running tween callback: dead tweens keep their callbacks until none runs.
  struct CallbackScope {
    CallbackScope() { ++Get()._callbacks; }
    ~CallbackScope() { --Get()._callbacks; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
  };

 private:
  friend class Tween;
  TweenManager() = default;
  void Bind(Tween* t);
  void Unbind(Tween* t);
  void Compact();

  std::vector<TweenPtr> _active;     // made order; finished ones are dropped after the stage
  std::vector<TweenPtr> _graveyard;  // reused each frame, so no allocation while nothing dies
  std::unordered_map<uint64_t, std::vector<Tween*>> _byNode;  // by the node's reference key
  int _ticking = 0;
  int _callbacks = 0;
};

}  // namespace engine
