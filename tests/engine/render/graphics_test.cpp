/*
 * Draws through Graphics on an offscreen video driver and reads the pixels back, covering
 * start-up, resizing, clipping, screenshots, read-back order and the shortcuts that skip draw
 * calls or filtering. Quads are given in pixels with y pointing down, while GetPixel on a
 * screenshot counts rows from the bottom, so checks turn a screen row into height - 1 - row.
 * Graphics is one object shared by all tests, so a test that changes its size, target or
 * environment has to put that back.
 */
#include "engine/render/internal/graphics.h"

#include <cstdlib>

#include "engine/platform/screen.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/render_texture.h"
#include "render_fixture.h"

using namespace engine;

class RenderGraphicsTest : public HeadlessRenderTest {};

TEST_F(RenderGraphicsTest, HeadlessPicksOffscreenAndReportsTheBackend) {
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
  // The backend can differ between machines, so each of the three names is accepted.
  const std::string name = Graphics::Get().backendName();
  EXPECT_TRUE(name == "opengl" || name == "opengles2" || name == "software") << name;
  EXPECT_EQ(Graphics::Get().width(), kSize);
  EXPECT_EQ(Screen::width(), kSize);
  EXPECT_EQ(Screen::height(), kSize);
}

TEST_F(RenderGraphicsTest, HeadlessIgnoresAVideoDriverFromTheEnvironment) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  GraphicsConfig cfg;
  cfg.headless = true;
  cfg.width = 64;
  cfg.height = 48;
  const bool ok = Graphics::Get().Init(cfg);
  // The variable is removed before the result is asserted, because a failed ASSERT returns and
  // would leave it set for later tests.
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_TRUE(ok);
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
  EXPECT_EQ(Screen::width(), 64);
  EXPECT_EQ(Screen::height(), 48);
  ASSERT_TRUE(UseDriver(""));
}

TEST_F(RenderGraphicsTest, QuadsUseYDownCornersTintsAndClips) {
  Graphics& g = Graphics::Get();
  g.Clear(Color::black());
  auto tex = SolidTexture(4, 4, Color::white());
  // Corners run clockwise on the screen from the top left, and this quad covers the top 50 rows.
  const Vector2 top[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  g.DrawQuad(SdlTextureOf(*tex), SDL_FRect{0, 0, 4, 4}, top, Color(1, 0.5f, 0));
  g.PushClip(SDL_Rect{100, 100, 50, 50});
  // The two clips share x 120 to 150 and y 100 to 150, so of the full-screen blue quad only that
  // square may show.
  g.PushClip(SDL_Rect{120, 0, 200, 200});  // nested clips intersect
  const Vector2 all[4] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
  g.FillQuad(all, Color(0, 0, 1));
  g.PopClip();
  g.PopClip();
  g.MarkFrameDrawn();
  auto shot = g.ReadScreen();
  ASSERT_TRUE(shot);
  // Screen row 25 is row 174 counted from the bottom. Half green falls between two byte values,
  // hence the tolerance.
  EXPECT_COLOR_NEAR(shot->GetPixel(50, 199 - 25), Color(1, 0.5f, 0), 2)
      << "top of the screen is y 0 for quads";
  EXPECT_COLOR_NEAR(shot->GetPixel(50, 25), Color::black(), 0);
  EXPECT_COLOR_NEAR(shot->GetPixel(130, 199 - 125), Color(0, 0, 1), 0);
  EXPECT_COLOR_NEAR(shot->GetPixel(110, 199 - 125), Color::black(), 0) << "outside the inner clip";
  EXPECT_COLOR_NEAR(shot->GetPixel(130, 199 - 160), Color::black(), 0) << "outside the outer clip";
}

TEST_F(RenderGraphicsTest, WindowResizeReachesScreenCamerasAndScreenshots) {
  SDL_SetWindowSize(Graphics::Get().window(), 120, 160);
  // No main loop runs here, so the resize events are pumped to Graphics by hand.
  SDL_Event e;
  while (SDL_PollEvent(&e)) Graphics::Get().HandleSdlEvent(e);
  EXPECT_EQ(Graphics::Get().width(), 120);
  EXPECT_EQ(Screen::width(), 120);
  EXPECT_EQ(Screen::height(), 160);
  Camera* cam = MakeCamera(Color(0, 1, 0));
  EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
  auto shot = Shoot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 120);
  EXPECT_EQ(shot->height(), 160);
  // The last column of the top row lies outside the area of a stale, narrower or shorter frame.
  EXPECT_COLOR_NEAR(shot->GetPixel(119, 159), Color(0, 1, 0), 0);
}

