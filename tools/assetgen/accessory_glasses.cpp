// Glasses, seen from the front. The origin is the bridge, level with the eyes;
// the lenses sit over eyes about 2.2 world units apart and the temples stop
// short of the ears.
#include <cmath>

#include "accessory_art.h"

namespace assetgen::acc {
namespace {

enum class Lens { Round, Oval, Square, Heart, Star, CatEye, Aviator, Flower, Hexagon, Butterfly, Shield };

// One row of the glasses table, filled by position. The two flags at the end have defaults, so
// plain rows leave them out, but a row that sets browline must also write a value for gems.
struct Glasses {
  Lens lens;
  double w, h;  // one lens, pixels
  Rgb frame;
  double rim;  // frame band width, pixels
  Rgb glass;
  double glassAlpha;
  bool gems = false;      // little gems on the outer corners
  bool browline = false;  // heavy top rim, thin lower rim
};

// At 100 px per world unit this is 1.1 units, half of the 2.2 between the eyes. It also limits
// lens width: two lenses 200 px wide leave only 20 px between them.
constexpr double kEyeX = 110;  // lens centres at +-kEyeX

// Path of the wearer's left lens (on the picture's left) centred at the origin; outer side is -x.
void LensPath(cairo_t* cr, Lens lens, double w, double h) {
  const double a = w / 2, b = h / 2;
  switch (lens) {
    case Lens::Round:
    case Lens::Oval:
    case Lens::Shield:
      kit::Ellipse(cr, 0, 0, a, b);
      break;
    case Lens::Square:
      kit::RoundedRect(cr, -a, -b, w, h, std::min(w, h) * 0.22);
      break;
    case Lens::Heart:
      kit::Heart(cr, 0, h * 0.04, w);
      break;
    case Lens::Star:
      kit::Star(cr, 0, h * 0.05, a, a * 0.55, 5, -0.1);
      break;
    case Lens::CatEye:
      // The first point is the swept-up outer corner and lies outside the nominal box: a 150 by
      // 105 lens has it at about (-84, -68), although half its size is 75 by 52.5.
      kit::SmoothPath(cr,
                      {{-a * 1.12, -b * 1.3},
                       {-a * 0.3, -b * 0.78},
                       {a * 0.8, -b * 0.62},
                       {a * 0.92, b * 0.25},
                       {a * 0.25, b * 0.95},
                       {-a * 0.55, b * 0.78},
                       {-a * 0.92, b * 0.1}},
                      true, 0.7);
      break;
    case Lens::Aviator:
      kit::Blob(cr, {{-a * 0.95, -b * 0.8},
                     {0, -b * 0.95},
                     {a * 0.95, -b * 0.85},
                     {a * 0.85, b * 0.2},
                     {a * 0.3, b * 0.95},
                     {-a * 0.5, b * 0.85},
                     {-a * 0.95, b * 0.1}});
      break;
    case Lens::Flower:
      kit::Cloud(cr, 0, 0, a, 6, 0.2, -M_PI / 2);
      break;
    case Lens::Hexagon:
      cairo_new_sub_path(cr);
      // Corners point left and right while the top and bottom are flat. The factor 1.1 makes up
      // for most of the height lost to the 60 degree corners, so h = 120 gives about 114 px.
      for (int i = 0; i < 6; ++i)
        cairo_line_to(cr, a * std::cos(i * M_PI / 3), b * 1.1 * std::sin(i * M_PI / 3));
      cairo_close_path(cr);
      break;
    case Lens::Butterfly:
      kit::Blob(cr, {{-a * 1.1, -b * 1.1},
                     {-a * 0.1, -b * 0.75},
                     {a * 0.85, -b * 0.5},
                     {a * 0.7, b * 0.35},
                     {a * 0.05, b * 0.9},
                     {-a * 0.55, b * 0.75},
                     {-a * 0.7, b * 0.05}});
      break;
  }
}

// Works in lens coordinates and expects the caller to have moved and mirrored the context. Glass
// comes first, then the glint, then the rim, so the rim covers the edge of the glass and the cut
// ends of the glint.
void DrawLens(const Art& art, const Glasses& g) {
  cairo_t* cr = art.cr();
  auto path = [&](cairo_t* c) { LensPath(c, g.lens, g.w, g.h); };
  art.Flat(path, g.glass, g.glassAlpha);
  // Glint: two diagonal strokes clipped to the lens.
  cairo_save(cr);
  // cairo_save does not set the current path aside, so leftover segments are cleared to keep them
  // out of the clip.
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  art.Line(
      [&](cairo_t* c) {
        cairo_move_to(c, -g.w * 0.35, g.h * 0.05);
        cairo_line_to(c, -g.w * 0.05, -g.h * 0.4);
        cairo_move_to(c, -g.w * 0.22, g.h * 0.3);
        cairo_line_to(c, g.w * 0.12, -g.h * 0.22);
      },
      pal::white, 2.2, 0.55);
  cairo_restore(cr);
  if (g.browline) {
    // The whole rim is first drawn thin, then the full-width band is repeated under a clip that
    // ends 5% of h above the lens centre. With rim 16 and h = 110 the lower rim is 5.6 px wide and
    // the heavy part stops at y = -5.5.
    art.Band(path, Shade(g.frame, 0.3), g.rim * 0.35);
    cairo_save(cr);
    cairo_rectangle(cr, -g.w, -g.h, 2 * g.w, g.h * 0.95);
    cairo_clip(cr);
    art.Band(path, g.frame, g.rim);
    cairo_restore(cr);
  } else {
    art.Band(path, g.frame, g.rim);
  }
  if (g.gems) {
    // Placed for the raised corner of the cat-eye lens: at 150 by 105 the large gem is at (-78,
    // -63). Mirroring puts it on the outer corner of the other lens too.
    art.Gem(-g.w * 0.52, -g.h * 0.6, g.rim * 1.05, pal::pink);
    art.Gem(-g.w * 0.18, -g.h * 0.42, g.rim * 0.6, pal::sky);
  }
}

// The row is taken and captured by value, so the returned design stays valid after the table it
// came from is gone.
Design GlassesDesign(Glasses g) {
  return [g](const Art& art) {
    cairo_t* cr = art.cr();
    const double outer = kEyeX + g.w * 0.48;
    // Temples reach out towards the ears.
    art.Band(
        [&](cairo_t* c) {
          // The temples start 4 px inside the outer edge and are painted before the lenses or
          // visor, so the rim hides the joint. For w = 150 outer is 182 and they end at 224.
          cairo_move_to(c, -outer + 4, -g.h * 0.22);
          cairo_line_to(c, -outer - 42, -g.h * 0.3);
          cairo_move_to(c, outer - 4, -g.h * 0.22);
          cairo_line_to(c, outer + 42, -g.h * 0.3);
        },
        Shade(g.frame, -0.1), std::max(6.0, g.rim * 0.6));
    if (g.lens == Lens::Shield) {
      // One visor across both eyes.
      Glasses v = g;
      auto visor = [&](cairo_t* c) {
        // The lower edge rises to 0.18 h at the centre to clear the nose and drops to 0.5 h on
        // either side of it.
        kit::Blob(c, {{-outer, -g.h * 0.45},
                      {0, -g.h * 0.6},
                      {outer, -g.h * 0.45},
                      {outer * 0.9, g.h * 0.35},
                      {kEyeX * 0.5, g.h * 0.5},
                      {0, g.h * 0.18},
                      {-kEyeX * 0.5, g.h * 0.5},
                      {-outer * 0.9, g.h * 0.35}});
      };
      // The tint runs across the full visor from one outer edge to the other. Its colours and
      // opacity are set here, so the visor's look is changed in these stops and not through glass
      // or glassAlpha.
      cairo_pattern_t* p = cairo_pattern_create_linear(-outer, 0, outer, 0);
      cairo_pattern_add_color_stop_rgba(p, 0, pal::sky.r, pal::sky.g, pal::sky.b, 0.8);
      cairo_pattern_add_color_stop_rgba(p, 0.5, pal::lilac.r, pal::lilac.g, pal::lilac.b, 0.8);
      cairo_pattern_add_color_stop_rgba(p, 1, pal::pink.r, pal::pink.g, pal::pink.b, 0.8);
      cairo_new_path(cr);
      visor(cr);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      art.Line(
          [&](cairo_t* c) {
            cairo_move_to(c, -outer * 0.7, 0);
            cairo_line_to(c, -outer * 0.45, -g.h * 0.35);
            cairo_move_to(c, kEyeX * 0.6, g.h * 0.05);
            cairo_line_to(c, kEyeX * 0.85, -g.h * 0.3);
          },
          pal::white, 2.6, 0.7);
      art.Band(visor, v.frame, v.rim);
      // The visor replaces both lenses and spans the nose itself, so the bridge and the mirrored
      // lens loop are skipped.
      return;
    }
    // Bridge.
    const double inner = kEyeX - g.w * 0.5;
    // The ends run 6 px past the nominal inner lens edges, and the lenses painted afterwards cover
    // the overlap. At w = 150 the bridge goes from -41 to 41.
    art.Band(
        [&](cairo_t* c) {
          cairo_move_to(c, -inner - 6, -g.h * 0.12);
          cairo_curve_to(c, -inner * 0.4, -g.h * 0.32, inner * 0.4, -g.h * 0.32, inner + 6, -g.h * 0.12);
        },
        g.frame, std::max(7.0, g.rim * 0.7));
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, side * kEyeX, 0);
      // Side -1 keeps the lens as drawn and side 1 flips it, so the outer corners, gems and glints
      // mirror each other. Translating first keeps the flip centred on the lens.
      cairo_scale(cr, -side, 1);
      DrawLens(art, g);
      cairo_restore(cr);
    }
  };
}

}  // namespace

