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

// Locks are drawn at twice the resolution of the hair rule's 50 px per unit, so they are as sharp as the
// faces on screen; the content scale lets the game still read their size in 50 px units. They hang from the
// middle of their top edge (the pivot on the scalp).
constexpr int kLockScale = 2;
constexpr const char* kLockMeta = "{\"ppu\": 100, \"contentScale\": 2, \"pivot\": [0.5, 1.0]}\n";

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
      batch.Add(HairSpritePath(c, s), size.w * kLockScale, size.h * kLockScale, [=](cairo_t* cr) {
        cairo_scale(cr, kLockScale, kLockScale);
        DrawHairLock(cr, f, l, rgb);
      });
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

// A few pinches of fine hair, as they fall from the scissors.
void DrawSnippets(cairo_t* cr, Rgb color) {
  struct Snip {
    double x, y, len, angle;
  };
  const Snip snips[] = {{22, 20, 30, 0.5}, {44, 22, 24, -0.5}, {30, 44, 26, 1.3}, {48, 46, 18, 0.15}};
  for (const Snip& s : snips) {
    cairo_save(cr);
    cairo_translate(cr, s.x, s.y);
    DrawHairSnippet(cr, color, s.len, s.angle);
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
