// A simple animation component: a list of named clips, each a tween recipe
// played as a sequence on the node, once or looping. One clip plays at a
// time; playing another stops the first where it is. Deactivating the node
// stops the clip; activating it plays the default clip again when
// `playAutomatically` is set.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_recipe.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {

class Animation : public Component {
 public:
  /// Adds (or replaces) clip `name`.
  void AddClip(std::string name, AnimationRecipe recipe, bool loop = false);
  /// The default clip (empty: the first one added).
  std::string clip;
  /// Plays the default clip whenever the component becomes active.
  bool playAutomatically = true;

  /// Plays the default clip from its start; false when there is none or the component is inactive.
  bool Play();
  /// Plays clip `name` from its start; false (unknown names logged) when it cannot.
  bool Play(std::string_view name);
  /// Stops the playing clip where it is.
  void Stop();
  /// True while a clip plays.
  bool isPlaying() const { return _sequence.IsActive(); }
  /// True while clip `name` plays.
  bool IsPlaying(std::string_view name) const { return isPlaying() && _playing == name; }
  /// Clips added.
  int clipCount() const { return static_cast<int>(_clips.size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Clip {
    std::string name;
    AnimationRecipe recipe;
    bool loop;
  };
  const Clip* FindClip(std::string_view name) const;

  std::vector<Clip> _clips;
  std::string _playing;
  SequenceHandle _sequence;
};

}  // namespace engine
