#include "engine/physics/box_collider2d.h"

#include <vector>

#include "engine/platform/debug_log.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class Physics2DShapeTest : public PhysicsTest {};

struct ShapeCase {
  const char* name;
  Vector3 parentScale, parentEuler;
  Vector3 euler, scale;
  Vector2 size, offset;
  std::vector<Vector2> inside, outside;  // world points
};

// The collider sits where the node's box is drawn: for point queries, the collider's own test
// and for a small finger trigger placed on the point.
TEST_F(Physics2DShapeTest, RotatedScaledAndMirroredNodesHitWhereTheirBoxIsDrawn) {
  // clang-format off
  const ShapeCase cases[] = {
    // name, parent scale, parent euler, euler, scale, size, offset, inside, outside
    {"plain", {1, 1, 1}, {}, {}, {1, 1, 1}, {2, 1}, {0, 0},
     {{0.9f, 0.4f}, {-0.9f, -0.4f}}, {{1.2f, 0}, {0, 0.7f}}},
    {"turned 90 with the box hanging below the pivot", {1, 1, 1}, {}, {0, 0, 90}, {1, 1, 1}, {1, 4}, {0, -2},
     {{3.5f, 0.3f}, {0.3f, -0.3f}}, {{0, -2}, {-0.5f, 0}, {4.3f, 0}}},
    {"mirrored by a y turn of 180", {1, 1, 1}, {}, {0, 180, 0}, {1, 1, 1}, {1, 1}, {1, 0},
     {{-1.3f, 0.3f}, {-0.7f, -0.3f}}, {{1, 0}, {0.2f, 0}}},
    {"mirrored and turned", {1, 1, 1}, {}, {0, 180, 90}, {1, 1, 1}, {1, 1}, {1, 0},
     {{0, 1}}, {{0, -1}, {1, 0}}},
    {"scaled, offset scaled too", {1, 1, 1}, {}, {}, {2, 3, 1}, {1, 1}, {1, 0},
     {{2.9f, 1.3f}, {1.1f, -1.3f}}, {{0.8f, 0}, {2, 1.7f}}},
    {"negative scale", {1, 1, 1}, {}, {}, {-2, 1, 1}, {1, 1}, {1, 0},
     {{-2, 0}}, {{2, 0}}},
    // a turned child under a stretched parent: stretched after turning, not turned after stretching
    {"turned under a stretched parent", {2, 3, 1}, {}, {0, 0, 90}, {1, 1, 1}, {1, 2}, {0, 0},
     {{1.8f, 1.3f}, {-1.8f, -1.3f}}, {{2.5f, 0}, {0.5f, 1.7f}}},
    // a stretched child under a parent turned 45: a rotated rectangle
    {"stretched under a turned parent", {1, 1, 1}, {0, 0, 45}, {}, {4, 1, 1}, {1, 1}, {0, 0},
     {{1.2f, 1.2f}, {-1.2f, -1.2f}}, {{1.2f, -1.2f}, {1.7f, 0}}},
    // a child turned 45 under a parent stretched along x: a rhombus, |x|/1.41 + |y|/0.71 <= 1
    {"skewed", {2, 1, 1}, {}, {0, 0, 45}, {1, 1, 1}, {1, 1}, {0, 0},
     {{0.7f, 0.2f}, {-0.7f, -0.2f}}, {{0, 0.85f}, {1.0f, -0.35f}}},
  };
  // clang-format on
  for (const ShapeCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    FrameLoop::Get().ResetAll();
    g_events.clear();
    Node* parent = Node::Create("parent");
    parent->SetLocalScale(tc.parentScale);
    parent->SetLocalEulerAngles(tc.parentEuler);
    Node* hair = Node::Create("hair", parent);
    hair->SetLocalEulerAngles(tc.euler);
    hair->SetLocalScale(tc.scale);
    hair->AddComponent<BoxCollider2D>(tc.size, tc.offset);
    Node* finger = Box("finger", {50, 50, 0}, {0.04f, 0.04f}, true);
    Collider2D* col = Col(hair);
    auto check = [&](Vector2 p, bool expect) {
      SCOPED_TRACE(testing::Message() << "point " << p.x << ", " << p.y);
      EXPECT_EQ(Physics2D::Get().OverlapPoint(p) == col, expect);
      EXPECT_EQ(col->OverlapPoint(p), expect);
      g_events.clear();
      finger->SetPosition(p);
      Steps(1);
      EXPECT_EQ(Count("finger", "Enter", "hair"), expect ? 1 : 0);
      finger->SetPosition({50, 50, 0});
      Steps(1);
    };
    for (Vector2 p : tc.inside) check(p, true);
    for (Vector2 p : tc.outside) check(p, false);
  }
}

