/*
 * Paints the torso, undershirt, bare arms and neck of a customer, back to front. Shapes are given
 * in world units and converted to pixels by the PicFrame from BodyFrame. The outline is the same
 * for everyone; the look supplies just the skin and top colours. Much of the drawing runs inside a
 * clip to the torso, so inner shapes may overshoot its edge, and the outline and neck follow once
 * that clip is lifted.
 */
#include "customer_body.h"

#include <cmath>
#include <vector>

#include "draw_kit.h"

namespace assetgen {

namespace {

using kit::PathFn;
using kit::Pt;

// Right half of the torso outline, from the neck base to the bottom edge (world units).
const std::vector<Pt> kTorsoRight = {{0.62, -0.2}, {1.3, -0.62}, {2.35, -0.86}, {2.95, -1.3},
                                     {3.2, -2.2},  {3.28, -4.0}, {3.32, -7.3}};

// Walks the right half downwards, then its mirror image upwards, giving one closed loop of 14
// points; without the reversal the outline would cross itself. The frame is captured by value
// because the returned function outlives this call.
PathFn TorsoPath(const PicFrame& f) {
  return [f](cairo_t* cr) {
    std::vector<Pt> pts;
    for (const Pt& p : kTorsoRight) pts.push_back({f.X(p.x), f.Y(p.y)});
    for (auto it = kTorsoRight.rbegin(); it != kTorsoRight.rend(); ++it)
      pts.push_back({f.X(-it->x), f.Y(it->y)});
    kit::SmoothPath(cr, pts, true, 0.8);
  };
}

}  // namespace

// The width is given in pixels, but the height is worked out from world units and rounded to a
// whole pixel.
PicFrame BodyFrame() {
  const double h = (layout::kBodyTop - layout::kBodyBottom) * layout::kPpu;
  return {0.0, (layout::kBodyTop + layout::kBodyBottom) / 2, layout::kBodyW,
          static_cast<int>(std::lround(h))};
}

void DrawBody(cairo_t* cr, const CustomerLook& look) {
  const PicFrame f = BodyFrame();
  PathFn torso = TorsoPath(f);
  // No outline yet: the shirt and arms would paint over its inner half, so it is stroked near the
  // end.
  kit::FillShaded(cr, torso, look.skin,
                  {.shadow = -0.12, .shadowDx = 30, .shadowDy = 8, .highlightAlpha = 0, .outlineWidth = 0});
  // undershirt: everything below a round neckline
  PathFn shirt = [&](cairo_t* c) {
    // Reaches to 3.6 and -7.4, past the torso's 3.32 and -7.3, so no skin shows at the edges; the
    // clip trims the excess.
    cairo_move_to(c, f.X(-3.6), f.Y(-0.45));
    cairo_line_to(c, f.X(-1.12), f.Y(-0.52));
    cairo_curve_to(c, f.X(-0.8), f.Y(-1.15), f.X(0.8), f.Y(-1.15), f.X(1.12), f.Y(-0.52));
    cairo_line_to(c, f.X(3.6), f.Y(-0.45));
    cairo_line_to(c, f.X(3.6), f.Y(-7.4));
    cairo_line_to(c, f.X(-3.6), f.Y(-7.4));
    cairo_close_path(c);
  };
  cairo_save(cr);
  // Clears any leftover path, which would otherwise become part of the clip.
  cairo_new_path(cr);
  torso(cr);
  cairo_clip(cr);
  kit::FillShaded(cr, shirt, look.top,
                  {.shadow = -0.15, .shadowDx = 40, .shadowDy = 0, .highlightAlpha = 0, .outlineWidth = 5});
  // An open curve 0.04 below the neckline, stroked wide in a darker top colour and then thin in
  // the outline colour.
  PathFn collar = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.12), f.Y(-0.56));
    cairo_curve_to(c, f.X(-0.8), f.Y(-1.19), f.X(0.8), f.Y(-1.19), f.X(1.12), f.Y(-0.56));
  };
  kit::Stroke(cr, collar, 16, Shade(look.top, -0.18));
  kit::Stroke(cr, collar, 5, pal::outline);
  // short sleeves: the arms below them are bare
  for (int s : {-1, 1}) {
    // The sign s mirrors the shape, so one set of numbers serves both arms.
    const double inner = s * 2.45, outer = s * 3.6;
    PathFn arm = [&, inner, outer](cairo_t* c) {
      cairo_move_to(c, f.X(inner), f.Y(-3.0));
      cairo_curve_to(c, f.X(inner + (outer - inner) * 0.3), f.Y(-3.06), f.X(outer), f.Y(-3.1), f.X(outer),
                     f.Y(-3.12));
      cairo_line_to(c, f.X(outer), f.Y(-7.4));
      cairo_line_to(c, f.X(inner), f.Y(-7.4));
      cairo_close_path(c);
    };
    kit::Fill(cr, arm, look.skin);
    // Repeats just the top edge of the arm shape, so the sleeve end gets a line but the sides do
    // not.
    PathFn hem = [&, inner, outer](cairo_t* c) {
      cairo_move_to(c, f.X(inner), f.Y(-3.0));
      cairo_curve_to(c, f.X(inner + (outer - inner) * 0.3), f.Y(-3.06), f.X(outer), f.Y(-3.1), f.X(outer),
                     f.Y(-3.12));
    };
    kit::Stroke(cr, hem, 5, pal::outline);
  }
  // arms resting along the sides
  for (int s : {-1, 1}) {
    PathFn arm = [&, s](cairo_t* c) {
      cairo_move_to(c, f.X(s * 2.45), f.Y(-1.9));
      cairo_curve_to(c, f.X(s * 2.4), f.Y(-3.2), f.X(s * 2.45), f.Y(-4.8), f.X(s * 2.5), f.Y(-7.2));
    };
    kit::Stroke(cr, arm, 5, pal::outline, 0.8);
  }
  kit::Highlight(cr, torso, f.X(-1.6), f.Y(-1.5), f.L(0.9), f.L(0.3), 0.18);
  // The clip has to go before the outline, or the outer half of the line would be cut off.
  cairo_restore(cr);
  kit::Stroke(cr, torso, 6, pal::outline);
  // the neck goes over the torso so no outline crosses its base
  const double nw = layout::kNeckHalfW;
  PathFn neck = [&](cairo_t* c) {
    // Runs from the top of the picture down to world y -0.5, overlapping the torso.
    kit::RoundedRect(c, f.X(-nw), f.Y(layout::kBodyTop), f.L(2 * nw), f.L(layout::kBodyTop + 0.5), 20);
  };
  kit::FillShaded(
      cr, neck, look.skin,
      {.shadow = -0.12, .shadowDx = 16, .shadowDy = 0.001, .highlightAlpha = 0, .outlineWidth = 0});
  cairo_save(cr);
  cairo_new_path(cr);
  // Clips to the neck so that the darker ellipse cannot spill onto the shoulders.
  neck(cr);
  cairo_clip(cr);
  kit::Fill(
      cr, [&](cairo_t* c) { kit::Ellipse(c, f.X(0), f.Y(1.25), f.L(0.9), f.L(0.55)); },
      Shade(look.skin, -0.2));
  cairo_restore(cr);
  for (int s : {-1, 1}) {
    // Open lines that flare out by 0.3 onto the shoulders, leaving the base of the neck without a
    // line across it.
    PathFn side = [&, s](cairo_t* c) {
      cairo_move_to(c, f.X(s * nw), f.Y(layout::kBodyTop));
      cairo_line_to(c, f.X(s * nw), f.Y(-0.05));
      cairo_curve_to(c, f.X(s * nw), f.Y(-0.2), f.X(s * (nw + 0.1)), f.Y(-0.3), f.X(s * (nw + 0.3)),
                     f.Y(-0.36));
    };
    kit::Stroke(cr, side, 6, pal::outline);
  }
}

}  // namespace assetgen
