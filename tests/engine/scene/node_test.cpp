#include "engine/scene/node.h"

#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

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
    g_calls.clear();
  }
};

TEST_F(SceneNodeTest, LifecycleOrderAcrossActivationAndDestroy) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  a->AddComponent<Probe>("A");
  b->AddComponent<Probe>("B");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  g_calls.clear();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                               "B.LateUpdate"}));
  g_calls.clear();
  a->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
  EXPECT_FALSE(b->activeInHierarchy());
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
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                               "A.OnDisable", "B.OnDisable", "B.OnDestroy", "A.OnDestroy"}));
  EXPECT_EQ(Node::Find("a"), nullptr);
}

TEST_F(SceneNodeTest, InactiveNodeDefersAwakeUntilActivated) {
  Node* a = Node::Create("a");
  a->SetActive(false);
  a->AddComponent<Probe>("A");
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
  Vector3 w = c->position();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 4, 1e-5);
  EXPECT_NEAR(c->eulerAngles().z, 90, 1e-3);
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

TEST_F(SceneNodeTest, FindAndComponentsInChildren) {
  Node* root = Node::Create("Canvas");
  Node* home = Node::Create("HomeUI", root);
  Node* btn = Node::Create("btnSetting", home);
  btn->AddComponent<Probe>("P");
  home->SetActive(false);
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
  EXPECT_EQ(g_calls, (std::vector<std::string>{"F.Awake", "F.OnEnable"}));
}

}  // namespace
