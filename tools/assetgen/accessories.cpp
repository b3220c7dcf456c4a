// Worn accessory pictures ("Accessories/<name>") and their bag-box pictures
// ("Accessories/UIBox/<name>"). Both come from the same design, looked up by
// accessory id, so a box always shows the item it puts on even where the box
// numbering differs from the worn numbering.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "accessory_art.h"
#include "generators.h"
#include "sprite_writer.h"

namespace assetgen {
namespace {

using acc::Art;
using acc::Design;

// Earring pair picture: one earring at each end, transparent middle, drawn
// sliced so the ends keep their shape at any ear-to-ear width. Unstretched,
// the lobe points are 4.4 units apart; stretched to width w they sit at
// +-(w / 2 - 0.45).
constexpr int kEarringW = 530;
constexpr int kEarringH = 192;
constexpr int kEarringBorder = 90;  // each end holds one earring, its lobe point in the middle
constexpr int kEarringHookY = 48;   // pixels below the top where the lobe is
constexpr double kEarringHalfMax = kEarringBorder / 2.0 - 2;

constexpr int kBoxSize = 200;
constexpr double kBoxFill = 172;  // the item fits a square this big, centred

constexpr double kWornLine = 5;

struct Kind {
  const char* wornPrefix;
  const char* boxPrefix;
  std::vector<int> wornNumbers;  // by id
  std::vector<int> boxNumbers;   // by id
  std::vector<Design> designs;   // by id
  bool pair;                     // earrings: drawn as a left and right pair
  const char* anchor;            // where the pivot sits, for the sprite notes
};

std::vector<int> Run(std::vector<int> head, int from, int to) {
  for (int n = from; n <= to; ++n) head.push_back(n);
  return head;
}

std::vector<Kind> Kinds() {
  const std::vector<int> hats =
      Run({2, 3, 4, 1, 5, 6, 7, 13, 8, 9, 10, 11, 12, 14, 15, 16, 19, 18, 17}, 20, 37);
  const std::vector<int> clothes =
      Run({7, 8, 9, 10, 11, 12, 13, 14, 2, 16, 15, 4, 5, 6, 1, 3, 17, 18, 19, 20, 24, 23, 21, 22}, 25, 51);
  const std::vector<int> earrings = Run({1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13}, 15, 21);
  return {
      {"kinh", "uiGlass", Run({}, 1, 16), Run({5, 4, 2, 3, 1}, 6, 16), acc::GlassesDesigns(), false,
       "bridge"},
      {"necklace", "uiNecklace", Run({}, 1, 22), Run({}, 1, 22), acc::NecklaceDesigns(), false,
       "top centre (clasp line)"},
      {"hat", "uiHat", hats, hats, acc::HatDesigns(), false, "brim line centre"},
      {"clothes", "uiClothes", clothes, clothes, acc::ClothesDesigns(), false, "neck centre"},
      {"Earring", "uiEarring", earrings, earrings, acc::EarringDesigns(), true, "lobe line centre"},
  };
}

std::string Numbered(const char* prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}

struct Box {
  double x0, y0, x1, y1;
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
};

// Ink bounds of a drawing, measured on a recording surface.
Box InkOf(const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  draw(cr);
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  cairo_surface_destroy(rec);
  return {x, y, x + w, y + h};
}

void DrawPair(cairo_t* cr, const Design& one, double lineWidth, double halfGap) {
  Art art(cr, lineWidth);
  cairo_save(cr);
  cairo_translate(cr, -halfGap, 0);
  one(art);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, halfGap, 0);
  cairo_scale(cr, -1, 1);
  one(art);
  cairo_restore(cr);
}

// Worn picture, cropped to its ink plus the anchor; the pivot is the anchor.
void WriteWorn(SpriteWriter& w, const std::string& rel, const Design& d, const char* anchor) {
  auto draw = [&](cairo_t* cr) { d(Art(cr, kWornLine)); };
  Box b = InkOf(draw);
  b = {std::floor(std::min(b.x0, 0.0)) - 3, std::floor(std::min(b.y0, 0.0)) - 3,
       std::ceil(std::max(b.x1, 0.0)) + 3, std::ceil(std::max(b.y1, 0.0)) + 3};
  kit::Canvas c(static_cast<int>(b.w()), static_cast<int>(b.h()));
  cairo_translate(c.cr(), -b.x0, -b.y0);
  draw(c.cr());
  SpriteMeta meta;
  meta.pivot = std::array<double, 2>{-b.x0 / b.w(), b.y1 / b.h()};
  w.Save(rel, c, std::string("worn accessory, pivot at the ") + anchor, meta);
}

void WriteWornPair(SpriteWriter& w, const std::string& rel, const Design& d) {
  Box ink = InkOf([&](cairo_t* cr) { d(Art(cr, kWornLine)); });
  if (ink.x0 < -kEarringHalfMax || ink.x1 > kEarringHalfMax || ink.y0 < -kEarringHookY ||
      ink.y1 > kEarringH - kEarringHookY)
    std::fprintf(stderr, "assetgen: %s spills out of its slice (%.0f..%.0f, %.0f..%.0f)\n", rel.c_str(),
                 ink.x0, ink.x1, ink.y0, ink.y1);
  kit::Canvas c(kEarringW, kEarringH);
  cairo_translate(c.cr(), kEarringW / 2.0, kEarringHookY);
  DrawPair(c.cr(), d, kWornLine, kEarringW / 2.0 - kEarringBorder / 2.0);
  SpriteMeta meta;
  meta.pivot = std::array<double, 2>{0.5, 1.0 - static_cast<double>(kEarringHookY) / kEarringH};
  meta.border = std::array<int, 4>{kEarringBorder, 0, kEarringBorder, 0};
  w.Save(rel, c, "earring pair, drawn sliced between the ear lobes; pivot on the lobe line", meta);
}

// Bag picture: the same design fitted to the box, with outlines thick enough to read small.
void WriteBox(SpriteWriter& w, const std::string& rel, const std::function<void(cairo_t*, double)>& draw) {
  Box b = InkOf([&](cairo_t* cr) { draw(cr, kWornLine); });
  double s = std::min(1.6, kBoxFill / std::max(b.w(), b.h()));
  const double line = std::clamp(3.2 / s, kWornLine, 13.0);
  b = InkOf([&](cairo_t* cr) { draw(cr, line); });
  s = std::min(1.6, kBoxFill / std::max(b.w(), b.h()));
  kit::Canvas c(kBoxSize, kBoxSize);
  cairo_translate(c.cr(), kBoxSize / 2.0, kBoxSize / 2.0);
  cairo_scale(c.cr(), s, s);
  cairo_translate(c.cr(), -(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2);
  draw(c.cr(), line);
  w.Save(rel, c, "bag box picture");
}

}  // namespace

void GenerateAccessories(AssetOut& out) {
  SpriteWriter w(out);
  for (const Kind& k : Kinds()) {
    for (size_t id = 0; id < k.designs.size() && id < k.wornNumbers.size(); ++id) {
      const Design& d = k.designs[id];
      const std::string worn = "Accessories/" + Numbered(k.wornPrefix, k.wornNumbers[id]);
      const std::string box = "Accessories/UIBox/" + Numbered(k.boxPrefix, k.boxNumbers[id]);
      if (k.pair) {
        WriteWornPair(w, worn, d);
        WriteBox(w, box, [&](cairo_t* cr, double line) { DrawPair(cr, d, line, 50); });
      } else {
        WriteWorn(w, worn, d, k.anchor);
        WriteBox(w, box, [&](cairo_t* cr, double line) { d(Art(cr, line)); });
      }
    }
    if (k.designs.size() != k.wornNumbers.size())
      std::fprintf(stderr, "assetgen: %s has %zu designs for %zu ids\n", k.wornPrefix, k.designs.size(),
                   k.wornNumbers.size());
  }
  w.Finish();
}

}  // namespace assetgen
