#include "engine/render/internal/render_pipeline.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/internal/sprite_geometry.h"
#include "engine/render/render_texture.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "render_fixture.h"

using namespace engine;

namespace {

const Color kBackground{0.1f, 0.1f, 0.1f};
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kYellow{1, 1, 0}, kCyan{0, 1, 1};

// A w x w texture, opaque inside a centred disc of radius r, transparent outside.
std::shared_ptr<Texture2D> Disc(int w, float r) {
  auto tex = std::make_shared<Texture2D>(w, w);
  for (int y = 0; y < w; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = x + 0.5f - w / 2.f, dy = y + 0.5f - w / 2.f;
      tex->SetPixel(x, y, dx * dx + dy * dy <= r * r ? kWhite : Color::clear());
    }
  tex->Apply();
  return tex;
}

}  // namespace

class RenderPipelineTest : public HeadlessRenderTest {
 protected:
  // The known scene, 100 px per unit, origin at pixel (100, 100):
  //  top-left: a red 50 x 50 square at (-0.5, 0.5)
  //  top-right: a green 100 x 20 bar at (0.5, 0.5) turned 90 degrees about z (so it stands upright)
  //  centre: a 9-slice (white 10 px border, blue middle) sliced to 1.0 x 0.6 units
  //  bottom-left: yellow 80 x 80 shown inside a disc mask of radius 20 px
  //  bottom-right: cyan 80 x 80 shown outside a second disc mask
  void BuildScene() {
    MakeCamera(kBackground);
    MakeSprite("red", kRed, {-0.5f, 0.5f, 0});
    MakeSprite("bar", kGreen, {0.5f, 0.5f, 0}, 100, 20)->node()->SetLocalEulerAngles({0, 0, 90});
    auto nine = SolidTexture(30, 30, kWhite);
    for (int y = 10; y < 20; ++y)
      for (int x = 10; x < 20; ++x) nine->SetPixel(x, y, kBlue);
    nine->Apply();
    Node* n = Node::Create("sliced");
    n->SetPosition({0, 0, 0});
    auto* sliced = n->AddComponent<SpriteRenderer>();
    sliced->sprite = Sprite::Create(nine, {}, {0.5f, 0.5f}, 100, SpriteBorder{10, 10, 10, 10});
    sliced->drawMode = SpriteDrawMode::Sliced;
    sliced->size = {1.0f, 0.6f};
    sliced->sortingOrder = -1;
    for (auto [x, color, mode] : {std::tuple{-0.5f, kYellow, SpriteMaskInteraction::VisibleInsideMask},
                                  std::tuple{0.5f, kCyan, SpriteMaskInteraction::VisibleOutsideMask}}) {
      SpriteRenderer* sr = MakeSprite("masked", color, {x, -0.5f, 0}, 80, 80);
      sr->maskInteraction = mode;
      Node* m = Node::Create("mask");
      m->SetPosition({x, -0.5f, 0});
      m->AddComponent<SpriteMask>()->sprite = Sprite::Create(Disc(80, 20));
    }
  }
};

TEST_F(RenderPipelineTest, KnownSceneHasTheExpectedColoursAtChosenPoints) {
  BuildScene();
  auto shot = Shoot();
  ASSERT_TRUE(shot);
  struct Probe {
    const char* what;
    int x, y;
    Color expected;
  };
  const Probe probes[] = {
      {"background corner", 2, 197, kBackground},
      {"red square centre", 50, 150, kRed},
      {"just outside the red square", 50 + 30, 150, kBackground},
      {"bar, upright after the turn", 150, 150 + 40, kGreen},
      {"where the unturned bar would be", 150 + 40, 150, kBackground},
      {"sliced middle", 100, 100, kBlue},
      {"sliced border keeps 10 px at the left", 100 - 50 + 5, 100, kWhite},
      {"sliced middle starts after the border", 100 - 50 + 15, 100, kBlue},
      {"sliced border at the top", 100, 100 + 30 - 5, kWhite},
      {"inside mask: shown in the disc", 50, 50, kYellow},
      {"inside mask: hidden at the square's corner", 50 - 35, 50 - 35, kBackground},
      {"outside mask: hidden in the disc", 150, 50, kBackground},
      {"outside mask: shown at the square's corner", 150 + 35, 50 + 35, kCyan},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    EXPECT_COLOR_NEAR(shot->GetPixel(p.x, p.y), p.expected, 3);
  }
}

