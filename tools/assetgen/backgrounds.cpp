// Photo backdrops ("Background/photoRoomThemeNN") and their bag pictures
// ("Background/uiThemeNN"), NN = background id + 1. The bag picture is the
// same scene, drawn small and cropped to the part around the customer.
#include <cstdio>
#include <string>

#include "backdrop_scenes.h"
#include "generators.h"
#include "sprite_writer.h"

namespace assetgen {
namespace {

constexpr int kPreviewW = 240;
constexpr int kPreviewH = 300;
constexpr double kPreviewTop = 60;  // scene pixels above the crop
constexpr double kPreviewRadius = 26;

std::string Numbered(const char* prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}

void WritePreview(SpriteWriter& w, const std::string& rel, const backdrop::Scene& scene) {
  kit::Canvas c(kPreviewW, kPreviewH);
  cairo_t* cr = c.cr();
  auto card = [](cairo_t* p) { kit::RoundedRect(p, 3, 3, kPreviewW - 6, kPreviewH - 6, kPreviewRadius); };
  cairo_save(cr);
  cairo_new_path(cr);
  card(cr);
  cairo_clip(cr);
  const double s = static_cast<double>(kPreviewW) / backdrop::kWidth;
  cairo_scale(cr, s, s);
  cairo_translate(cr, 0, -kPreviewTop);
  scene(cr);
  cairo_restore(cr);
  kit::Stroke(cr, card, 5);
  w.Save(rel, c, "photo backdrop preview for the background bag");
}

}  // namespace

void GenerateBackgrounds(AssetOut& out) {
  SpriteWriter w(out);
  const std::vector<backdrop::Scene> scenes = backdrop::Scenes();
  for (size_t id = 0; id < scenes.size(); ++id) {
    const int n = static_cast<int>(id) + 1;
    kit::Canvas c(backdrop::kWidth, backdrop::kHeight);
    scenes[id](c.cr());
    w.Save(Numbered("Background/photoRoomTheme", n), c, "photo backdrop behind the customer");
    WritePreview(w, Numbered("Background/uiTheme", n), scenes[id]);
  }
  w.Finish();
}

}  // namespace assetgen
