/*
 * Turns caller-supplied path functions into drawn accessory parts: small wrappers add the
 * rendering's outline width to fills and strokes, and the motifs are stacks of those wrappers. A
 * path function may run several times for one shape, because sizing, clipping and stroking each
 * rebuild the path, so it must add the same geometry on every call. Paint order does the layering:
 * later pieces hide the joints of earlier ones. Motifs that move or turn the cairo context save it
 * first and restore it before returning.
 */
#include "accessory_art.h"

#include <algorithm>
#include <cmath>

namespace assetgen::acc {

void Crescent(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double r2) {
  const double d = std::hypot(dx, dy);
  // Signed distance from the moon's centre to the chord through both crossing points, measured
  // towards the cut-out. With r = 34, offset (17, -10.2) and r2 = 27.2, d is about 19.8 and a
  // about 20.4. For d = 0 the quotient is infinite or NaN, which the next test catches before it
  // is used.
  const double a = (r * r - r2 * r2 + d * d) / (2 * d);
  if (d <= 0 || std::abs(a) >= r) {  // the circles do not cross: plain disc
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    return;
  }
  const double phi = std::atan2(dy, dx), alpha = std::acos(a / r);
  const double bx = cx + dx, by = cy + dy;
  // Outer rim: the side facing away from the cut-out circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, phi + alpha, phi - alpha + 2 * M_PI);
  // The outer arc ended at phi - alpha, so p2 is that point seen from the cut-out's centre and p1
  // is the arc's starting point. The inner arc must run from p2 to p1 to close the shape without a
  // straight edge.
  const double p2 = std::atan2(cy + r * std::sin(phi - alpha) - by, cx + r * std::cos(phi - alpha) - bx);
  const double p1 = std::atan2(cy + r * std::sin(phi + alpha) - by, cx + r * std::cos(phi + alpha) - bx);
  // Inner rim: back along the cut-out circle through the side nearest the moon's centre.
  double sweep = std::fmod(p1 - p2 + 4 * M_PI, 2 * M_PI);
  // Adding 4 pi keeps the fmod argument positive. mid is how far the side facing the moon's centre
  // lies from p2; if that is beyond sweep, the arc has to run the other way. In the example above
  // sweep is about 178 degrees and mid about 269, so the negative arc is taken.
  double mid = std::fmod(phi + M_PI - p2 + 4 * M_PI, 2 * M_PI);
  if (mid < sweep)
    cairo_arc(cr, bx, by, r2, p2, p2 + sweep);
  else
    cairo_arc_negative(cr, bx, by, r2, p2, p2 - (2 * M_PI - sweep));
  cairo_close_path(cr);
}

void Art::Shaded(const kit::PathFn& path, Rgb base, double highlight, double dx, double dy) const {
  // Only a pair of zeros asks for automatic sizing; one non-zero value makes both be used as
  // given. A shape whose shorter side is 100 px gets 14 and 11.2, and the clamp holds dx at 2 for
  // tiny shapes and 22 for large ones.
  if (dx == 0 && dy == 0) {
    double x0, y0, x1, y1;
    cairo_new_path(_cr);
    path(_cr);
    cairo_path_extents(_cr, &x0, &y0, &x1, &y1);
    const double s = std::min(x1 - x0, y1 - y0);
    dx = std::clamp(s * 0.14, 2.0, 22.0);
    dy = dx * 0.8;
  }
  kit::ShadeStyle st;
  st.shadowDx = dx;
  st.shadowDy = dy;
  st.highlightAlpha = highlight;
  st.outlineWidth = _line;
  kit::FillShaded(_cr, path, base, st);
}

void Art::Flat(const kit::PathFn& path, Rgb c, double alpha) const {
  kit::Fill(_cr, path, c, alpha);
}

void Art::Plain(const kit::PathFn& path, Rgb c) const {
  kit::FillOutlined(_cr, path, c, _line);
}

void Art::Outline(const kit::PathFn& path, double scale) const {
  kit::Stroke(_cr, path, _line * scale);
}

void Art::Line(const kit::PathFn& path, Rgb c, double scale, double alpha) const {
  kit::Stroke(_cr, path, _line * scale, c, alpha);
}

void Art::Band(const kit::PathFn& path, Rgb c, double width) const {
  // Widest stroke first: each later one covers the middle of the last. With width 4 and an outline
  // of 3 the strokes are 10, 4 and 1 px wide, leaving 3 px of outline on both sides.
  kit::Stroke(_cr, path, width + 2 * _line, pal::outline);
  kit::Stroke(_cr, path, width, c);
  kit::Stroke(_cr, path, std::max(1.0, width * 0.25), Shade(c, 0.45), 0.8);
}

void Art::Within(const kit::PathFn& path, const std::function<void()>& draw) const {
  cairo_save(_cr);
  cairo_new_path(_cr);
  path(_cr);
  cairo_clip(_cr);
  draw();
  // Restoring drops the clip before the outline is stroked; otherwise the half of the stroke lying
  // outside the path would be cut off.
  cairo_restore(_cr);
  Outline(path);
}

void Art::Gloss(double x, double y, double rx, double ry, double alpha) const {
  kit::Fill(
      _cr, [&](cairo_t* cr) { kit::Ellipse(cr, x, y, rx, ry); }, pal::white, alpha);
}

void Art::Gem(double x, double y, double r, Rgb c) const {
  auto body = [&](cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 8; ++i) {
      // Starting at an eighth of pi puts flat edges, not corners, at the top, bottom and sides.
      double a = M_PI / 8 + i * M_PI / 4;
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
  };
  Shaded(body, c, 0.0, r * 0.3, r * 0.3);
  auto table = [&](cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 8; ++i) {
      double a = M_PI / 8 + i * M_PI / 4;
      cairo_line_to(cr, x - r * 0.1 + r * 0.5 * std::cos(a), y - r * 0.1 + r * 0.5 * std::sin(a));
    }
    cairo_close_path(cr);
  };
  Flat(table, Shade(c, 0.35));
  Gloss(x - r * 0.3, y - r * 0.35, r * 0.22, r * 0.14, 0.9);
}

