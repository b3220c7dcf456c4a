// A scene object: name, tag, layer, activation, a transform and components.
// A node owns its children and its components. Other references to nodes
// are raw pointers, valid until the node is destroyed; Destroy is deferred
// to the end of the frame so pointers taken during a frame stay valid in it.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/matrix4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

class Node {
 public:
  /// Creates a node under `parent`, or as a root of the active scene when parent is null.
  static Node* Create(std::string name, Node* parent = nullptr);
  /// Creates a root node of `scene` (used by scene build steps).
  static Node* CreateRoot(std::string name, Scene& scene);
  /// Destroys the node and its subtree at the end of the frame (OnDisable, OnDestroy, then freed).
  static void Destroy(Node* node);
  /// Destroys one component at the end of the frame.
  static void Destroy(Component* component);
  /// Frees everything asked for by Destroy; called by the frame loop at the end of a frame.
  static void FlushDestroyed();
  /// Finds an active node by path from the roots of the loaded scenes ("Canvas/HomeUI/btnSetting").
  static Node* Find(std::string_view path, bool includeInactive = false);
  /// Grows whenever any node changes parent or gets a component or has one asked to go: values worked out
  /// from the tree's shape stay good while it holds still.
  static uint64_t structureVersion();

  explicit Node(std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  std::string tag = "Untagged";
  /// Physics and camera layer, 0-31.
  int layer = 0;

  // --- hierarchy -----------------------------------------------------------
  Node* parent() const { return _parent; }
  /// Moves the node under `p` (null: a root of its scene), keeping its world pose when asked.
  void SetParent(Node* p, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Node* GetChild(int i) const { return _children[static_cast<size_t>(i)].get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// Child by relative path "a/b/c", inactive ones included; null when absent.
  Node* FindChild(std::string_view path) const;
  /// Root of this node's tree.
  Node* root();
  /// Scene this node's tree belongs to.
  Scene* scene() const;
  /// "Root/Child/Leaf".
  std::string Path() const;
  bool IsChildOf(const Node* ancestor) const;

  // --- activation ----------------------------------------------------------
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  /// Activates or deactivates; runs Awake/OnEnable or OnDisable over the subtree in tree order.
  void SetActive(bool value);
  /// True once Destroy was asked for this node or an ancestor.
  bool isDestroyed() const { return _destroyPending; }

  // --- transform (world units, degrees) -------------------------------------
  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  Vector3 position() const { return WorldMatrix().GetPosition(); }
  void SetPosition(Vector3 p);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 deg);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);
  /// Product of the scales up the tree (ignores rotation skew).
  Vector3 lossyScale() const;
  /// Local to world.
  const Matrix4& WorldMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return WorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return WorldMatrix().Inverse().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 v) const { return rotation() * v; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
  /// Increases whenever this node's world matrix may have changed.
  unsigned transformVersion() const { return _worldVersion; }

  // --- components ------------------------------------------------------------
  /// Adds a component; Awake/OnEnable run now when the node is active in hierarchy.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    if (!MayHold<T>()) return nullptr;
    for (auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    if (!MayHold<T>()) return out;
    for (auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  /// First T on this node or below, depth first; inactive nodes only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class Scene;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    if (MayHold<T>())
      for (auto& c : _components)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
  }
  /// False only when no component of this node ever carried T's kind bit.
  template <class T>
  bool MayHold() const {
    return kComponentKindOf<T> == 0 || (_componentKinds & kComponentKindOf<T>);
  }
  void AttachComponent(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  void ActivateComponents();
  void DeactivateComponents();
  void MarkDestroyPending();
  void InheritDestroyPending(bool pending);
  void RunOnDestroy();
  void MarkTransformDirty();
  std::unique_ptr<Node> DetachFromParent();
  void AttachTo(Node* p, std::unique_ptr<Node> self);

  Node* _parent = nullptr;
  Scene* _scene = nullptr;  // set on roots
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  uint32_t _componentKinds = 0;  // kind bits of every component attached so far (destroyed ones too)
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyPending = false;
  bool _destroyAsked = false;  // Destroy was called for this node itself, not only an ancestor
  Vector3 _localPosition{};
  // the angles as set, or worked out from the rotation when first asked for after a SetLocalRotation
  mutable Vector3 _localEuler{};
  mutable bool _localEulerStale = false;
  Quaternion _localRotation{};
  Vector3 _localScale{1, 1, 1};
  mutable Matrix4 _world{};
  mutable bool _worldDirty = true;
  unsigned _worldVersion = 0;
  friend detail::NodeSlots::Id RefIdOf(const Node* node);
  detail::NodeSlots::Id _ref;
};

inline detail::NodeSlots::Id RefIdOf(const Node* node) {
  return node->_ref;
}

/// Lifecycle helpers used by Node and tests.
void ComponentActivate(Component* c);
void ComponentDeactivate(Component* c);

}  // namespace engine
