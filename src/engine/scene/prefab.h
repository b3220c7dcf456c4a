// A template of an object tree, found by resource path ("Prefabs/Bubble").
// Templates are built by code: `build` makes a fresh instance under the
// given parent (null: a root of the active scene) and returns its root.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Node;

struct Prefab {
  /// Resource path the template is found by.
  std::string path;
  /// Builds one instance under `parent` and returns its root (owned by the tree like any node).
  std::function<Node*(Node* parent)> build;
  /// Builds a new instance that no pool tracks; null (logged) when the template cannot build.
  Node* Instantiate(Node* parent) const;
};

class PrefabRegistry {
 public:
  /// The one registry of the process.
  static PrefabRegistry& Get();
  /// Registers the template at `path`; registering a path again replaces its build (the Prefab stays the same
  /// object, so pools and loaded handles keep working).
  std::shared_ptr<Prefab> Register(std::string path, std::function<Node*(Node* parent)> build);
  /// The template at `path`, or null.
  std::shared_ptr<Prefab> Find(std::string_view path) const;
  /// Forgets every template (tests).
  void Clear() { _prefabs.clear(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<Prefab>> _prefabs;
};

}  // namespace engine
