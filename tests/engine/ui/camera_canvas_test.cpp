// A canvas that a camera renders: drawn inside the world's sorted pass at
// its sorting layer and order, with interface nodes in world units.
#include <memory>

#include "engine/render/render_fixture.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

using namespace engine;

namespace {

// Puts a canvas on the "UI" layer and hands it to a camera, so world sprites and interface images
// are sorted in one pass. The screen is 200x200 pixels for 2x2 world units, so a pixel is 100 +
// 100 * world.
class UiCameraCanvasTest : public HeadlessRenderTest {
 protected:
  void SetUp() override {
    HeadlessRenderTest::SetUp();
    // If the base set-up skipped the test there is nothing to render with, so nothing more is
    // created.
    if (IsSkipped()) return;
    // Listed from back to front: "Hat" draws under "UI".
    SortingLayers::Set({"Background", "Default", "Hat", "UI"});
    cam = MakeCamera();
    canvas = Node::Create("Canvas")->AddComponent<Canvas>();
    canvas->SetSortingLayerName("UI");
    canvas->SetWorldCamera(cam);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  }
  // Position and size are in canvas units, with the position measured from the canvas centre. {50,
  // -30} is therefore pixel (150, 70).
  Image* Box(const std::string& name, Vector2 pos, Vector2 size, Color c) {
    auto* rt = RectTransform::Create(name, canvas->node());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* img = rt->node()->AddComponent<Image>();
    img->SetColor(c);
    return img;
  }
  SpriteRenderer* Sprite(const std::string& name, Color c, Vector3 pos, const char* layer, int order) {
    SpriteRenderer* sr = MakeSprite(name, c, pos);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
  }
  Camera* cam = nullptr;
  Canvas* canvas = nullptr;
};

const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kYellow(1, 1, 0), kBlack(0, 0, 0);

// Layer is compared first and order only within a layer: order 500 on "Hat" stays under the panel
// while order 10 on "UI" covers it.
TEST_F(UiCameraCanvasTest, WorldSpritesDrawAboveOrBelowTheInterfaceBySortingLayerAndOrder) {
  // 200x200 screen, 2x2 world units: the red panel covers the middle 100x100 pixels
  Box("panel", {0, 0}, {100, 100}, kRed);
  Sprite("below, same layer", kGreen, {-0.25f, 0.25f, 0}, "UI", -1);
  Sprite("below, earlier layer", kYellow, {-0.25f, -0.25f, 0}, "Hat", 500);
  Sprite("above, UI 1000", kBlue, {0.25f, 0.25f, 0}, "UI", 1000);
  // Centred on the panel's corner at pixel (150, 50), so one probe falls inside the panel and one
  // outside.
  Sprite("above, UI 10, half out", kBlue, {0.5f, -0.5f, 0}, "UI", 10);
  Sprite("outside the panel", kGreen, {-0.75f, 0, 0}, "Default", 0);
  auto shot = Shoot();
  ASSERT_TRUE(shot);
  struct Probe {
    int x, y;
    Color expected;
    const char* why;
  };
  const Probe probes[] = {
      {75, 125, kRed, "a UI sprite at order -1 is covered"},
      {75, 75, kRed, "a sprite on an earlier layer is covered whatever its order"},
      {125, 125, kBlue, "order 1000 on UI draws over the interface"},
      {145, 55, kBlue, "order 10 on UI too, inside the panel"},
      {160, 40, kBlue, "and outside it"},
      {25, 100, kGreen, "world sprites off the panel still show"},
      {10, 190, kBlack, "camera background"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.why);
    EXPECT_COLOR_NEAR(shot->GetPixel(p.x, p.y), p.expected, 2);
  }
}

TEST_F(UiCameraCanvasTest, InterfaceNodesHaveWorldPositionsAndThePointerFindsThem) {
  Image* panel = Box("panel", {50, -30}, {40, 40}, kRed);
  // Brings the canvas's scale and layout up to date without rendering, so the positions below can
  // be read.
  Canvas::ForceUpdateCanvases();
  // one canvas unit is a screen pixel here, a hundredth of a world unit; the screen centre is world 0
  EXPECT_NEAR(canvas->node()->localScale().x, 0.01f, 1e-6f);
  const Vector3 w = panel->node()->position();
  EXPECT_NEAR(w.x, 0.5f, 1e-5f);
  EXPECT_NEAR(w.y, -0.3f, 1e-5f);
  EXPECT_NEAR(w.z, 0, 1e-5f) << "on the world's plane in front of the camera";
  auto centre = RectTransformUtility::ScreenCenterOf(panel->node());
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 150, 1e-3f);
  EXPECT_NEAR(centre->y, 70, 1e-3f);
  auto hits = EventSystem::Get().RaycastAll({150, 70});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, panel->node());
  // The panel spans 130-170 by 50-90. The screen centre is outside it, and the bare canvas is not
  // a hit.
  EXPECT_TRUE(EventSystem::Get().RaycastAll({100, 100}).empty());
  // the camera zooms out: the canvas still fills its view, the panel stays on the same pixels
  cam->orthographicSize = 2;
  Canvas::ForceUpdateCanvases();
  // At twice the view size a pixel covers 0.02 world units, so the same 50 pixels from the centre
  // are now 1 unit.
  EXPECT_NEAR(panel->node()->position().x, 1, 1e-5f);
  EXPECT_NEAR(RectTransformUtility::ScreenCenterOf(panel->node())->x, 150, 1e-3f);
  auto shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(150, 70), kRed, 2);
}