TEST_F(RenderPipelineTest, OpenGlAndSoftwareDrawTheSameScene) {
  if (Graphics::Get().backendName() == "software")
    GTEST_SKIP() << "OpenGL over EGL is not available here; nothing to compare the software renderer with";
  BuildScene();
  auto gl = Shoot();
  ASSERT_TRUE(UseDriver("software"));
  auto sw = Shoot();
  UseDriver("");
  ASSERT_TRUE(gl && sw);
  ASSERT_EQ(gl->rawData().size(), sw->rawData().size());
  if (std::getenv("RENDER_TEST_DUMP")) {
    gl->SavePng("/tmp/scene_gl.png");
    sw->SavePng("/tmp/scene_sw.png");
  }
  // Edges land a pixel apart here and there, and OpenGL filters the stretched 9-slice middle where the
  // software renderer samples the nearest texel; everything else must match.
  const auto& a = gl->rawData();
  const auto& b = sw->rawData();
  double sum = 0;
  size_t far = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) {
      const int d = std::abs(a[i + c] - b[i + c]);
      sum += d;
      worst = std::max(worst, d);
    }
    if (worst > 16) ++far;
  }
  EXPECT_LT(sum / a.size(), 1.5) << "mean channel difference, 0-255";
  EXPECT_LT(static_cast<double>(far) / (a.size() / 4), 0.02) << "share of pixels more than 16 apart";
}

TEST_F(RenderPipelineTest, RotationAboutXAndYAndFlipsFollowTheWorldMatrix) {
  MakeCamera(kBackground);
  // Left half blue, right half yellow, so mirroring shows.
  auto halves = std::make_shared<Texture2D>(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) halves->SetPixel(x, y, x < 20 ? kBlue : kYellow);
  halves->Apply();
  auto make = [&](Vector3 pos, Vector3 euler, bool flipX) {
    Node* n = Node::Create("halves");
    n->SetPosition(pos);
    n->SetLocalEulerAngles(euler);
    auto* sr = n->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(halves);
    sr->flipX = flipX;
  };
  make({-0.5f, 0.5f, 0}, {0, 0, 0}, false);
  make({0.5f, 0.5f, 0}, {0, 0, 0}, true);
  make({-0.5f, -0.5f, 0}, {0, 180, 0}, false);  // a half turn about y mirrors too
  make({0.5f, -0.5f, 0}, {60, 0, 0}, false);    // tilted away: half as tall on screen
  auto shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(50 - 10, 150), kBlue, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(150 - 10, 150), kYellow, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(50 - 10, 50), kYellow, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(150 - 10, 50 + 7), kBlue, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(150 - 10, 50 + 14), kBackground, 3);
}

TEST_F(RenderPipelineTest, CamerasDrawByDepthIntoViewportsWithTheirCullingMask) {
  Camera* main = MakeCamera(kBackground);
  main->cullingMask = ~(1u << 5);
  SpriteRenderer* hidden = MakeSprite("layer5", kRed, {0.8f, 0.8f, 0}, 40, 40);
  hidden->node()->layer = 5;
  MakeSprite("layer0", kGreen, {0.8f, 0.8f, 0}, 10, 10);
  Node* n = Node::Create("corner cam");
  n->SetPosition({0.8f, 0.8f, -10});
  auto* corner = n->AddComponent<Camera>();
  corner->orthographicSize = 0.25f;  // 50 px high viewport shows 0.5 units: 100 px per unit
  corner->rect = {0.75f, 0.75f, 0.25f, 0.25f};
  corner->depth = 1;
  corner->cullingMask = 1u << 5;
  corner->backgroundColor = kBlue;
  auto shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(180, 180), kRed, 3) << "the corner camera shows only layer 5, on top";
  EXPECT_COLOR_NEAR(shot->GetPixel(152, 152), kBlue, 3) << "its background fills its viewport";
  EXPECT_COLOR_NEAR(shot->GetPixel(140, 180), kBackground, 3) << "the main camera never draws layer 5";
  corner->depth = -1;  // now drawn first, and the main camera clears over it
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(180, 180), kGreen, 3);
}

