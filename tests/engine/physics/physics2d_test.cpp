/*
 * Checks what Physics2D queries return for boxes on nodes: rays within the plane, single points,
 * and camera rays that cross the plane along z. Results are mostly compared as lists of node
 * names, so both membership and order count. No physics step is run here, so the queries
 * themselves have to take account of colliders that were just created, moved or disabled.
 */
#include "engine/physics/physics2d.h"

#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/platform/debug_log.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class Physics2DQueryTest : public PhysicsTest {
 protected:
  // Keeps the order of the results, and dereferences each collider, so it takes only real hits.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->node()->name);
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cols) {
    std::vector<std::string> out;
    for (auto* c : cols) out.push_back(c->node()->name);
    return out;
  }
};

TEST_F(Physics2DQueryTest, RaycastAllReturnsHitsNearestFirst) {
  // created out of order, so the order found cannot pass for the order of distance
  Box("far", {8, 0, 0}, {1, 1});
  Box("near", {2, 0, 0}, {1, 1});
  Box("mid", {5, 0, 0}, {1, 1}, true);
  Box("off", {5, 3, 0}, {1, 1});
  // The direction is not unit length, yet distances come out in world units: the left edge of near
  // is at 2 - 0.5 = 1.5, and 1.5 is reported, not 0.75.
  auto hits = Physics2D::Get().RaycastAll({0, 0}, {2, 0});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "mid", "far"}));
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
  EXPECT_NEAR(hits[1].point.x, 4.5f, 1e-4);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);
  EXPECT_FLOAT_EQ(hits[2].fraction, 0);  // unbounded ray
  // Six units leftwards from x = 10 end at x = 4. The ray enters far at 8.5, 1.5 away, and mid at
  // 5.5, 4.5 away; near ends at 2.5, out of reach.
  hits = Physics2D::Get().RaycastAll({10, 0}, {-1, 0}, 6);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"far", "mid"}));
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
  EXPECT_NEAR(hits[1].fraction, 4.5f / 6, 1e-4);
  EXPECT_EQ(Physics2D::Get().Raycast({0, 0}, {1, 0}).collider->node()->name, "near");
  EXPECT_FALSE(Physics2D::Get().Raycast({0, 0}, {-1, 0}));
}

TEST_F(Physics2DQueryTest, RayStartingInsideHitsAtTheOriginAndZeroDirectionIsAPointQuery) {
  Box("around", {0, 0, 1}, {2, 2});
  Box("front", {0, 0, -1}, {2, 2});
  Box("ahead", {4, 0, 0}, {1, 1});
  // The origin x = 0.5 lies inside both boxes spanning -1 to 1, so both are hit at distance 0,
  // while ahead begins at 3.5.
  auto hits = Physics2D::Get().RaycastAll({0.5f, 0}, {1, 0}, 10);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"front", "around", "ahead"}));  // ties: front z first
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].point, (Vector2{0.5f, 0}));
  // Without a direction the length of 20 has no effect: ahead is within 20 units but does not
  // contain the point, so it is not found.
  EXPECT_EQ(Names(Physics2D::Get().RaycastAll({0.5f, 0}, {0, 0}, 20)),
            (std::vector<std::string>{"front", "around"}));
  EXPECT_TRUE(Physics2D::Get().RaycastAll({2.5f, 0}, {0, 0}, 20).empty());
}

// The picker's pick-up: a zero-length ray on one layer finds only that layer's colliders.
TEST_F(Physics2DQueryTest, PointQueriesHonourLayerMasks) {
  // The name has to be registered before NameToLayer and GetMask can resolve it.
  LayerMask::SetLayerName(8, "Accessories");
  Node* hat = Box("hat", {0, 0, 0}, {1, 1});
  hat->layer = LayerMask::NameToLayer("Accessories");
  // Along x, hat covers -0.5 to 0.5 and hair -0.3 to 0.7, so 0.1 is in both and 0.55 in hair
  // alone. With z = -1 hair is also in front.
  Box("hair", {0.2f, 0, -1}, {1, 1});
  const int acc = LayerMask::GetMask({"Accessories"});
  EXPECT_EQ(acc, 1 << 8);
  EXPECT_EQ(Names(Physics2D::Get().OverlapPointAll({0.1f, 0})), (std::vector<std::string>{"hair", "hat"}));
  // The mask filters before the front-most collider is chosen, so hat is returned although hair
  // covers it.
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0.1f, 0}, acc)->node()->name, "hat");
  // No layer was assigned to hair, and it is found under bit 0; the empty mask below matches no
  // layer at all.
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0.1f, 0}, 1 << 0)->node()->name, "hair");
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0.1f, 0}, 0), nullptr);
  EXPECT_EQ(Names(Physics2D::Get().RaycastAll({0.1f, 0}, {0, 0}, 20, acc)),
            (std::vector<std::string>{"hat"}));
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0.55f, 0}, acc), nullptr);  // only hair reaches there
  Debug::BeginCapture();
  // An unknown name adds no bit and logs a message, while the known name beside it still counts.
  EXPECT_EQ(LayerMask::GetMask({"Accessories", "Nope"}), 1 << 8);
  EXPECT_EQ(Debug::CapturedTexts(), (std::vector<std::string>{"LayerMask: no layer is named \"Nope\""}));
  Debug::EndCapture();
}

