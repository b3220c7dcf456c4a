// Chairs share one frame (backrest, seat, arm pads, pump column and base)
// and differ in the backrest outline, the upholstery pattern and colours;
// tables share one counter (surface, front panel, drawers) the same way.
#include "furniture_art.h"

#include <cmath>
#include <functional>
#include <vector>

#include "draw_kit.h"
#include "palette.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::furniture {

using kit::Mix;
using kit::PathFn;

namespace {

// Main outline width for chairs and tables. Smaller details pass their own widths.
constexpr double kLw = 6;

// Leaves the shadow shift at 0,0, so FillShaded derives the crescent from each part's size.
kit::ShadeStyle Style(double hi = 0.4) {
  kit::ShadeStyle st;
  st.outlineWidth = kLw;
  st.highlightAlpha = hi;
  return st;
}
// The values are captured by copy, so the returned path stays valid after this call.
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) { kit::Ellipse(c, x, y, r, r); };
}

enum class Back { Arch, Crown, Heart, Cloud, Shell };
enum class Pattern { Tufted, Channels, Stripes, Stars, Plain };

// trim colours the frame, buttons, stars and crown, while metal colours the column and the arm
// posts.
struct ChairLook {
  Back back;
  Pattern pattern;
  Rgb cushion, trim, metal;
};

// The row number is the chair id, so reordering the rows changes what existing ids draw.
const ChairLook kChairs[kChairCount] = {
    {Back::Arch, Pattern::Tufted, pal::pink, pal::gold, Hex(0xd9dce6)},
    {Back::Arch, Pattern::Channels, pal::mint, pal::white, Hex(0xd9dce6)},
    {Back::Crown, Pattern::Tufted, pal::lilacDeep, pal::gold, pal::gold},
    {Back::Heart, Pattern::Plain, pal::pinkDeep, pal::pinkPale, Hex(0xd9dce6)},
    {Back::Cloud, Pattern::Tufted, pal::sky, pal::white, pal::white},
    {Back::Shell, Pattern::Channels, pal::peach, pal::cream, pal::gold},
    {Back::Arch, Pattern::Stripes, pal::coral, pal::white, Hex(0xd9dce6)},
    {Back::Arch, Pattern::Stars, Mix(pal::night, pal::skyDeep, 0.3), pal::lemon, pal::gold},
};

constexpr double kCx = kChairW / 2.0;

// Heart, Cloud and Shell return their own outline. Arch and Crown share the one at the end, and
// DrawChair adds the crown itself as a separate piece.
PathFn BackPath(Back b) {
  switch (b) {
    case Back::Heart:
      return [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kCx, 640);
        cairo_curve_to(c, kCx - 380, 520, kCx - 330, 10, kCx - 150, 30);
        cairo_curve_to(c, kCx - 60, 40, kCx - 20, 90, kCx, 130);
        cairo_curve_to(c, kCx + 20, 90, kCx + 60, 40, kCx + 150, 30);
        cairo_curve_to(c, kCx + 330, 10, kCx + 380, 520, kCx, 640);
        cairo_close_path(c);
      };
    case Back::Cloud:
      return [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kCx - 250, 620);
        cairo_line_to(c, kCx - 250, 240);
        const double xs[] = {-250, -150, -50, 50, 150, 250};
        const double tops[] = {90, 40, 10, 40, 90};
        // Five puffs run from left to right, each ending 70 below its top value, so neighbours
        // meet in a notch. The first goes from -250 to -150 with control points at y 60 and ends
        // at y 160. The last ends at 240 to meet the straight right side.
        for (int i = 0; i < 5; ++i) {
          double x0 = kCx + xs[i], x1 = kCx + xs[i + 1];
          double end = i == 4 ? 240 : tops[i] + 70;
          cairo_curve_to(c, x0 - 20, tops[i] - 30, x1 + 20, tops[i] - 30, x1, end);
        }
        cairo_line_to(c, kCx + 250, 620);
        cairo_close_path(c);
      };
    case Back::Shell:
      return [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kCx, 640);
        // Eight points go over the top of a half circle, from the far left to the far right. The
        // first is reached by a straight line from the bottom point and the other seven by curves.
        // Their control points lie 40 further out around the middle angle, so each curve bulges
        // into a scallop.
        for (int i = 0; i <= 7; ++i) {
          double a = M_PI + M_PI * i / 7;
          double r = 330;
          double x = kCx + r * std::cos(a), y = 380 + r * std::sin(a) * 1.05;
          if (i == 0) {
            cairo_line_to(c, x, y);
          } else {
            double am = M_PI + M_PI * (i - 0.5) / 7;
            cairo_curve_to(c, kCx + (r + 40) * std::cos(am - 0.1), 380 + (r + 40) * std::sin(am - 0.1) * 1.05,
                           kCx + (r + 40) * std::cos(am + 0.1), 380 + (r + 40) * std::sin(am + 0.1) * 1.05, x,
                           y);
          }
        }
        cairo_close_path(c);
      };
    case Back::Arch:
    case Back::Crown:
      break;
  }
  // The curve peaks at y 95, a quarter of 260 plus three quarters of 40.
  return [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, kCx - 250, 630);
    cairo_line_to(c, kCx - 250, 260);
    cairo_curve_to(c, kCx - 250, 40, kCx + 250, 40, kCx + 250, 260);
    cairo_line_to(c, kCx + 250, 630);
    cairo_close_path(c);
  };
}

