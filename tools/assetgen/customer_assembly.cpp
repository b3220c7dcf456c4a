/*
 * Turns a customer's JSON template into a sorted list of picture placements, paints that list with
 * Cairo, and lays the results out on four PNG sheets. LoadCustomerTemplate parses the file,
 * Collect picks and orders the pictures, and Placer maps world units, with y up, to pixels, with y
 * down. Surfaces come from SpriteCache, which loads them on first use; to share one cache between
 * threads, preload it with the same parts that will be drawn, then freeze it. The sheet writers
 * run in parallel over one read-only vector of templates, each with a cache of its own.
 */
#include "customer_assembly.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

#include "customer_catalog.h"
#include "draw_kit.h"
#include "hair_catalog.h"
#include "parallel_for.h"

namespace assetgen {

namespace fs = std::filesystem;
using nlohmann::json;

// An entry may hold a null surface: that is a remembered miss from Get. Destroying a surface drops
// the cache's reference, so one handed in through Put lives on while its owner still holds it.
SpriteCache::~SpriteCache() {
  for (auto& [path, s] : _sprites)
    if (s.surface) cairo_surface_destroy(s.surface);
}

// Replaces an earlier entry of the same path, including a remembered miss, and works on a frozen
// cache too, since the flag is not tested here. The cache takes its own reference, so the caller
// still has to release its own.
void SpriteCache::Put(const std::string& path, cairo_surface_t* surface, double ppu, double pivotX,
                      double pivotY) {
  auto it = _sprites.find(path);
  if (it != _sprites.end() && it->second.surface) cairo_surface_destroy(it->second.surface);
  _sprites[path] = {cairo_surface_reference(surface), ppu, pivotX, pivotY};
}

// A path that was looked up once stays in the map even when no picture was found, so the disk is
// asked once per path. The returned pointer survives later loads because std::map does not move
// its nodes.
const SpriteCache::Sprite* SpriteCache::Get(const std::string& path) {
  auto it = _sprites.find(path);
  if (it == _sprites.end()) {
    // Leaving before the insertion below is what makes a frozen lookup free of writes. A path that
    // was not loaded in time looks the same to the caller as a missing picture.
    if (_frozen) return nullptr;
    Sprite s;
    const fs::path png = _root / (path + ".png");
    if (fs::exists(png)) {
      // Cairo reports a failed read through an error surface, not a null pointer, so the status
      // has to be tested. The error surface is released and nulled so that the entry counts as a
      // miss.
      s.surface = cairo_image_surface_create_from_png(png.c_str());
      if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", png.c_str());
        cairo_surface_destroy(s.surface);
        s.surface = nullptr;
      }
      // The sidecar is optional: without it the defaults of Sprite stay, 100 pixels per unit and a
      // centred pivot.
      std::ifstream meta(_root / (path + ".meta.json"));
      if (meta) {
        // With exceptions switched off, broken JSON gives a discarded value, which fails the
        // is_object test and leaves the defaults in place.
        json m = json::parse(meta, nullptr, false);
        if (m.is_object()) {
          s.ppu = m.value("ppu", 100.0);
          if (m.contains("pivot") && m["pivot"].is_array() && m["pivot"].size() == 2) {
            s.pivotX = m["pivot"][0].get<double>();
            s.pivotY = m["pivot"][1].get<double>();
          }
        }
      }
    }
    it = _sprites.emplace(path, s).first;
  }
  return it->second.surface ? &it->second : nullptr;
}

