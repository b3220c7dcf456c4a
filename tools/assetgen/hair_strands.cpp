/*
 * Derives a set of tones from one dye colour, builds closed outlines for clumps, bands and roots,
 * and layers them into a finished lock. The shape builders return functions that hold their
 * geometry by value and add a sub-path to cairo's current path when called. PaintLock runs a
 * part's function again for the outline, gradient, clip and inner shadow, so it must give the same
 * shape on each call. Strand lines do not use that outline; they follow the part's centre curve.
 */
#include "hair_strands.h"

#include <algorithm>
#include <cmath>

namespace assetgen::hair {

namespace {

struct Hsl {
  double h, s, l;
};

// Hue comes out in 0..1, not degrees. A grey has no hue, so it returns early with h and s at 0,
// which also avoids dividing by a zero d. Example: (1, 0.5, 0) has l = 0.5, d = 1, s = 1 and h =
// 0.5 / 6, about 0.083.
Hsl ToHsl(Rgb c) {
  const double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  Hsl o{0, 0, (mx + mn) / 2};
  const double d = mx - mn;
  if (d < 1e-9) return o;
  o.s = o.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  // Comparing doubles exactly works here because mx is a copy of one of the channels. The added 6
  // keeps reds that lean to blue from getting a negative hue.
  if (mx == c.r)
    o.h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
  else if (mx == c.g)
    o.h = (c.b - c.r) / d + 2;
  else
    o.h = (c.r - c.g) / d + 4;
  o.h /= 6;
  return o;
}

// Callers pass the hue shifted by up to a third either way, so t lies between -1/3 and 4/3 and a
// single wrap is enough.
double HueToRgb(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

// The clamps let Tone push lightness past either end without producing channels out of range.
Rgb FromHsl(Hsl c) {
  c.s = std::clamp(c.s, 0.0, 1.0);
  c.l = std::clamp(c.l, 0.0, 1.0);
  if (c.s < 1e-9) return {c.l, c.l, c.l};
  const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s, p = 2 * c.l - q;
  return {HueToRgb(p, q, c.h + 1.0 / 3), HueToRgb(p, q, c.h), HueToRgb(p, q, c.h - 1.0 / 3)};
}

// Same hue, lightness moved by dl; darker tones get a little richer so shadows do not turn grey.
Rgb Tone(Rgb c, double dl) {
  Hsl h = ToHsl(c);
  h.l += dl;
  // dl is negative here, so the factor is above 1: dl = -0.2 gives 1.12. A pure grey has s = 0 and
  // stays grey.
  if (dl < 0) h.s = std::min(1.0, h.s * (1 - dl * 0.6));
  return FromHsl(h);
}

double Luma(Rgb c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// pts must hold at least one point, since the first is read unchecked.
void StrokeLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb c, double a) {
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  kit::SetRgb(cr, c, a);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The clip intersects the one in force and is not undone here, so callers wrap this in cairo_save
// and cairo_restore.
void Clip(cairo_t* cr, const PathFn& p) {
  cairo_new_path(cr);
  p(cr);
  cairo_clip(cr);
}

// y0 and y1 span the whole lock, not the part, so parts at the same height share the same stage of
// the gradient.
void FillGradient(cairo_t* cr, const PathFn& p, const Tones& t, double y0, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, t.root.r, t.root.g, t.root.b);
  cairo_pattern_add_color_stop_rgb(g, 0.4, t.base.r, t.base.g, t.base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, t.tip.r, t.tip.g, t.tip.b);
  cairo_new_path(cr);
  p(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Strand lines spread across the part, following its flow; they fade out before the tip.
void Strands(cairo_t* cr, const Part& p) {
  for (int k = 0; k < p.strands; ++k) {
    // u runs from -1 to 1 across the part: three strands get -1, 0 and 1. A lone strand takes the
    // centre, which avoids dividing by zero.
    const double u = p.strands == 1 ? 0 : -1 + 2.0 * k / (p.strands - 1);
    std::vector<Pt> pts;
    // Outer strands start later and stop sooner: the middle one covers t = 0.04 to 0.86, the
    // outermost 0.09 to 0.74.
    const double t0 = 0.04 + 0.05 * std::abs(u), t1 = 0.86 - 0.12 * std::abs(u);
    for (int i = 0; i <= 16; ++i) {
      const double t = t0 + (t1 - t0) * i / 16.0;
      const Pt c = p.flow.At(t), d = p.flow.Tangent(t);
      // The tiny addend avoids a division by zero where control points coincide and the tangent
      // vanishes.
      const double len = std::hypot(d.x, d.y) + 1e-9;
      const double off = u * p.spread * (1 - 0.8 * t);
      pts.push_back({c.x - d.y / len * off, c.y + d.x / len * off});
    }
    StrokeLine(cr, pts, k % 2 ? 0.9 : 1.3, p.tones.strand, 0.55);
  }
  // one light strand beside the middle one
  std::vector<Pt> lit;
  for (int i = 0; i <= 12; ++i) {
    const double t = 0.08 + 0.6 * i / 12.0;
    const Pt c = p.flow.At(t), d = p.flow.Tangent(t);
    const double len = std::hypot(d.x, d.y) + 1e-9, off = -p.spread * 0.35 * (1 - t);
    lit.push_back({c.x - d.y / len * off, c.y + d.x / len * off});
  }
  StrokeLine(cr, lit, 0.8, p.tones.shine, 0.35);
}

}  // namespace

// Each tone is worked out from the dye itself, not from another tone. Below a luma of 0.3 the
// strand lines switch from darker than the dye to lighter, because a darker line would vanish on
// black.
Tones ToneOf(Rgb dye) {
  const double y = Luma(dye);
  Tones t;
  t.base = dye;
  // very dark dyes are lifted so their strands stay visible; very light ones shaded deeper
  t.root = Tone(dye, y < 0.3 ? -0.06 : -0.12);
  t.tip = Tone(dye, y < 0.3 ? 0.1 : y > 0.8 ? 0.02 : 0.07);
  t.shadow = Tone(dye, y < 0.3 ? -0.1 : -0.2);
  t.deep = Tone(dye, y < 0.3 ? -0.16 : -0.3);
  t.strand = y < 0.3 ? Tone(dye, 0.14) : Tone(dye, -0.2);
  t.shine = kit::Mix(Tone(dye, y < 0.3 ? 0.3 : 0.22), pal::white, 0.45);
  return t;
}

// The strand tone is copied unchanged; the other tones lose the same lightness a.
Tones Behind(const Tones& t, double a) {
  Tones b = t;
  for (Rgb* c : {&b.root, &b.base, &b.tip, &b.shadow, &b.deep}) *c = Tone(*c, -a);
  b.shine = Tone(t.shine, -a);
  return b;
}

Pt Curve::At(double t) const {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

Pt Curve::Tangent(double t) const {
  const double u = 1 - t;
  return {3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x),
          3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y)};
}

// t must stay within 0..1, because past 1 pow would get a negative base. The result is w0 at t = 0
// and tip at t = 1. With w0 = 20, taper 0.9, swell 0.2 and tip 0, the middle gives 20 * 0.536 *
// 1.2, about 12.9.
double Profile::At(double t) const {
  return tip + (w0 - tip) * std::pow(1 - t, taper) * (1 + swell * std::sin(M_PI * t));
}

PathFn Clump(const Curve& c, const Profile& w) {
  return [=](cairo_t* cr) {
    constexpr int n = 28;
    std::vector<Pt> left, right;
    for (int i = 0; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      const Pt p = c.At(t), d = c.Tangent(t);
      const double len = std::hypot(d.x, d.y) + 1e-9, hw = w.At(t);
      left.push_back({p.x + d.y / len * hw, p.y - d.x / len * hw});
      right.push_back({p.x - d.y / len * hw, p.y + d.x / len * hw});
    }
    std::vector<Pt> ring(left.begin(), left.end());
    // The right edge is added backwards so the ring goes down one side and up the other; in
    // forward order the outline would cross itself.
    ring.insert(ring.end(), right.rbegin(), right.rend());
    cairo_new_sub_path(cr);
    kit::SmoothPath(cr, ring, true, 0.6);
    cairo_close_path(cr);
  };
}

PathFn Band(Pt a, Pt b, double bow, double th) {
  return [=](cairo_t* cr) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy) + 1e-9;
    const double nx = dy / len, ny = -dx / len;  // left of a->b in screen coordinates
    constexpr int n = 16;
    std::vector<Pt> up, down;
    for (int i = 0; i <= n; ++i) {
      // arch is 0 at both ends and 1 in the middle, so the centre line is displaced by exactly bow
      // at t = 0.5.
      const double t = static_cast<double>(i) / n, arch = 4 * t * (1 - t);
      const double cx = a.x + dx * t + nx * bow * arch, cy = a.y + dy * t + ny * bow * arch;
      // rounded ends: the thickness follows a squashed circle
      const double hw = th / 2 * std::pow(std::max(0.0, arch), 0.45) + 0.4;
      up.push_back({cx + nx * hw, cy + ny * hw});
      down.push_back({cx - nx * hw, cy - ny * hw});
    }
    std::vector<Pt> ring(up.begin(), up.end());
    // The lower edge's two end points are dropped because they lie just 0.8 from the upper ones;
    // the ring has 17 + 15 = 32 points.
    ring.insert(ring.end(), down.rbegin() + 1, down.rend() - 1);
    cairo_new_sub_path(cr);
    kit::SmoothPath(cr, ring, true, 0.8);
    cairo_close_path(cr);
  };
}

PathFn RootCap(double cx, double top, double hw, double bottom, double neck) {
  return [=](cairo_t* cr) {
    // The shoulder sits at 45% of the height unless the cap is narrow: h = 40 and hw = 30 give
    // min(18, 27) = 18 below the top.
    const double h = bottom - top, shoulder = top + std::min(h * 0.45, hw * 0.9);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + hw * 0.6, top, cx + hw, shoulder - (shoulder - top) * 0.55, cx + hw, shoulder);
    cairo_curve_to(cr, cx + hw, shoulder + (bottom - shoulder) * 0.5, cx + neck,
                   bottom - (bottom - shoulder) * 0.3, cx + neck, bottom);
    cairo_curve_to(cr, cx + neck * 0.5, bottom + 3, cx - neck * 0.5, bottom + 3, cx - neck, bottom);
    cairo_curve_to(cr, cx - neck, bottom - (bottom - shoulder) * 0.3, cx - hw,
                   shoulder + (bottom - shoulder) * 0.5, cx - hw, shoulder);
    cairo_curve_to(cr, cx - hw, shoulder - (shoulder - top) * 0.55, cx - hw * 0.6, top, cx, top);
    cairo_close_path(cr);
  };
}