void Upholstery(cairo_t* cr, const ChairLook& L, const PathFn& back) {
  // The patterns are drawn larger than the backrest and trimmed by this clip, so one pattern fits
  // all the outlines. The restore at the end lifts the clip for the parts drawn afterwards.
  cairo_save(cr);
  cairo_new_path(cr);
  back(cr);
  cairo_clip(cr);
  const Rgb ink = Shade(L.cushion, -0.25);
  switch (L.pattern) {
    case Pattern::Tufted:
      for (int r = 0; r < 6; ++r)
        for (int i = -3; i <= 3; ++i) {
          // Odd rows move half a step of 45, so the buttons are staggered. The arms of a V end 45
          // to each side, exactly where the next V in the row begins, which joins them into a
          // zigzag.
          double x = kCx + i * 90 + (r % 2) * 45, y = 140 + r * 85;
          kit::Stroke(
              cr,
              [=](cairo_t* c) {
                cairo_move_to(c, x - 45, y - 42);
                cairo_line_to(c, x, y);
                cairo_line_to(c, x + 45, y - 42);
              },
              4, ink, 0.5);
          kit::Fill(cr, Circle(x, y, 8), L.trim);
          kit::Stroke(cr, Circle(x, y, 8), 3);
        }
      break;
    case Pattern::Channels:
      // Seven seams, 70 apart, with a line at the centre.
      for (int i = -3; i <= 3; ++i)
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              cairo_move_to(c, kCx + i * 70, 0);
              cairo_line_to(c, kCx + i * 70, 700);
            },
            6, ink, 0.6);
      break;
    case Pattern::Stripes:
      // Steps of 2 leave gaps as wide as the stripes: the first covers kCx - 270 to kCx - 210 and
      // the next begins at kCx - 150.
      for (int i = -4; i <= 4; i += 2)
        kit::Fill(cr, Rect(kCx + i * 60 - 30, 0, 60, 700, 0), pal::white, 0.75);
      break;
    case Pattern::Stars: {
      // The fixed seed puts the stars in the same places on each run. Another draw from rng inside
      // the loop would move all the stars after it.
      kit::Rng rng(17);
      for (int i = 0; i < 22; ++i) {
        double x = kCx + rng.Range(-240, 240), y = rng.Range(60, 600);
        kit::Fill(
            cr, [=](cairo_t* c) { kit::Star(c, x, y, 20, 9, 5); }, L.trim, 0.9);
      }
      break;
    }
    // Plain still gets one faint heart in the middle.
    case Pattern::Plain:
      kit::Fill(
          cr, [](cairo_t* c) { kit::Heart(c, kCx, 320, 160); }, pal::white, 0.35);
      break;
  }
  cairo_restore(cr);
}

