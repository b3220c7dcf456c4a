// Seasonal trimmings of the salon wall: garlands and bunting, wreaths,
// trees, presents, cobwebs, candy canes, Santa hats and candles.
#include "room_trimmings.h"

#include <cmath>
#include <vector>

#include "draw_kit.h"
#include "palette.h"
#include "season_art.h"

namespace assetgen::room {

using kit::Mix;
using kit::PathFn;

namespace {

// The lambda captures its numbers by value, so the returned path stays usable after this call ends
// and can be replayed for a fill and then an outline.
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) { kit::Ellipse(c, x, y, r, r); };
}
// Only the outline width and highlight strength are set here; the other style fields keep their
// ShadeStyle defaults. Leaving out hi gives a highlight alpha of 0.
kit::ShadeStyle Flat(double lw, double hi = 0.0) {
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = hi;
  return st;
}

}  // namespace

// Swags start every 360 px while x is below W: a 3240 px wall gets nine, the last ending exactly
// at 3240, while another width lets the last one run past W. Season::Default also gets the pine
// rope, so a caller that wants a bare wall must not call this. The seed affects only the bulb
// colours, so bunting ignores it.
void Garland(cairo_t* cr, double W, double y0, Season s, std::uint64_t seed) {
  kit::Rng rng(seed);
  const double span = 360, sag = 70;
  for (double x = 0; x < W; x += span) {
    auto swag = [=](cairo_t* c) {
      cairo_move_to(c, x, y0);
      cairo_curve_to(c, x + span * 0.3, y0 + sag * 1.3, x + span * 0.7, y0 + sag * 1.3, x + span, y0);
    };
    if (s == Season::Halloween) {
      // Bunting of pennants.
      kit::Stroke(cr, swag, 4);
      const Rgb flags[] = {pal::pumpkin, pal::night, pal::lilacDeep};
      for (int i = 1; i < 8; ++i) {
        double t = i / 8.0;
        double px = x + span * t;
        // This is the swag's own Bezier height: both control points lie 91 px below y0, so the
        // drop is 91 * 3t(1 - t), or 68.25 px at t = 0.5. Changing the curve in swag means
        // changing this formula and its twin for the bulbs, or the trimmings leave the rope.
        double py = y0 + sag * 1.3 * 3 * t * (1 - t) * 1.0;
        auto flag = [=](cairo_t* c) {
          cairo_new_sub_path(c);
          cairo_move_to(c, px - 20, py);
          cairo_line_to(c, px + 20, py);
          cairo_line_to(c, px, py + 50);
          cairo_close_path(c);
        };
        kit::FillOutlined(cr, flag, flags[i % 3], 4);
      }
      continue;
    }
    Rgb rope = s == Season::RedSanta ? pal::gold : pal::pine;
    // Widest stroke first: the 26 px rope over the 34 px one leaves a 4 px rim on each side, and
    // the thin light line must come last to stay visible.
    kit::Stroke(cr, swag, 34, pal::outline);
    kit::Stroke(cr, swag, 26, rope);
    kit::Stroke(cr, swag, 8, Shade(rope, 0.3), 0.6);
    const Rgb bulbs[] = {pal::santaRed, pal::lemon, pal::sky, pal::pink, pal::mint};
    for (int i = 1; i < 7; ++i) {
      double t = i / 7.0;
      double px = x + span * t;
      double py = y0 + sag * 1.3 * 3 * t * (1 - t) * 1.0 + 14;
      Rgb b = bulbs[rng.Int(0, 4)];
      kit::FillRadial(cr, Circle(px, py + 10, 34), px, py + 10, 34, b, b, 0.55, 0.0);
      kit::FillShaded(
          cr, [=](cairo_t* c) { kit::Ellipse(c, px, py + 12, 10, 15); }, b, Flat(3, 0.6));
    }
    // The bauble is painted after this swag and the previous one, so it hides the joint at x. The
    // far end of the last swag gets none.
    kit::FillShaded(
        cr, [=](cairo_t* c) { kit::Ellipse(c, x, y0 + 8, 22, 22); }, pal::santaRed, Flat(4, 0.5));
  }
}