void Art::Pearl(double x, double y, double r, Rgb c) const {
  Shaded([&](cairo_t* cr) { kit::Ellipse(cr, x, y, r, r); }, c, 0.0, r * 0.35, r * 0.35);
  Gloss(x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.2, 0.9);
}

void Art::Flower(double x, double y, double r, Rgb petal, Rgb centre, int petals, double rot) const {
  // Petal centres sit at r - pr, so the petals' outer edge lands on r. For r = 30, five petals
  // have radius 15 and six have 12.6.
  const double pr = r * (petals > 5 ? 0.42 : 0.5);
  for (int i = 0; i < petals; ++i) {
    double a = rot - M_PI / 2 + 2 * M_PI * i / petals;
    double px = x + (r - pr) * std::cos(a), py = y + (r - pr) * std::sin(a);
    Shaded([&](cairo_t* cr) { kit::Ellipse(cr, px, py, pr, pr); }, petal, 0.0, pr * 0.3, pr * 0.3);
  }
  Pearl(x, y, r * 0.36, centre);
}

void Art::Bow(double x, double y, double w, Rgb c, double rot) const {
  cairo_save(_cr);
  cairo_translate(_cr, x, y);
  cairo_rotate(_cr, rot);
  const double s = w / 2;
  for (int side = -1; side <= 1; side += 2) {
    auto tail = [&](cairo_t* cr) {
      cairo_move_to(cr, side * s * 0.1, s * 0.1);
      cairo_line_to(cr, side * s * 0.55, s * 0.85);
      cairo_line_to(cr, side * s * 0.3, s * 0.75);
      cairo_line_to(cr, side * s * 0.15, s * 0.95);
      cairo_close_path(cr);
    };
    Shaded(tail, Shade(c, -0.1), 0.0);
    auto loop = [&](cairo_t* cr) {
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, side * s * 0.35, -s * 0.75, side * s * 1.05, -s * 0.6, side * s, 0);
      cairo_curve_to(cr, side * s * 1.05, s * 0.6, side * s * 0.35, s * 0.6, 0, 0);
      cairo_close_path(cr);
    };
    Shaded(loop, c, 0.5, s * 0.12, s * 0.12);
    Line(
        [&](cairo_t* cr) {
          cairo_move_to(cr, side * s * 0.2, -s * 0.12);
          cairo_curve_to(cr, side * s * 0.45, -s * 0.3, side * s * 0.6, -s * 0.05, side * s * 0.45, s * 0.12);
        },
        Shade(c, -0.3), 0.6);
  }
  // The knot comes last because both loops and tails start at or near the origin, and it hides
  // where they meet.
  Shaded([&](cairo_t* cr) { kit::RoundedRect(cr, -s * 0.2, -s * 0.24, s * 0.4, s * 0.48, s * 0.12); }, c,
         0.3);
  cairo_restore(_cr);
}

void Art::Leaf(double x, double y, double len, double angle, Rgb c) const {
  cairo_save(_cr);
  cairo_translate(_cr, x, y);
  cairo_rotate(_cr, angle);
  auto leaf = [&](cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.4, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.4, 0, 0);
    cairo_close_path(cr);
  };
  Shaded(leaf, c, 0.0, len * 0.06, len * 0.12);
  Line(
      [&](cairo_t* cr) {
        cairo_move_to(cr, len * 0.1, 0);
        cairo_line_to(cr, len * 0.75, 0);
      },
      Shade(c, -0.35), 0.45);
  cairo_restore(_cr);
}

void Art::HeartShape(double x, double y, double w, Rgb c) const {
  Shaded([&](cairo_t* cr) { kit::Heart(cr, x, y, w); }, c, 0.0, w * 0.1, w * 0.08);
  Gloss(x - w * 0.22, y - w * 0.2, w * 0.1, w * 0.07, 0.85);
}

void Art::StarShape(double x, double y, double r, Rgb c, double rot) const {
  Shaded([&](cairo_t* cr) { kit::Star(cr, x, y, r, r * 0.5, 5, rot); }, c, 0.0, r * 0.16, r * 0.14);
  // The gloss is not clipped, but it reaches at most about 0.46 r from the centre, inside the 0.5
  // r given as the star's inner radius, so it stays on the body at any rot.
  Gloss(x - r * 0.2, y - r * 0.25, r * 0.14, r * 0.09, 0.85);
}

}  // namespace assetgen::acc
