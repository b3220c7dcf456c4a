// Cost of drawing one headless frame at the reference size (1080 x 1920): 600
// turned and sorted 100 x 300 sprites, 60 interface images and 20 texts,
// against one full-screen texture copy. Both wait for the driver with a
// one-pixel read, so only drawing is timed; reading the whole screen back is
// its own benchmark. We aim for at most 4 copies a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench_scenes.h"
#include "engine/frame_loop.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// A hair-strand-like 100 x 300 picture: an opaque rounded band with soft edges.
std::shared_ptr<Texture2D> Strand(Color c) {
  // Each row is a band centred on x = 50. Its half-width follows a sine: 20 pixels at the top and
  // bottom rows, 45 at y = 150, so the columns at both sides stay fully transparent.
  auto tex = std::make_shared<Texture2D>(100, 300);
  for (int y = 0; y < 300; ++y) {
    const float half = 20 + 25 * std::sin(y / 300.f * 3.14159f);
    for (int x = 0; x < 100; ++x) {
      // Distance inside the band's edge, negative outside it. Opacity climbs over 4 pixels: in row
      // 0, x = 32 lies 18 from the centre, so edge is 2 and alpha 0.5.
      const float edge = half - std::fabs(x - 50.f);
      tex->SetPixel(x, y, Color(c.r, c.g, c.b, std::clamp(edge / 4.f, 0.f, 1.f)));
    }
  }
  tex->Apply();
  return tex;
}

void BuildWorld() {
  // These names must match the layers array below, from which the strands pick.
  SortingLayers::Set({"Back", "Default", "Hair", "Front"});
  Node* camNode = Node::Create("Main Camera");
  camNode->tag = "MainCamera";
  camNode->SetPosition({0, 0, -10});
  auto* cam = camNode->AddComponent<Camera>();
  // 9.6 and the 5.4 of the x range below are half of 1920 and 1080 at 100 pixels to the unit, so
  // the strands are scattered over the width of the picture.
  cam->orthographicSize = 9.6f;
  const Color palette[6] = {Color::FromHex(0x8b4513), Color::FromHex(0xf4c430), Color::FromHex(0x2f1b0c),
                            Color::FromHex(0xd2691e), Color::FromHex(0xb22222), Color::FromHex(0x4b0082)};
  std::shared_ptr<Sprite> sprites[6];
  // Only six textures serve all 600 strands. As sprite, layer and order are drawn independently,
  // two strands next to each other in the sorted order share a texture about one time in six.
  for (int i = 0; i < 6; ++i) sprites[i] = Sprite::Create(Strand(palette[i]), {}, {0.5f, 1.0f});
  const char* layers[4] = {"Back", "Default", "Hair", "Front"};
  for (int i = 0; i < 600; ++i) {
    Node* n = Node::Create("strand");
    n->SetPosition({Random::Range(-5.4f, 5.4f), Random::Range(-8.f, 9.6f), Random::Range(-1.f, 1.f)});
    n->SetLocalEulerAngles({0, 0, Random::Range(-180.f, 180.f)});
    auto* sr = n->AddComponent<SpriteRenderer>();
    // The arrays hold six and four entries, so these picks rely on the integer Range leaving out
    // its upper bound.
    sr->sprite = sprites[Random::Range(0, 6)];
    sr->sortingLayerName = layers[Random::Range(0, 4)];
    sr->sortingOrder = Random::Range(-50, 50);
  }
}

void BuildInterface() {
  RectTransform* root = RectTransform::Create("Canvas", nullptr);
  root->node()->AddComponent<Canvas>();
  auto* scaler = root->node()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  auto picture = std::make_shared<Texture2D>(128, 128);
  // Green rises with y from 0.5 to about 0.9. Columns 9 to 119 are opaque and the bands at both
  // sides half transparent, so the images need blending too.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      picture->SetPixel(x, y, Color(0.9f, 0.5f + 0.4f * y / 128.f, 0.6f, x > 8 && x < 120 ? 1.f : 0.5f));
  picture->Apply();
  // The 16-pixel border is wider than the half-transparent side bands (9 and 8 columns), so they
  // lie wholly inside it.
  auto sprite = Sprite::Create(picture, {}, {0.5f, 0.5f}, 100, SpriteBorder{16, 16, 16, 16});
  for (int i = 0; i < 60; ++i) {
    RectTransform* rt = RectTransform::Create("image", root->node());
    // Seven to a row, 150 apart and 240 between rows: i = 8 is column 1 of row 1, at (-300, -610).
    rt->SetAnchoredPosition({-450.f + 150.f * (i % 7), -850.f + 240.f * (i / 7)});
    rt->SetSizeDelta({140, 140});
    auto* img = rt->node()->AddComponent<Image>();
    img->SetSprite(sprite);
    // Odd images are sliced and even ones simple, so both kinds weigh equally in the frame.
    img->SetType(i % 2 ? Image::Type::Sliced : Image::Type::Simple);
  }
  for (int i = 0; i < 20; ++i) {
    RectTransform* rt = RectTransform::Create("text", root->node());
    // Two columns of ten: i = 19 lands at (270, 720).
    rt->SetAnchoredPosition({-270.f + 540.f * (i % 2), -900.f + 180.f * (i / 2)});
    rt->SetSizeDelta({500, 80});
    auto* text = rt->node()->AddComponent<Text>();
    text->SetFont(kFont);
    text->SetFontSize(48);
    text->SetColor(Color::white());
    // Runs from "Hearts 100" to "Hearts 233", no two alike, so no text can stand in for another.
    text->SetText("Hearts " + std::to_string(100 + i * 7));
  }
}

