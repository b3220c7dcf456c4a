/*
 * Paints small seasonal ornaments as cairo vector shapes, scaled from the size arguments so that
 * one routine serves many sizes. The functions are independent of each other and keep no state
 * between calls; random details come from a generator seeded by the caller. Layered shapes are
 * written as path closures and handed to the drawing kit, which may replay them, so a closure has
 * to produce the same outline on each run. The simple silhouettes put their path straight on the
 * context and fill or stroke it there. Within a function, paint order decides what overlaps what.
 */
#include "season_art.h"

#include <cmath>
#include <vector>

#include "draw_kit.h"

namespace assetgen::ui {

using kit::PathFn;
using kit::Pt;

namespace {

// The points are copied into the closure, so the caller's list may go away. At least one point is
// required, because pts[0] is read without a check.
PathFn Poly(std::vector<Pt> pts) {
  return [pts](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
    cairo_close_path(c);
  };
}

}  // namespace

// Here y is the line the snow rests on: mounds rise above it and drips hang below. h must be above
// zero, as it divides w to get the mound count; w = 400 and h = 40 give 7, and narrow caps still
// get 4.
void SnowCap(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, double lw) {
  kit::Rng rng(seed);
  std::vector<Pt> top;
  const int n = std::max(4, static_cast<int>(w / (h * 1.3)));
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    // Both ends stay low at 0.35 h so the cap tapers off at its sides.
    double bump = (i == 0 || i == n) ? h * 0.35 : h * rng.Range(0.7, 1.0);
    top.push_back({x + w * t, y - bump});
  }
  // The closure runs four times below, for fill, clip, second fill and outline. The random heights
  // are therefore drawn beforehand into top; drawing them in here would give each pass a different
  // shape.
  auto path = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, x, y + h * 0.25);
    for (size_t i = 0; i < top.size(); ++i) {
      const Pt& p = top[i];
      if (i == 0) {
        cairo_curve_to(c, x - h * 0.2, y, p.x - h * 0.1, p.y, p.x + h * 0.2, p.y);
      } else {
        const Pt& q = top[i - 1];
        double mx = (q.x + p.x) / 2;
        cairo_curve_to(c, mx - (p.x - q.x) * 0.1, q.y - h * 0.25, mx + (p.x - q.x) * 0.1, p.y - h * 0.25, p.x,
                       p.y);
      }
    }
    cairo_curve_to(c, x + w + h * 0.3, y - h * 0.2, x + w + h * 0.15, y + h * 0.3, x + w - h * 0.2,
                   y + h * 0.3);
    // Icicle-ish drips along the lower edge.
    const int drips = std::max(2, n / 2);
    // The path has arrived at the lower right, so drips run from right to left. With w = 400 and
    // three drips their centres fall near 333, 200 and 67, each hanging about 0.64 h below y.
    for (int i = drips; i > 0; --i) {
      double px = x + w * (i - 0.5) / drips;
      cairo_line_to(c, px + h * 0.25, y + h * 0.3);
      cairo_curve_to(c, px + h * 0.2, y + h * 0.75, px - h * 0.2, y + h * 0.75, px - h * 0.25, y + h * 0.3);
    }
    cairo_close_path(c);
  };
  kit::Fill(cr, path, Hex(0xdfe9ff));
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // The clip is set before the shift, so it stays on the original shape while the white copy moves
  // up by 0.16 h. What remains uncovered is a bluish shade along the lower edges.
  cairo_clip(cr);
  cairo_translate(cr, 0, -h * 0.16);
  kit::Fill(cr, path, pal::white);
  cairo_restore(cr);
  kit::Stroke(cr, path, lw, pal::outlineSoft);
  for (int i = 0; i < n / 2; ++i) {
    double sx = x + w * rng.Range(0.1, 0.9), sy = y - h * rng.Range(0.1, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, sx, sy, h * 0.06, 0, 2 * M_PI);
    kit::SetRgb(cr, pal::sky, 0.5);
    cairo_fill(cr);
  }
}

