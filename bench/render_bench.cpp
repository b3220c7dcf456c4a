// Cost of one headless frame at the reference size (1080 x 1920): 600 turned
// and sorted 100 x 300 sprites, 60 interface images and 20 texts, drawn and
// read back, against one full-screen texture copy read back the same way.
// The ratio of the two is printed at the end; we aim for at most 4.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/frame_loop.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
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
  auto tex = std::make_shared<Texture2D>(100, 300);
  for (int y = 0; y < 300; ++y) {
    const float half = 20 + 25 * std::sin(y / 300.f * 3.14159f);
    for (int x = 0; x < 100; ++x) {
      const float edge = half - std::fabs(x - 50.f);
      tex->SetPixel(x, y, Color(c.r, c.g, c.b, std::clamp(edge / 4.f, 0.f, 1.f)));
    }
  }
  tex->Apply();
  return tex;
}

void BuildWorld() {
  SortingLayers::Set({"Back", "Default", "Hair", "Front"});
  Node* camNode = Node::Create("Main Camera");
  camNode->tag = "MainCamera";
  camNode->SetPosition({0, 0, -10});
  auto* cam = camNode->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  const Color palette[6] = {Color::FromHex(0x8b4513), Color::FromHex(0xf4c430), Color::FromHex(0x2f1b0c),
                            Color::FromHex(0xd2691e), Color::FromHex(0xb22222), Color::FromHex(0x4b0082)};
  std::shared_ptr<Sprite> sprites[6];
  for (int i = 0; i < 6; ++i) sprites[i] = Sprite::Create(Strand(palette[i]), {}, {0.5f, 1.0f});
  const char* layers[4] = {"Back", "Default", "Hair", "Front"};
  for (int i = 0; i < 600; ++i) {
    Node* n = Node::Create("strand");
    n->SetPosition({Random::Range(-5.4f, 5.4f), Random::Range(-8.f, 9.6f), Random::Range(-1.f, 1.f)});
    n->SetLocalEulerAngles({0, 0, Random::Range(-180.f, 180.f)});
    auto* sr = n->AddComponent<SpriteRenderer>();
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
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      picture->SetPixel(x, y, Color(0.9f, 0.5f + 0.4f * y / 128.f, 0.6f, x > 8 && x < 120 ? 1.f : 0.5f));
  picture->Apply();
  auto sprite = Sprite::Create(picture, {}, {0.5f, 0.5f}, 100, SpriteBorder{16, 16, 16, 16});
  for (int i = 0; i < 60; ++i) {
    RectTransform* rt = RectTransform::Create("image", root->node());
    rt->SetAnchoredPosition({-450.f + 150.f * (i % 7), -850.f + 240.f * (i / 7)});
    rt->SetSizeDelta({140, 140});
    auto* img = rt->node()->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(i % 2 ? Image::Type::Sliced : Image::Type::Simple);
  }
  for (int i = 0; i < 20; ++i) {
    RectTransform* rt = RectTransform::Create("text", root->node());
    rt->SetAnchoredPosition({-270.f + 540.f * (i % 2), -900.f + 180.f * (i / 2)});
    rt->SetSizeDelta({500, 80});
    auto* text = rt->node()->AddComponent<Text>();
    text->SetFont(kFont);
    text->SetFontSize(48);
    text->SetColor(Color::white());
    text->SetText("Hearts " + std::to_string(100 + i * 7));
  }
}

// Opens the output once, and builds the scene whenever it is missing: other benchmarks in this
// program reset the world between runs.
bool Setup() {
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
  if (!Camera::main()) {
    FrameLoop::Get().SetRenderEnabled(false);
    Random::InitState(1);
    BuildWorld();
    BuildInterface();
    FrameLoop::Get().RunFrame(1 / 60.f);  // wake, lay out and upload everything once
    RenderPipeline::Get().Render();
  }
  return true;
}

void BM_FullFrame(benchmark::State& state) {
  if (!Setup()) {
    state.SkipWithError("no headless renderer");
    return;
  }
  for (auto _ : state) {
    RenderPipeline::Get().Render();
    auto shot = Graphics::Get().ReadScreen();
    benchmark::DoNotOptimize(shot);
  }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FullScreenCopy(benchmark::State& state) {
  if (!Setup()) {
    state.SkipWithError("no headless renderer");
    return;
  }
  static auto picture = std::make_shared<Texture2D>(kWidth, kHeight);
  Graphics& g = Graphics::Get();
  const Vector2 corners[4] = {
      {0, 0}, {float(kWidth), 0}, {float(kWidth), float(kHeight)}, {0, float(kHeight)}};
  for (auto _ : state) {
    g.SetRenderTarget(nullptr);
    g.DrawQuad(picture->sdlTexture(), SDL_FRect{0, 0, float(kWidth), float(kHeight)}, corners,
               Color::white());
    g.MarkFrameDrawn();
    auto shot = g.ReadScreen();
    benchmark::DoNotOptimize(shot);
  }
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Remembers each benchmark's time per iteration (the median when repeated) so the ratio can be printed.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> singles, medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Iteration)
        singles[r.run_name.function_name] = r.GetAdjustedRealTime();
      else if (r.aggregate_name == "median")
        medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double TimeOf(const std::string& name) const {
    if (auto it = medians.find(name); it != medians.end()) return it->second;
    auto it = singles.find(name);
    return it != singles.end() ? it->second : 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double frame = reporter.TimeOf("BM_FullFrame"), copy = reporter.TimeOf("BM_FullScreenCopy");
  if (frame > 0 && copy > 0)
    std::printf("full frame %.2f ms, full-screen copy %.2f ms: ratio %.2f (aim: at most 4)\n", frame, copy,
                frame / copy);
  // the logic benchmark (logic_bench.cpp) reports microseconds
  const double logic = reporter.TimeOf("BM_LogicFrame") / 1000.0;
  if (logic > 0 && copy > 0)
    std::printf("logic frame %.3f ms, full-screen copy %.2f ms: ratio %.3f (aim: at most 0.2)\n", logic, copy,
                logic / copy);
  benchmark::Shutdown();
  return 0;
}