TEST_F(Physics2DQueryTest, QueriesSeeMovedNodesAtOnceAndOnlyLiveColliders) {
  Node* a = Box("a", {0, 0, 0}, {1, 1});
  Node* b = Box("b", {0, 0, 0}, {1, 1}, true);
  a->SetPosition({10, 0, 0});  // no step in between
  EXPECT_EQ(Names(Physics2D::Get().OverlapPointAll({10, 0})), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(Col(a)->OverlapPoint({10.4f, 0.4f}));
  b->SetActive(false);
  EXPECT_TRUE(Physics2D::Get().OverlapPointAll({0, 0}).empty());
  // Being inactive also silences the collider's own point test, not just the world queries.
  EXPECT_FALSE(Col(b)->OverlapPoint({0, 0}));
  Col(a)->SetEnabled(false);
  EXPECT_EQ(Physics2D::Get().OverlapPoint({10, 0}), nullptr);
  EXPECT_TRUE(Physics2D::Get().RaycastAll({0, 0}, {1, 0}).empty());
  // Both colliders still exist, but b is on an inactive node and a's is disabled, so neither is
  // counted.
  EXPECT_EQ(Physics2D::Get().colliderCount(), 0);
}

// A camera ray along +z from z = -10: every collider under the point, front (smaller z) first.
TEST_F(Physics2DQueryTest, GetRayIntersectionAllOrdersFrontToBackByZ) {
  Box("middle", {0, 0, 0}, {2, 2});
  Box("back", {0.5f, 0, 2}, {2, 2});
  Box("front", {-0.5f, 0, -1}, {2, 2});
  Box("behindCamera", {0, 0, -11}, {2, 2});
  Box("elsewhere", {5, 0, 0}, {1, 1});
  // The ray passes through x = 0.2, y = 0.1, which is inside middle, back and front. It is inside
  // behindCamera too, but that box is at z = -11, behind the start at -10.
  const Ray ray{{0.2f, 0.1f, -10}, {0, 0, 1}};
  auto hits = Physics2D::Get().GetRayIntersectionAll(ray);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"front", "middle", "back"}));
  EXPECT_NEAR(hits[0].distance, 9, 1e-4);
  EXPECT_NEAR(hits[2].distance, 12, 1e-4);
  EXPECT_EQ(hits[1].point, (Vector2{0.2f, 0.1f}));
  // Distance is measured from z = -10: front is 9 away, middle 10 and back 12, so a limit of 10.5
  // drops only back.
  hits = Physics2D::Get().GetRayIntersectionAll(ray, 10.5f);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"front", "middle"}));
  EXPECT_NEAR(hits[1].fraction, 10 / 10.5f, 1e-4);
  EXPECT_EQ(Physics2D::Get().GetRayIntersection(ray, 1500).collider->node()->name, "front");
  // looking the other way, from behind: back is now in front
  hits = Physics2D::Get().GetRayIntersectionAll({{0.2f, 0.1f, 10}, {0, 0, -1}}, 1500);
  // From z = 10 the distances are 8, 10, 11 and 21, so behindCamera now lies ahead of the ray and
  // comes last.
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"back", "middle", "front", "behindCamera"}));
  EXPECT_TRUE(Physics2D::Get().GetRayIntersectionAll({{0, 0, -10}, {1, 0, 0}}).empty());  // parallel
}

TEST_F(Physics2DQueryTest, NonFiniteQueriesFindNothingAndSaySo) {
  Box("a", {0, 0, 0}, {1, 1});
  // Capture starts before the bad queries so that their messages can be counted: one each for the
  // NaN origin, the infinite point and the NaN direction.
  Debug::BeginCapture();
  EXPECT_TRUE(Physics2D::Get().RaycastAll({NAN, 0}, {1, 0}).empty());
  EXPECT_EQ(Physics2D::Get().OverlapPoint({0, INFINITY}), nullptr);
  EXPECT_TRUE(Physics2D::Get().GetRayIntersectionAll({{0, 0, -10}, {0, NAN, 1}}).empty());
  EXPECT_EQ(Debug::CapturedTexts().size(), 3u);
  Debug::EndCapture();
}

}  // namespace
