#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

int Distance(Color a, Color b) {
  auto d = [](float x, float y) { return std::abs(Color::Byte(x) - Color::Byte(y)); };
  return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

#define EXPECT_RGB_NEAR(actual, expected, tol) \
  EXPECT_LE(Distance(actual, expected), tol)   \
      << "got " << (actual).r << ", " << (actual).g << ", " << (actual).b

// a 200x200 headless screen with one canvas at scale 1 drawn over a black camera
class UiCanvasRendererTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Graphics& g = Graphics::Get();
    if (!g.ready() || !g.headless() || g.width() != 200 || g.height() != 200) {
      GraphicsConfig cfg;
      cfg.headless = true;
      cfg.width = cfg.height = 200;
      if (!g.Init(cfg)) GTEST_SKIP() << "no headless renderer";
    }
    Screen::SetSize(200, 200);  // another test may have left a different screen size behind
    Node* cam = Node::Create("Main Camera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::black();
    canvas = Node::Create("Canvas")->AddComponent<Canvas>();
  }
  static std::shared_ptr<Texture2D> SolidTexture(int w, int h, Color c) {
    auto tex = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) tex->SetPixel(x, y, c);
    tex->Apply();
    return tex;
  }
  static std::shared_ptr<Texture2D> Shoot() {
    RenderPipeline::Get().Render();
    return Graphics::Get().ReadScreen();
  }
  Image* Box(const std::string& name, Node* parent, Vector2 pos, Vector2 size, Color c) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* img = rt->node()->AddComponent<Image>();
    img->SetColor(c);
    return img;
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiCanvasRendererTest, DrawsOverTheWorldWithYUpClipAndGroupAlpha) {
  Box("red", canvas->node(), {0, 0}, {100, 100}, Color(1, 0, 0));
  Image* top = Box("topBar", canvas->node(), {0, 0}, {0, 20}, Color(1, 1, 0));
  top->rectTransform()->SetAnchors({0, 1}, {1, 1});
  top->rectTransform()->SetPivot({0.5f, 1});
  // a 40x40 mask with a big green child: green only inside the mask
  Image* mask = Box("mask", canvas->node(), {-60, -60}, {40, 40}, Color(0, 0, 0, 0));
  mask->node()->AddComponent<RectMask2D>();
  Box("green", mask->node(), {0, 0}, {200, 200}, Color(0, 1, 0));
  Image* faded = Box("faded", canvas->node(), {60, -60}, {40, 40}, Color(0, 0, 1));
  faded->node()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto shot = Shoot();
  ASSERT_TRUE(shot);
  EXPECT_RGB_NEAR(shot->GetPixel(100, 100), Color(1, 0, 0), 2);
  EXPECT_RGB_NEAR(shot->GetPixel(100, 195), Color(1, 1, 0), 2);  // screen y is up: the bar is at the top
  EXPECT_RGB_NEAR(shot->GetPixel(100, 5), Color(0, 0, 0), 2);
  EXPECT_RGB_NEAR(shot->GetPixel(40, 40), Color(0, 1, 0), 2);
  EXPECT_RGB_NEAR(shot->GetPixel(55, 70), Color(1, 0, 0),
                  2);  // the green child would cover it without the mask
  EXPECT_RGB_NEAR(shot->GetPixel(10, 40), Color(0, 0, 0), 2);
  EXPECT_RGB_NEAR(shot->GetPixel(160, 40), Color(0, 0, 0.5f), 3);
}

