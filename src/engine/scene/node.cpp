/*
 * Keeps the scene tree: a node in it is held by one unique_ptr, in its parent's child list or a
 * scene's roots, and moving it hands that pointer from DetachFromParent to AttachTo or
 * Scene::AddRoot. Activation spreads downwards through UpdateActiveInHierarchy, which runs the
 * component callbacks on the way. Destroy only marks and queues; FlushDestroyed later runs the
 * callbacks and frees. World matrices are cached, marked dirty down the subtree on a change and
 * recomputed on the next read.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/debug_log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {
// Never freed: nodes of scenes torn down at process exit still use them. References, because a node freed
// first (scene change, an ancestor's destroy) takes its subtree and components along.
std::vector<NodeRef>& g_pendingNodes = *new std::vector<NodeRef>();
std::vector<Ref<Component>>& g_pendingComponents = *new std::vector<Ref<Component>>();
uint64_t g_structureVersion = 1;
}  // namespace

uint64_t Node::structureVersion() {
  return g_structureVersion;
}

Node::Node(std::string n) : name(std::move(n)), _ref(detail::NodeSlots::Acquire(this)) {}

Node::~Node() {
  // The slot goes first, so references to this node read null while its subtree is torn down;
  // children are then freed before this node's own components.
  detail::NodeSlots::Release(_ref);
  _children.clear();
  _components.clear();
}

Node* Node::Create(std::string name, Node* parent) {
  auto n = std::make_unique<Node>(std::move(name));
  Node* raw = n.get();
  if (parent) {
    raw->AttachTo(parent, std::move(n));
  } else {
    SceneManager::Get().GetActiveScene()->AddRoot(std::move(n));
  }
  return raw;
}

Node* Node::CreateRoot(std::string name, Scene& scene) {
  auto n = std::make_unique<Node>(std::move(name));
  Node* raw = n.get();
  scene.AddRoot(std::move(n));
  return raw;
}

// Node pointer and kind bits are set before activation, because callbacks may already look the
// component up. On an inactive node, activation waits for ActivateComponents.
void Node::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_node = this;
  raw->_kinds = raw->kindBits();
  _componentKinds |= raw->_kinds;
  _components.push_back(std::move(c));
  ++g_structureVersion;
  if (_activeInHierarchy) ComponentActivate(raw);
}

// --- hierarchy ---------------------------------------------------------------

std::unique_ptr<Node> Node::DetachFromParent() {
  // Ownership passes to the caller, so dropping the result frees the node. Null means it had
  // neither parent nor scene.
  ++g_structureVersion;
  if (_parent) {
    auto& v = _parent->_children;
    auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
    assert(it != v.end());
    std::unique_ptr<Node> self = std::move(*it);
    v.erase(it);
    _parent = nullptr;
    return self;
  }
  if (_scene) {
    Scene* s = _scene;
    _scene = nullptr;
    return s->TakeRoot(this);
  }
  return nullptr;
}

void Node::AttachTo(Node* p, std::unique_ptr<Node> self) {
  ++g_structureVersion;
  _parent = p;
  _scene = nullptr;
  p->_children.push_back(std::move(self));
  MarkTransformDirty();
  // Comes last because it can run callbacks, which must find the node already in its new place.
  UpdateActiveInHierarchy(p->_activeInHierarchy);
}

void Node::SetParent(Node* p, bool worldPositionStays) {
  if (p == _parent && (p || _scene)) return;
  if (p && (p == this || p->IsChildOf(this))) {
    Debug::LogError("Cannot put " + Path() + " under itself or its own child " + p->Path());
    return;
  }
  // World pose and home scene are read before detaching, since both are found through the old
  // parent chain.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Scene* home = scene();
  std::unique_ptr<Node> self = DetachFromParent();
  if (!self) return;
  if (p) {
    AttachTo(p, std::move(self));
  } else {
    (home ? home : SceneManager::Get().GetActiveScene())->AddRoot(std::move(self));
  }
  // a destroy asked for the old parent no longer reaches here; one asked for the new parent does
  if (bool pending = p && p->_destroyPending; pending != _destroyPending) InheritDestroyPending(pending);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = p ? p->lossyScale() : Vector3{1, 1, 1};
    // Undoes lossyScale per axis: world scale 6 under a parent scale of 2 gives local 3. A zero
    // parent scale cannot be divided out, so the world value is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
}

int Node::GetSiblingIndex() const {
  // With neither parent nor scene, the search runs over the node's own children, never finds it
  // and gives 0.
  const auto& v = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto* v = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
  if (!v) return;
  int cur = GetSiblingIndex();
  // The index is the final position: in [a, b, c], moving a to 2 erases it to [b, c] and inserts
  // at 2, giving [b, c, a]. Clamping lets SetAsLastSibling pass a huge number.
  index = std::clamp(index, 0, static_cast<int>(v->size()) - 1);
  if (cur == index) return;
  std::unique_ptr<Node> self = std::move((*v)[static_cast<size_t>(cur)]);
  v->erase(v->begin() + cur);
  v->insert(v->begin() + index, std::move(self));
}

// Follows the first child of each matching name and does not backtrack: with two children "a",
// "a/b" fails if only the second holds "b". An empty path gives this node.
Node* Node::FindChild(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : cur->_children)
      if (c->name == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(cur);
}

Node* Node::root() {
  Node* n = this;
  while (n->_parent) n = n->_parent;
  return n;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->_parent) n = n->_parent;
  return n->_scene;
}

std::string Node::Path() const {
  return _parent ? _parent->Path() + "/" + name : name;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = _parent; n; n = n->_parent)
    if (n == ancestor) return true;
  return false;
}

Node* Node::Find(std::string_view path, bool includeInactive) {
  if (!path.empty() && path[0] == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string rootName(path.substr(0, slash));
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (Scene* s : SceneManager::Get().LoadedScenes())
    for (auto& r : s->roots()) {
      if (r->name != rootName) continue;
      Node* n = rest.empty() ? r.get() : r->FindChild(rest);
      // A missing or inactive match does not end the search, as another root may have the same
      // name.
      if (n && (includeInactive || n->activeInHierarchy())) return n;
    }
  return nullptr;
}

// --- activation ----------------------------------------------------------------

void Node::SetActive(bool value) {
  if (_activeSelf == value) return;
  _activeSelf = value;
  // Under an inactive parent only _activeSelf changes, and callbacks wait until the parent becomes
  // active. A root follows its scene instead.
  bool parentActive = _parent ? _parent->_activeInHierarchy : (_scene && _scene->isActive());
  UpdateActiveInHierarchy(parentActive);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && _activeSelf;
  // No change here means the descendants need no visit either, as their state depends on this flag
  // and their own.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  if (now)
    ActivateComponents();
  else
    DeactivateComponents();
  // callbacks may add or remove children: walk a snapshot, skip those gone
  std::vector<NodeRef> kids;
  kids.reserve(_children.size());
  for (auto& c : _children) kids.push_back(c.get());
  // Passes the field rather than `now`, because a callback may have switched this node again in
  // the meantime.
  for (const NodeRef& ref : kids)
    if (Node* k = ref.Get(); k && k->_parent == this) k->UpdateActiveInHierarchy(_activeInHierarchy);
}

void Node::ActivateComponents() {
  // Size and flag are reread each turn: a callback may add components, or deactivate the node,
  // which ends the loop.
  for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i)
    ComponentActivate(_components[i].get());
}

void Node::DeactivateComponents() {
  for (size_t i = 0; i < _components.size(); ++i) ComponentDeactivate(_components[i].get());
}

// --- destruction -----------------------------------------------------------------

void Node::Destroy(Node* node) {
  // A node under one already marked is not queued, since it is freed along with that ancestor.
  if (!node || node->_destroyPending) return;
  node->MarkDestroyPending();
  node->_destroyAsked = true;
  g_pendingNodes.push_back(node);
}

void Node::Destroy(Component* c) {
  if (!c || c->_destroyed) return;
  c->_destroyed = true;
  // Counts as a structure change at once, although the component stays in _components until the
  // flush.
  ++g_structureVersion;
  g_pendingComponents.push_back(c);
}

void Node::MarkDestroyPending() {
  _destroyPending = true;
  for (auto& c : _children) c->MarkDestroyPending();
}

void Node::InheritDestroyPending(bool pending) {
  if (_destroyAsked) return;  // destroy asked for this node itself: it and its subtree stay marked
  _destroyPending = pending;
  for (auto& c : _children) c->InheritDestroyPending(pending);
}

void Node::RunOnDestroy() {
  // by index: OnDestroy may add children or components, which go with this node
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunOnDestroy();
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    // A component that never awoke gets no OnDestroy.
    if (c->_awoken) c->OnDestroy();
    c->StopAllRoutines();  // OnDestroy may have started some
  }
}

void Node::FlushDestroyed() {
  // Callbacks may ask for further destroys. Swapping each queue into a local keeps the loops below
  // valid while new requests are pushed, and the outer loop picks those up in the same flush.
  while (!g_pendingNodes.empty() || !g_pendingComponents.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(g_pendingComponents);
    for (const Ref<Component>& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;  // freed with its node already
      Node* n = c->node();
      if (n->_destroyPending) continue;  // goes with its node
      ComponentDeactivate(c);
      if (c->_awoken) c->OnDestroy();
      c->StopAllRoutines();
      auto& v = n->_components;
      v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    }
    std::vector<NodeRef> nodes;
    nodes.swap(g_pendingNodes);
    for (const NodeRef& ref : nodes) {
      Node* n = ref.Get();
      if (!n) continue;  // freed with an ancestor
      // The whole subtree is disabled before the first OnDestroy runs in it.
      if (n->_activeInHierarchy) n->UpdateActiveInHierarchy(false);
      n->RunOnDestroy();
      std::unique_ptr<Node> self = n->DetachFromParent();
      // Frees the subtree and releases its slots, so later entries in `nodes` that pointed into it
      // read null.
      self.reset();
    }
  }
}

// --- transform ---------------------------------------------------------------------

void Node::MarkTransformDirty() {
  if (_worldDirty) return;  // descendants of a dirty node are dirty already
  _worldDirty = true;
  for (auto& c : _children) c->MarkTransformDirty();
}

const Matrix4& Node::WorldMatrix() const {
  if (_worldDirty) {
    Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    // The recursion cleans the parent first, so a node does not end up clean below a dirty parent;
    // the early return in MarkTransformDirty relies on this.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldDirty = false;
    const_cast<Node*>(this)->_worldVersion++;
  }
  return _world;
}

void Node::SetLocalPosition(Vector3 p) {
  // An unchanged value keeps the cached matrices of the whole subtree.
  if (p == _localPosition) return;
  _localPosition = p;
  MarkTransformDirty();
}

void Node::SetPosition(Vector3 p) {
  // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
  // 0).
  SetLocalPosition(_parent ? _parent->WorldMatrix().Inverse().MultiplyPoint(p) : p);
}

Vector3 Node::localEulerAngles() const {
  if (_localEulerStale) {
    _localEuler = _localRotation.EulerAngles();
    _localEulerStale = false;
  }
  return _localEuler;
}

void Node::SetLocalEulerAngles(Vector3 deg) {
  // Stores the angles as given, so 370 reads back as 370 and not as an equivalent angle, until
  // SetLocalRotation replaces them.
  _localEuler = deg;
  _localEulerStale = false;
  _localRotation = Quaternion::Euler(deg);
  MarkTransformDirty();
}

void Node::SetLocalRotation(const Quaternion& q) {
  _localRotation = q;
  _localEulerStale = true;  // most rotations set are never read back as angles
  MarkTransformDirty();
}

Quaternion Node::rotation() const {
  return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Node::SetRotation(const Quaternion& q) {
  // Solves world = parent * local for local, so the inverse must stand on the left; quaternion
  // products do not commute.
  SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q);
}

void Node::SetLocalScale(Vector3 s) {
  if (s == _localScale) return;
  _localScale = s;
  MarkTransformDirty();
}

Vector3 Node::lossyScale() const {
  Vector3 s = _localScale;
  for (const Node* n = _parent; n; n = n->_parent) s = Vector3::Scale(s, n->_localScale);
  return s;
}

}  // namespace engine