TEST_F(RenderGraphicsTest, ScreenshotWritesAPngOfTheFrame) {
  MakeCamera(Color(0, 1, 0));
  Shoot();
  auto shot = Graphics::Get().ReadScreen();
  ASSERT_TRUE(shot);
  const std::string path = testing::TempDir() + "render_shot.png";
  ASSERT_TRUE(shot->SavePng(path));
  auto back = Texture2D::LoadPng(path);
  // Removed before the load is asserted, so a failed load does not leave the file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), kSize);
  EXPECT_COLOR_NEAR(back->GetPixel(10, 10), Color(0, 1, 0), 0);
}

// This test uses no fixture and shuts the shared Graphics down itself, since an earlier test may
// have left it running.
TEST(RenderGraphicsWithout, DrawingWithoutARendererDoesNothing) {
  Graphics::Get().Shutdown();
  EXPECT_FALSE(Graphics::Get().ready());
  const Vector2 q[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Graphics::Get().FillQuad(q, Color::white());
  Graphics::Get().PushClip(SDL_Rect{0, 0, 1, 1});
  Graphics::Get().PopClip();
  RenderPipeline::Get().Render();
  EXPECT_EQ(Graphics::Get().ReadScreen(), nullptr);
  Texture2D t(2, 2);
  EXPECT_EQ(SdlTextureOf(t), nullptr);
}

// Reads come back as RGBA bytes, top row first, whether from the screen or from a render texture.
TEST_F(RenderGraphicsTest, ReadBackGivesRgbaTopRowFirstOnEveryTarget) {
  Graphics& g = Graphics::Get();
  RenderTexture rt(64, 32);
  struct Quadrant {
    int x, y;  // pixel in the top-left of the quadrant, y down
    Color c;
  };
  const Quadrant quads[] = {{0, 0, Color(1, 0, 0)},
                            {32, 0, Color(0, 1, 0)},
                            {0, 16, Color(0, 0, 1)},
                            {32, 16, Color(1, 0.5f, 0.25f)}};
  // A null target stands for the screen, so the same drawing and the same checks run on both.
  for (SDL_Texture* target : {static_cast<SDL_Texture*>(nullptr), SdlTextureOf(rt)}) {
    SCOPED_TRACE(target ? "render texture" : "screen");
    g.SetRenderTarget(target);
    g.Clear(Color::black());
    for (const Quadrant& q : quads) {
      const float x = static_cast<float>(q.x), y = static_cast<float>(q.y);
      const Vector2 corners[4] = {{x, y}, {x + 32, y}, {x + 32, y + 16}, {x, y + 16}};
      g.FillQuad(corners, q.c);
    }
    const auto px = g.ReadTargetPixels(SDL_Rect{0, 0, 64, 32});
    // The screen is selected again before the assertion, because a failed ASSERT returns and
    // destroys the render texture while it would still be the target.
    g.SetRenderTarget(nullptr);
    ASSERT_EQ(px.size(), 64u * 32 * 4);
    for (const Quadrant& q : quads) {
      // Samples 8 pixels inside each quadrant, away from its edges. For the last one that is
      // column 40 of row 24: (24 * 64 + 40) * 4 = 6304.
      const size_t at = (static_cast<size_t>(q.y + 8) * 64 + q.x + 8) * 4;
      EXPECT_EQ(px[at], Color::Byte(q.c.r));
      EXPECT_EQ(px[at + 1], Color::Byte(q.c.g));
      // A blue of 0.25 is 63.75 in bytes, so it may land one step to either side.
      EXPECT_NEAR(px[at + 2], Color::Byte(q.c.b), 1);
      EXPECT_EQ(px[at + 3], 255);
    }
  }
}

// Unfiltered sampling is only the same as filtered when each texel lands on one pixel.
TEST(RenderGraphicsTexelExact, OnlyWholePixelMovesAtOneTexelPerPixel) {
  struct Case {
    const char* what;
    float dx, dy, scale;
    bool mirror, turn;
    float u0, u1;  // the part of the 40 x 30 texture shown
    bool exact;
  };
  // The tolerance lies between the second and fifth rows: 0.0004 of a pixel still counts as exact,
  // 0.01 does not.
  const Case cases[] = {
      {"moved by whole pixels", -30, 17, 1, false, false, 0, 1, true},
      {"a float step off", 12.0004f, 5, 1, false, false, 0, 1, true},
      {"part of the texture on its own texels", 7, 3, 1, false, false, 0.25f, 0.75f, true},
      {"half a pixel off", 12.5f, 5, 1, false, false, 0, 1, false},
      {"a hundredth off", 12, 5.01f, 1, false, false, 0, 1, false},
      {"scaled", 12, 5, 1.5f, false, false, 0, 1, false},
      {"mirrored", 12, 5, 1, true, false, 0, 1, false},
      {"turned a quarter", 12, 5, 1, false, true, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float w = (c.u1 - c.u0) * 40 * c.scale, h = 30 * c.scale;
    const SDL_FPoint corner[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const SDL_FPoint uv[4] = {{c.u0, 0}, {c.u1, 0}, {c.u1, 1}, {c.u0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      SDL_FPoint p = corner[i];
      if (c.mirror) p.x = w - p.x;
      // A quarter turn that stays in positive coordinates: corner (40, 0) of the 40 x 30 quad goes
      // to (30, 40).
      if (c.turn) p = {h - p.y, p.x};
      // Adding u0 * 40 puts a partial quad where its texels would lie. For u from 0.25 to 0.75,
      // texel 10 lands on pixel 17, a whole offset of 7.
      v[i] = {{p.x + c.dx + c.u0 * 40, p.y + c.dy}, {255, 255, 255, 255}, uv[i]};
    }
    EXPECT_EQ(Graphics::TexelExact(v, 4, 40, 30), c.exact);
  }
}

// Geometry that cannot reach a pixel of the target or the clip costs no draw call; geometry reaching
// into it by less than a pixel still draws.
TEST_F(RenderGraphicsTest, GeometryOutsideTheTargetOrClipIsNotSent) {
  Graphics& g = Graphics::Get();
  struct Case {
    const char* what;
    float x0, x1;
    bool clipped;  // drawn inside a clip of x 50..150
    bool sent;
  };
  // Touching an edge does not count as reaching in: a quad ending at x 0, or starting at 150 where
  // the clip ends, covers no pixel.
  const Case cases[] = {
      {"right of the target", 210, 260, false, false},
      {"ends on the target's left edge", -50, 0, false, false},
      {"reaches 0.6 px in", -50, 0.6f, false, true},
      {"inside the target, right of the clip", 150, 190, true, false},
      {"across the clip's edge", 140, 190, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Clear(Color::black());
    if (c.clipped) g.PushClip(SDL_Rect{50, 0, 100, kSize});
    const long before = g.drawCalls();
    const Vector2 corners[4] = {{c.x0, 10}, {c.x1, 10}, {c.x1, 60}, {c.x0, 60}};
    g.FillQuad(corners, Color(0, 1, 0));
    // Flushed before the counter is read, so the quad is counted in its own case.
    g.Flush();
    EXPECT_EQ(g.drawCalls() - before, c.sent ? 1 : 0);
    if (c.clipped) g.PopClip();
    // Only the 0.6 pixel case gets here. It covers the centre of column 0, at x 0.5, so that
    // column must be green.
    if (c.x0 < 0 && c.sent) {
      g.MarkFrameDrawn();
      auto shot = g.ReadScreen();
      ASSERT_TRUE(shot);
      EXPECT_COLOR_NEAR(shot->GetPixel(0, kSize - 1 - 30), Color(0, 1, 0), 0) << "its one column shows";
    }
  }
}

// An interface quad may ask for unfiltered sampling: it gets it only where that changes no pixel.
TEST_F(RenderGraphicsTest, QuadsShownTexelForTexelLookTheSameUnfiltered) {
  Graphics& g = Graphics::Get();
  auto picture = [] { return VariedTexture(64, 48); };
  const SDL_FRect part{8, 4, 40, 30};  // drawn once at its own size on whole pixels, once scaled
  const Vector2 exact[4] = {{13, 21}, {53, 21}, {53, 51}, {13, 51}};
  // 61 x 41.5 pixels for a 40 x 30 part, so the request for unfiltered sampling must be turned
  // down here or the two shots would differ.
  const Vector2 scaled[4] = {{90, 100}, {151, 100}, {151, 141.5f}, {90, 141.5f}};
  std::shared_ptr<Texture2D> shots[2];
  for (bool unfiltered : {true, false}) {
    auto tex = picture();  // fresh each time: nothing left from the other pass
    g.Clear(Color(0.2f, 0.1f, 0.3f));
    for (const Vector2* corners : {exact, scaled})
      g.DrawQuad(SdlTextureOf(*tex), part, corners, Color(1, 0.9f, 0.8f), BlendMode::Alpha, unfiltered);
    g.MarkFrameDrawn();
    // The flag is the index: shots[1] was drawn with unfiltered sampling requested, shots[0]
    // without.
    shots[unfiltered] = g.ReadScreen();
    ASSERT_TRUE(shots[unfiltered]);
  }
  size_t differ = 0;
  for (size_t i = 0; i < shots[0]->rawData().size(); ++i)
    differ += shots[0]->rawData()[i] != shots[1]->rawData()[i];
  EXPECT_EQ(differ, 0u);
}
