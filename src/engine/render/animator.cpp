/*
 * Enters a state by killing the running sequence, building a new one from the state's recipe and
 * then looking at triggers still waiting. Play, triggers and the end of a one-shot state all
 * arrive at Enter. While the component is inactive, a request is only noted and triggers queue up
 * until OnEnable.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/tweens.h"

namespace engine {

void Animator::AddState(std::string name, AnimationRecipe recipe, bool loop, std::string next) {
  for (State& s : _states)
    if (s.name == name) {
      s = {std::move(name), std::move(recipe), loop, std::move(next)};
      return;
    }
  _states.push_back({std::move(name), std::move(recipe), loop, std::move(next)});
}

void Animator::AddTransition(std::string trigger, std::string to, std::string from) {
  _transitions.push_back({std::move(trigger), std::move(to), std::move(from)});
}

const Animator::State* Animator::FindState(std::string_view name) const {
  for (const State& s : _states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(std::string_view name) {
  const State* s = FindState(name);
  if (!s) {
    Debug::LogWarning("Animator on '" + node()->name + "': no state '" + std::string(name) + "'");
    return;
  }
  if (!isActiveAndEnabled()) {
    // The state counts as current at once, but its sequence starts in OnEnable.
    _requested = _current = s->name;
    return;
  }
  Enter(*s);
}

void Animator::Enter(const State& s) {
  _sequence.Kill();
  _current = s.name;
  _sequence = Tweens::Sequence(node());
  if (s.recipe) s.recipe(_sequence, node());
  if (s.loop) {
    _sequence.SetLoops(-1);
  } else if (!s.next.empty()) {
    _sequence.OnComplete([this, next = s.next] { Play(next); });  // the sequence dies before this component
  }
  TakePendingTriggers();
}

bool Animator::TakeTransition(std::string_view trigger) {
  for (const Transition& t : _transitions) {
    if (t.trigger != trigger || (!t.from.empty() && t.from != _current)) continue;
    const State* s = FindState(t.to);
    if (!s) {
      Debug::LogWarning("Animator on '" + node()->name + "': transition to missing state '" + t.to + "'");
      continue;
    }
    Enter(*s);
    return true;
  }
  return false;
}

void Animator::TakePendingTriggers() {
  for (size_t i = 0; i < _pendingTriggers.size(); ++i) {
    std::string trigger = _pendingTriggers[i];
    for (const Transition& t : _transitions) {
      // The same test as in TakeTransition, so the call below takes this very transition; a
      // missing target leaves the trigger waiting without a log line.
      if (t.trigger != trigger || (!t.from.empty() && t.from != _current) || !FindState(t.to)) continue;
      // Removed before entering, because Enter scans this list again. With X and Y waiting, X
      // leading to B and Y from B to C, entering B takes Y and ends in C; the index here is stale
      // by then, hence the return.
      _pendingTriggers.erase(_pendingTriggers.begin() + static_cast<std::ptrdiff_t>(i));
      TakeTransition(trigger);  // entering the new state looks at the remaining triggers
      return;
    }
  }
}

void Animator::SetTrigger(std::string_view trigger) {
  if (isActiveAndEnabled() && TakeTransition(trigger)) return;
  // Queued once however often it is set, so it causes one transition later.
  if (std::find(_pendingTriggers.begin(), _pendingTriggers.end(), trigger) == _pendingTriggers.end())
    _pendingTriggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(_pendingTriggers, trigger);
}

void Animator::OnEnable() {
  // A state requested while inactive wins over the default one and is used once.
  std::string wanted = _requested.empty() ? defaultState : _requested;
  _requested.clear();
  if (wanted.empty()) {
    TakePendingTriggers();
    return;
  }
  Play(wanted);
}

void Animator::OnDisable() {
  _sequence.Kill();
  _sequence = {};
}

}  // namespace engine