// Runs from the back to the front: base, shaft, collar, crossbar. The shaft starts at y 720, which
// the seat covers later, and ends at 1030 over the base ellipse.
void Column(cairo_t* cr, const ChairLook& L) {
  kit::FillShaded(
      cr, [](cairo_t* c) { kit::Ellipse(c, kCx, 1040, 250, 52); }, L.metal, Style(0.4));
  kit::FillShaded(cr, Rect(kCx - 44, 720, 88, 310, 20), L.metal, Style(0.6));
  kit::FillShaded(cr, Rect(kCx - 70, 880, 140, 26, 12), Shade(L.metal, -0.1), Style(0.3));
  kit::FillShaded(cr, Rect(kCx - 200, 820, 400, 30, 15), L.metal, Style(0.4));
}

void ArmPads(cairo_t* cr, const ChairLook& L) {
  for (int side : {-1, 1}) {
    double x = kCx + side * 265;
    kit::FillShaded(cr, Rect(x - 20, 600, 40, 170, 14), L.metal, Style(0.5));
    // The pad covers the top 20 pixels of its post, so the post has to be drawn first.
    kit::FillShaded(cr, Rect(x - 62, 470, 124, 150, 50), L.cushion, Style(0.4));
    kit::Stroke(cr, Rect(x - 46, 488, 92, 114, 38), 4, Shade(L.cushion, -0.25), 0.6);
  }
}

}  // namespace

// Paints from back to front: column, trim frame, cushion with its pattern, crown, seat, arm pads.
// Each part hides the rough edge of the one before it, so the order matters. The outer save and
// restore keep the caller's line settings and transform.
void DrawChair(cairo_t* cr, int id) {
  // Wraps any id into the table, negative ones included: -1 gives the last row.
  const ChairLook& L = kChairs[((id % kChairCount) + kChairCount) % kChairCount];
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Column(cr, L);
  PathFn back = BackPath(L.back);
  // A trim-coloured frame a little larger than the cushion.
  cairo_save(cr);
  // Scales around the point kCx,340 rather than the origin, so the frame grows evenly around the
  // cushion. A side at kCx + 250 moves to kCx + 267.5, which leaves 17.5 of trim showing.
  cairo_translate(cr, kCx, 340);
  cairo_scale(cr, 1.07, 1.05);
  cairo_translate(cr, -kCx, -340);
  kit::FillShaded(cr, back, L.trim, Style(0.3));
  cairo_restore(cr);
  kit::FillShaded(cr, back, L.cushion, Style(0.45));
  Upholstery(cr, L, back);
  // The pattern has painted over the inner half of the cushion's outline, so it is stroked again.
  kit::Stroke(cr, back, kLw);
  if (L.back == Back::Crown) {
    auto crown = [](cairo_t* c) {
      // The base at y 110 lies just below the arch's peak at 95, so the crown sits on the cushion
      // with no gap.
      cairo_new_sub_path(c);
      cairo_move_to(c, kCx - 110, 110);
      cairo_line_to(c, kCx - 120, 10);
      cairo_line_to(c, kCx - 60, 60);
      cairo_line_to(c, kCx, -5 + 10);
      cairo_line_to(c, kCx + 60, 60);
      cairo_line_to(c, kCx + 120, 10);
      cairo_line_to(c, kCx + 110, 110);
      cairo_close_path(c);
    };
    kit::FillShaded(cr, crown, L.trim, Style(0.5));
    kit::FillShaded(cr, Circle(kCx, 80, 16), pal::pinkDeep, Style(0.6));
  }
  // The seat spans y 600 to 750 and hides both the lower edge of the backrest and the top of the
  // shaft.
  kit::FillShaded(cr, Rect(kCx - 300, 600, 600, 150, 60), Shade(L.cushion, 0.05), Style(0.35));
  kit::Stroke(cr, Rect(kCx - 280, 618, 560, 110, 46), 4, Shade(L.cushion, -0.25), 0.5);
  ArmPads(cr, L);
  cairo_restore(cr);
}

