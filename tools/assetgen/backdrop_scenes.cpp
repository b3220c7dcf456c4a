/*
 * Draws the shared pieces of the backdrops and joins the two scene lists into one. Outlined shapes
 * go through Soft, which measures a path and picks a shadow to fit before the kit paints it. The
 * patterned floors start with Floor and get their depth by scaling distances from a vanishing
 * point above it. Nothing is kept between calls except what is already painted, so later pieces
 * cover earlier ones and the call order sets what stands in front.
 */
#include "backdrop_scenes.h"

#include <algorithm>
#include <cmath>

namespace assetgen::backdrop {

void Wall(cairo_t* cr, Rgb top, Rgb bottom) {
  kit::FillLinear(
      cr, [](cairo_t* c) { cairo_rectangle(c, 0, 0, kWidth, kHeight); }, 0, 0, 0, kHeight, top, bottom);
}

// The path function runs here just to be measured and is then handed on to FillShaded, so it must
// give the same outline whenever it is called.
void Soft(cairo_t* cr, const kit::PathFn& path, Rgb c, double highlight) {
  kit::ShadeStyle st;
  st.shadow = -0.12;
  st.highlightAlpha = highlight;
  st.outlineWidth = 4;
  st.outline = pal::outlineSoft;
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The shadow shift is 8% of the shape's size within limits: 100 wide gives 8, under 25 wide
  // stays at 2, and over 225 wide stays at 18.
  st.shadowDx = std::clamp((x1 - x0) * 0.08, 2.0, 18.0);
  st.shadowDy = std::clamp((y1 - y0) * 0.08, 2.0, 14.0);
  kit::FillShaded(cr, path, c, st);
}

void CloudPuff(cairo_t* cr, double x, double y, double s, Rgb c) {
  Soft(
      cr,
      [=](cairo_t* p) {
        kit::Blob(p, {{x - 120 * s, y + 30 * s},
                      {x - 110 * s, y - 20 * s},
                      {x - 60 * s, y - 45 * s},
                      {x - 10 * s, y - 80 * s},
                      {x + 55 * s, y - 60 * s},
                      {x + 100 * s, y - 25 * s},
                      {x + 125 * s, y + 25 * s},
                      {x, y + 42 * s}});
      },
      c, 0.0);
}

void Sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_new_path(cr);
  // Both control points of each side coincide close to the centre, which pulls the sides inwards
  // and leaves four thin points at distance r.
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_close_path(cr);
  kit::SetRgb(cr, c, alpha);
  cairo_fill(cr);
}

void StarDot(cairo_t* cr, double x, double y, double r, Rgb c) {
  Soft(
      cr, [=](cairo_t* p) { kit::Star(p, x, y, r, r * 0.5, 5); }, c, 0.0);
}

void Bunting(cairo_t* cr, double y, double sag, const std::vector<Rgb>& colours) {
  // This parabola hangs exactly sag below y at t = 0.5. The curve below, with control points at
  // 1.33 * sag, reaches 0.75 * 1.33 = about 1 sag there too, so the flags sit on the rope.
  auto rope = [&](double t) { return y + sag * 4 * t * (1 - t); };
  kit::Stroke(
      cr,
      [&](cairo_t* p) {
        cairo_move_to(p, -10, y);
        cairo_curve_to(p, kWidth * 0.3, y + sag * 1.33, kWidth * 0.7, y + sag * 1.33, kWidth + 10, y);
      },
      5, pal::outlineSoft);
  const int n = 11;
  for (int i = 0; i < n; ++i) {
    const double t0 = (i + 0.12) / n, t1 = (i + 0.88) / n, tm = (i + 0.5) / n;
    // Each flag takes 76% of its eleventh of the width, which leaves gaps between neighbours. The
    // colours repeat by index, so the list must not be empty.
    const double x0 = t0 * kWidth, x1 = t1 * kWidth, xm = tm * kWidth;
    Soft(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, x0, rope(t0));
          cairo_line_to(p, x1, rope(t1));
          cairo_line_to(p, xm, rope(tm) + 95);
          cairo_close_path(p);
        },
        colours[i % colours.size()], 0.0);
  }
}

void Floor(cairo_t* cr, double y, Rgb c) {
  kit::Fill(
      cr, [=](cairo_t* p) { cairo_rectangle(p, 0, y, kWidth, kDeep - y); }, c);
  kit::Fill(
      cr, [=](cairo_t* p) { cairo_rectangle(p, 0, y, kWidth, 14); }, Shade(c, -0.12));
}

