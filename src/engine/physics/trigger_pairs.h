// The collider pairs that overlap, and what each side has been told.
// Box2D reports contact begin and end while it steps; user code must not
// run then, so those reports only flip flags here, and the callbacks are
// sent afterwards from this table, with checks after every call.
#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;
class Node;

class TriggerPairs final : public b2ContactListener, public b2ContactFilter {
 public:
  /// Box2D contact events (inside the world step or a body change): bookkeeping only.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// Colliders of the same node never meet.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  /// Sends Enter, Stay and Exit for the state after a world step.
  void Dispatch();
  /// Ends every pair of `c` now: Exit to each side that had Enter (when `notify`), or silently.
  void EndAllOf(Collider2D* c, bool notify);
  /// Drops finished pairs; not while callbacks run.
  void Compact();
  /// Forgets every pair without callbacks.
  void Clear();
  /// True while a trigger callback is running.
  bool dispatching() const { return _depth > 0; }
  /// Pairs that overlap and have had Enter.
  int enteredCount() const;

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    std::uint64_t key;
    bool touching;
    bool enteredA, enteredB;
    bool dead;
  };
  static std::uint64_t KeyOf(const Collider2D* a, const Collider2D* b);
  Pair* Find(b2Contact* contact);
  void Kill(size_t i);
  void Exit(size_t i, bool kill);
  void Enter(size_t i);
  void Stay(size_t i);
  bool Send(size_t i, Node* to, Collider2D* other, Kind kind);
  bool FrozenByDestroy(const Pair& p) const;

  std::vector<Pair> _pairs;
  std::unordered_map<std::uint64_t, std::uint32_t> _index;  // live pairs only
  int _depth = 0;
  int _dead = 0;
};

}  // namespace engine