namespace {

// Each table has its own build under the shared top surface (where the tools lie): a drawer vanity, an
// open wooden bench, a marble top on slim legs, a rounded tiled counter, a skirted vanity, a cloud, a
// striped cart on wheels and a night cabinet with arched doors.
enum class Body { Drawers, Bench, Legs, Pill, Skirt, Cloud, Cart, Arches };

struct TableLook {
  Rgb top, front, trim;
  // Used as an index into kBodies, so both lists must keep the same order.
  Body body;
  // Adds veins to the top surface in DrawTable and does not affect the body.
  bool marble;
};

const TableLook kTables[kTableCount] = {
    {pal::white, pal::pink, pal::gold, Body::Drawers, false},
    {pal::wood, pal::woodDeep, Shade(pal::wood, 0.2), Body::Bench, false},
    {pal::white, pal::cream, pal::gold, Body::Legs, true},
    {pal::white, pal::mint, pal::white, Body::Pill, false},
    {pal::pinkPale, pal::lilac, pal::white, Body::Skirt, false},
    {pal::white, pal::sky, pal::white, Body::Cloud, false},
    {pal::cream, pal::coral, pal::white, Body::Cart, false},
    {Mix(pal::night, pal::lilacDeep, 0.5), pal::night, pal::pumpkin, Body::Arches, false},
};

constexpr double kSurf = 300;  // front edge of the top surface
// The trim strip that DrawTable adds last spans y 294 to 334, so it covers the gap above the body
// and overlaps it by 4.
constexpr double kBodyTop = kSurf + 30;

// Runs draw with the clip in place and lifts it afterwards. Callers that paint up to the edge
// stroke the outline again, because the clipped paint covers its inner half.
void Clipped(cairo_t* cr, const PathFn& clip, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_new_path(cr);
  clip(cr);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

kit::ShadeStyle Flat(double dy) {
  kit::ShadeStyle st = Style(0.0);
  // Too small to see, but it keeps the two shifts from both being 0, which FillShaded would take
  // as a request for its own sideways shift.
  st.shadowDx = 0.001;
  st.shadowDy = dy;
  return st;
}

void Knob(cairo_t* cr, double x, double y, Rgb c, double r = 14) {
  kit::FillShaded(cr, Circle(x, y, r), c, Style(0.6));
}

void DrawerBody(cairo_t* cr, const TableLook& L, double W, double H) {
  // bun feet under a drawer chest
  for (double x : {90.0, W - 90})
    kit::FillShaded(
        cr, [=](cairo_t* c) { kit::Ellipse(c, x, H - 26, 44, 22); }, L.trim, Style(0.4));
  // The front ends at H - 40 while the feet begin at H - 48, so it must come after them to cover
  // their tops.
  auto front = Rect(16, kBodyTop, W - 32, H - kBodyTop - 40, 18);
  kit::FillShaded(cr, front, L.front, Flat(22));
  for (int i = 0; i < 3; ++i) {
    // Three drawers, two gaps of 20 and a margin of 40 at each end add up to W. If W were 1500,
    // each drawer would be 460 wide and they would start at 40, 520 and 1000.
    const double dw = (W - 120) / 3, x = 40 + i * (dw + 20);
    auto drawer = Rect(x, kSurf + 56, dw, 140, 16);
    kit::FillShaded(cr, drawer, Shade(L.front, 0.1), Flat(12));
    kit::FillShaded(cr, Rect(x + dw / 2 - 50, kSurf + 110, 100, 26, 13), L.trim, Style(0.5));
  }
}

void BenchBody(cairo_t* cr, const TableLook& L, double W, double H) {
  // an open bench: plank legs, a low shelf with rolled towels
  for (double x : {40.0, W - 120}) {
    // The legs are 80 wide and start at 40 and W - 120, which leaves 40 free on both sides.
    auto leg = Rect(x, kBodyTop - 10, 80, H - kBodyTop, 10);
    kit::FillShaded(cr, leg, L.front, Flat(0.001));
    kit::Stroke(cr, Rect(x + 22, kBodyTop + 20, 36, H - kBodyTop - 60, 8), 3, Shade(L.front, -0.3), 0.7);
  }
  kit::FillShaded(cr, Rect(110, kBodyTop, W - 220, 30, 8), L.front, Flat(8));
  kit::FillShaded(cr, Rect(110, H - 90, W - 220, 34, 8), L.front, Flat(8));
  const Rgb towels[] = {pal::pinkPale, pal::mint, pal::white, pal::sky, pal::lemon};
  for (int i = 0; i < 5; ++i) {
    // The centre at H - 130 with radius 44 brings the rolls 4 pixels below the shelf's top edge at
    // H - 90, so they rest on it. They are drawn after the shelf for that reason.
    const double x = 260 + i * 140, y = H - 130;
    kit::FillShaded(cr, Circle(x, y, 44), towels[i], Style(0.3));
    kit::Stroke(cr, Circle(x, y, 20), 4, Shade(towels[i], -0.25));
  }
  // grain on the planks
  for (int i = 0; i < 3; ++i)
    kit::Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, 140 + i * 400, kBodyTop + 12);
          cairo_curve_to(c, 260 + i * 400, kBodyTop + 6, 360 + i * 400, kBodyTop + 20, 480 + i * 400,
                         kBodyTop + 12);
        },
        3, Shade(L.front, -0.3), 0.6);
}