void TiledFloor(cairo_t* cr, double y, Rgb a, Rgb b) {
  Floor(cr, y, a);
  const double vx = kWidth / 2.0, vy = y - 900;  // where the tile lines meet
  double row = y + 14, h = 60;
  // Rows grow by 35%: 60, 81, then about 109 pixels. The step moves row by the old h before h
  // grows, so each row starts where the last one ended.
  for (int r = 0; row < kDeep; ++r, row += h, h *= 1.35) {
    // The factors scale the 120 pixel spacing at height y to the top and bottom edge of this row,
    // so the tile sides all aim at (vx, vy).
    const double t0 = (row - vy) / (y - vy), t1 = (row + h - vy) / (y - vy);
    for (int k = -14; k < 14; ++k) {
      // Skipped tiles show colour a from Floor. A negative odd sum gives -1, not 0, so the chequer
      // also holds left of the middle.
      if ((k + r) % 2 == 0) continue;
      const double x0 = vx + (k * 120) * t0, x1 = vx + ((k + 1) * 120) * t0;
      const double x2 = vx + ((k + 1) * 120) * t1, x3 = vx + (k * 120) * t1;
      kit::Fill(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x0, row);
            cairo_line_to(p, x1, row);
            cairo_line_to(p, x2, row + h);
            cairo_line_to(p, x3, row + h);
            cairo_close_path(p);
          },
          b);
    }
  }
}

void PlankFloor(cairo_t* cr, double y, Rgb c) {
  Floor(cr, y, c);
  const double vx = kWidth / 2.0, vy = y - 1200;
  for (int k = -12; k <= 12; ++k) {
    const double t = (kDeep - vy) / (y - vy);
    kit::Stroke(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, vx + k * 110, y + 14);
          cairo_line_to(p, vx + k * 110 * t, kDeep);
        },
        5, Shade(c, -0.22), 0.8);
  }
  kit::Rng rng(5);
  for (int i = 0; i < 40; ++i) {  // plank ends
    // The half makes k the middle of a plank: a draw of 2 gives 2.5, and the end line runs from
    // seam 2 to seam 3.
    const double yy = y + 30 + rng.Range(0, 600), k = rng.Int(-8, 7) + 0.5;
    const double t = (yy - vy) / (y - vy);
    kit::Stroke(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, vx + (k - 0.5) * 110 * t, yy);
          cairo_line_to(p, vx + (k + 0.5) * 110 * t, yy);
        },
        4, Shade(c, -0.18), 0.7);
  }
  kit::Fill(
      cr, [=](cairo_t* p) { cairo_rectangle(p, 0, y + 14, kWidth, 60); }, pal::white, 0.12);
}

void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, Rgb border) {
  Soft(
      cr, [=](cairo_t* p) { kit::Ellipse(p, cx, cy, rx, ry); }, border, 0.0);
  Soft(
      cr, [=](cairo_t* p) { kit::Ellipse(p, cx, cy, rx * 0.86, ry * 0.8); }, c, 0.2);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * M_PI * i / 12;
    kit::Fill(
        cr,
        [=](cairo_t* p) {
          kit::Ellipse(p, cx + rx * 0.66 * std::cos(a), cy + ry * 0.58 * std::sin(a), 14, 8);
        },
        border, 0.9);
  }
}

// The shift applies to whatever draw paints on this same cr, and restore ends it, so draw must
// balance its own saves and restores.
void Lifted(cairo_t* cr, double lift, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_translate(cr, 0, -lift);
  draw();
  cairo_restore(cr);
}

void Blossom(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre) {
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    Soft(
        cr,
        [=](cairo_t* p) {
          kit::Ellipse(p, x + r * 0.5 * std::cos(a), y + r * 0.5 * std::sin(a), r * 0.5, r * 0.5);
        },
        petal, 0.0);
  }
  Soft(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r * 0.28, r * 0.28); }, centre, 0.0);
}

void Scatter(cairo_t* cr, std::uint64_t seed, int count,
             const std::function<void(double x, double y, double s, int i)>& draw) {
  (void)cr;
  // Three numbers are drawn per item before the callback sees it, so a callback that returns early
  // does not move the items after it.
  kit::Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(20, kWidth - 20), y = rng.Range(20, kHeight - 20), s = rng.Range(0.5, 1.0);
    draw(x, y, s, i);
  }
}

std::vector<Scene> Scenes() {
  std::vector<Scene> all = ScenesA();
  // The second list must follow the first, since the position in the result is the background id.
  for (Scene& s : ScenesB()) all.push_back(std::move(s));
  return all;
}

}  // namespace assetgen::backdrop