// The ring is a thick stroke centred on r, so the wreath reaches beyond r: with r = 100 the green
// band runs from 72.5 to 127.5, plus 4 px of outline on both edges.
void Wreath(cairo_t* cr, double cx, double cy, double r) {
  kit::Stroke(cr, Circle(cx, cy, r), r * 0.55 + 8, pal::outline);
  kit::Stroke(cr, Circle(cx, cy, r), r * 0.55, pal::pine);
  kit::Rng rng(static_cast<std::uint64_t>(cx * 7 + cy));
  for (int i = 0; i < 14; ++i) {
    double a = 2 * M_PI * i / 14;
    kit::Fill(cr, Circle(cx + r * std::cos(a), cy + r * std::sin(a), r * 0.16),
              Mix(pal::pine, pal::mint, 0.4), 0.8);
  }
  for (int i = 0; i < 6; ++i) {
    double a = 2 * M_PI * i / 6 + 0.3;
    kit::FillShaded(cr, Circle(cx + r * std::cos(a), cy + r * std::sin(a), r * 0.1), pal::santaRed,
                    Flat(3, 0.6));
  }
  // Bow.
  for (int side : {-1, 1}) {
    auto loop = [=](cairo_t* c) { kit::Ellipse(c, cx + side * r * 0.3, cy + r * 0.95, r * 0.3, r * 0.18); };
    kit::FillShaded(cr, loop, pal::santaRed, Flat(4, 0.4));
  }
  // The two loops just touch at cx, so the knot goes on last to cover the point where they meet.
  kit::FillShaded(cr, Circle(cx, cy + r * 0.95, r * 0.13), Shade(pal::santaRed, -0.1), Flat(4));
}

void Tree(cairo_t* cr, double cx, double baseY, double h, std::uint64_t seed) {
  kit::Rng rng(seed);
  kit::FillOutlined(cr, Rect(cx - h * 0.06, baseY - h * 0.1, h * 0.12, h * 0.1, 4), pal::woodDeep, 5);
  for (int i = 0; i < 3; ++i) {
    // Tiers are painted from the top down, each overlapping the hem of the one above. For h = 600
    // they span 600 to 270, 450 to 168 and 300 to 66 px above baseY, and half widths grow from 132
    // to 252.
    double top = baseY - h * (1.0 - i * 0.25), bottom = baseY - h * (0.45 - i * 0.17);
    double half = h * (0.22 + i * 0.1);
    auto tier = [=](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, cx, top);
      cairo_curve_to(c, cx + half * 0.3, top + (bottom - top) * 0.4, cx + half * 0.8, bottom - 20, cx + half,
                     bottom);
      cairo_curve_to(c, cx + half * 0.4, bottom + 22, cx - half * 0.4, bottom + 22, cx - half, bottom);
      cairo_curve_to(c, cx - half * 0.8, bottom - 20, cx - half * 0.3, top + (bottom - top) * 0.4, cx, top);
      cairo_close_path(c);
    };
    kit::FillShaded(cr, tier, pal::pine, Flat(5, 0.25));
  }
  const Rgb orn[] = {pal::santaRed, pal::gold, pal::sky, pal::pink};
  for (int i = 0; i < 12; ++i) {
    double t = rng.Range(0.3, 0.95);
    // The allowed sideways spread grows with depth, following the tree's outline. With h = 500 and
    // t = 0.5, an ornament lands up to 100 px either side of cx and 220 px below the tip.
    double half = h * 0.5 * t * 0.8;
    double x = cx + rng.Range(-half, half), y = baseY - h + h * t * 0.88;
    kit::FillShaded(cr, Circle(x, y, h * 0.03), orn[i % 4], Flat(3, 0.6));
  }
  kit::FillShaded(
      cr, [=](cairo_t* c) { kit::Star(c, cx, baseY - h, h * 0.09, h * 0.04, 5); }, pal::gold, Flat(4, 0.5));
}

// Here x is the left edge, not the centre. The bow rises above h: a box with w = 100 and h = 80
// reaches 104 px over baseY, before outlines.
void Present(cairo_t* cr, double x, double baseY, double w, double h, Rgb box, Rgb ribbon) {
  kit::FillShaded(cr, Rect(x, baseY - h, w, h, 6), box, Flat(5, 0.3));
  kit::Fill(cr, Rect(x + w / 2 - w * 0.08, baseY - h, w * 0.16, h, 0), ribbon);
  kit::FillShaded(cr, Rect(x - 6, baseY - h - 4, w + 12, h * 0.22, 6), Shade(box, 0.1), Flat(5));
  // The lid has just covered the top of the first ribbon strip, so the strip is painted again
  // across it.
  kit::Fill(cr, Rect(x + w / 2 - w * 0.08, baseY - h - 4, w * 0.16, h * 0.22, 0), ribbon);
  for (int side : {-1, 1})
    kit::FillShaded(
        cr,
        [=](cairo_t* c) { kit::Ellipse(c, x + w / 2 + side * w * 0.16, baseY - h - 14, w * 0.16, w * 0.1); },
        ribbon, Flat(4, 0.3));
}