void LegsBody(cairo_t* cr, const TableLook& L, double W, double H) {
  // a slim apron with one drawer, tapered gold legs and a cross bar
  for (double x : {90.0, W - 90}) {
    // Tapers from 44 wide at the top to 18 at the floor.
    PathFn leg = [=](cairo_t* c) {
      cairo_move_to(c, x - 22, kBodyTop);
      cairo_line_to(c, x + 22, kBodyTop);
      cairo_line_to(c, x + 9, H - 20);
      cairo_line_to(c, x - 9, H - 20);
      cairo_close_path(c);
    };
    kit::FillShaded(cr, leg, L.trim, Style(0.5));
    kit::FillShaded(
        cr, [=](cairo_t* c) { kit::Ellipse(c, x, H - 16, 20, 10); }, L.trim, Style(0.5));
  }
  kit::FillShaded(cr, Rect(80, H - 150, W - 160, 22, 11), L.trim, Style(0.5));
  // Drawn after the legs and the bar, so the apron hides the upper ends of the legs.
  kit::FillShaded(cr, Rect(40, kBodyTop, W - 80, 110, 14), L.front, Flat(14));
  kit::FillShaded(cr, Rect(W / 2 - 200, kBodyTop + 20, 400, 70, 12), Shade(L.front, 0.1), Flat(8));
  Knob(cr, W / 2, kBodyTop + 55, L.trim);
}