TEST_F(UiCanvasRendererTest, RadialFillAndTextDraw) {
  auto tex = SolidTexture(8, 8, Color::white());
  Image* clock = Box("clock", canvas->node(), {0, 40}, {100, 100}, Color(1, 0, 1));
  clock->SetSprite(Sprite::Create(tex));
  clock->SetType(Image::Type::Filled);
  clock->SetFillMethod(Image::FillMethod::Radial360);
  clock->SetFillOrigin(static_cast<int>(Image::Origin360::Bottom));
  clock->SetFillAmount(0.5f);
  auto* label = RectTransform::Create("label", canvas->node());
  label->SetSizeDelta({200, 60});
  label->SetAnchoredPosition({0, -60});
  auto* text = label->node()->AddComponent<Text>();
  text->SetText("Hi");
  text->SetFontSize(50);
  text->SetAlignment(TextAnchor::MiddleCenter);
  auto shot = Shoot();
  ASSERT_TRUE(shot);
  EXPECT_RGB_NEAR(shot->GetPixel(70, 140), Color(1, 0, 1), 2);  // left half filled
  EXPECT_RGB_NEAR(shot->GetPixel(130, 140), Color(0, 0, 0), 2);
  int lit = 0;
  for (int y = 10; y < 70; ++y)
    for (int x = 0; x < 200; ++x) lit += shot->GetPixel(x, y).r > 0.5f;
  EXPECT_GT(lit, 100);
  EXPECT_LT(lit, 200 * 60 / 2);
}

}  // namespace

namespace {

// A still picture of a subtree: the root's rectangle fills the picture, children keep their places and
// turns, inactive children are left out, and neither the root's own zoom nor its being inactive matters.
TEST_F(UiCanvasRendererTest, RenderToTextureDrawsTheSubtreeIntoTheRootsRectangle) {
  Image* root = Box("root", canvas->node(), {30, 20}, {100, 50}, Color(1, 0, 0));
  Box("right", root->node(), {25, 0}, {50, 50}, Color(0, 1, 0));
  Image* hidden = Box("hidden", root->node(), {-25, 0}, {50, 50}, Color(0, 0, 1));
  hidden->node()->SetActive(false);
  Image* small = Box("small", root->node(), {-40, 15}, {10, 10}, Color(1, 1, 0));
  small->node()->SetLocalEulerAngles({0, 0, 45});
  root->node()->SetLocalScale({0, 0, 1});  // zooming in from nothing
  root->node()->SetActive(false);

  auto pic = CanvasRenderer::RenderToTexture(root->node(), 200, 100);  // twice the rectangle's size
  ASSERT_NE(pic, nullptr);
  ASSERT_EQ(pic->width(), 200);
  ASSERT_EQ(pic->height(), 100);
  EXPECT_RGB_NEAR(pic->GetPixel(40, 50), Color(1, 0, 0), 2);   // the root's own colour, not the hidden child
  EXPECT_RGB_NEAR(pic->GetPixel(150, 50), Color(0, 1, 0), 2);  // right half
  EXPECT_RGB_NEAR(pic->GetPixel(20, 80), Color(1, 1, 0), 2);   // the small box near the top-left, y up
  EXPECT_RGB_NEAR(pic->GetPixel(20 + 9, 80 + 9), Color(1, 0, 0), 2);  // its corner, turned away
  EXPECT_FLOAT_EQ(pic->GetPixel(199, 99).a, 1.f);
  // a larger picture grows the shared scratch target (the sanitizer build checks the old one is let go
  // cleanly) and draws the same subtree at its own size
  auto big = CanvasRenderer::RenderToTexture(root->node(), 400, 200);
  ASSERT_NE(big, nullptr);
  ASSERT_EQ(big->width(), 400);
  EXPECT_RGB_NEAR(big->GetPixel(80, 100), Color(1, 0, 0), 2);
  EXPECT_RGB_NEAR(big->GetPixel(300, 100), Color(0, 1, 0), 2);

  // the picture stands for the subtree: drawn in the root's place it looks the same
  root->node()->SetLocalScale({1, 1, 1});
  root->node()->SetActive(true);
  auto direct = Shoot();
  Node::Destroy(root->node());
  Frames(1);
  auto* shown = RectTransform::Create("shown", canvas->node());
  shown->SetSizeDelta({100, 50});
  shown->SetAnchoredPosition({30, 20});
  shown->node()->AddComponent<RawImage>()->SetTexture(pic);
  auto composed = Shoot();
  for (Vector2 p : {Vector2{90, 100}, Vector2{150, 110}, Vector2{170, 100}, Vector2{60, 85}})
    EXPECT_RGB_NEAR(composed->GetPixel(p.x, p.y), direct->GetPixel(p.x, p.y), 8) << p.x << "," << p.y;

  EXPECT_EQ(CanvasRenderer::RenderToTexture(Node::Create("no rect"), 10, 10), nullptr);
}

}  // namespace
