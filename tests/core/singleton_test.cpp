/*
 * Checks how the two singleton bases find, make and refuse an instance. Instance() first takes a
 * component already in the scene, otherwise makes a node named by kNodeName, and after quitting
 * gives null. The flag behind that refusal outlives a single call, so the fixture resets both
 * types first.
 */
#include "core/singleton.h"

#include "engine/scene/node.h"
#include "engine_fixture.h"
#include "services/cv_singleton.h"

using namespace engine;

namespace {

class Manager : public Singleton<Manager> {
 public:
  static constexpr const char* kNodeName = "Manager";
};
class ServiceManager : public CorvaneSDK::CV_Singleton<ServiceManager> {
 public:
  static constexpr const char* kNodeName = "ServiceManager";
};

class CoreSingletonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The quitting test leaves both types refusing to give an instance, and without the resets
    // that would carry over into the next test.
    Manager::ResetAll();
    ServiceManager::ResetAll();
  }
};

TEST_F(CoreSingletonTest, FindsAnExistingObjectOrMakesOneNamedAfterTheType) {
  Node* holder = Node::Create("Holder");
  Node* inner = Node::Create("inner", holder);
  inner->SetActive(false);
  Manager* existing = inner->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), existing);  // inactive objects count
  // With the old instance forgotten, its tree destroyed and a frame run, there is nothing left to
  // find, so the next call has to make a node.
  Manager::Reset();
  Node::Destroy(holder);
  Frames(1);
  Manager* made = Manager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->node()->name, "Manager");
  EXPECT_TRUE(Manager::Exists());
}

TEST_F(CoreSingletonTest, QuittingHandsOutNothing) {
  Manager::Destroy();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Node::Find("Manager", true), nullptr);  // nothing new was made
  // the services' flavour sets the flag when its instance goes away
  ServiceManager* s = ServiceManager::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->node()->name, "ServiceManager");
  Node::Destroy(s->node());
  // The flag is expected once the destroyed node is really gone, so a frame is run before asking
  // again.
  Frames(1);
  EXPECT_EQ(ServiceManager::Instance(), nullptr);
}

}  // namespace