void Cobweb(cairo_t* cr, double x, double y, double r, int dirX) {
  cairo_save(cr);
  cairo_set_line_width(cr, 3);
  kit::SetRgb(cr, pal::white, 0.55);
  // Five spokes fan out in 22.5 degree steps from horizontal to straight down. Spokes and threads
  // form one path with a single stroke, so the translucent white does not build up where they
  // cross.
  for (int i = 0; i <= 4; ++i) {
    double a = (M_PI / 2) * i / 4;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dirX * r * std::cos(a), y + r * std::sin(a));
  }
  // Gives four rings, at 0.3, 0.53, 0.76 and 0.99 of r. Control points at 0.85 of each ring's
  // radius pull the threads in towards the corner.
  for (double k = 0.3; k <= 1.0; k += 0.23) {
    for (int i = 0; i < 4; ++i) {
      double a0 = (M_PI / 2) * i / 4, a1 = (M_PI / 2) * (i + 1) / 4;
      double xa = x + dirX * r * k * std::cos(a0), ya = y + r * k * std::sin(a0);
      double xb = x + dirX * r * k * std::cos(a1), yb = y + r * k * std::sin(a1);
      double am = (a0 + a1) / 2;
      cairo_move_to(cr, xa, ya);
      cairo_curve_to(cr, x + dirX * r * k * 0.85 * std::cos(am), y + r * k * 0.85 * std::sin(am),
                     x + dirX * r * k * 0.85 * std::cos(am), y + r * k * 0.85 * std::sin(am), xb, yb);
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CandyCane(cairo_t* cr, double x, double baseY, double h) {
  auto cane = [=](cairo_t* c) {
    cairo_move_to(c, x, baseY);
    cairo_line_to(c, x, baseY - h + h * 0.18);
    // With y pointing down, the arc from pi to 2 pi passes over the top, so the hook bends to the
    // right of the leg.
    cairo_arc(c, x + h * 0.14, baseY - h + h * 0.18, h * 0.14, M_PI, 2 * M_PI);
    cairo_line_to(c, x + h * 0.28, baseY - h + h * 0.3);
  };
  kit::Stroke(cr, cane, h * 0.12 + 8, pal::outline);
  kit::Stroke(cr, cane, h * 0.12, pal::white);
  cairo_save(cr);
  // The dash makes the red stroke skip equal gaps where the white below shows: 14 px on and 14 off
  // for h = 200. Save and restore keep it out of later strokes.
  cairo_set_dash(cr, std::vector<double>{h * 0.07, h * 0.07}.data(), 2, 0);
  kit::Stroke(cr, cane, h * 0.12, pal::santaRed);
  cairo_restore(cr);
}

void SantaHat(cairo_t* cr, double cx, double cy, double w, double tilt) {
  cairo_save(cr);
  // From here the hat is drawn around its own origin, so the tilt turns cone, brim and bobble
  // together about (cx, cy), a point within the brim.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  auto cone = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, -w / 2, 0);
    cairo_curve_to(c, -w * 0.3, -w * 0.7, w * 0.3, -w * 0.9, w * 0.55, -w * 0.55);
    cairo_curve_to(c, w * 0.4, -w * 0.4, w * 0.45, -w * 0.2, w / 2, 0);
    cairo_close_path(c);
  };
  kit::FillShaded(cr, cone, pal::santaRed, Flat(5, 0.3));
  kit::FillShaded(cr, Rect(-w * 0.58, -w * 0.08, w * 1.16, w * 0.2, w * 0.1), pal::white, Flat(5));
  kit::FillShaded(cr, Circle(w * 0.58, -w * 0.52, w * 0.11), pal::white, Flat(5));
  cairo_restore(cr);
}

void Candle(cairo_t* cr, double x, double baseY, double h) {
  // The glow is painted first, behind wax and flame, and centred on the middle of the flame, which
  // spans 4 to 36 px above the candle whatever h is.
  kit::FillRadial(cr, Circle(x, baseY - h - 20, 60), x, baseY - h - 20, 60, pal::lemon, pal::lemon, 0.5, 0.0);
  kit::FillShaded(cr, Rect(x - 14, baseY - h, 28, h, 6), pal::cream, Flat(4, 0.3));
  kit::FillOutlined(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x, baseY - h - 36);
        cairo_curve_to(c, x + 14, baseY - h - 14, x + 8, baseY - h - 4, x, baseY - h - 4);
        cairo_curve_to(c, x - 8, baseY - h - 4, x - 14, baseY - h - 14, x, baseY - h - 36);
        cairo_close_path(c);
      },
      pal::pumpkin, 3);
}

}  // namespace assetgen::room