void PillBody(cairo_t* cr, const TableLook& L, double W, double H) {
  const double h = H - kBodyTop - 20;
  // A corner radius of half the height rounds the ends into half circles.
  auto front = Rect(16, kBodyTop, W - 32, h, h / 2);
  kit::FillShaded(cr, front, L.front, Flat(20));
  Clipped(cr, front, [&] {
    // Tiles of 42 in a grid of 50, laid like bricks: odd rows start 25 further right, at x 41
    // instead of 16. The clip trims them at the round ends.
    for (double y = kBodyTop; y < H; y += 50)
      for (double x = 16 + (static_cast<int>((y - kBodyTop) / 50) % 2) * 25; x < W; x += 50)
        kit::Stroke(cr, Rect(x + 4, y + 4, 42, 42, 8), 3, Shade(L.front, 0.35));
  });
  kit::Stroke(cr, front, kLw);
  // round porthole doors
  for (int i = 0; i < 3; ++i) {
    // The doors are 380 apart, with the middle one centred on the table.
    const double x = W / 2 + (i - 1) * 380, y = kBodyTop + h / 2;
    kit::FillShaded(cr, Circle(x, y, 86), pal::white, Style(0.3));
    kit::FillShaded(cr, Circle(x, y, 64), Shade(L.front, 0.2), Style(0.5));
    Knob(cr, x + 48, y, pal::white, 11);
  }
}

void SkirtBody(cairo_t* cr, const TableLook& L, double W, double H) {
  // a fabric skirt gathered in pleats with a scalloped hem
  const int n = 9;
  PathFn skirt = [=](cairo_t* c) {
    cairo_move_to(c, 10, kBodyTop - 8);
    cairo_line_to(c, W - 10, kBodyTop - 8);
    cairo_line_to(c, W - 10, H - 50);
    // The hem runs from right to left, so the path continues from the lower right corner. Each
    // scallop hangs between two points at H - 50, and its control points at H - 4 bring its lowest
    // point to H - 15.5.
    for (int i = n; i > 0; --i) {
      const double x1 = 10 + (W - 20) * (i - 1) / n, xm = (x1 + 10 + (W - 20) * i / n) / 2;
      cairo_curve_to(c, xm + 60, H - 4, xm - 60, H - 4, x1, H - 50);
    }
    cairo_close_path(c);
  };
  kit::FillShaded(cr, skirt, L.front, Flat(16));
  Clipped(cr, skirt, [&] {
    for (int i = 1; i < n; ++i) {
      // The same division as the hem, so each pleat ends where two scallops meet.
      const double x = 10 + (W - 20) * i / n;
      kit::Stroke(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x, kBodyTop);
            cairo_curve_to(c, x - 8, kBodyTop + 80, x + 8, H - 120, x, H - 50);
          },
          5, Shade(L.front, -0.2), 0.8);
    }
    kit::Rng rng(77);
    for (int i = 0; i < 18; ++i)
      ui::Sparkle(cr, rng.Range(40, W - 40), rng.Range(kBodyTop + 40, H - 60), rng.Range(10, 18), L.trim,
                  0.9);
  });
  kit::Stroke(cr, skirt, kLw);
  // a bow at the middle of the waistband
  for (int side : {-1, 1}) {
    // The two loops touch at W / 2, and the round knot drawn next covers the join.
    PathFn loop = [=](cairo_t* c) { kit::Ellipse(c, W / 2 + side * 46, kBodyTop + 14, 46, 26); };
    kit::FillShaded(cr, loop, pal::pinkDeep, Style(0.4));
  }
  kit::FillShaded(cr, Circle(W / 2, kBodyTop + 14, 18), pal::pinkDeep, Style(0.5));
}

void CloudBody(cairo_t* cr, const TableLook& L, double W, double H) {
  // a puffy cloud: round bumps along the bottom and the ends
  PathFn cloud = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 40, kBodyTop);
    cairo_line_to(c, W - 40, kBodyTop);
    cairo_curve_to(c, W + 10, kBodyTop + 40, W + 10, H - 120, W - 70, H - 70);
    const int n = 6;
    // Six bumps from right to left. The control points lie below the table at H + 10, but the
    // curves only come down to H - 10.
    for (int i = n; i > 0; --i) {
      const double x0 = 70 + (W - 140) * i / n, x1 = 70 + (W - 140) * (i - 1) / n;
      cairo_curve_to(c, x0 - 20, H + 10, x1 + 20, H + 10, x1, H - 70);
    }
    cairo_curve_to(c, -10, H - 120, -10, kBodyTop + 40, 40, kBodyTop);
    cairo_close_path(c);
  };
  kit::FillShaded(cr, cloud, L.front, Flat(22));
  Clipped(cr, cloud, [&] {
    for (int i = 0; i < 5; ++i) {
      // Every second puff sits 60 lower, so they don't form a straight line.
      const double x = 180 + i * 285, y = kBodyTop + 80 + (i % 2) * 60;
      kit::Fill(
          cr, [=](cairo_t* c) { kit::Cloud(c, x, y, 54, 6, 0.18); }, pal::white, 0.8);
    }
  });
  kit::Stroke(cr, cloud, kLw);
}

