/*
 * Checks the life of pooled nodes: spawned from a template, recycled, handed out again, or lost
 * when something else destroys them. Two templates are registered for each test: a bubble that
 * counts its builds, enables and disables, and a plain cell for counting and ordering. Tests
 * change an instance, pass it through the pool and compare it with what its builder set. Where
 * nodes are destroyed, a frame is run before the counts are read, because destruction is deferred.
 */
#include "engine/pool/pool.h"

#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routines.h"
#include "engine/time/tweens.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// OnEnable and OnDisable write through the two counter pointers without a null check, so both must
// be set before the node first becomes active.
struct Bubble : Component {
  int* enables = nullptr;
  int* disables = nullptr;
  RoutineHandle pop;
  void OnEnable() override {
    ++*enables;
    pop = StartRoutine(Pop());
  }
  void OnDisable() override { ++*disables; }
  // Ten seconds outlasts the frames run here, so a routine that is no longer running was stopped,
  // not finished.
  Routine Pop() { co_await WaitForSeconds(10); }
};

class PoolSpawnerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    builds = 0;
    // The builder captures the fixture to reach its counters, so it must not run once this test
    // object is gone.
    bubble = PrefabRegistry::Get().Register("Prefabs/Bubble", [this](Node* parent) {
      ++builds;
      Node* n = Node::Create("Bubble", parent);
      n->SetLocalPosition({0, 1, 0});
      n->SetLocalScale({0.5f, 0.5f, 1});
      n->SetActive(false);  // wired up before it wakes; the pool activates it
      auto* b = n->AddComponent<Bubble>();
      b->enables = &enables;
      b->disables = &disables;
      return n;
    });
    cell = PrefabRegistry::Get().Register("Prefabs/Cell",
                                          [](Node* parent) { return Node::Create("Cell", parent); });
    holder = Node::Create("holder");
  }
  int builds = 0, enables = 0, disables = 0;
  std::shared_ptr<Prefab> bubble, cell;
  Node* holder = nullptr;
};

TEST_F(PoolSpawnerTest, ARecycledInstanceComesBackResetUnderItsNewParentAndEnablesAgain) {
  Node* a = Pool::Get().Spawn(bubble, holder);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), holder);
  EXPECT_EQ(enables, 1);
  // Position, rotation and scale are all disturbed, the scale by a tween still under way, so the
  // later checks show that each one is reset.
  a->SetLocalPosition({5, 5, 0});
  a->SetLocalEulerAngles({0, 0, 30});
  DOScale(a, 3.f, 1);
  RoutineHandle pop = a->GetComponent<Bubble>()->pop;
  Pool::Get().Recycle(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(disables, 1);
  EXPECT_FALSE(pop.IsRunning());        // its routines stop
  EXPECT_FALSE(Tweens::IsTweening(a));  // and its tweens
  EXPECT_EQ(holder->childCount(), 0);   // it left its parent
  EXPECT_EQ(Pool::Get().CountKept(bubble.get()), 1);

  Node* other = Node::Create("other");
  Node* b = Pool::Get().Spawn(bubble, other);
  // The same address with builds still at 1 means the instance was reused, not rebuilt.
  EXPECT_EQ(b, a);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(enables, 2);
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(b->parent(), other);
  EXPECT_EQ(b->localPosition(), (Vector3{0, 1, 0}));
  EXPECT_NEAR(b->localEulerAngles().z, 0, 1e-4);
  EXPECT_EQ(b->localScale(), (Vector3{0.5f, 0.5f, 1}));
  EXPECT_TRUE(Pool::Get().IsSpawned(b));
  Frames(2);
  EXPECT_EQ(b->localScale(), (Vector3{0.5f, 0.5f, 1}));  // the old tween stayed dead
}

