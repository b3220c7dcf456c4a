/*
 * Holds a scene's root nodes and passes the scene's on/off state down to them. AddRoot and
 * SetActive both push _active into the roots. Destruction goes through DestroyAllNow, which
 * switches the scene off before it frees a root.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
  DestroyAllNow();
}

void Scene::AddRoot(std::unique_ptr<Node> n) {
  Node* raw = n.get();
  raw->_parent = nullptr;
  raw->_scene = this;
  _roots.push_back(std::move(n));
  raw->MarkTransformDirty();
  raw->UpdateActiveInHierarchy(_active);
}

std::unique_ptr<Node> Scene::TakeRoot(Node* n) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [n](auto& p) { return p.get() == n; });
  if (it == _roots.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  _roots.erase(it);
  return out;
}

void Scene::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  // Walks a copy of the pointers, because a callback that adds or takes a root would invalidate
  // iterators into _roots.
  std::vector<Node*> snapshot;
  for (auto& r : _roots) snapshot.push_back(r.get());
  for (Node* r : snapshot) r->UpdateActiveInHierarchy(_active);
}

Node* Scene::FindRoot(const std::string& name) const {
  for (auto& r : _roots)
    if (r->name == name) return r.get();
  return nullptr;
}

void Scene::DestroyAllNow() {
  SetActive(false);
  while (!_roots.empty()) {
    // Out of the list before RunOnDestroy, so FindRoot no longer returns it.
    std::unique_ptr<Node> r = std::move(_roots.back());
    _roots.pop_back();
    r->_scene = nullptr;
    r->RunOnDestroy();
    r.reset();
  }
}

}  // namespace engine