TEST_F(RenderPipelineTest, CameraRendersIntoItsTextureAndReadPixelsCopiesIt) {
  Camera* cam = MakeCamera(kBackground);
  MakeSprite("red", kRed, {-0.5f, 0.5f, 0});
  MakeSprite("green", kGreen, {0.5f, -0.5f, 0});
  auto rt = std::make_shared<RenderTexture>(kSize, kSize, 24);
  cam->targetTexture = rt;
  RenderTexture::active = rt;
  cam->Render();
  Texture2D whole(kSize, kSize);
  whole.ReadPixels(Rect(0, 0, kSize, kSize), 0, 0);
  // A window of the picture copied to an offset of a smaller texture.
  Texture2D part(60, 60);
  part.ReadPixels(Rect(25, 125, 50, 50), 5, 5);
  RenderTexture::active = nullptr;
  cam->targetTexture = nullptr;
  EXPECT_COLOR_NEAR(whole.GetPixel(50, 150), kRed, 3);
  EXPECT_COLOR_NEAR(whole.GetPixel(150, 50), kGreen, 3);
  EXPECT_COLOR_NEAR(whole.GetPixel(150, 150), kBackground, 3);
  EXPECT_COLOR_NEAR(part.GetPixel(30, 30), kRed, 3);
  EXPECT_COLOR_NEAR(part.GetPixel(2, 2), Color::clear(), 0) << "outside the copied window stays untouched";
  // Back on screen, the camera draws there again.
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(50, 150), kRed, 3);
}

TEST_F(RenderPipelineTest, MaskCustomRangeLimitsWhichRenderersItAffects) {
  SortingLayers::Set({"Default", "Face"});
  MakeCamera(kBackground);
  SpriteRenderer* face = MakeSprite("face", kYellow, {-0.5f, 0, 0}, 80, 80);
  face->sortingLayerName = "Face";
  face->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer* body = MakeSprite("body", kCyan, {0.5f, 0, 0}, 80, 80);
  body->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  Node* m = Node::Create("faceMask");
  m->SetPosition({-0.5f, 0, 0});
  auto* mask = m->AddComponent<SpriteMask>();
  mask->sprite = Sprite::Create(Disc(80, 20));
  mask->isCustomRangeActive = true;
  mask->backSortingLayerName = "Default";
  mask->backSortingOrder = 100;
  mask->frontSortingLayerName = "Face";
  mask->frontSortingOrder = 0;
  auto shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(50, 100), kYellow, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(50 - 35, 100 - 35), kBackground, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(150, 100), kBackground, 3) << "no mask affects the body: inside nothing";
  mask->isCustomRangeActive = false;
  mask->node()->SetPosition({0.5f, 0, 0});
  shot = Shoot();
  EXPECT_COLOR_NEAR(shot->GetPixel(150, 100), kCyan, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(50, 100), kBackground, 3);
}

TEST_F(RenderPipelineTest, DrawingOnlyTheOpaqueStripsGivesTheSamePixels) {
  Camera* cam = MakeCamera(kBackground);
  auto tex = std::make_shared<Texture2D>(40, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 40; ++x) {
      const float edge = 6 + 8 * std::sin(y / 120.f * 3.14159f) - std::fabs(x - 20.f);
      tex->SetPixel(x, y, Color(0.9f, 0.6f, 0.2f, std::clamp(edge / 3, 0.f, 1.f)));
    }
  tex->Apply();
  SpriteRenderer* sr = MakeSprite("strand", kWhite, {0.1f, 0.05f, 0});
  sr->sprite = Sprite::Create(tex, {}, {0.5f, 0.2f});
  sr->node()->SetLocalEulerAngles({0, 0, 33});
  sr->node()->SetLocalScale({1.3f, 1.1f, 1});
  auto tight = Shoot();
  // The same sprite as one full quad, drawn by hand.
  sr->SetEnabled(false);
  RenderPipeline::Get().Render();
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  BuildSpriteGeometry(*sr->sprite, cam->View().worldToPixel * sr->node()->WorldMatrix(), sr->drawnSize(),
                      false, false, false, kWhite, verts, indices, false);
  Graphics::Get().DrawGeometry(SdlTextureOf(*tex), verts.data(), static_cast<int>(verts.size()),
                               indices.data(), static_cast<int>(indices.size()));
  Graphics::Get().MarkFrameDrawn();
  auto full = Graphics::Get().ReadScreen();
  ASSERT_TRUE(tight && full);
  int worst = 0;
  for (size_t i = 0; i < full->rawData().size(); ++i)
    worst = std::max(worst, std::abs(full->rawData()[i] - tight->rawData()[i]));
  EXPECT_LE(worst, 1);
  EXPECT_COLOR_NEAR(tight->GetPixel(110, 105), Color(0.9f, 0.6f, 0.2f), 3) << "the strand is there at all";
}

