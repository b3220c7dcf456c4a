/*
 * Plays a clip by letting its recipe fill a fresh sequence bound to the node, after killing the
 * previous one. The clip's name stays set after Stop, so it means something only while the
 * sequence handle is active.
 */
#include "engine/render/animation.h"

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/tweens.h"

namespace engine {

void Animation::AddClip(std::string name, AnimationRecipe recipe, bool loop) {
  for (Clip& c : _clips)
    if (c.name == name) {
      // Replaced in place, so the clip keeps its position and the first one stays the fallback
      // default.
      c = {std::move(name), std::move(recipe), loop};
      return;
    }
  _clips.push_back({std::move(name), std::move(recipe), loop});
}

const Animation::Clip* Animation::FindClip(std::string_view name) const {
  for (const Clip& c : _clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::Play() {
  if (!clip.empty()) return Play(clip);
  if (_clips.empty()) return false;
  return Play(_clips.front().name);
}

bool Animation::Play(std::string_view name) {
  const Clip* c = FindClip(name);
  if (!c) {
    Debug::LogWarning("Animation on '" + node()->name + "': no clip '" + std::string(name) + "'");
    return false;
  }
  // Comes after the lookup, so an unknown name is logged even while inactive.
  if (!isActiveAndEnabled()) return false;
  Stop();
  _playing = c->name;
  _sequence = Tweens::Sequence(node());
  if (c->recipe) c->recipe(_sequence, node());
  if (c->loop) _sequence.SetLoops(-1);
  return true;
}

void Animation::Stop() {
  _sequence.Kill();
  _sequence = {};
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  Stop();
}

}  // namespace engine
