/*
 * Moves a node frame by frame and checks the trail it leaves, first as a list of points and then
 * as drawn pixels. Points are recorded while frames run, so a test must call Frames after each
 * move.
 */
#include "engine/render/trail_renderer.h"

#include "render_fixture.h"

using namespace engine;

class RenderTrailTest : public HeadlessRenderTest {
 protected:
  TrailRenderer* MakeTrail() {
    Node* n = Node::Create("trail");
    auto* t = n->AddComponent<TrailRenderer>();
    t->time = 0.5f;
    t->startWidth = t->endWidth = 0.2f;
    t->startColor = t->endColor = Color(1, 0, 1);
    return t;
  }
};

TEST_F(RenderTrailTest, PointsFollowTheNodeByDistanceAndFadeAfterTheirTime) {
  TrailRenderer* t = MakeTrail();
  t->minVertexDistance = 0.1f;
  Frames(1);
  EXPECT_EQ(t->positionCount(), 1);
  t->node()->SetPosition({0.05f, 0, 0});
  Frames(1);
  EXPECT_EQ(t->positionCount(), 1) << "moved less than minVertexDistance";
  for (int i = 1; i <= 5; ++i) {
    t->node()->SetPosition({0.2f * i, 0, 0});
    Frames(1);
  }
  // The first point plus five moves of 0.2, each beyond the 0.1 minimum; the newest point is last.
  EXPECT_EQ(t->positionCount(), 6);
  EXPECT_FLOAT_EQ(t->GetPosition(5).x, 1.0f);
  // With emission off no new point is added, so the count can reach zero.
  t->emitting = false;
  Frames(31);  // just over 0.5 s
  EXPECT_EQ(t->positionCount(), 0);
  t->emitting = true;
  Frames(1);
  t->Clear();
  EXPECT_EQ(t->positionCount(), 0);
}

TEST_F(RenderTrailTest, RibbonIsDrawnAlongThePathWithItsWidth) {
  MakeCamera();
  TrailRenderer* t = MakeTrail();
  t->node()->SetPosition({-0.8f, 0, 0});
  Frames(1);
  t->node()->SetPosition({0.8f, 0, 0});
  Frames(1);
  auto shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(100, 100), Color(1, 0, 1), 3);
  // The ribbon spans pixels 20 to 180, so this spot is on it, 8 px off the centre line.
  EXPECT_COLOR_NEAR(shot->GetPixel(40, 100 + 8), Color(1, 0, 1), 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(100, 100 + 14), Color::black(), 3) << "0.2 units wide: 10 px either side";
  EXPECT_COLOR_NEAR(shot->GetPixel(195, 100), Color::black(), 3) << "nothing past the head";
}