// Headless frames whose pixels nobody reads are not drawn; a read draws the frame as it stands, and
// cameras drawing into textures keep drawing every frame.
TEST_F(RenderPipelineTest, HeadlessDrawsTheScreenOnlyWhenItIsRead) {
  RenderPipeline& p = RenderPipeline::Get();
  p.SetDrawEveryFrame(false);
  Graphics& g = Graphics::Get();
  MakeCamera(kBackground);
  SpriteRenderer* red = MakeSprite("red", kRed, {-0.5f, 0.5f, 0});
  Camera* offCam = MakeCamera(kGreen);
  offCam->node()->name = "Texture Camera";
  offCam->node()->tag = "Untagged";
  offCam->cullingMask = 0;  // only its background
  offCam->targetTexture = std::make_shared<RenderTexture>(8, 8);
  auto readTexture = [&] {
    g.SetRenderTarget(SdlTextureOf(*offCam->targetTexture));
    auto px = g.ReadTargetPixels(SDL_Rect{0, 0, 1, 1});
    g.SetRenderTarget(nullptr);
    return px.empty() ? -1 : px[1];
  };
  g.SetRenderTarget(nullptr);
  g.Clear(Color::black());
  g.MarkFrameStale();
  p.Render();
  const auto raw = g.ReadTargetPixels(SDL_Rect{50, 50, 1, 1});  // reads without drawing
  ASSERT_EQ(raw.size(), 4u);
  EXPECT_EQ(raw[0], 0) << "an unread headless frame leaves the screen alone";
  EXPECT_EQ(readTexture(), 255) << "a camera with a target texture still draws";
  red->node()->SetPosition({0.5f, -0.5f, 0});  // moved after the frame: the read shows the state it finds
  auto shot = g.ReadScreen();
  ASSERT_TRUE(shot);
  EXPECT_COLOR_NEAR(shot->GetPixel(150, 50), kRed, 3);
  EXPECT_COLOR_NEAR(shot->GetPixel(50, 150), kBackground, 3);
  p.SetDrawEveryFrame(true);
  red->node()->SetPosition({-0.5f, 0.5f, 0});
  g.Clear(Color::black());
  p.Render();
  const auto drawn = g.ReadTargetPixels(SDL_Rect{50, 50, 1, 1});
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0], 255) << "drawing every frame draws without a read";
}

namespace {

// Counts its draws; paints nothing.
class CountingRenderer : public Renderer {
 public:
  void Draw(const RenderView&) override { ++draws; }
  int draws = 0;
};

}  // namespace

// A picture that paints the whole view opaquely hides what is drawn before it, so that is skipped; anything
// it does not cover for sure is still drawn.
TEST_F(RenderPipelineTest, WhatAnOpaqueFullViewSpriteHidesIsNotDrawn) {
  auto holed = SolidTexture(220, 220, kBlue);
  holed->SetPixel(5, 5, Color(0, 0, 1, 0.5f));
  holed->Apply();
  struct Case {
    const char* what;
    int size;
    float alpha;
    float turn;
    bool holes;
    bool hidden;
  };
  MakeCamera(kBackground);
  for (Case c : {Case{"opaque, larger than the view", 220, 1, 0, false, true},
                 Case{"turned a little, still holding the view", 300, 1, 10, false, true},
                 Case{"smaller than the view", 180, 1, 0, false, false},
                 Case{"edges on the view's", 200, 1, 0, false, true},
                 Case{"half a pixel short at each side", 199, 1, 0, false, false},
                 Case{"tinted see-through", 220, 0.99f, 0, false, false},
                 Case{"turned so a corner shows", 220, 1, 30, false, false},
                 Case{"one pixel half transparent", 220, 1, 0, true, false}}) {
    SCOPED_TRACE(c.what);
    auto* behind = Node::Create("Behind")->AddComponent<CountingRenderer>();
    behind->sortingOrder = -1;
    // a hair off the centre: edges that meet the view's in floating point rarely do so exactly
    SpriteRenderer* cover = MakeSprite("Cover", kBlue, {1e-4f, -1e-4f, 0}, c.size, c.size);
    if (c.holes) cover->sprite = Sprite::Create(holed);
    cover->color.a = c.alpha;
    cover->node()->SetLocalEulerAngles({0, 0, c.turn});
    auto* front = Node::Create("Front")->AddComponent<CountingRenderer>();
    front->sortingOrder = 1;
    auto shot = Shoot();
    EXPECT_EQ(behind->draws, c.hidden ? 0 : 1);
    EXPECT_EQ(front->draws, 1);
    if (c.hidden) {
      EXPECT_COLOR_NEAR(shot->GetPixel(1, 1), kBlue, 2);
    }
    for (Node* n : {behind->node(), cover->node(), front->node()}) Node::Destroy(n);
    Node::FlushDestroyed();
  }
}

