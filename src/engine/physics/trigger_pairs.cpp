// Trigger dispatch. Each pair moves through: touching (Box2D began the
// contact) -> entered (Enter sent; Stay on every later step) -> ended
// (Exit sent, pair dead). Stay is not sent on the step that sent Enter, so
// a pair overlapping for N steps gets 1 Enter, N-1 Stays and 1 Exit.
//
// Callbacks run game code that may disable colliders, deactivate nodes or
// ask for destruction. A collider leaving the world ends its pairs at once
// (EndAllOf, with Exit to both sides while every object is still alive), so
// after each call we look again at the pair and stop when it died. Pairs are
// only added while the world steps and only removed by Compact before a
// step, so indices stay valid while callbacks run. Nodes waiting for
// destruction at the end of the frame take part in no new Enter or Stay;
// their Exit comes when they are deactivated for good.
#include "engine/physics/trigger_pairs.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/collider2d.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace

std::uint64_t TriggerPairs::KeyOf(const Collider2D* a, const Collider2D* b) {
  std::uint64_t x = a->_id, y = b->_id;
  return x < y ? (x << 32) | y : (y << 32) | x;
}

TriggerPairs::Pair* TriggerPairs::Find(b2Contact* contact) {
  auto it = _index.find(KeyOf(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())));
  return it == _index.end() ? nullptr : &_pairs[it->second];
}

void TriggerPairs::BeginContact(b2Contact* contact) {
  if (Pair* p = Find(contact)) {
    p->touching = true;  // the same pair again after a body change: no new Enter
    return;
  }
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  const std::uint64_t key = KeyOf(a, b);
  _index.emplace(key, static_cast<std::uint32_t>(_pairs.size()));
  _pairs.push_back({a, b, key, true, false, false, false});
}

void TriggerPairs::EndContact(b2Contact* contact) {
  if (Pair* p = Find(contact)) p->touching = false;
}

bool TriggerPairs::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return ColliderOf(a)->node() != ColliderOf(b)->node();
}

bool TriggerPairs::FrozenByDestroy(const Pair& p) const {
  return p.a->isDestroyed() || p.b->isDestroyed() || p.a->node()->isDestroyed() || p.b->node()->isDestroyed();
}

void TriggerPairs::Dispatch() {
  ++_depth;
  for (size_t i = 0; i < _pairs.size(); ++i) {
    const Pair& p = _pairs[i];
    if (p.dead) continue;
    const bool entered = p.enteredA || p.enteredB;
    if (!p.touching) {
      if (entered)
        Exit(i, true);
      else
        Kill(i);
    } else if (!p.a->isTrigger() && !p.b->isTrigger()) {
      if (entered) Exit(i, false);  // still touching: Enter again if one turns back into a trigger
    } else if (!FrozenByDestroy(p)) {
      if (entered)
        Stay(i);
      else
        Enter(i);
    }
  }
  --_depth;
}

void TriggerPairs::EndAllOf(Collider2D* c, bool notify) {
  ++_depth;
  for (size_t i = 0; i < _pairs.size(); ++i) {
    const Pair& p = _pairs[i];
    if (p.dead || (p.a != c && p.b != c)) continue;
    if (notify && (p.enteredA || p.enteredB))
      Exit(i, true);
    else
      Kill(i);
  }
  --_depth;
}

void TriggerPairs::Kill(size_t i) {
  Pair& p = _pairs[i];
  p.dead = true;
  _index.erase(p.key);
  ++_dead;
}

void TriggerPairs::Exit(size_t i, bool kill) {
  Pair& p = _pairs[i];
  Collider2D* a = p.a;
  Collider2D* b = p.b;
  const bool toA = p.enteredA, toB = p.enteredB;
  p.enteredA = p.enteredB = false;
  if (kill) Kill(i);
  ++_depth;
  if (toA) Send(i, a->node(), b, Kind::Exit);
  if (toB) Send(i, b->node(), a, Kind::Exit);
  --_depth;
}

void TriggerPairs::Enter(size_t i) {
  Collider2D* a = _pairs[i].a;
  Collider2D* b = _pairs[i].b;
  _pairs[i].enteredA = true;
  if (!Send(i, a->node(), b, Kind::Enter) || FrozenByDestroy(_pairs[i])) return;
  _pairs[i].enteredB = true;
  Send(i, b->node(), a, Kind::Enter);
}

void TriggerPairs::Stay(size_t i) {
  Collider2D* a = _pairs[i].a;
  Collider2D* b = _pairs[i].b;
  if (Send(i, a->node(), b, Kind::Stay) && !FrozenByDestroy(_pairs[i])) Send(i, b->node(), a, Kind::Stay);
}

// Every component of `to` hears it, enabled or not.
// Returns false when the pair died (or stopped overlapping for triggers) during the calls.
bool TriggerPairs::Send(size_t i, Node* to, Collider2D* other, Kind kind) {
  const auto& comps = to->components();
  for (size_t k = 0; k < comps.size(); ++k) {  // size re-read: callbacks may add components
    Component* c = comps[k].get();
    if (c->isDestroyed()) continue;
    switch (kind) {
      case Kind::Enter:
        c->OnTriggerEnter2D(other);
        break;
      case Kind::Stay:
        c->OnTriggerStay2D(other);
        break;
      case Kind::Exit:
        c->OnTriggerExit2D(other);
        break;
    }
    if (kind == Kind::Exit) continue;
    if (i >= _pairs.size() || _pairs[i].dead || !(_pairs[i].enteredA || _pairs[i].enteredB)) return false;
  }
  return true;
}

void TriggerPairs::Compact() {
  if (_dead == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < _pairs.size(); ++r) {
    if (_pairs[r].dead) continue;
    if (w != r) {
      _pairs[w] = _pairs[r];
      _index.find(_pairs[w].key)->second = static_cast<std::uint32_t>(w);
    }
    ++w;
  }
  _pairs.resize(w);
  _dead = 0;
}

void TriggerPairs::Clear() {
  _pairs.clear();
  _index.clear();
  _dead = 0;
}

int TriggerPairs::enteredCount() const {
  int n = 0;
  for (const Pair& p : _pairs)
    if (!p.dead && p.touching && p.enteredA && p.enteredB) ++n;
  return n;
}

}  // namespace engine
