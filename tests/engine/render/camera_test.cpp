/*
 * Checks the camera's conversions between world, screen and viewport coordinates, and how cameras
 * are found and ordered. Known points on a 1080 x 1920 screen fix the absolute mapping, and round
 * trips then cover moved, rolled, cropped and texture-bound cameras. Screen and viewport points
 * have their origin at the bottom left, and their z is the distance in front of the camera.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

class RenderCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1080, 1920);
  }
  // The size is half the visible height: 9.6 shows 19.2 units over 1920 pixels, which is 100
  // pixels a unit.
  Camera* MakeCamera(Vector3 pos, float size = 9.6f) {
    Node* n = Node::Create("Main Camera");
    n->SetPosition(pos);
    auto* cam = n->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }
};

TEST_F(RenderCameraTest, ReferenceLayoutMapsOneWorldUnitToOneHundredPixels) {
  Camera* cam = MakeCamera({0, 0, -10});
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
  ExpectNear(cam->WorldToScreenPoint({-5.4f, -9.6f, 0}), {0, 0, 10});
  // x is 540 + 100 = 640, y is 960 - 450 = 510, and the depth is 2 - (-10) = 12.
  ExpectNear(cam->WorldToScreenPoint({1, -4.5f, 2}), {640, 510, 12});
  ExpectNear(cam->WorldToViewportPoint({5.4f, 9.6f, 0}), {1, 1, 10});
  EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-5f);
  EXPECT_EQ(cam->pixelWidth(), 1080);
}

TEST_F(RenderCameraTest, ConversionsRoundTripForMovedTurnedAndCroppedCameras) {
  struct Setup {
    const char* what;
    Vector3 pos, euler;
    float size;
    Rect viewport;
    bool toTexture;
  };
  const Setup setups[] = {
      {"centred", {0, 0, -10}, {0, 0, 0}, 9.6f, {0, 0, 1, 1}, false},
      {"moved and zoomed", {3, -2, -5}, {0, 0, 0}, 4.f, {0, 0, 1, 1}, false},
      {"rolled about its view", {1, 1, -10}, {0, 0, 30}, 6.f, {0, 0, 1, 1}, false},
      {"in a corner viewport", {0, 0, -10}, {0, 0, 0}, 2.f, {0.5f, 0.25f, 0.5f, 0.5f}, false},
      {"into a render texture", {0, 2, -10}, {0, 0, 0}, 3.f, {0, 0, 1, 1}, true},
  };
  const Vector3 points[] = {{0, 0, 0}, {2.5f, -3.25f, 0}, {-7, 11, 4}};
  for (const Setup& s : setups) {
    SCOPED_TRACE(s.what);
    Camera* cam = MakeCamera(s.pos, s.size);
    cam->node()->SetLocalEulerAngles(s.euler);
    cam->rect = s.viewport;
    // A 300 x 200 target has an aspect of 1.5, against the screen's 0.5625.
    if (s.toTexture) cam->targetTexture = std::make_shared<RenderTexture>(300, 200);
    for (Vector3 p : points) {
      ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
      const Vector3 screen{123, 456, 10};
      ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen);
    }
    // The viewport centre is the camera's own position projected.
    const Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, 10});
    // A round trip also passes when both directions share the same error, so this compares one
    // point with a position worked out from the node alone.
    ExpectNear(centre, s.pos + cam->node()->rotation() * Vector3{0, 0, 10});
    // Destruction is flushed at once so that each setup runs with only its own camera.
    Node::Destroy(cam->node());
    Node::FlushDestroyed();
  }
}

TEST_F(RenderCameraTest, ScreenPointToRayStartsAtTheNearPlaneAndLooksForward) {
  Camera* cam = MakeCamera({0, 0, -10});
  // The same pixel as in the reference layout test, so x and y must again be 1 and -4.5.
  const Ray r = cam->ScreenPointToRay({640, 510, 0});
  ExpectNear(r.origin, {1, -4.5f, -10 + cam->nearClipPlane});
  ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(RenderCameraTest, MainIsTheActiveTaggedCameraAndAllCamerasGoByDepth) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = MakeCamera({0, 0, -10});
  a->depth = 2;
  Camera* b = MakeCamera({0, 0, -10});
  b->depth = -1;
  EXPECT_EQ(Camera::main(), nullptr);
  b->node()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), b);
  // Lower depth comes first, although b was created after a.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
  b->node()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{a});
}