void SlimeDrips(cairo_t* cr, double x, double y, double w, double h, Rgb c, std::uint64_t seed, double lw) {
  kit::Rng rng(seed);
  auto path = [&](cairo_t* cc) {
    // A fresh generator with the same seed on every run makes each replay of the path yield
    // identical drips. Using the outer rng here would change the shape between fill and outline.
    kit::Rng r2(seed);
    cairo_new_sub_path(cc);
    cairo_move_to(cc, x, y - h * 0.15);
    cairo_line_to(cc, x + w, y - h * 0.15);
    cairo_line_to(cc, x + w, y + h * 0.1);
    const int drips = std::max(3, static_cast<int>(w / (h * 1.1)));
    for (int i = drips - 1; i >= 0; --i) {
      // Each drip may stray by 15 percent of its slot. With w = 300 and h = 60 there are four
      // slots of 75 px, so a centre moves at most 11.25 px.
      double px = x + w * (i + 0.5) / drips + r2.Range(-0.15, 0.15) * w / drips;
      double len = h * r2.Range(0.35, 1.0);
      double dw = h * 0.22;
      cairo_curve_to(cc, px + dw * 2, y + h * 0.1, px + dw, y + h * 0.1, px + dw * 0.8, y + len * 0.7);
      // Going from 0 to pi with y down rounds off the bottom of the drip. The longest possible
      // drip ends about 0.88 h below y.
      cairo_arc(cc, px, y + len * 0.7, dw * 0.8, 0, M_PI);
      cairo_curve_to(cc, px - dw, y + h * 0.1, px - dw * 2, y + h * 0.1, px - dw * 2.4, y + h * 0.1);
    }
    cairo_line_to(cc, x, y + h * 0.1);
    cairo_close_path(cc);
  };
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = 0;
  st.shadowDx = 0.001;
  st.shadowDy = h * 0.1;
  kit::FillShaded(cr, path, c, st);
  for (int i = 0; i < 3; ++i) {
    double bx = x + w * rng.Range(0.15, 0.85);
    cairo_new_path(cr);
    cairo_arc(cr, bx, y - h * 0.02, h * 0.05, 0, 2 * M_PI);
    kit::SetRgb(cr, pal::white, 0.6);
    cairo_fill(cr);
  }
}

void Holly(cairo_t* cr, double cx, double cy, double s, double lw) {
  auto leaf = [&](double ang) {
    auto path = [=](cairo_t* c) {
      // Cairo transforms points as they are added and restore does not drop the path, so the
      // rotated leaf survives while the caller's matrix comes back unchanged.
      cairo_save(c);
      cairo_translate(c, cx, cy);
      cairo_rotate(c, ang);
      const double L = s * 0.5, W = s * 0.17;
      cairo_new_sub_path(c);
      cairo_move_to(c, 0, 0);
      // Three scallops run out along one side and the next loop returns along the other. The
      // factor of 0 at the tip, and again at the stem, brings both sides together in a point.
      for (int i = 0; i < 3; ++i) {
        double x0 = L * i / 3, x1 = L * (i + 1) / 3;
        cairo_curve_to(c, x0 + (x1 - x0) * 0.2, -W * 1.4, x1 - (x1 - x0) * 0.1, -W * 1.3, x1,
                       -W * (i == 2 ? 0 : 0.7));
      }
      for (int i = 2; i >= 0; --i) {
        double x0 = L * (i + 1) / 3, x1 = L * i / 3;
        cairo_curve_to(c, x0 - (x0 - x1) * 0.1, W * 1.3, x1 + (x0 - x1) * 0.2, W * 1.4, x1,
                       W * (i == 0 ? 0 : 0.7));
      }
      cairo_close_path(c);
      cairo_restore(c);
    };
    kit::ShadeStyle st;
    st.outlineWidth = lw;
    st.highlightAlpha = 0.3;
    kit::FillShaded(cr, path, pal::pine, st);
  };
  leaf(-M_PI * 0.85);
  leaf(-M_PI * 0.15);
  const double br = s * 0.085;
  // Berries come after the leaves to hide where these meet, with the upper berry last so it
  // overlaps the lower pair.
  for (auto [dx, dy] : std::vector<Pt>{{-br * 1.1, br * 0.3}, {br * 1.1, br * 0.3}, {0, -br * 0.9}}) {
    auto b = [=, dx = dx, dy = dy](cairo_t* c) { kit::Ellipse(c, cx + dx, cy + dy, br, br); };
    kit::ShadeStyle st;
    st.outlineWidth = lw * 0.8;
    kit::FillShaded(cr, b, pal::santaRed, st);
  }
}

