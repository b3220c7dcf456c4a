/*
 * Keeps a process-wide list of live renderers, joined in the constructor and left in the
 * destructor, and resolves each one's layer name to a drawing position. The list has no lock, so
 * renderers must be created and destroyed on one thread.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/platform/debug_log.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

std::vector<Renderer*>& List() {
  static auto* v = new std::vector<Renderer*>();  // outlives every component, even at exit
  return *v;
}

std::uint64_t g_nextCreation = 0;

}  // namespace

Renderer::Renderer() : _creation(g_nextCreation++) {
  List().push_back(this);
}

Renderer::~Renderer() {
  auto& v = List();
  // erase keeps the others in creation order.
  if (auto it = std::find(v.begin(), v.end(), this); it != v.end()) v.erase(it);
}

const std::vector<Renderer*>& Renderer::All() {
  return List();
}

int Renderer::sortingLayerID() const {
  // Resolved again only when the name or the layer table has changed. The table's version starts
  // at 1 and the cache at 0, so the first call resolves.
  if (_layerVersion != SortingLayers::version() || _cachedName != sortingLayerName) {
    _cachedId = SortingLayers::ResolveID(sortingLayerName);
    _cachedName = sortingLayerName;
    _layerVersion = SortingLayers::version();
  }
  return _cachedId;
}

void Renderer::SetSortingLayerID(int id) {
  std::string name = SortingLayers::IDToName(id);
  if (name.empty()) {
    Debug::LogWarning("Renderer: no sorting layer with id " + std::to_string(id));
    return;
  }
  sortingLayerName = std::move(name);
}

Vector3 Renderer::SortPoint() const {
  return node() ? node()->position() : Vector3{};
}

}  // namespace engine
