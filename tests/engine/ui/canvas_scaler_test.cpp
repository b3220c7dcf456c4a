#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiCanvasScalerTest : public UiTest {};

struct ScreenCase {
  int w, h;
  float match;  // the fit rule: 1 (height) when w/h > 0.5625
  float scale;
  Vector2 canvasSize;
};

TEST_F(UiCanvasScalerTest, FitRuleMatchesHeightOnlyWhenWiderThanNineBySixteen) {
  const ScreenCase cases[] = {
      {1080, 1920, 0, 1, {1080, 1920}},   // exactly 9:16 matches width
      {540, 960, 0, 0.5f, {1080, 1920}},  // the default window
      {720, 1280, 0, 0.6666667f, {1080, 1920}},
      {1080, 2340, 0, 1, {1080, 2340}},  // tall phone: taller canvas
      {1125, 2436, 0, 1125.f / 1080, {1080, 2338.56f}},
      {1536, 2048, 1, 2048.f / 1920, {1440, 1920}},  // tablet: wider canvas
      {1081, 1920, 1, 1, {1081, 1920}},              // just wider than 9:16
      {1920, 1080, 1, 0.5625f, {3413.333f, 1920}},   // landscape
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen::SetSize(c.w, c.h);
    Canvas* canvas = MakeCanvas();
    EXPECT_EQ(canvas->node()->GetComponent<CanvasScaler>()->matchWidthOrHeight(), c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.05f);
    // the canvas node maps canvas units onto screen pixels around the screen centre
    EXPECT_EQ(canvas->node()->position(), (Vector3{c.w / 2.f, c.h / 2.f, 0}));
    EXPECT_NEAR(canvas->node()->lossyScale().x, c.scale, 1e-4f);
    Node::Destroy(canvas->node());
    Node::FlushDestroyed();
  }
}

TEST_F(UiCanvasScalerTest, BlendIsInLogSpace) {
  // twice as wide and half as high as the reference: halfway in log space is exactly 1, not 1.25
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2160, 960}, {1080, 1920}, 0.5f), 1.f);
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2160, 960}, {1080, 1920}, 0), 2.f);
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2160, 960}, {1080, 1920}, 1), 0.5f);
  EXPECT_NEAR(CanvasScaler::ScaleFactorFor({2160, 960}, {1080, 1920}, 0.25f), std::exp2(0.5f), 1e-5f);
  // nonsense sizes fall back to 1 instead of dividing by zero
  EXPECT_EQ(CanvasScaler::ScaleFactorFor({0, 960}, {1080, 1920}, 0), 1.f);
}

TEST_F(UiCanvasScalerTest, ScreenResizeRefitsCanvasAndKeepsAnchoredPositions) {
  Canvas* canvas = MakeCanvas();
  RectTransform* corner = RectTransform::Create("btn", canvas->node());
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetSizeDelta({100, 100});
  corner->SetAnchoredPosition({-60, -60});
  Frames(1);
  EXPECT_EQ(corner->node()->position(), (Vector3{1020, 1860, 0}));
  Screen::SetSize(540, 1170);  // a taller phone at half size
  Frames(1);
  EXPECT_NEAR(canvas->size().y, 2340, 0.01f);
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-60, -60}));
  Vector3 p = corner->node()->position();
  EXPECT_NEAR(p.x, 510, 1e-3f);
  EXPECT_NEAR(p.y, 1140, 1e-3f);
}

}  // namespace
