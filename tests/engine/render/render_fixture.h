// Shared set-up for tests that draw: a small headless output (OpenGL over
// EGL unless a test asks for another driver), a camera with 100 pixels per
// world unit centred on the origin, and helpers for solid-colour sprites.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine_fixture.h"

class HeadlessRenderTest : public EngineTest {
 protected:
  static constexpr int kSize = 200;  // output pixels, 100 per world unit with orthographicSize 1

  void SetUp() override {
    EngineTest::SetUp();
    engine::RenderPipeline::Get().SetDrawEveryFrame(true);  // these tests look at what each frame drew
    if (!UseDriver(""))
      GTEST_SKIP()
          << "no headless renderer: neither EGL (offscreen OpenGL) nor the software renderer started";
  }

  void TearDown() override {
    engine::RenderPipeline::Get().SetDrawEveryFrame(false);
    EngineTest::TearDown();
  }

  /// Makes sure the headless output runs on `driver` ("" = the default choice, OpenGL first).
  static bool UseDriver(const std::string& driver, int w = kSize, int h = kSize) {
    engine::Graphics& g = engine::Graphics::Get();
    const bool matches = g.ready() && g.headless() && g.width() == w && g.height() == h &&
                         (driver.empty() ? g.backendName() == DefaultBackend() : g.backendName() == driver);
    if (matches) {
      engine::Screen::SetSize(w, h);  // a test without graphics may have changed it
      return true;
    }
    engine::GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = w;
    cfg.height = h;
    cfg.renderDriver = driver;
    if (!g.Init(cfg)) return false;
    if (driver.empty()) DefaultBackend() = g.backendName();
    return true;
  }

  static std::string& DefaultBackend() {
    static std::string name;
    return name;
  }

  /// A camera at (0, 0, -10) seeing 2 x 2 world units of the square output.
  engine::Camera* MakeCamera(engine::Color background = engine::Color::black()) {
    engine::Node* n = engine::Node::Create("Main Camera");
    n->tag = "MainCamera";
    n->SetPosition({0, 0, -10});
    auto* cam = n->AddComponent<engine::Camera>();
    cam->orthographicSize = 1;
    cam->backgroundColor = background;
    return cam;
  }

  /// A picture whose every texel differs from its neighbours in colour and alpha, so any filtering shows.
  static std::shared_ptr<engine::Texture2D> VariedTexture(int w, int h) {
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        tex->SetPixel(x, y,
                      engine::Color((x * 5 % w) / (w - 1.f), y / (h - 1.f), (x * 7 + y * 13) % 17 / 16.f,
                                    ((x + y) % 5 + 1) / 5.f));
    tex->Apply();
    return tex;
  }

  static std::shared_ptr<engine::Texture2D> SolidTexture(int w, int h, engine::Color c) {
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) tex->SetPixel(x, y, c);
    tex->Apply();
    return tex;
  }

  /// A sprite renderer showing a w x h pixel solid sprite (100 px per unit) at `pos`.
  engine::SpriteRenderer* MakeSprite(const std::string& name, engine::Color c, engine::Vector3 pos,
                                     int w = 50, int h = 50) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition(pos);
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Create(SolidTexture(w, h, c));
    return sr;
  }

  /// Draws a frame and reads the screen back (y up, like screen points).
  std::shared_ptr<engine::Texture2D> Shoot() {
    engine::RenderPipeline::Get().Render();
    return engine::Graphics::Get().ReadScreen();
  }
};

namespace render_test {

/// Channel-wise distance of two colours in 0-255 steps.
inline int ColorDistance(engine::Color a, engine::Color b) {
  auto d = [](float x, float y) { return std::abs(engine::Color::Byte(x) - engine::Color::Byte(y)); };
  return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b), d(a.a, b.a)});
}

}  // namespace render_test

#define EXPECT_COLOR_NEAR(actual, expected, tol)                                                            \
  EXPECT_LE(render_test::ColorDistance(actual, expected), tol)                                              \
      << "got (" << (actual).r << ", " << (actual).g << ", " << (actual).b << ", " << (actual).a            \
      << ") want (" << (expected).r << ", " << (expected).g << ", " << (expected).b << ", " << (expected).a \
      << ")"
