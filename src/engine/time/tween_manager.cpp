/*
 * Owns every tween in numbered slots and advances the running ones once per frame. The running
 * list and the lists per node hold raw pointers, which stay valid because a dead tween keeps its
 * slot until Compact, and Compact does nothing while a stage, a tween callback or another Compact
 * runs. Freeing a slot raises its generation, which makes all older handles to it find nothing.
 */
#include "engine/time/internal/tween_manager.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/internal/sequence.h"

namespace engine {

namespace {
struct TickScope {
  explicit TickScope(int& c) : count(c) { ++count; }
  ~TickScope() { --count; }
  int& count;
};
}  // namespace

TweenManager& TweenManager::Get() {
  static TweenManager* manager = new TweenManager();
  return *manager;
}

// Slot 0 is taken from the start and stays empty, so the first tween gets slot 1 and an empty
// handle never matches one.
TweenManager::TweenManager() : _slots(1) {}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
  if (!tween) return {};
  std::uint32_t i;
  if (!_free.empty()) {
    i = _free.back();
    _free.pop_back();
  } else {
    // Growing the vector may move the slots but not the tweens, which the slots hold by pointer.
    _slots.emplace_back();
    i = static_cast<std::uint32_t>(_slots.size() - 1);
  }
  Tween* t = tween.get();
  t->_slot = i;
  _slots[i].tween = std::move(tween);
  _active.push_back(t);
  Bind(t);
  return {i, _slots[i].generation};
}

// SequenceHandle casts its tween to Sequence unchecked, so its handles must be built from
// sequences, as here.
SequenceHandle TweenManager::AddSequence(std::unique_ptr<Sequence> sequence) {
  return SequenceHandle(Add(std::move(sequence)));
}

Tween* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) const {
  if (slot == 0 || slot >= _slots.size() || _slots[slot].generation != generation) return nullptr;
  return _slots[slot].tween.get();
}

TweenHandle TweenManager::HandleOf(const Tween* t) const {
  return {t->_slot, _slots[t->_slot].generation};
}

void TweenManager::Bind(Tween* t) {
  if (t->_bound) _byNode[t->_target.id().Key()].push_back(t);
}

void TweenManager::Unbind(Tween* t) {
  if (!t->_bound) return;
  auto it = _byNode.find(t->_target.id().Key());
  if (it == _byNode.end()) return;
  auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), t);
  // The last entry fills the gap, so the order is not kept: removing a from a, b, c leaves c, b.
  if (pos != list.end()) {
    *pos = list.back();
    list.pop_back();
  }
  if (list.empty()) _byNode.erase(it);
}

void TweenManager::Tick() {
  const float dt = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  {
    TickScope scope(_ticking);        // a callback that throws must not leave the runner marked busy
    const size_t n = _active.size();  // tweens made during the stage start next frame
    // Looped by index, since a callback that makes a tween may reallocate the list.
    for (size_t i = 0; i < n; ++i) {
      Tween* t = _active[i];  // stays held: slots are freed only in Compact
      if (!t->_alive || t->_nested) continue;
      if (t->TargetLost()) {
        t->Die();
        continue;
      }
      t->Advance(t->_unscaled ? unscaled : dt);
    }
  }
  Compact();
}

void TweenManager::Compact() {
  if (_ticking || _callbacks || _freeing) return;
  _freeing = true;
  for (Tween* t : _active)
    if (!t->_alive && !t->_nested) _dying.push_back(t->_slot);
  // Nested tweens leave the running list too, but their slots are not in _dying: they stay held
  // until FreeTree reaches them through their sequence. Both groups must be out of the list before
  // anything is destroyed.
  std::erase_if(_active, [](const Tween* t) { return !t->_alive || t->_nested; });
  for (std::uint32_t slot : _dying) FreeTree(slot);
  _dying.clear();
  // destroyed only now: a callback's captures may make or kill tweens as they go
  for (size_t i = 0; i < _graveyard.size(); ++i) _graveyard[i].reset();
  _graveyard.clear();
  _freeing = false;
}

void TweenManager::FreeTree(std::uint32_t slot) {
  Slot& s = _slots[slot];
  if (!s.tween) return;
  std::vector<std::uint32_t> children;
  // The children must be asked for before the tween is moved out of its slot. For a sequence in
  // slot 3 with children in 1 and 2, all three slots are freed together.
  s.tween->CollectChildren(children);
  _graveyard.push_back(std::move(s.tween));
  ++s.generation;
  _free.push_back(slot);
  for (std::uint32_t child : children) FreeTree(child);
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  // Tweens made by completion callbacks during the loop lie beyond n and are left running.
  const size_t n = _active.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = _active[i];  // stays held: Compact waits while a callback runs
    if (!t->_alive || t->_nested) continue;
    // Counted before the kill, since afterwards the tween is no longer active.
    killed += t->IsActive();  // one whose node is gone just goes
    t->Kill(complete);
  }
  Compact();
  return killed;
}

int TweenManager::Kill(const Node* node, bool complete) {
  if (!node) return 0;
  auto it = _byNode.find(RefIdOf(node).Key());
  if (it == _byNode.end()) return 0;
  // Killing a tween unbinds it, which reorders this node's list and may erase its map entry, so
  // the loop below works on a copy made of handles.
  std::vector<TweenHandle> list;
  list.reserve(it->second.size());
  for (Tween* t : it->second)
    if (!t->_nested) list.push_back(HandleOf(t));
  int killed = 0;
  for (const TweenHandle& h : list) {
    Tween* t = h.Get();  // a callback of an earlier one may have killed it
    if (!t || !t->_alive) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Node* node) const {
  if (!node) return false;
  auto it = _byNode.find(RefIdOf(node).Key());
  if (it == _byNode.end()) return false;
  // The node's list also holds tweens inside sequences, which do not count here.
  return std::any_of(it->second.begin(), it->second.end(), [](Tween* t) { return t->_alive && !t->_nested; });
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(),
                                        [](const Tween* t) { return t->IsActive() && !t->_nested; }));
}

void TweenManager::Reset() {
  // Without completion, so no OnComplete callback runs during the reset.
  KillAll(false);
  _callbacks = 0;
  _ticking = 0;
  _freeing = false;
  _active.clear();
  _dying.clear();
  _byNode.clear();
  // every held slot is freed with a new generation, so old handles find nothing
  for (std::uint32_t i = 1; i < _slots.size(); ++i) {
    if (!_slots[i].tween) continue;
    // No walk through children is needed as in FreeTree, because this loop visits every slot,
    // theirs included.
    _graveyard.push_back(std::move(_slots[i].tween));
    ++_slots[i].generation;
    _free.push_back(i);
  }
  _graveyard.clear();
}

}  // namespace engine
