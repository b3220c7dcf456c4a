// Shared set-up for the physics tests: boxes on nodes, a recorder that logs
// every trigger callback as "receiver:Kind:other", and exact fixed steps.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/node.h"
#include "engine_fixture.h"

namespace physics_test {

inline std::vector<std::string> g_events;

/// Logs trigger callbacks; `onEnter`/`onStay` let a test act from inside a callback.
struct TriggerLog : engine::Component {
  TriggerLog() = default;
  /// Logs under `id` instead of the node's name (several logs on one node).
  explicit TriggerLog(std::string id) : _id(std::move(id)) {}
  std::function<void(engine::Collider2D*)> onEnter, onStay, onExit;
  void OnTriggerEnter2D(engine::Collider2D* o) override { Log("Enter", o, onEnter); }
  void OnTriggerStay2D(engine::Collider2D* o) override { Log("Stay", o, onStay); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Log("Exit", o, onExit); }
  void Log(const char* kind, engine::Collider2D* o, const std::function<void(engine::Collider2D*)>& fn) {
    g_events.push_back((_id.empty() ? node()->name : _id) + ":" + kind + ":" + o->node()->name);
    if (fn) fn(o);
  }
  std::string _id;
};

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
  }
  /// A node at `pos` with a box collider and a TriggerLog; a Rigidbody2D when `body`.
  static engine::Node* Box(const std::string& name, engine::Vector3 pos, engine::Vector2 size,
                           bool body = false, engine::Node* parent = nullptr) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->SetLocalPosition(pos);
    if (body) n->AddComponent<engine::Rigidbody2D>();
    n->AddComponent<engine::BoxCollider2D>(size);
    n->AddComponent<TriggerLog>();
    return n;
  }
  static engine::BoxCollider2D* Col(engine::Node* n) { return n->GetComponent<engine::BoxCollider2D>(); }
  static void Steps(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Physics2D::Get().Step(0.02f);
  }
  /// First event that breaks "Enter, Stay..., Exit" for its receiver and other side; empty when none.
  static std::string FirstMisplacedEvent() {
    std::map<std::string, bool> inside;  // "receiver|other" -> between Enter and Exit
    for (const std::string& e : g_events) {
      const size_t a = e.find(':'), b = e.rfind(':');
      const std::string key = e.substr(0, a) + "|" + e.substr(b + 1), kind = e.substr(a + 1, b - a - 1);
      bool& in = inside[key];
      if ((kind == "Enter") == in) return e;
      if (kind != "Stay") in = !in;
    }
    return {};
  }
  /// How many logged events match "receiver:kind:other".
  static int Count(const std::string& receiver, const std::string& kind, const std::string& other) {
    return static_cast<int>(
        std::count(g_events.begin(), g_events.end(), receiver + ":" + kind + ":" + other));
  }
};

}  // namespace physics_test
