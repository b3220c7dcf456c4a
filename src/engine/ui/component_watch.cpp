/*
 * Keeps a set of live watchers and tells them about each destroyed component through one scene
 * hook, installed by the first watcher.
 */
#include "engine/ui/component_watch.h"

#include <unordered_set>
#include <vector>

#include "engine/scene/scene_hooks.h"

namespace engine {

namespace {

std::unordered_set<ComponentWatch*>& Watchers() {
  static std::unordered_set<ComponentWatch*> s;
  return s;
}

void InstallHookOnce() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SceneHooks::ComponentDestroyed().push_back([](Component* gone) {
    // Loops over a copy because a callback may create or destroy watchers; the lookup skips those
    // destroyed meanwhile.
    std::vector<ComponentWatch*> now(Watchers().begin(), Watchers().end());
    for (ComponentWatch* w : now)
      if (Watchers().count(w)) w->OnComponentFreed(gone);
  });
}

}  // namespace

ComponentWatch::ComponentWatch() {
  InstallHookOnce();
  Watchers().insert(this);
}

ComponentWatch::~ComponentWatch() {
  Watchers().erase(this);
}

}  // namespace engine
