#include "engine/time/tween_manager.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/game_clock.h"

namespace engine {

namespace {
struct TickScope {
  explicit TickScope(int& c) : count(c) { ++count; }
  ~TickScope() { --count; }
  int& count;
};

class InertTween final : public Tween {
 public:
  InertTween() : Tween(nullptr, 0) {}
};
}  // namespace

TweenManager& TweenManager::Get() {
  static TweenManager* manager = new TweenManager();
  return *manager;
}

TweenPtr TweenManager::Inert() {
  auto t = std::make_shared<InertTween>();
  t->_alive = false;
  return t;
}

void TweenManager::Add(const TweenPtr& tween) {
  if (!tween || !tween->_alive) return;
  _active.push_back(tween);
  Bind(tween.get());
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
    for (size_t i = 0; i < n; ++i) {
      Tween* t = _active[i].get();  // stays alive: _active keeps its reference until Compact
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
  if (_ticking || _callbacks || !_graveyard.empty()) return;
  for (const TweenPtr& t : _active)
    if (!t->_alive && !t->_nested) _graveyard.push_back(t);
  std::erase_if(_active, [](const TweenPtr& t) { return !t->_alive || t->_nested; });
  for (size_t i = 0; i < _graveyard.size(); ++i) _graveyard[i]->ReleaseCallbacks();
  _graveyard.clear();
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t n = _active.size();
  for (size_t i = 0; i < n; ++i) {
    TweenPtr t = _active[i];
    if (!t->_alive || t->_nested) continue;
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
  std::vector<TweenPtr> list;
  list.reserve(it->second.size());
  for (Tween* t : it->second)
    if (!t->_nested) list.push_back(t->shared_from_this());
  int killed = 0;
  for (const TweenPtr& t : list) {
    if (!t->_alive) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Node* node) const {
  if (!node) return false;
  auto it = _byNode.find(RefIdOf(node).Key());
  if (it == _byNode.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](Tween* t) { return t->_alive && !t->_nested; });
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(),
                                        [](const TweenPtr& t) { return t->IsActive() && !t->_nested; }));
}

void TweenManager::Reset() {
  KillAll(false);
  for (const TweenPtr& t : _active) t->ReleaseCallbacks();
  _active.clear();
  _graveyard.clear();
  _byNode.clear();
  _callbacks = 0;
  _ticking = 0;
}

}  // namespace engine
