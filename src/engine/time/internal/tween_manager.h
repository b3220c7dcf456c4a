// Owns every tween and sequence in slots and runs the live ones once per
// frame, in the order they were made. Callers hold handles (slot plus
// generation, tween_handle.h); a slot is freed, and its generation moves
// on, after the stage its tween died in, so a handle kept longer finds
// nothing. A sequence's children keep their slots until the sequence's is
// freed. Each node has the list of its tweens (kept by the node's
// reference, so a freed node's address reused by a new one finds nothing),
// and a tween whose node has been freed dies at its next step without the
// node having to tell anyone. Slots are freed only when no tween callback
// is running, so a callback may kill anything, itself too.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/internal/tween.h"

namespace engine {

class Node;

class TweenManager {
 public:
  /// The one runner of the process (never destroyed, so late scene teardown may still call it).
  static TweenManager& Get();
  /// Takes a newly made tween: it advances from this frame's tween stage on.
  TweenHandle Add(std::unique_ptr<Tween> tween);
  /// The same for a sequence.
  SequenceHandle AddSequence(std::unique_ptr<Sequence> sequence);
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
  /// Slots holding a tween, dead ones not yet freed included (tests).
  int HeldCount() const { return static_cast<int>(_slots.size() - 1 - _free.size()); }
  /// Kills and frees every tween (tests, world reset); handles taken before find nothing.
  void Reset();

  /// The tween behind `slot` while it is still held with `generation`.
  Tween* Find(std::uint32_t slot, std::uint32_t generation) const;
  /// The handle of a held tween.
  TweenHandle HandleOf(const Tween* t) const;

  /// Marks a running tween callback: dead tweens keep their slots until none runs.
  struct CallbackScope {
    CallbackScope() { ++Get()._callbacks; }
    ~CallbackScope() { --Get()._callbacks; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
  };

 private:
  friend class Tween;
  struct Slot {
    std::unique_ptr<Tween> tween;
    std::uint32_t generation = 1;
  };
  TweenManager();
  void Bind(Tween* t);
  void Unbind(Tween* t);
  void Compact();
  void FreeTree(std::uint32_t slot);

  std::vector<Slot> _slots;  // slot 0 is "none"
  std::vector<std::uint32_t> _free;
  std::vector<Tween*> _active;                     // made order; dead and nested ones leave after the stage
  std::vector<std::uint32_t> _dying;               // reused each frame, so no allocation while nothing dies
  std::vector<std::unique_ptr<Tween>> _graveyard;  // freed tweens, destroyed once their slots are given back
  std::unordered_map<uint64_t, std::vector<Tween*>> _byNode;  // by the node's reference key
  int _ticking = 0;
  int _callbacks = 0;
  bool _freeing = false;
};

}  // namespace engine
