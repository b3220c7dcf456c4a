/*
 * Pins down when nodes and components wake, run and go, and how the tree, its transforms and scene
 * changes behave around that. Probe components append their callbacks to one shared list, which
 * SetUp empties; the tests step the engine with Frames and compare the list in exact order.
 * Node::Destroy only asks for removal, which happens at the end of a frame or with a scene change,
 * so checks often stand on both sides of a Frames call.
 */
#include "engine/scene/node.h"

#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/scene/scene_manager.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

// Logs each callback as "id.Name", so the order across several components can be read from one
// list.
struct Probe : Component {
  std::string id;
  explicit Probe(std::string i) : id(std::move(i)) {}
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class SceneNodeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list is global and would otherwise still hold the calls of the test before.
    g_calls.clear();
  }
};

TEST_F(SceneNodeTest, LifecycleOrderAcrossActivationAndDestroy) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  a->AddComponent<Probe>("A");
  b->AddComponent<Probe>("B");
  // On an active node AddComponent itself runs Awake and OnEnable; no frame is needed, and Start
  // is left for the first frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  g_calls.clear();
  Frames(1);
  // Each phase finishes for both components before the next begins, so B has started by the time A
  // first updates.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                               "B.LateUpdate"}));
  g_calls.clear();
  a->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
  EXPECT_FALSE(b->activeInHierarchy());
  // Switching off the parent leaves the child's own flag alone, which is why B comes back by
  // itself when only a is switched on again.
  EXPECT_TRUE(b->activeSelf());
  g_calls.clear();
  Frames(1);
  EXPECT_TRUE(g_calls.empty());
  a->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnEnable", "B.OnEnable"}));  // Awake and Start run once
  g_calls.clear();
  Node::Destroy(a);
  EXPECT_EQ(Node::Find("a"), a);  // still there until the end of the frame
  Frames(1);
  // A node waiting to be destroyed still gets its updates for that frame. Then OnDisable goes from
  // parent to child and OnDestroy from child to parent, so a parent's OnDestroy runs after those
  // below it.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                               "A.OnDisable", "B.OnDisable", "B.OnDestroy", "A.OnDestroy"}));
  EXPECT_EQ(Node::Find("a"), nullptr);
}

TEST_F(SceneNodeTest, InactiveNodeDefersAwakeUntilActivated) {
  Node* a = Node::Create("a");
  a->SetActive(false);
  a->AddComponent<Probe>("A");
  // Not even Awake runs while the node is off; it comes with the first activation, just before
  // OnEnable.
  EXPECT_TRUE(g_calls.empty());
  a->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
}

TEST_F(SceneNodeTest, WorldTransformComposesRotationScaleAndReparenting) {
  Node* p = Node::Create("p");
  p->SetLocalPosition({1, 2, 0});
  p->SetLocalEulerAngles({0, 0, 90});
  p->SetLocalScale({2, 2, 1});
  Node* c = Node::Create("c", p);
  c->SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then position: (1, 0) doubled is (2, 0), turned by 90
  // degrees is (0, 2), and moved by (1, 2) is (1, 4).
  Vector3 w = c->position();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 4, 1e-5);
  EXPECT_NEAR(c->eulerAngles().z, 90, 1e-3);
  // With true the child keeps its place in the world, so the lost parent's scale of 2 has to move
  // into its own local scale.
  c->SetParent(nullptr, true);
  EXPECT_NEAR(c->position().x, 1, 1e-5);
  EXPECT_NEAR(c->position().y, 4, 1e-5);
  EXPECT_NEAR(c->localScale().x, 2, 1e-5);
  Node* m = Node::Create("mirror");
  m->SetLocalEulerAngles({0, 180, 0});
  Node* k = Node::Create("k", m);
  k->SetLocalPosition({1, 0, 0});
  EXPECT_NEAR(k->position().x, -1, 1e-5);  // a y turn of 180 mirrors
  p->SetPosition({5, 5, 0});
  EXPECT_NEAR(p->position().x, 5, 1e-5);
}