void PaintLock(cairo_t* cr, const std::vector<Part>& parts, double y0, double y1, double shineY,
               double width) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // All outlines come before any fill, at double width. The fills then hide the inner half and the
  // lines between overlapping parts, leaving kOutline around the whole.
  for (const Part& p : parts) kit::Stroke(cr, p.path, kOutline * 2, pal::outline);
  for (const Part& p : parts) {
    // A fading part is collected in a group so its fill, shadow and strands can be masked
    // together.
    if (p.fade) cairo_push_group(cr);
    FillGradient(cr, p.path, p.tones, y0, y1);
    cairo_save(cr);
    Clip(cr, p.path);
    // inner shadow on the side away from the light (screen right) and along the lower edge
    cairo_push_group(cr);
    kit::SetRgb(cr, p.tones.shadow);
    cairo_paint(cr);
    cairo_save(cr);
    // Erasing the shape shifted left and up leaves shadow along the right and lower edges. The
    // group confines CLEAR to the shadow layer; without it the gradient underneath would be erased
    // too.
    cairo_translate(cr, -3.2, -1.2);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    p.path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, p.fade ? 0.5 : 0.85);
    Strands(cr, p);
    cairo_restore(cr);
    if (!p.fade) {
      kit::Stroke(cr, p.path, 1.1, pal::outline, 0.55);
      continue;
    }
    double x0, top, x1, bottom;
    cairo_new_path(cr);
    p.path(cr);
    cairo_path_extents(cr, &x0, &top, &x1, &bottom);
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    // The fade follows the part's own extents: for a part from y = 0 to 100 it is opaque down to
    // 55, half gone at 77.5 and clear at 100.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
  }
  // the shine band: an arc across the lock, bowing up like the crown it sits on, broken into streaks
  // where strands catch the light
  const double r = width * 1.5;
  for (const Part& p : parts) {
    if (!p.shine) continue;
    cairo_save(cr);
    Clip(cr, p.path);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // The centre lies r below shineY, so the arc's top touches shineY. For width 60, r is 90 and
    // the arc reaches about 35 to each side, past the lock's half width of 30.
    cairo_arc(cr, width * 0.5, shineY + r, r, -M_PI * 0.5 - 0.4, -M_PI * 0.5 + 0.4);
    cairo_set_line_width(cr, 7.0);
    kit::SetRgb(cr, p.tones.shine, 0.22);
    cairo_stroke(cr);
    const double dashes[] = {13.0, 3.0, 6.0, 2.5, 9.0, 4.0};
    // Set after the wide band is stroked, so just the thin arcs are broken up. The offset depends
    // on the root's x, which shifts the gaps from part to part.
    cairo_set_dash(cr, dashes, 6, 2.0 + p.flow.p0.x * 0.3);
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(cr);
      cairo_arc(cr, width * 0.5, shineY + r - 2.2 + k * 2.2, r, -M_PI * 0.5 - 0.36 + k * 0.05,
                -M_PI * 0.5 + 0.3);
      cairo_set_line_width(cr, k == 1 ? 1.6 : 1.0);
      kit::SetRgb(cr, p.tones.shine, k == 1 ? 0.55 : 0.35);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen::hair