// An opaque picture is copied without blending, which must give the pixels blending gives: on the screen
// and on a see-through texture, where the alpha counts too. The blended twin differs only in one texel's
// alpha, placed outside the view, so every pixel compared comes from the same colours.
TEST_F(RenderPipelineTest, AnOpaquePictureCopiedLooksTheSameAsBlended) {
  Graphics& g = Graphics::Get();
  auto picture = [](bool opaque) {
    auto tex = std::make_shared<Texture2D>(260, 240);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 260; ++x) tex->SetPixel(x, y, Color(x / 259.f, y / 239.f, (x * y % 97) / 96.f));
    if (!opaque) tex->SetPixel(0, 0, Color(0, 0, 0, 254 / 255.f));
    tex->Apply();
    return tex;
  };
  for (bool toTexture : {false, true}) {
    SCOPED_TRACE(toTexture ? "into a clear texture" : "on the screen");
    Camera* cam = MakeCamera(toTexture ? Color::clear() : kBackground);
    if (toTexture) cam->targetTexture = std::make_shared<RenderTexture>(kSize, kSize);
    SpriteRenderer* sr = MakeSprite("picture", kWhite, {-0.5f, -0.5f, 0});
    sr->color = Color(0.8f, 0.9f, 0.7f);
    sr->node()->SetLocalEulerAngles({0, 0, 8});
    std::vector<uint8_t> shots[2];
    for (bool opaque : {true, false}) {
      sr->sprite = Sprite::Create(picture(opaque));
      ASSERT_EQ(sr->sprite->IsOpaque(), opaque);
      Shoot();
      g.SetRenderTarget(toTexture ? SdlTextureOf(*cam->targetTexture) : nullptr);
      shots[opaque] = g.ReadTargetPixels(SDL_Rect{0, 0, kSize, kSize});
      g.SetRenderTarget(nullptr);
    }
    ASSERT_EQ(shots[0].size(), static_cast<size_t>(kSize * kSize * 4));
    size_t differ = 0;
    for (size_t i = 0; i < shots[0].size(); ++i) differ += shots[0][i] != shots[1][i];
    EXPECT_EQ(differ, 0u);
    // the picture's edge crosses the view (its top-left shows the background, its bottom-left the
    // picture), so blended edges were compared too
    const auto pixel = [&](int x, int yDown) {
      return std::vector<uint8_t>(&shots[1][(yDown * kSize + x) * 4], &shots[1][(yDown * kSize + x) * 4 + 4]);
    };
    EXPECT_NE(pixel(0, 0), pixel(0, kSize - 1));
    for (Node* n : {cam->node(), sr->node()}) Node::Destroy(n);
    Node::FlushDestroyed();
  }
}