// Local angles read back follow whichever way the rotation was last set.
TEST_F(SceneNodeTest, LocalAnglesFollowEveryWayOfSettingTheRotation) {
  Node* p = Node::Create("p");
  p->SetLocalEulerAngles({0, 0, 30});
  Node* c = Node::Create("c", p);
  // A quaternion cannot hold a turn of 400 degrees; angles worked out from one would come back as
  // 40, so the values set must be kept as given.
  c->SetLocalEulerAngles({0, 0, 400});
  EXPECT_EQ(c->localEulerAngles(), (Vector3{0, 0, 400})) << "as set, not folded";
  c->SetRotation(Quaternion::Euler({0, 0, 100}));
  EXPECT_NEAR(c->localEulerAngles().z, 70, 1e-3) << "world 100 under a parent at 30";
  c->SetLocalRotation(Quaternion::Euler({0, 0, 45}));
  // Two sets without a read between them: angles remembered from the first, 45, must not be
  // returned.
  c->SetLocalRotation(Quaternion::Euler({0, 0, 10}));
  EXPECT_NEAR(c->localEulerAngles().z, 10, 1e-3) << "the last of two";
  c->SetLocalEulerAngles({0, 0, -20});
  EXPECT_EQ(c->localEulerAngles(), (Vector3{0, 0, -20}));
}

TEST_F(SceneNodeTest, FindAndComponentsInChildren) {
  Node* root = Node::Create("Canvas");
  Node* home = Node::Create("HomeUI", root);
  Node* btn = Node::Create("btnSetting", home);
  btn->AddComponent<Probe>("P");
  home->SetActive(false);
  // The button itself is on, but its parent is off, and that is enough to hide it unless inactive
  // nodes are asked for.
  EXPECT_EQ(Node::Find("Canvas/HomeUI/btnSetting"), nullptr);
  EXPECT_EQ(Node::Find("Canvas/HomeUI/btnSetting", true), btn);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 1u);
}

TEST_F(SceneNodeTest, AsyncSceneBuildsOverFramesAndKeepsSurvivors) {
  Node* keeper = Node::Create("keeper");
  SceneManager::Get().DontDestroyOnLoad(keeper);
  Node::Create("old");
  SceneManager::Get().Register(1, "Game",
                               {[](Scene& s) { Node::CreateRoot("first", s)->AddComponent<Probe>("F"); },
                                [](Scene& s) { Node::CreateRoot("second", s); }});
  auto op = SceneManager::Get().LoadSceneAsync(1);
  // Holds the finished load back: progress stops at 0.9 and the old scene stays in place until
  // this is set to true.
  op->allowSceneActivation = false;
  Frames(3);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_TRUE(g_calls.empty());  // nothing wakes before activation
  EXPECT_NE(Node::Find("old"), nullptr);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(Node::Find("old"), nullptr);
  EXPECT_NE(Node::Find("first"), nullptr);
  EXPECT_NE(Node::Find("keeper"), nullptr);
  // Start is not among the calls yet: the frame that activates the scene only wakes and enables
  // its components.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"F.Awake", "F.OnEnable"}));
}

}  // namespace