void CartBody(cairo_t* cr, const TableLook& L, double W, double H) {
  // a striped cart on two wheels with a push bar at the side
  auto box = Rect(60, kBodyTop, W - 120, H - kBodyTop - 90, 22);
  kit::FillShaded(cr, box, L.front, Flat(18));
  Clipped(cr, box, [&] {
    // White stripes of 55 alternate with equal gaps of the front colour. They run past the box on
    // the right and below, where the clip cuts them off.
    for (double x = 60; x < W; x += 110) kit::Fill(cr, Rect(x, kBodyTop, 55, H, 0), pal::white, 0.8);
  });
  kit::Stroke(cr, box, kLw);
  // scalloped awning trim along the top
  for (double x = 60; x < W - 60; x += 90)
    kit::FillShaded(
        cr, [=](cairo_t* c) { kit::Ellipse(c, x + 45, kBodyTop + 6, 45, 26); }, L.trim, Style(0.3));
  for (double x : {260.0, W - 260}) {
    // The wheels reach from H - 130 to H - 10 and overlap the box, which ends at H - 90, so they
    // are drawn after it.
    kit::FillShaded(cr, Circle(x, H - 70, 60), Hex(0x6a5a7a), Style(0.3));
    kit::FillShaded(cr, Circle(x, H - 70, 24), pal::lemon, Style(0.5));
  }
  // The same bar is stroked twice, wide in the outline colour and then 8 wide in grey, which
  // leaves a rim of 5. Both paths must stay identical.
  kit::Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, W - 60, kBodyTop + 40);
        cairo_line_to(c, W - 14, kBodyTop + 10);
        cairo_line_to(c, W - 14, kBodyTop - 40);
      },
      18, pal::outline);
  kit::Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, W - 60, kBodyTop + 40);
        cairo_line_to(c, W - 14, kBodyTop + 10);
        cairo_line_to(c, W - 14, kBodyTop - 40);
      },
      8, Hex(0xd9dce6));
}

void ArchesBody(cairo_t* cr, const TableLook& L, double W, double H) {
  auto front = Rect(16, kBodyTop, W - 32, H - kBodyTop - 10, 18);
  kit::FillShaded(cr, front, L.front, Flat(22));
  kit::Rng rng(53);
  Clipped(cr, front, [&] {
    for (int i = 0; i < 22; ++i)
      ui::Sparkle(cr, rng.Range(30, W - 30), kBodyTop + rng.Range(16, H - kBodyTop - 20), rng.Range(8, 16),
                  L.trim, 0.7);
  });
  kit::Stroke(cr, front, kLw);
  for (int i = 0; i < 2; ++i) {
    // The doors mirror each other: the left one spans 120 to W / 2 - 40 and the right one W / 2 +
    // 40 to W - 120.
    const double x0 = i ? W / 2 + 40 : 120, w = W / 2 - 160, top = kBodyTop + 30, bottom = H - 40;
    PathFn door = [=](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, x0, bottom);
      cairo_line_to(c, x0, top + w * 0.18);
      cairo_curve_to(c, x0, top - w * 0.04, x0 + w, top - w * 0.04, x0 + w, top + w * 0.18);
      cairo_line_to(c, x0 + w, bottom);
      cairo_close_path(c);
    };
    kit::FillShaded(cr, door, Mix(L.front, pal::lilacDeep, 0.35), Flat(10));
    // a crescent moon knob
    const double kx = i ? x0 + 50 : x0 + w - 50, ky = (top + bottom) / 2;
    // The crescent is a disc with a second disc erased from it. The group keeps the erasing on a
    // temporary layer; done directly, it would cut a hole through the door. Popping the group also
    // brings back the normal operator.
    cairo_push_group(cr);
    kit::Fill(cr, Circle(kx, ky, 20), L.trim);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    kit::Fill(cr, Circle(kx + (i ? -9 : 9), ky - 6, 17), pal::white);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
}