// A button zooming in from zero once took every tap on the screen: with no inverse, its matrix mapped
// every point into its rectangle.
TEST_F(UiCameraCanvasTest, ANodeShrunkToNothingIsHitNowhere) {
  Image* panel = Box("panel", {50, -30}, {40, 40}, kRed);
  Image* shrunk = Box("shrunk", {-60, 60}, {40, 40}, kBlue);  // the later sibling, so on top
  // The centres of the two boxes, {50, -30} and {-60, 60}, each offset by the screen centre (100,
  // 100).
  const Vector2 onPanel{150, 70}, onShrunk{40, 160};
  struct Case {
    float scale;
    bool shrunkIsHit;
  };
  // At 1e-3 the box is 0.04 pixels wide and counts as nothing, even for a point at its centre. At
  // 0.5 it is 20 pixels wide and is hit again.
  for (const Case& c : {Case{0, false}, Case{1e-3f, false}, Case{0.5f, true}, Case{1, true}}) {
    SCOPED_TRACE(c.scale);
    shrunk->node()->SetLocalScale({c.scale, c.scale, c.scale});
    Canvas::ForceUpdateCanvases();
    auto hits = EventSystem::Get().RaycastAll(onPanel);
    ASSERT_FALSE(hits.empty());
    // The shrunk box is on top, so it would come first here if it wrongly took this point.
    EXPECT_EQ(hits.front().gameObject, panel->node());
    hits = EventSystem::Get().RaycastAll(onShrunk);
    EXPECT_EQ(!hits.empty() && hits.front().gameObject == shrunk->node(), c.shrunkIsHit);
    // The direct rectangle test has to agree with the raycast at each scale.
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Of(shrunk->node()), onShrunk),
              c.shrunkIsHit);
  }
}

TEST_F(UiCameraCanvasTest, OverlayCanvasesStayOnTopAndACanvasWithoutCameraFallsBackToOverlay) {
  Box("panel", {0, 0}, {100, 100}, kRed);
  Sprite("above", kBlue, {0, 0, 0}, "UI", 1000);
  // No render mode is set, so this canvas keeps the default and acts as an overlay.
  auto* overlay = Node::Create("Loading")->AddComponent<Canvas>();
  auto* rt = RectTransform::Create("bar", overlay->node());
  rt->SetSizeDelta({20, 20});
  rt->node()->AddComponent<Image>()->SetColor(kYellow);
  auto shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(100, 100), kYellow, 2) << "an overlay draws over everything";
  // The bar covers pixels 90-110, so this point is beside it, where the sprite at order 1000
  // covers the red panel.
  EXPECT_COLOR_NEAR(shot->GetPixel(120, 100), kBlue, 2);
  EXPECT_EQ(EventSystem::Get().RaycastAll({100, 100}).front().gameObject, rt->node()) << "and is hit first";
  // With its camera disabled the canvas has none to render with, and its scale goes from 0.01
  // world units per pixel back to 1.
  cam->SetEnabled(false);
  EXPECT_EQ(canvas->renderCamera(), nullptr);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(canvas->node()->localScale().x, 1, 1e-6f) << "screen pixels again";
}

}  // namespace
