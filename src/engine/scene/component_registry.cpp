#include "engine/scene/component_registry.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
  static auto& r = *new ComponentRegistry();  // never freed: scenes unloaded at exit still use it
  return r;
}

void ComponentRegistry::Add(Component* c) {
  c->_registrySlot = static_cast<int>(_list.size());
  _list.push_back(c);
  ++_count;
  if (!c->_started) _pendingStart.push_back(c);
}

void ComponentRegistry::Remove(Component* c) {
  if (c->_registrySlot >= 0 && c->_registrySlot < static_cast<int>(_list.size()) &&
      _list[c->_registrySlot] == c) {
    _list[c->_registrySlot] = nullptr;
    --_count;
  }
  c->_registrySlot = -1;
  std::replace(_pendingStart.begin(), _pendingStart.end(), c, static_cast<Component*>(nullptr));
  std::replace(_startBatch.begin(), _startBatch.end(), c, static_cast<Component*>(nullptr));
}

void ComponentRegistry::RunStarts() {
  // Starts may enable more components; those start next frame. A Start may also free others of the
  // batch (a scene change): Remove clears them from the batch too.
  _startBatch.clear();
  _startBatch.swap(_pendingStart);
  for (size_t i = 0; i < _startBatch.size(); ++i) {
    Component* c = _startBatch[i];
    if (!c || c->_started || !c->_live) continue;
    c->_started = true;
    c->Start();
  }
  _startBatch.clear();
}

void ComponentRegistry::RunUpdates() {
  ++_iterating;
  size_t n = _list.size();  // components enabled during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = _list[i];
    if (c && c->_started && c->_live) c->Update();
  }
  --_iterating;
  Compact();
}

void ComponentRegistry::RunLateUpdates() {
  ++_iterating;
  size_t n = _list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _list[i];
    if (c && c->_started && c->_live) c->LateUpdate();
  }
  --_iterating;
  Compact();
}

void ComponentRegistry::Compact() {
  if (_iterating || _count * 2 + 64 > static_cast<int>(_list.size())) return;
  size_t w = 0;
  for (Component* c : _list)
    if (c) {
      c->_registrySlot = static_cast<int>(w);
      _list[w++] = c;
    }
  _list.resize(w);
}

void ComponentRegistry::Clear() {
  for (Component* c : _list)
    if (c) c->_registrySlot = -1;
  _list.clear();
  _pendingStart.clear();
  _startBatch.clear();
  _count = 0;
}

}  // namespace engine