std::vector<Design> GlassesDesigns() {
  const Rgb smoke = Shade(pal::night, -0.1);
  // Row order is id order. The row with the heavy brow writes false for gems only to reach
  // browline.
  const std::vector<Glasses> table = {
      {Lens::Round, 130, 130, pal::gold, 10, pal::sky, 0.25},
      {Lens::Heart, 150, 140, pal::pinkDeep, 14, pal::pink, 0.55},
      {Lens::Star, 165, 165, pal::lemon, 14, pal::lemon, 0.4},
      {Lens::CatEye, 150, 105, pal::lilacDeep, 14, pal::lilac, 0.3},
      {Lens::Aviator, 150, 120, pal::gold, 8, smoke, 0.85},
      {Lens::Square, 140, 112, pal::night, 16, pal::sky, 0.22},
      {Lens::Oval, 148, 100, pal::pinkPale, 7, pal::pinkPale, 0.4},
      {Lens::Flower, 150, 150, pal::coral, 12, pal::lemon, 0.45},
      {Lens::Shield, 150, 120, pal::skyDeep, 12, pal::sky, 0.8},
      {Lens::CatEye, 150, 105, pal::mintDeep, 14, pal::mint, 0.3, true},
      {Lens::Heart, 150, 140, pal::santaRed, 12, Shade(pal::santaRed, -0.55), 0.85},
      {Lens::Round, 135, 135, pal::lemon, 14, smoke, 0.85},
      {Lens::Star, 200, 200, pal::skyDeep, 14, pal::sky, 0.35},
      {Lens::Square, 145, 110, pal::woodDeep, 16, pal::peach, 0.2, false, true},
      {Lens::Butterfly, 160, 130, pal::lilac, 12, pal::pinkPale, 0.45},
      {Lens::Hexagon, 140, 120, pal::gold, 9, pal::peach, 0.35},
  };
  std::vector<Design> out;
  for (const Glasses& g : table) out.push_back(GlassesDesign(g));
  return out;
}

}  // namespace assetgen::acc