namespace {

// Destroys its own component from a destroy callback, the way game code tidies up.
struct SelfDestroyer : Component {
  // When set, the component asks for its own removal twice, first from OnDisable and again from
  // OnDestroy.
  bool inDisable = false;
  void OnDisable() override {
    if (inDisable) Node::Destroy(this);
  }
  void OnDestroy() override { Node::Destroy(this); }
};

TEST_F(SceneNodeTest, ComponentDestroyAskedForAsItsNodeGoesIsDroppedSafely) {
  Node* a = Node::Create("a");
  a->AddComponent<SelfDestroyer>();
  a->AddComponent<SelfDestroyer>()->inDisable = true;
  Node::Destroy(a);
  Frames(2);  // the node and its components are freed; the pending component destroys must not touch them
  EXPECT_EQ(Node::Find("a"), nullptr);

  // a component destroy still pending when a scene change frees its node
  SceneManager::Get().Register(1, "Next", {[](Scene& s) { Node::CreateRoot("next", s); }});
  Node* b = Node::Create("b");
  // This request is still open when LoadScene takes the whole node away, so two paths lead to the
  // same component.
  Node::Destroy(b->AddComponent<Probe>("B"));
  SceneManager::Get().LoadScene(1);
  Frames(1);
  EXPECT_NE(Node::Find("next"), nullptr);
  // B is disabled and destroyed once, not once per path.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Awake", "B.OnEnable", "B.OnDisable", "B.OnDestroy"}));
}

// Leaves something behind when it goes: a sibling node and a component on its own node.
struct LeavesTrace : Component {
  void OnDestroy() override {
    // Eight additions of each kind make it likely that a list being walked during the destroy has
    // to grow and move its storage.
    for (int i = 0; i < 8; ++i) Node::Create("trace", node()->parent());
    for (int i = 0; i < 8; ++i) node()->AddComponent<Probe>("T");
  }
};

TEST_F(SceneNodeTest, DestroyCallbacksMayAddChildrenAndComponents) {
  Node* p = Node::Create("p");
  Node* c = Node::Create("c", p);
  c->AddComponent<LeavesTrace>();
  c->AddComponent<Probe>("C");
  Node::Destroy(p);
  Frames(1);
  EXPECT_EQ(Node::Find("p"), nullptr);
  // No "T" entries: probes added to a node that is already going are never woken.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate",
                                               "C.OnDisable", "C.OnDestroy"}));
}

TEST_F(SceneNodeTest, ParentingUnderOwnDescendantIsRefused) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  Debug::BeginCapture();
  // Either call would close a loop in the tree, and a walk up through the parents would never end.
  // Each is refused with one log line and leaves the tree as it was.
  a->SetParent(b);
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(Node::Find("a/b"), b);
  EXPECT_EQ(Debug::CapturedTexts().size(), 2u);
  Debug::EndCapture();
}

// A splash screen that moves on as soon as it starts.
struct LoadsAtStart : Component {
  void Start() override { SceneManager::Get().LoadScene(1); }
};

TEST_F(SceneNodeTest, SceneChangeFromStartSkipsTheUnloadedStarts) {
  SceneManager::Get().Register(1, "Next",
                               {[](Scene& s) { Node::CreateRoot("next", s)->AddComponent<Probe>("N"); }});
  Node::Create("splash")->AddComponent<LoadsAtStart>();
  Node::Create("old")->AddComponent<Probe>("O");
  // Drops O's Awake and OnEnable, which ran as it was added.
  g_calls.clear();
  Frames(2);
  // O is disabled and destroyed but never started: the splash node was made first, and its Start
  // changes the scene before O's turn.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"O.OnDisable", "O.OnDestroy", "N.Awake", "N.OnEnable",
                                               "N.Start", "N.Update", "N.LateUpdate"}));
}

TEST_F(SceneNodeTest, ChildMovedOutOfADestroyedParentSurvivesAndCanBeDestroyedLater) {
  Node* p = Node::Create("p");
  Node* c = Node::Create("c", p);
  Node* g = Node::Create("g", c);
  Node* q = Node::Create("q");
  Node::Destroy(p);
  // Destroying p also took in c and g below it; moving c out before the frame ends frees both from
  // that.
  c->SetParent(nullptr);
  Node::Destroy(q);
  Node* r = Node::Create("r");
  r->SetParent(q);  // moved into a destroyed node: goes with it
  EXPECT_FALSE(c->isDestroyed());
  EXPECT_FALSE(g->isDestroyed());
  EXPECT_TRUE(r->isDestroyed());
  Frames(1);
  EXPECT_EQ(Node::Find("p"), nullptr);
  EXPECT_EQ(Node::Find("q"), nullptr);
  EXPECT_EQ(Node::Find("c/g"), g);
  // The earlier mark must be fully gone, or this request could be mistaken for one already made.
  Node::Destroy(c);
  Frames(1);
  EXPECT_EQ(Node::Find("c"), nullptr);
}

}  // namespace