TEST_F(PoolSpawnerTest, RecycleAllGivesBackOneTemplateOnlyAndReuseKeepsOrder) {
  std::vector<Node*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(Pool::Get().Spawn(cell, holder));
  Node* b = Pool::Get().Spawn(bubble, holder);
  Pool::Get().RecycleAll(cell);
  EXPECT_EQ(Pool::Get().CountSpawned(cell.get()), 0);
  EXPECT_EQ(Pool::Get().CountKept(cell.get()), 3);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(holder->childCount(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pool::Get().Spawn(cell, holder), cells[static_cast<size_t>(i)]);
  // Child 0 is the bubble that stayed behind, so the three cells take places 1 to 3.
  EXPECT_EQ(holder->GetChild(1), cells[0]);  // respawned cells line up in spawn order
  EXPECT_EQ(holder->GetChild(3), cells[2]);
  Pool::Get().Recycle(cells[0]);
  Pool::Get().Recycle(cells[0]);  // twice: nothing more happens
  EXPECT_EQ(Pool::Get().CountKept(cell.get()), 1);
}

TEST_F(PoolSpawnerTest, DestroyedInstancesLeaveThePoolAndStrangersAreDestroyed) {
  Node* live = Pool::Get().Spawn(cell, holder);
  Node* kept = Pool::Get().Spawn(cell, holder);
  Pool::Get().Recycle(kept);
  Node::Destroy(live);
  Frames(1);
  EXPECT_EQ(Pool::Get().CountSpawned(cell.get()), 0);
  EXPECT_EQ(Pool::Get().CountKept(cell.get()), 1);
  // a kept instance destroyed behind the pool's back is not handed out again
  Node::Destroy(kept);
  Frames(1);
  EXPECT_EQ(Pool::Get().CountKept(cell.get()), 0);
  // The destroyed node's memory may be used again, so comparing addresses would prove nothing; the
  // new instance is judged by its state and the counts.
  NodeRef built = Pool::Get().Spawn(cell, holder);
  ASSERT_TRUE(built);
  EXPECT_TRUE(built->activeInHierarchy());
  EXPECT_TRUE(Pool::Get().IsSpawned(built));
  EXPECT_EQ(Pool::Get().CountSpawned(cell.get()), 1);
  Pool::Get().Recycle(built);

  // unloading the scene takes the kept instances with it
  SceneManager::Get().Register(1, "Next", {[](Scene& s) { Node::CreateRoot("root", s); }});
  // The instance recycled just above is the one kept when the load begins, so the count has to
  // fall from 1 to 0.
  SceneManager::Get().LoadScene(1);
  EXPECT_EQ(Pool::Get().CountKept(cell.get()), 0);
  // With no parent given, the instance becomes a root of the scene that is active now.
  Node* fresh = Pool::Get().Spawn(cell, nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->parent(), nullptr);
  EXPECT_EQ(fresh->scene(), SceneManager::Get().GetActiveScene());

  Debug::BeginCapture();
  Node* stranger = Node::Create("stranger");
  Pool::Get().Recycle(stranger);
  EXPECT_EQ(Pool::Get().Spawn(static_cast<const Prefab*>(nullptr), nullptr), nullptr);
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  Frames(1);
  EXPECT_EQ(Node::Find("stranger"), nullptr);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Pool.Recycle: 'stranger' did not come from the pool; destroying it",
                                      "Pool.Spawn: no template"}));
}

TEST_F(PoolSpawnerTest, RegistryFindsTemplatesAndReRegisteringKeepsTheSameObject) {
  EXPECT_EQ(PrefabRegistry::Get().Find("Prefabs/Cell"), cell);
  EXPECT_EQ(PrefabRegistry::Get().Find("Prefabs/Missing"), nullptr);
  auto again =
      PrefabRegistry::Get().Register("Prefabs/Cell", [](Node* p) { return Node::Create("Cell2", p); });
  EXPECT_EQ(again, cell);
  // The old pointer builds with the new function, so code that already holds a template follows a
  // later registration.
  EXPECT_EQ(cell->Instantiate(holder)->name, "Cell2");
}

}  // namespace
