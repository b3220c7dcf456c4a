/*
 * Checks that references to nodes and components read null once the target is freed, on their own
 * and inside interface components that point at one another. Destroying only asks for removal and
 * Frames carries it out, so the tests take their references, destroy, run a frame and look again.
 */
#include "engine/scene/ref.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

struct Marker : Component {};

class SceneRefTest : public EngineTest {};

TEST_F(SceneRefTest, ReferencesReadNullOnceTheTargetIsFreedAndNotBefore) {
  Node* parent = Node::Create("parent");
  Node* child = Node::Create("child", parent);
  auto* onChild = child->AddComponent<Marker>();
  auto* alone = parent->AddComponent<Marker>();
  NodeRef parentRef = parent, childRef = child;
  Ref<Marker> markerRef = onChild;
  Ref<Component> base = markerRef;  // a derived reference converts to a base one
  Ref<Marker> aloneRef = alone;

  // This component is due to go twice, by its own request and along with its node.
  Node::Destroy(alone);
  Node::Destroy(parent);
  // destroy is deferred: everything is still there until the end of the frame
  EXPECT_EQ(parentRef.Get(), parent);
  EXPECT_EQ(markerRef.Get(), onChild);
  EXPECT_EQ(aloneRef.Get(), alone);
  Frames(1);
  // Only the parent and one component were destroyed by name; the child and its marker went with
  // the parent, and their references must notice too.
  for (bool alive :
       {parentRef.IsAlive(), childRef.IsAlive(), markerRef.IsAlive(), base.IsAlive(), aloneRef.IsAlive()})
    EXPECT_FALSE(alive);
  EXPECT_EQ(childRef.Get(), nullptr);
  // A reference that was never given a target also tests false.
  EXPECT_FALSE(NodeRef());
}

TEST_F(SceneRefTest, AReusedSlotDoesNotReviveOldReferences) {
  NodeRef first = Node::Create("first");
  Node::Destroy(first);
  Frames(1);
  // new objects take the freed slots; the old reference keeps reading null
  std::vector<Node*> fresh;
  for (int i = 0; i < 8; ++i) fresh.push_back(Node::Create("fresh"));
  // A reference that knew its target by slot alone would now return one of the new nodes.
  EXPECT_EQ(first.Get(), nullptr);
  for (Node* n : fresh) EXPECT_EQ(NodeRef(n).Get(), n);
}

// The interface parts that point at other components drop them when they go, whatever goes first.
TEST_F(SceneRefTest, InterfacePartsForgetComponentsThatWereFreed) {
  Node* canvas = Node::Create("canvas");
  Node* buttonNode = Node::Create("button", canvas);
  auto* button = buttonNode->AddComponent<Button>();
  Node* art = Node::Create("art", canvas);
  button->SetTargetGraphic(art->AddComponent<Image>());
  auto* scroll = canvas->AddComponent<ScrollRect>();
  Node* content = Node::Create("content", canvas);
  scroll->SetContent(RectTransform::Of(content));
  auto* group = canvas->AddComponent<ToggleGroup>();
  Node* toggleNode = Node::Create("toggle", canvas);
  auto* toggle = toggleNode->AddComponent<Toggle>();
  toggle->SetGroup(group);
  ASSERT_EQ(group->toggles().size(), 1u);
  // The link between toggle and group is tried from both ends: above, the toggle goes and the
  // group stays; here, the group goes and the toggle stays.
  Node* otherGroupNode = Node::Create("otherGroup", canvas);
  auto* kept = Node::Create("kept", canvas)->AddComponent<Toggle>();
  kept->SetGroup(otherGroupNode->AddComponent<ToggleGroup>());

  Node::Destroy(art);
  Node::Destroy(content);
  Node::Destroy(toggleNode);
  Node::Destroy(otherGroupNode);
  Frames(1);
  EXPECT_EQ(kept->group(), nullptr);
  // Switching a toggle on can involve its group, so a link left over would lead into freed memory
  // here. AnyTogglesOn below tries the same from the group's side.
  kept->SetIsOn(true);
  EXPECT_EQ(button->targetGraphic(), nullptr);
  EXPECT_EQ(scroll->content(), nullptr);
  EXPECT_TRUE(group->toggles().empty());
  EXPECT_FALSE(group->AnyTogglesOn());
  Frames(2);  // nothing touches the freed parts
}

}  // namespace
