/*
 * Builds shapes and colours them on a cairo context. The path helpers only extend the current
 * path; the fill helpers take a PathFn, clear any leftover path, run the function and then paint,
 * so one shape can serve for clipping, shading and outlining in turn. FillShaded is the longest
 * chain: it measures the shape, clips to it, paints two tones and hands the same PathFn to Stroke.
 * Rng keeps one state that each draw advances, so the order of draws decides the numbers.
 */
#include "draw_kit.h"

#include <algorithm>
#include <cmath>

#include "asset_out.h"

namespace assetgen::kit {

Canvas::Canvas(int w, int h) : _w(w), _h(h), _surface(NewSurface(w, h)), _cr(cairo_create(_surface)) {
  cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

// cairo_create takes its own reference to the surface, so both handles have to be released.
Canvas::~Canvas() {
  cairo_destroy(_cr);
  cairo_surface_destroy(_surface);
}

// A state of 0 would stay 0 through the shifts and xors, which is why the constructor replaces a 0
// seed.
std::uint64_t Rng::Next() {
  _s ^= _s << 13;
  _s ^= _s >> 7;
  _s ^= _s << 17;
  return _s;
}

// The shift keeps the top 53 bits, which a double holds exactly, and the divisor is 2^53, so the
// fraction stays below 1. For -240 to 240 a fraction of 0.5 gives 0.
double Rng::Range(double lo, double hi) {
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

// Needs hi >= lo. For 2 to 5 the divisor is 4, the remainder 0 to 3 and the result 2 to 5.
int Rng::Int(int lo, int hi) {
  return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
}

void SetRgb(cairo_t* cr, Rgb c, double a) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A 100 by 30 box asked for radius 60 gets 15, which turns its short ends into half circles.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling by 0 would put the context into an error state, so an empty ellipse adds nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path survives the restore but the scale does not, so a later stroke keeps an even line
  // width.
  cairo_restore(cr);
}

void SmoothPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed, double tension) {
  const int n = static_cast<int>(pts.size());
  if (n < 2) return;
  auto at = [&](int i) -> const Pt& {
    // The double modulo also wraps negative indices: with 5 points, -1 becomes 4 and 6 becomes 1.
    // An open curve repeats its end points instead.
    if (closed) return pts[((i % n) + n) % n];
    return pts[std::clamp(i, 0, n - 1)];
  };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  const int segs = closed ? n : n - 1;
  // With p0 (0,0), p1 (60,0), p2 (120,60) and tension 1, the first control point is (80,10).
  // Tension 0 gives straight segments.
  const double k = tension / 6.0;
  for (int i = 0; i < segs; ++i) {
    const Pt& p0 = at(i - 1);
    const Pt& p1 = at(i);
    const Pt& p2 = at(i + 1);
    const Pt& p3 = at(i + 2);
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double r, int n, double wobble, double phase) {
  std::vector<Pt> pts;
  // Two points per lobe, one out at r and one pulled in by wobble: 7 lobes make 14 points.
  const int m = std::max(3, n) * 2;
  for (int i = 0; i < m; ++i) {
    double a = phase + 2 * M_PI * i / m;
    double rr = r * (i % 2 == 0 ? 1.0 : 1.0 - wobble);
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  SmoothPath(cr, pts, true);
}

void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation) {
  points = std::max(3, points);
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Subtracting a quarter turn puts the first tip straight up when rotation is 0.
    double a = rotation - M_PI / 2 + M_PI * i / points;
    double r = i % 2 == 0 ? rOuter : rInner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double w) {
  const double s = w / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.85);
  cairo_curve_to(cr, cx - s * 1.1, cy + s * 0.1, cx - s * 1.05, cy - s * 0.95, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 1.05, cy - s * 0.95, cx + s * 1.1, cy + s * 0.1, cx, cy + s * 0.85);
  cairo_close_path(cr);
}

void Fill(cairo_t* cr, const PathFn& path, Rgb base, double alpha) {
  cairo_new_path(cr);
  path(cr);
  SetRgb(cr, base, alpha);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, const PathFn& path, double width, Rgb color, double alpha) {
  if (width <= 0) return;
  cairo_new_path(cr);
  path(cr);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  SetRgb(cr, color, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Highlight(cairo_t* cr, const PathFn& path, double cx, double cy, double rx, double ry, double a) {
  if (a <= 0) return;
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry);
  SetRgb(cr, pal::white, a);
  cairo_fill(cr);
  cairo_restore(cr);
}

void FillShaded(cairo_t* cr, const PathFn& path, Rgb base, const ShadeStyle& st) {
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  const double w = x1 - x0, h = y1 - y0;
  double dx = st.shadowDx, dy = st.shadowDy;
  // Only an exact 0 in both selects this; a 200 by 100 shape then gets a shift of 24 and 8.
  if (dx == 0 && dy == 0) {  // default light from the top-left
    dx = w * 0.12;
    dy = h * 0.08;
  }
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  SetRgb(cr, Shade(base, st.shadow));
  cairo_paint(cr);
  cairo_save(cr);
  // The base colour goes on moved towards the light, so the shadow tone stays visible as a
  // crescent on the far side. The clip does not move with it.
  cairo_translate(cr, -dx, -dy);
  cairo_new_path(cr);
  path(cr);
  SetRgb(cr, base);
  cairo_fill(cr);
  cairo_restore(cr);
  if (st.highlightAlpha > 0) {
    cairo_new_path(cr);
    Ellipse(cr, x0 + w * 0.3, y0 + h * 0.22, w * 0.16, h * 0.09);
    SetRgb(cr, pal::white, st.highlightAlpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Stroked after the clip is gone, otherwise the outer half of the outline would be cut off.
  Stroke(cr, path, st.outlineWidth, st.outline);
}

void FillOutlined(cairo_t* cr, const PathFn& path, Rgb base, double outlineWidth, Rgb outline) {
  Fill(cr, path, base);
  Stroke(cr, path, outlineWidth, outline);
}

void FillLinear(cairo_t* cr, const PathFn& path, double x0, double y0, double x1, double y1, Rgb from,
                Rgb to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(p, 1, to.r, to.g, to.b);
  cairo_new_path(cr);
  path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, const PathFn& path, double cx, double cy, double r, Rgb inner, Rgb outer,
                double innerAlpha, double outerAlpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, innerAlpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outerAlpha);
  cairo_new_path(cr);
  path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DropShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double a) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  Fill(cr, path, pal::outline, a);
  cairo_restore(cr);
}

}  // namespace assetgen::kit