TEST_F(Physics2DShapeTest, BoundsFollowTheDrawnBox) {
  Node* hair = Node::Create("hair");
  hair->SetLocalPosition({1, 2, 5});
  hair->SetLocalEulerAngles({0, 0, 90});
  auto* col = hair->AddComponent<BoxCollider2D>(Vector2{1, 4}, Vector2{0, -2});
  Rect b = col->bounds();
  EXPECT_NEAR(b.xMin(), 1, 1e-5);
  EXPECT_NEAR(b.xMax(), 5, 1e-5);
  EXPECT_NEAR(b.yMin(), 1.5f, 1e-5);
  EXPECT_NEAR(b.yMax(), 2.5f, 1e-5);
  hair->SetLocalScale({2, 2, 1});
  b = col->bounds();
  EXPECT_NEAR(b.xMax(), 9, 1e-5);
  EXPECT_NEAR(b.height, 2, 1e-5);
}

// Shape edits reach queries at once, without a step; a zero-sized box is in nobody's way.
TEST_F(Physics2DShapeTest, SizeOffsetAndScaleChangesAreSeenByTheNextQuery) {
  Node* hair = Node::Create("hair");
  auto* col = hair->AddComponent<BoxCollider2D>(Vector2{1, 1});
  EXPECT_EQ(Physics2D::Get().OverlapPoint({1.2f, 0}), nullptr);
  col->SetSize({3, 1});
  EXPECT_EQ(col->size(), (Vector2{3, 1}));
  EXPECT_EQ(Physics2D::Get().OverlapPoint({1.2f, 0}), col);
  col->SetOffset({0, 5});
  EXPECT_EQ(Physics2D::Get().OverlapPoint({1.2f, 0}), nullptr);
  EXPECT_EQ(Physics2D::Get().OverlapPoint({1.2f, 5}), col);
  hair->SetLocalScale({0, 1, 1});
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0, 5}), nullptr);
  EXPECT_TRUE(Physics2D::Get().RaycastAll({-5, 5}, {1, 0}).empty());
  hair->SetLocalScale({1, 1, 1});
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0, 5}), col);
}

TEST_F(Physics2DShapeTest, BadValuesAreRefusedWithAWarning) {
  Node* hair = Node::Create("hair");
  auto* col = hair->AddComponent<BoxCollider2D>(Vector2{1, 1});
  Debug::BeginCapture();
  col->SetSize({NAN, 1});
  col->SetOffset({0, INFINITY});
  hair->SetLocalPosition({NAN, 0, 0});
  Steps(2);
  EXPECT_EQ(Debug::CapturedTexts(), (std::vector<std::string>{
                                        "BoxCollider2D: size must be finite on hair",
                                        "Collider2D: offset must be finite on hair",
                                        "Physics2D: non-finite transform on hair; collider kept",
                                    }));
  Debug::EndCapture();
  EXPECT_EQ(col->size(), (Vector2{1, 1}));
  hair->SetLocalPosition({3, 0, 0});
  EXPECT_EQ(Physics2D::Get().OverlapPoint({3.4f, 0}), col);
  col->SetSize({-2, 1});  // the sign of a size does not matter
  EXPECT_EQ(col->size(), (Vector2{2, 1}));
}

}  // namespace