// Here s is the full wingspan. The outline runs along the right wing and back along the left with
// mirrored numbers, so a change to one wing needs the same change in the other.
void Bat(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  const double h = s / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h * 0.18);
  cairo_curve_to(cr, cx + h * 0.25, cy - h * 0.5, cx + h * 0.6, cy - h * 0.45, cx + h, cy - h * 0.3);
  cairo_curve_to(cr, cx + h * 0.85, cy - h * 0.05, cx + h * 0.8, cy + h * 0.1, cx + h * 0.7, cy + h * 0.25);
  cairo_curve_to(cr, cx + h * 0.55, cy + h * 0.08, cx + h * 0.4, cy + h * 0.1, cx + h * 0.3, cy + h * 0.25);
  cairo_curve_to(cr, cx + h * 0.2, cy + h * 0.1, cx + h * 0.1, cy + h * 0.1, cx, cy + h * 0.3);
  cairo_curve_to(cr, cx - h * 0.1, cy + h * 0.1, cx - h * 0.2, cy + h * 0.1, cx - h * 0.3, cy + h * 0.25);
  cairo_curve_to(cr, cx - h * 0.4, cy + h * 0.1, cx - h * 0.55, cy + h * 0.08, cx - h * 0.7, cy + h * 0.25);
  cairo_curve_to(cr, cx - h * 0.8, cy + h * 0.1, cx - h * 0.85, cy - h * 0.05, cx - h, cy - h * 0.3);
  cairo_curve_to(cr, cx - h * 0.6, cy - h * 0.45, cx - h * 0.25, cy - h * 0.5, cx, cy - h * 0.18);
  cairo_close_path(cr);
  kit::SetRgb(cr, c);
  cairo_fill(cr);
  // The ears reuse the colour set for the body, since a fill leaves the cairo source in place.
  for (int sgn : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + sgn * h * 0.06, cy - h * 0.2);
    cairo_line_to(cr, cx + sgn * h * 0.16, cy - h * 0.42);
    cairo_line_to(cr, cx + sgn * h * 0.2, cy - h * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void Snowflake(cairo_t* cr, double cx, double cy, double r, double lineW, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, lineW);
  kit::SetRgb(cr, c, alpha);
  // The arms gather in one path that is stroked once, so a translucent flake does not get darker
  // at its centre. For r = 40, the side twigs leave an arm 22 px out and end 10 px to either side
  // at 31.2 px.
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, M_PI / 3 * i);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -r);
    cairo_move_to(cr, 0, -r * 0.55);
    cairo_line_to(cr, r * 0.25, -r * 0.78);
    cairo_move_to(cr, 0, -r * 0.55);
    cairo_line_to(cr, -r * 0.25, -r * 0.78);
    cairo_restore(cr);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Pumpkin(cairo_t* cr, double cx, double cy, double w, bool face, double lw) {
  const double h = w * 0.78;
  auto stalk = [=](cairo_t* c) {
    kit::RoundedRect(c, cx - w * 0.06, cy - h * 0.62, w * 0.12, h * 0.25, w * 0.04);
  };
  kit::FillOutlined(cr, stalk, pal::pine, lw);
  // The side lobes go first and the brighter middle one last, on top. Offset plus radius is 0.22 w
  // + 0.28 w, so the pumpkin is exactly w wide before outlines. The stalk, painted earlier, has
  // its foot hidden behind them.
  for (int i : {0, 2, 1}) {
    double off = (i - 1) * w * 0.22;
    double rw = i == 1 ? w * 0.3 : w * 0.28;
    auto lobe = [=](cairo_t* c) { kit::Ellipse(c, cx + off, cy, rw, h * 0.5); };
    kit::ShadeStyle st;
    st.outlineWidth = lw;
    st.highlightAlpha = i == 1 ? 0.35 : 0.0;
    kit::FillShaded(cr, lobe, i == 1 ? pal::pumpkin : Shade(pal::pumpkin, -0.08), st);
  }
  if (!face) return;
  Rgb glow = pal::lemon;
  auto eyeL =
      Poly({{cx - w * 0.24, cy - h * 0.02}, {cx - w * 0.08, cy - h * 0.02}, {cx - w * 0.16, cy - h * 0.22}});
  auto eyeR =
      Poly({{cx + w * 0.24, cy - h * 0.02}, {cx + w * 0.08, cy - h * 0.02}, {cx + w * 0.16, cy - h * 0.22}});
  // The curve forms the lower lip from left to right; the line points then zigzag back at uneven
  // heights to leave jagged teeth.
  auto mouth = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, cx - w * 0.28, cy + h * 0.1);
    cairo_curve_to(c, cx - w * 0.1, cy + h * 0.42, cx + w * 0.1, cy + h * 0.42, cx + w * 0.28, cy + h * 0.1);
    cairo_line_to(c, cx + w * 0.12, cy + h * 0.2);
    cairo_line_to(c, cx + w * 0.06, cy + h * 0.12);
    cairo_line_to(c, cx - w * 0.02, cy + h * 0.22);
    cairo_line_to(c, cx - w * 0.1, cy + h * 0.14);
    cairo_close_path(c);
  };
  for (const PathFn& p : {eyeL, eyeR, PathFn(mouth)}) kit::FillOutlined(cr, p, glow, lw * 0.6);
}

// Both control points of each side coincide close to the centre, which bends the sides inward and
// leaves four sharp tips. With r = 20, each side passes about 4.3 px from the centre on both axes.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  kit::SetRgb(cr, c, alpha);
  cairo_fill(cr);
}

}  // namespace assetgen::ui
