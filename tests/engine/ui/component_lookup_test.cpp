// Looking components up by type gives the same answers as asking the
// runtime type system, for the types that answer from their kind bit too:
// subclasses found through their base, a sibling subclass never mistaken
// for another, destroyed ones gone at once, late additions found.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A game-side subclass of a type that carries a kind bit.
class SoftMask : public RectMask2D {};
class Plain : public Component {};

// What dynamic_cast says, skipping destroyed components.
template <class T>
std::vector<T*> Reference(const Node* n) {
  std::vector<T*> out;
  for (auto& c : n->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
  return out;
}

template <class T>
void ExpectSameAsRuntimeTypes(const Node* n) {
  const std::vector<T*> want = Reference<T>(n);
  EXPECT_EQ(n->GetComponents<T>(), want) << n->name;
  EXPECT_EQ(n->GetComponent<T>(), want.empty() ? nullptr : want.front()) << n->name;
}

void ExpectAllTypesAgree(const Node* n) {
  ExpectSameAsRuntimeTypes<Component>(n);
  ExpectSameAsRuntimeTypes<RectTransform>(n);
  ExpectSameAsRuntimeTypes<Graphic>(n);
  ExpectSameAsRuntimeTypes<Image>(n);
  ExpectSameAsRuntimeTypes<Text>(n);
  ExpectSameAsRuntimeTypes<Canvas>(n);
  ExpectSameAsRuntimeTypes<CanvasScaler>(n);
  ExpectSameAsRuntimeTypes<CanvasGroup>(n);
  ExpectSameAsRuntimeTypes<RectMask2D>(n);
  ExpectSameAsRuntimeTypes<SoftMask>(n);
  ExpectSameAsRuntimeTypes<Collider2D>(n);
  ExpectSameAsRuntimeTypes<BoxCollider2D>(n);
  ExpectSameAsRuntimeTypes<Rigidbody2D>(n);
  ExpectSameAsRuntimeTypes<Plain>(n);
}

class ComponentLookupTest : public UiTest {};

TEST_F(ComponentLookupTest, TypedLookupsMatchRuntimeTypesThroughAddAndDestroy) {
  Canvas* canvas = MakeCanvas();
  Node* images = MakeImage("two images and a mask", canvas->node(), {}, {10, 10})->node();
  images->AddComponent<Image>();
  images->AddComponent<SoftMask>();
  Node* text = RectTransform::Create("text and a group", canvas->node())->node();
  auto* label = text->AddComponent<Text>();
  text->AddComponent<CanvasGroup>();
  Node* body = Node::Create("collider and body");
  body->AddComponent<BoxCollider2D>(Vector2{1, 1});
  body->AddComponent<Rigidbody2D>();
  Node* bare = Node::Create("plain");
  bare->AddComponent<Plain>();
  const std::vector<const Node*> nodes{canvas->node(), images, text, body, bare};
  for (const Node* n : nodes) ExpectAllTypesAgree(n);

  // a graphic added later to a node that had none is found at once
  Image* late = bare->AddComponent<Image>();
  EXPECT_EQ(bare->GetComponent<Graphic>(), late);
  ExpectAllTypesAgree(bare);

  // destroyed components are gone as soon as they are asked to go, and after they are freed
  Node::Destroy(label);
  Node::Destroy(images->GetComponent<RectMask2D>());
  Node::Destroy(body->GetComponent<Rigidbody2D>());
  EXPECT_EQ(text->GetComponent<Graphic>(), nullptr);
  EXPECT_EQ(images->GetComponent<RectMask2D>(), nullptr);
  for (const Node* n : nodes) ExpectAllTypesAgree(n);
  Frames(1);
  EXPECT_EQ(text->GetComponent<Text>(), nullptr);
  EXPECT_EQ(body->GetComponent<Rigidbody2D>(), nullptr);
  for (const Node* n : nodes) ExpectAllTypesAgree(n);
  EXPECT_EQ(canvas->node()->GetComponentsInChildren<Graphic>().size(), 2u);  // the two images
}

}  // namespace
