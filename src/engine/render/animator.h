// An animator plays named states, each a tween recipe run as a sequence on
// the node (looping or once). Play switches at once from wherever the node
// is; a one-shot state may name the state that follows it. Triggers switch
// states through transitions (from one state or from any); a trigger that
// no transition takes stays set until one does or it is reset. When the
// node is deactivated the running state stops where it is; activated again
// the animator enters the state asked for meanwhile, else its default state.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_recipe.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {

class Animator : public Component {
 public:
  /// Adds (or replaces) state `name`; a one-shot state moves on to `next` when it ends (empty: it stays).
  void AddState(std::string name, AnimationRecipe recipe, bool loop = false, std::string next = {});
  /// On `trigger`, moves from state `from` (empty: from any state) to state `to`.
  void AddTransition(std::string trigger, std::string to, std::string from = {});
  /// State entered whenever the animator becomes active (empty: none).
  std::string defaultState;

  /// Enters state `name` from its start; an unknown name logs a warning and changes nothing.
  void Play(std::string_view name);
  /// Sets `trigger`; the first matching transition from the current state is taken at once.
  void SetTrigger(std::string_view trigger);
  /// Clears a trigger no transition took.
  void ResetTrigger(std::string_view trigger);
  /// Name of the state entered last (empty before any).
  const std::string& currentState() const { return _current; }
  /// True while the current state's sequence runs (a finished one-shot state is not playing).
  bool IsPlaying() const { return _sequence.IsActive(); }
  /// True when state `name` was added.
  bool HasState(std::string_view name) const { return FindState(name) != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    AnimationRecipe recipe;
    bool loop;
    std::string next;
  };
  struct Transition {
    std::string trigger;
    std::string to;
    std::string from;
  };
  const State* FindState(std::string_view name) const;
  void Enter(const State& s);
  bool TakeTransition(std::string_view trigger);
  void TakePendingTriggers();

  std::vector<State> _states;
  std::vector<Transition> _transitions;
  std::vector<std::string> _pendingTriggers;
  std::string _current;
  std::string _requested;  // asked for while inactive
  SequenceHandle _sequence;
};

}  // namespace engine