namespace {

// One picture of the customer and where it goes.
struct Placement {
  std::string sprite;
  // Sort keys: layer decides first, and order only counts between pictures of the same layer.
  int layer, order;
  // Position in world units with y up, rotation in degrees counterclockwise, and scales that
  // stretch the picture about its pivot.
  double x, y, rotation, scaleX, scaleY;
};

// Reads a number without throwing when the JSON value has another type.
double Num(const json& v, double fallback = 0) {
  return v.is_number() ? v.get<double>() : fallback;
}

// Maps world coordinates to the canvas: (ox, oy) is the pixel of the world origin and scale the
// pixels per world unit.
struct Placer {
  cairo_t* cr;
  double ox, oy, scale;
  void Sprite(const SpriteCache::Sprite& s, double x, double y, double rotDeg, double sx, double sy) const {
    const double w = cairo_image_surface_get_width(s.surface), h = cairo_image_surface_get_height(s.surface);
    cairo_save(cr);
    // Cairo applies these steps to the picture in reverse: pivot offset, scale, rotation, then the
    // move into place. Changing the order would make the picture turn or stretch about some other
    // point than its pivot.
    cairo_translate(cr, ox + x * scale, oy - y * scale);
    cairo_rotate(cr, -rotDeg * M_PI / 180.0);
    // Converts picture pixels to canvas pixels: at scale 40 and 100 pixels per unit, one picture
    // pixel covers 0.4 canvas pixels.
    cairo_scale(cr, scale / s.ppu * sx, scale / s.ppu * sy);
    // The pivot is a fraction measured from the bottom left, while picture rows count from the
    // top, hence 1 - pivotY. A 200 pixel high picture with pivotY 0.25 is shifted up by 150.
    cairo_set_source_surface(cr, s.surface, -s.pivotX * w, -(1 - s.pivotY) * h);
    // The filter belongs to the source pattern, so it has to be set after the source, which makes
    // a new pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
};

// The position of name in the template's layer list is its depth; a later layer is drawn on top.
// Without a list everything gets 0, and order alone decides.
int LayerIndex(const json& tmpl, const std::string& name) {
  auto layers = tmpl.find("sortingLayers");
  if (layers == tmpl.end() || !layers->is_array()) return 0;
  for (std::size_t i = 0; i < layers->size(); ++i)
    if ((*layers)[i] == name) return static_cast<int>(i);
  return static_cast<int>(layers->size());  // unknown layers last
}

// Every picture of the customer for the chosen parts, in drawing order.
std::vector<Placement> Collect(const json& t, const AssemblyParts& parts) {
  std::vector<Placement> list;
  // Takes layer and order from the node itself. Horizontal scale is fixed at 1; sy is there for
  // hair length.
  auto add = [&](const json& node, const std::string& sprite, double x, double y, double rot, double sy) {
    list.push_back(
        {sprite, LayerIndex(t, node.value("sortingLayer", "")), node.value("order", 0), x, y, rot, 1, sy});
  };
  // a missing or malformed position reads as the origin, so a bad file shows up misplaced, not as a crash
  auto pos = [](const json& node, const char* key) {
    auto v = node.find(key);
    if (v == node.end() || !v->is_array() || v->size() != 2) return std::pair<double, double>{0, 0};
    return std::pair<double, double>{Num((*v)[0]), Num((*v)[1])};
  };
  // Gives null for a part that is missing or not an object, so the blocks below skip it.
  auto part = [&](const char* key) -> const json* {
    auto it = t.find(key);
    return it != t.end() && it->is_object() ? &*it : nullptr;
  };
  if (const json* b = part("body"); b && parts.body) {
    auto [x, y] = pos(*b, "position");
    add(*b, b->value("sprite", ""), x, y, 0, 1);
  }
  if (const json* c = part("clothes"); c && parts.clothes) {
    auto [x, y] = pos(*c, "position");
    add(*c, c->value("sprite", ""), x, y, 0, 1);
  }
  if (const json* f = part("face"); f && parts.face) {
    auto [x, y] = pos(*f, "position");
    // The expression is chosen by name alone: a base ending in "head01_" with suffix "bb" asks for
    // "head01_bb".
    add(*f, f->value("spriteBase", "") + parts.faceSuffix, x, y, 0, 1);
  }
  if (parts.eyes)
    for (const json& e : t.value("eyes", json::array())) {
      // An eye's resting place is an offset from its socket: socket (1.0, 2.0) with defaultPos
      // (0.1, -0.05) is drawn at (1.1, 1.95).
      auto [sx, sy] = pos(e, "socket");
      auto [dx, dy] = pos(e, "defaultPos");
      add(e, e.value("sprite", ""), sx + dx, sy + dy, 0, 1);
    }
  for (const json& h : t.value("hair", json::array())) {
    // Hair on any layer but "Front Hair" follows the backHair switch.
    const bool front = h.value("sortingLayer", "") == "Front Hair";
    if (front ? !parts.frontHair : !parts.backHair) continue;
    auto [x, y] = pos(h, "pivot");
    // Length becomes the vertical scale. As scaling happens before rotation and about the pivot, a
    // length of 1.5 stretches the piece along its own axis while the pivot stays put.
    add(h, h.value("sprite", ""), x, y, h.value("rotation", 0.0), h.value("length", 1.0));
  }
  if (const json* slots = part("slots")) {
    // With five listed layers an unknown one gets 5, so accessories get 6. Without a list the
    // other parts sit on 0 and accessories on 1, still above them.
    const int above = LayerIndex(t, "") + 1;  // past every layer the template names
    // Counts in the order of parts.worn, so a later accessory covers an earlier one.
    int order = 0;
    for (const auto& [slot, sprite] : parts.worn) {
      auto it = slots->find(slot);
      if (it == slots->end() || !it->is_object()) continue;
      auto [x, y] = pos(*it, "position");
      list.push_back({sprite, above, order++, x, y, 0, 1, 1});
    }
  }
  // the engine draws by layer, then order in layer; ties keep the template order
  std::stable_sort(list.begin(), list.end(), [](const Placement& a, const Placement& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  return list;
}

}  // namespace

// Walks the same list as the drawing code, so the paths match as long as parts match too:
// preloading suffix "a" does not bring in "b". It has to run before Freeze, after which Get loads
// nothing.
void PreloadCustomerSprites(SpriteCache& cache, const json& t, const AssemblyParts& parts) {
  for (const Placement& p : Collect(t, parts)) cache.Get(p.sprite);
}

void DrawAssembledCustomer(cairo_t* cr, SpriteCache& cache, const json& t, double ox, double oy, double scale,
                           const AssemblyParts& parts) {
  const Placer place{cr, ox, oy, scale};
  for (const Placement& p : Collect(t, parts))
    if (const SpriteCache::Sprite* s = cache.Get(p.sprite))
      place.Sprite(*s, p.x, p.y, p.rotation, p.scaleX, p.scaleY);
}

// Ids count from 0 and files from 1, so id 12 reads "Character 13.json". A file that cannot be
// opened gives false silently, while bad content is also logged. After a failure out may hold a
// discarded value, so use it only when the result is true.
bool LoadCustomerTemplate(const fs::path& root, int id, json& out) {
  const fs::path p = root / ("Character/Character " + std::to_string(id + 1) + ".json");
  std::ifstream f(p);
  if (!f) return false;
  out = json::parse(f, nullptr, false);
  if (!out.is_object()) {
    std::fprintf(stderr, "assetgen: %s is not a customer data file\n", p.c_str());
    return false;
  }
  return true;
}

namespace {

// Centres the text on cx by its advance width; y is the baseline, not the top.
void Label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_move_to(cr, cx - ext.x_advance / 2, y);
  cairo_set_source_rgb(cr, 0.35, 0.21, 0.31);
  cairo_show_text(cr, text.c_str());
}

// Vertical gradient limited to the rectangle. The clip is needed because cairo_paint fills
// everything it can reach, and the restore lifts it again.
void SalonBackdrop(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.88, 0.98);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Drop zones as the tool controller tests them, drawn over the first customer.
void DropZones(cairo_t* cr, double ox, double oy, double s) {
  // Bounds in world units. As y points up, y1 is the top edge: at 40 pixels per unit the first
  // zone is 200 wide, 80 high and starts 280 above the origin.
  struct Zone {
    double x0, x1, y0, y1;
    Rgb c;
  };
  const Zone zones[] = {{-2.5, 2.5, 5.0, 7.0, pal::skyDeep},
                        {-2.0, 2.0, 2.2, 5.0, pal::mintDeep},
                        {-2.0, 2.0, 1.2, 2.15, pal::pinkDeep},
                        {-2.5, 2.5, -2.4, 0.3, pal::gold}};
  for (const Zone& z : zones) {
    cairo_rectangle(cr, ox + z.x0 * s, oy - z.y1 * s, (z.x1 - z.x0) * s, (z.y1 - z.y0) * s);
    kit::SetRgb(cr, z.c, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // A level line at world y -4.5, as wide as the 10.8 unit cell of the seated sheet.
  cairo_move_to(cr, ox - 5.4 * s, oy + 4.5 * s);
  cairo_line_to(cr, ox + 5.4 * s, oy + 4.5 * s);
  kit::SetRgb(cr, pal::coral, 0.9);
  cairo_stroke(cr);
}

// The same customer with every hair piece reshaped to family (or kept, -1) and dyed color (or kept, -1),
// as the shaping machines and sprays would leave her.
json Restyled(const json& t, int family, int color) {
  // Works on a copy, because the templates are shared by sheets that are drawn at the same time.
  json r = t;
  if (!r.contains("hair") || !r["hair"].is_array()) return r;
  for (json& h : r["hair"]) {
    int style = h.value("style", 0);
    // Styles are numbered in threes per family, and the remainder is the variant to keep: style 7
    // is family 2, variant 1, and moved to family 4 it becomes 13.
    if (family >= 0) style = 3 * family + style % 3;
    const int c = color >= 0 ? color : h.value("color", 0);
    h["style"] = style;
    h["color"] = c;
    // Drawing looks at the sprite path, not at style or color, so the path has to be rebuilt here.
    h["sprite"] = HairSpritePath(c, style);
  }
  return r;
}

void HeadCell(cairo_t* cr, SpriteCache& cache, const json& t, double x, double y, double w, double h,
              double s, const std::string& suffix) {
  SalonBackdrop(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_clip(cr);
  AssemblyParts parts;
  parts.faceSuffix = suffix;
  DrawAssembledCustomer(cr, cache, t, x + w / 2, y + 7.4 * s, s, parts);
  cairo_restore(cr);
}

// Every customer wearing one of each accessory, as the slots in her data file place them.
void WriteDressedSheet(SpriteCache& cache, const std::vector<json>& all, const fs::path& outFile) {
  const double s = 40, cw = 10.8 * s, ch = 12.8 * s;
  // Rounds up so that a part-filled last row gets space: 17 customers need (17 + 5) / 6 = 3 rows.
  const int cols = 6, rows = (static_cast<int>(all.size()) + cols - 1) / cols;
  kit::Canvas cv(static_cast<int>(cols * cw), static_cast<int>(rows * ch));
  cairo_t* cr = cv.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const double x = (i % cols) * cw, y = (i / cols) * ch;
    char hat[32], glasses[32], earring[32], necklace[32];
    // Accessories go by position in the list, not by id, and wrap round: the 17th customer gets
    // hat17 but starts the glasses again at kinh01.
    std::snprintf(hat, sizeof hat, "Accessories/hat%02zu", i % 37 + 1);
    std::snprintf(glasses, sizeof glasses, "Accessories/kinh%02zu", i % 16 + 1);
    std::snprintf(earring, sizeof earring, "Accessories/Earring%02zu", i % 21 + 1);
    std::snprintf(necklace, sizeof necklace, "Accessories/necklace%02zu", i % 22 + 1);
    AssemblyParts parts;
    // Later entries are drawn over earlier ones, so the hat comes last.
    parts.worn = {{"earring", earring}, {"necklace", necklace}, {"glasses", glasses}, {"hat", hat}};
    SalonBackdrop(cr, x + 2, y + 2, cw - 4, ch - 4);
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + 2, cw - 4, ch - 4);
    cairo_clip(cr);
    DrawAssembledCustomer(cr, cache, all[i], x + cw / 2, y + 9.4 * s, s, parts);
    cairo_restore(cr);
  }
  cairo_surface_write_to_png(cv.surface(), outFile.c_str());
}

// Every hair family on a few customers, and one customer in all twelve dyes.
void WriteStylesSheet(SpriteCache& cache, const std::vector<json>& all, const fs::path& outFile) {
  const double s = 30, w = 7.6 * s, h = 8.0 * s;
  const std::size_t picks[] = {0, 3, 7, 10,
                               14};  // positions in the roster: long, volume, male, long black, pixie
  const int cols = 6;
  // Five rows for the picks and two for the twelve dyes at six per row.
  const int rows = 5 + 2;
  kit::Canvas cv(static_cast<int>(cols * w), static_cast<int>(rows * h));
  cairo_t* cr = cv.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  int row = 0;
  for (std::size_t p : picks) {
    // A pick beyond a short roster does not advance row, so the dye rows move up and the spare
    // space stays white at the bottom.
    if (p >= all.size()) continue;
    for (int f = 0; f < 5; ++f) HeadCell(cr, cache, Restyled(all[p], f, -1), f * w, row * h, w, h, s, "a");
    // The sixth column keeps the customer's own styles and changes the dye; rows 0 to 4 get 6, 11,
    // 4, 9 and 2.
    HeadCell(cr, cache, Restyled(all[p], -1, (row * 5 + 6) % 12), 5 * w, row * h, w, h, s, "b");
    ++row;
  }
  // Uses the second customer, or the first if there is just one. The list must not be empty, or
  // the remainder would divide by zero; the caller returns early in that case.
  for (int c = 0; c < 12; ++c)
    HeadCell(cr, cache, Restyled(all[1 % all.size()], -1, c), (c % cols) * w, (row + c / cols) * h, w, h, s,
             "a");
  cairo_surface_write_to_png(cv.surface(), outFile.c_str());
}

// Sheet 1: everyone in the chair, drop zones over the first (world x -5.4..5.4, y -5..9).
void WriteSeatedSheet(SpriteCache& cache, const std::vector<json>& all, const fs::path& outFile) {
  const double s = 40, cw = 10.8 * s, ch = 14.0 * s, label = 30;
  const int cols = 6, rows = (static_cast<int>(all.size()) + cols - 1) / cols;
  {
    kit::Canvas cv(static_cast<int>(cols * cw), static_cast<int>(rows * (ch + label)));
    cairo_t* cr = cv.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < all.size(); ++i) {
      const double x = (i % cols) * cw, y = (i / cols) * (ch + label);
      SalonBackdrop(cr, x + 2, y + 2, cw - 4, ch - 4);
      cairo_save(cr);
      cairo_rectangle(cr, x + 2, y + 2, cw - 4, ch - 4);
      cairo_clip(cr);
      const double ox = x + cw / 2, oy = y + 9.0 * s;
      DrawAssembledCustomer(cr, cache, all[i], ox, oy, s);
      // Drawn after the customer so that the zones lie on top, and inside the clip so that they
      // stay in the cell.
      if (i == 0) DropZones(cr, ox, oy, s);
      cairo_restore(cr);
      Label(cr, std::to_string(all[i].value("id", -1)) + " " + all[i].value("name", std::string()),
            x + cw / 2, y + ch + 22, 18);
    }
    cairo_surface_write_to_png(cv.surface(), outFile.c_str());
  }
}

// Sheet 2: the eight expressions of each customer, eyes and hair in place.
void WriteExpressionsSheet(SpriteCache& cache, const std::vector<json>& all, const fs::path& outFile) {
  {
    const double hs = 30, hw = 7.6 * hs, hh = 8.0 * hs;
    // One column each, in this order; they are appended to the template's face path.
    const char* suffixes[] = {"a", "b", "c", "d", "aa", "bb", "cc", "dd"};
    kit::Canvas cv(static_cast<int>(8 * hw), static_cast<int>(all.size() * hh));
    cairo_t* cr = cv.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < all.size(); ++i)
      for (int e = 0; e < 8; ++e) {
        const double x = e * hw, y = i * hh;
        HeadCell(cr, cache, all[i], x, y, hw, hh, hs, suffixes[e]);
      }
    cairo_surface_write_to_png(cv.surface(), outFile.c_str());
  }
}

}  // namespace

// Customers whose data file does not load are left out and the cells close up, so a position on a
// sheet is not an id. The result is false only when no template loads.
bool WriteAssembledCustomersSheet(const fs::path& root, const fs::path& outFile) {
  std::vector<json> all;
  for (const CustomerLook& c : Customers()) {
    json t;
    if (LoadCustomerTemplate(root, c.id, t)) all.push_back(t);
  }
  if (all.empty()) return false;
  // The other sheets take their names from outFile: "roster.png" also gives
  // "roster_expressions.png" in the same folder.
  const std::string stem = outFile.stem().string();
  const fs::path dir = outFile.parent_path();
  // Each index writes one sheet. The lambda refers to local variables, so all calls must have
  // ended before this function returns.
  ParallelFor(4, [&](std::size_t i) {
    SpriteCache cache(root);  // one per sheet: a cache that still loads is not shared
    if (i == 0) WriteSeatedSheet(cache, all, outFile);
    if (i == 1) WriteExpressionsSheet(cache, all, dir / (stem + "_expressions.png"));
    if (i == 2) WriteStylesSheet(cache, all, dir / (stem + "_styles.png"));
    if (i == 3) WriteDressedSheet(cache, all, dir / (stem + "_dressed.png"));
  });
  return true;
}

}  // namespace assetgen