// Opens the output once, and builds the scene whenever it is missing: other benchmarks in this
// program reset the world between runs.
}  // namespace

bool SetupWorld() {
  // The initializer runs on the first call only and its result is kept, so a failed start is not
  // tried again and every later call returns false at once.
  static bool graphics = [] {
    GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = kWidth;
    cfg.height = kHeight;
    if (!Graphics::Get().Init(cfg)) return false;
    std::printf("render backend: %s\n", Graphics::Get().backendName().c_str());
    return true;
  }();
  if (!graphics) return false;
  // The main camera stands for the whole world: while one exists, nothing is rebuilt.
  if (!Camera::main()) {
    FrameLoop::Get().SetRenderEnabled(false);
    // The same seed before every build gives the same strands each time, so timings from separate
    // builds can be compared. It must come before BuildWorld, which draws the random numbers.
    Random::InitState(1);
    BuildWorld();
    BuildInterface();
    FrameLoop::Get().RunFrame(1 / 60.f);  // wake, lay out and upload everything once
    // One draw up front keeps first-time work out of the timed loops.
    DrawWorldFrame();
  }
  return true;
}

void DrawWorldFrame() {
  RenderPipeline::Get().DrawFrame();
  // Without this wait the clock could stop while the driver still had queued work.
  Graphics::Get().SyncNow();
}

void FullScreenCopy() {
  // Made on the first call and kept. In the ratio table the cost of creating it falls into the
  // unmeasured warm-up pairs.
  static auto picture = std::make_shared<Texture2D>(kWidth, kHeight);
  Graphics& g = Graphics::Get();
  const Vector2 corners[4] = {
      {0, 0}, {float(kWidth), 0}, {float(kWidth), float(kHeight)}, {0, float(kHeight)}};
  g.SetRenderTarget(nullptr);
  g.DrawQuad(SdlTextureOf(*picture), SDL_FRect{0, 0, float(kWidth), float(kHeight)}, corners, Color::white());
  g.SyncNow();
  // The quad has painted over whatever scene was there, so the screen's content must no longer
  // pass for a drawn frame.
  g.MarkFrameStale();
}

void ReadBackScreen() {
  Graphics& g = Graphics::Get();
  g.SetRenderTarget(nullptr);
  auto pixels = g.ReadTargetPixels(SDL_Rect{0, 0, g.width(), g.height()});
  // Nothing uses the pixels, so this keeps the compiler from treating the read as dead work.
  benchmark::DoNotOptimize(pixels);
}

namespace {

void BM_WorldFrameDrawing(benchmark::State& state) {
  // Each benchmark sets up for itself, since a filter may leave out the others and some of them
  // reset the world.
  if (!SetupWorld()) return state.SkipWithError("no headless renderer");
  for (auto _ : state) DrawWorldFrame();
}
BENCHMARK(BM_WorldFrameDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_FullScreenCopy(benchmark::State& state) {
  if (!SetupWorld()) return state.SkipWithError("no headless renderer");
  for (auto _ : state) FullScreenCopy();
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ScreenReadBack(benchmark::State& state) {
  if (!SetupWorld()) return state.SkipWithError("no headless renderer");
  for (auto _ : state) ReadBackScreen();
}
BENCHMARK(BM_ScreenReadBack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ScreenShot(benchmark::State& state) {
  if (!SetupWorld()) return state.SkipWithError("no headless renderer");
  for (auto _ : state) {
    // Set again on every pass, so each timed read starts from the same state even after
    // FullScreenCopy has marked the frame stale.
    Graphics::Get().MarkFrameDrawn();
    auto shot = Graphics::Get().ReadScreen();
    benchmark::DoNotOptimize(shot);
  }
}
BENCHMARK(BM_ScreenShot)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
