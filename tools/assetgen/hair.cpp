// Hair pictures: fifteen lock styles in each of the twelve dye colours, the
// colour table the game uses for its sprays, and the falling snippets shown
// while cutting.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "draw_kit.h"
#include "generators.h"
#include "hair_catalog.h"
#include "hair_lock.h"
#include "png_batch.h"

namespace assetgen {

namespace {

// Locks hang from the middle of their top edge (the pivot on the scalp).
constexpr const char* kLockMeta = "{\"ppu\": 50, \"pivot\": [0.5, 1.0]}\n";

std::string HexRgb(Rgb c) {
  char buf[8];
  auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b));
  return buf;
}

void QueueLocks(PngBatch& batch) {
  for (int c = 0; c < 12; ++c) {
    for (int s = 0; s < 15; ++s) {
      const auto f = static_cast<HairFamily>(s / 3);
      const auto l = static_cast<HairLength>(s % 3);
      const LockSize size = HairLockSize(f, l);
      const Rgb rgb = kHairDyes[static_cast<std::size_t>(c)].rgb;
      batch.Add(HairSpritePath(c, s), size.w, size.h, [=](cairo_t* cr) { DrawHairLock(cr, f, l, rgb); });
    }
  }
}

void WriteLockMeta(AssetOut& out) {
  for (int c = 0; c < 12; ++c)
    for (int s = 0; s < 15; ++s) out.WriteText(HairSpritePath(c, s) + ".meta.json", kLockMeta);
}

void WriteColorTable(AssetOut& out) {
  std::string json = "[\n";
  for (std::size_t i = 0; i < kHairDyes.size(); ++i) {
    json += "  {\"index\": " + std::to_string(i) + ", \"name\": \"" + kHairDyes[i].name + "\", \"rgb\": \"" +
            HexRgb(kHairDyes[i].rgb) + "\"}";
    json += i + 1 < kHairDyes.size() ? ",\n" : "\n";
  }
  json += "]\n";
  out.WriteText("Json/HairColors.json", json);
}

// A few short curved snippets, as they fall from the scissors.
void DrawSnippets(cairo_t* cr, Rgb color) {
  const HairTones t = ToneHair(color);
  struct Snip {
    double x, y, len, angle, bow;
  };
  const Snip snips[] = {
      {20, 22, 26, 0.5, 5}, {42, 18, 22, -0.4, -4}, {30, 42, 24, 1.2, 4}, {48, 44, 16, 0.2, 3}};
  for (const Snip& s : snips) {
    cairo_save(cr);
    cairo_translate(cr, s.x, s.y);
    cairo_rotate(cr, s.angle);
    auto path = [&](cairo_t* c) {
      cairo_move_to(c, -s.len / 2, 0);
      cairo_curve_to(c, -s.len / 6, s.bow, s.len / 6, s.bow, s.len / 2, 0);
    };
    kit::Stroke(cr, path, 7.0, pal::outline);
    kit::Stroke(cr, path, 3.6, t.base);
    cairo_translate(cr, 0, -0.8);
    kit::Stroke(cr, path, 1.2, pal::white, 0.55);
    cairo_restore(cr);
  }
}

void QueueCutHair(PngBatch& batch) {
  for (int c = 0; c < 12; ++c) {
    const Rgb rgb = kHairDyes[static_cast<std::size_t>(c)].rgb;
    batch.Add("Effects/CutHair/cutHair" + std::to_string(c + 1), 64, 64,
              [=](cairo_t* cr) { DrawSnippets(cr, rgb); });
  }
}

}  // namespace

void GenerateHair(AssetOut& out) {
  PngBatch batch;
  QueueLocks(batch);
  QueueCutHair(batch);
  batch.Run(out);
  WriteLockMeta(out);
  WriteColorTable(out);
}

}  // namespace assetgen