using BodyDraw = void (*)(cairo_t*, const TableLook&, double, double);
// in the order of Body
constexpr BodyDraw kBodies[] = {DrawerBody, BenchBody, LegsBody, PillBody,
                                SkirtBody,  CloudBody, CartBody, ArchesBody};

}  // namespace

void DrawTable(cairo_t* cr, int id) {
  // Wraps like the chair id, so any integer picks a row.
  const TableLook& L = kTables[((id % kTableCount) + kTableCount) % kTableCount];
  const double W = kTableW, H = kTableH;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  kBodies[static_cast<int>(L.body)](cr, L, W, H);  // the build first: the top overhangs it
  // Top surface seen from above, a touch narrower at the back.
  auto top = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 70, 8);
    cairo_line_to(c, W - 70, 8);
    cairo_line_to(c, W - 6, kSurf);
    cairo_line_to(c, 6, kSurf);
    cairo_close_path(c);
  };
  // Shaded from the back edge to the front, which makes the top look like a receding surface.
  kit::FillLinear(cr, top, 0, 8, 0, kSurf, Shade(L.top, -0.12), Shade(L.top, 0.05));
  Clipped(cr, top, [&] {
    if (L.marble) {
      kit::Rng rng(9);
      for (int i = 0; i < 14; ++i) {
        // The start point is drawn outside the lambda, but the bends are drawn inside it and
        // advance the shared rng. That works because Stroke runs its path once; a helper that runs
        // it several times would get a different vein each time.
        double x = rng.Range(0, W), y = rng.Range(0, kSurf);
        kit::Stroke(
            cr,
            [=, &rng](cairo_t* c) {
              cairo_move_to(c, x, y);
              cairo_curve_to(c, x + rng.Range(40, 120), y + rng.Range(-30, 30), x + rng.Range(120, 220),
                             y + rng.Range(-40, 40), x + rng.Range(200, 320), y + rng.Range(-20, 60));
            },
            3, pal::grey, 0.6);
      }
    }
    if (L.body == Body::Bench)  // planks
      for (int i = 1; i < 4; ++i)
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              // The ends follow the slanted sides of the top: for i = 2 the line starts at x 38
              // and y 154, halfway along the left edge.
              cairo_move_to(c, 70 - 64.0 * i / 4 + (W - 140) * 0, 8 + (kSurf - 8) * i / 4.0);
              cairo_line_to(c, W - 70 + 64.0 * i / 4, 8 + (kSurf - 8) * i / 4.0);
            },
            4, Shade(L.top, -0.3), 0.7);
    // A pale slanted band of light, painted last so that it also lies over the veins and planks.
    kit::SetRgb(cr, pal::white, 0.25);
    cairo_move_to(cr, 300, 8);
    cairo_line_to(cr, 520, 8);
    cairo_line_to(cr, 380, kSurf);
    cairo_line_to(cr, 120, kSurf);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
  kit::Stroke(cr, top, kLw);
  // Front edge of the top, drawn last to hide the joint between surface and body.
  kit::FillShaded(cr, Rect(0, kSurf - 6, W, 40, 14), L.trim, Flat(10));
  cairo_restore(cr);
}

}  // namespace assetgen::furniture