// A picture shown one texel per pixel is sampled without filtering; it must look the same as filtered,
// and the same texture shown scaled in the same frame must still be filtered.
TEST_F(RenderPipelineTest, APictureShownTexelForTexelLooksTheSameUnfiltered) {
  Graphics& g = Graphics::Get();
  auto picture = [] { return VariedTexture(60, 40); };
  Camera* cam = MakeCamera(kBackground);
  SpriteRenderer* exact = MakeSprite("exact", kWhite, {-0.37f, 0.21f, 0});  // corners on whole pixels
  SpriteRenderer* scaled = MakeSprite("scaled", kWhite, {0.3f, -0.4f, 0});
  scaled->node()->SetLocalScale({1.37f, 1.21f, 1});
  auto shared = picture();
  for (SpriteRenderer* sr : {exact, scaled}) sr->sprite = Sprite::Create(shared, {}, {0.5f, 0.5f});
  auto shot = Shoot();
  // The same triangles drawn by hand, filtered, from a fresh texture that was never sampled unfiltered.
  for (SpriteRenderer* sr : {exact, scaled}) sr->SetEnabled(false);
  RenderPipeline::Get().Render();
  auto fresh = picture();
  for (SpriteRenderer* sr : {exact, scaled}) {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    BuildSpriteGeometry(*sr->sprite, cam->View().worldToPixel * sr->node()->WorldMatrix(), sr->drawnSize(),
                        false, false, false, kWhite, verts, indices, true);
    EXPECT_EQ(Graphics::TexelExact(verts.data(), static_cast<int>(verts.size()), 60, 40), sr == exact);
    g.DrawGeometry(SdlTextureOf(*fresh), verts.data(), static_cast<int>(verts.size()), indices.data(),
                   static_cast<int>(indices.size()));
  }
  g.MarkFrameDrawn();
  auto reference = g.ReadScreen();
  ASSERT_TRUE(shot && reference);
  size_t differ = 0;
  for (size_t i = 0; i < shot->rawData().size(); ++i) differ += shot->rawData()[i] != reference->rawData()[i];
  EXPECT_EQ(differ, 0u);
  EXPECT_NE(shot->GetPixel(100 - 37, 100 + 21), kBackground) << "the exact picture is there at all";
}

// A picture whose pixels wait in their file until its first draw looks exactly as one decoded at load, still
// hides what it covers, lets its pixels go once uploaded, and draws the same again after going back to its
// file.
TEST_F(RenderPipelineTest, APictureDecodedAtItsFirstDrawLooksAsOneDecodedAtLoad) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("first_draw_" + std::to_string(::getpid()) + ".png");
  Texture2D picture(220, 220);
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 220; ++x) picture.SetPixel(x, y, Color(x / 219.f, y / 219.f, (x * y % 89) / 88.f));
  ASSERT_TRUE(picture.SavePng(file.string()));
  auto now = Sprite::LoadFromFile(file.string());
  auto later = Sprite::LoadFromFileLater(file.string());
  std::filesystem::remove(file);  // the later one decodes from its file: the test puts it back below
  ASSERT_TRUE(now && later);
  EXPECT_TRUE(later->texture->pixelsDeferred());

  Graphics& g = Graphics::Get();
  MakeCamera(kBackground);
  auto* behind = Node::Create("Behind")->AddComponent<CountingRenderer>();
  behind->sortingOrder = -1;
  SpriteRenderer* sr = MakeSprite("picture", kWhite, {1e-4f, -1e-4f, 0});
  const auto shoot = [&](const std::shared_ptr<Sprite>& s) {
    sr->sprite = s;
    behind->draws = 0;
    Shoot();
    return g.ReadTargetPixels(SDL_Rect{0, 0, kSize, kSize});
  };
  const std::vector<uint8_t> want = shoot(now);
  ASSERT_EQ(want.size(), static_cast<size_t>(kSize * kSize * 4));
  EXPECT_EQ(behind->draws, 0);
  ASSERT_TRUE(picture.SavePng(file.string()));
  EXPECT_EQ(shoot(later), want);
  EXPECT_EQ(behind->draws, 0) << "known to be opaque at its first draw";
  EXPECT_FALSE(later->texture->pixelsDeferred());
  EXPECT_FALSE(later->texture->hasCpuPixels()) << "the driver holds the only copy once it is uploaded";
  ASSERT_TRUE(later->texture->ReleaseToFile());
  EXPECT_TRUE(later->texture->pixelsDeferred());
  later->texture->Prefetch();
  EXPECT_EQ(shoot(later), want);
  // uploaded ahead of its first draw, once its prefetch is in: the same pixels, still known to be opaque
  auto ahead = Sprite::LoadFromFileLater(file.string());
  ASSERT_TRUE(ahead);
  ahead->texture->Prefetch();
  for (int i = 0; i < 10000 && !ahead->texture->PixelsReady(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(ahead->texture->PixelsReady());
  ahead->UploadAhead();
  EXPECT_FALSE(ahead->texture->hasCpuPixels());
  EXPECT_EQ(shoot(ahead), want);
  EXPECT_EQ(behind->draws, 0) << "its opacity was read before the upload freed the pixels";
  std::filesystem::remove(file);
  for (Node* n : {behind->node(), sr->node()}) Node::Destroy(n);
  Node::FlushDestroyed();
}
