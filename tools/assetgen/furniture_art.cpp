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

constexpr double kLw = 6;

kit::ShadeStyle Style(double hi = 0.4) {
  kit::ShadeStyle st;
  st.outlineWidth = kLw;
  st.highlightAlpha = hi;
  return st;
}
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) { kit::Ellipse(c, x, y, r, r); };
}

enum class Back { Arch, Crown, Heart, Cloud, Shell };
enum class Pattern { Tufted, Channels, Stripes, Stars, Plain };

struct ChairLook {
  Back back;
  Pattern pattern;
  Rgb cushion, trim, metal;
};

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
  cairo_save(cr);
  cairo_new_path(cr);
  back(cr);
  cairo_clip(cr);
  const Rgb ink = Shade(L.cushion, -0.25);
  switch (L.pattern) {
    case Pattern::Tufted:
      for (int r = 0; r < 6; ++r)
        for (int i = -3; i <= 3; ++i) {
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
      for (int i = -4; i <= 4; i += 2)
        kit::Fill(cr, Rect(kCx + i * 60 - 30, 0, 60, 700, 0), pal::white, 0.75);
      break;
    case Pattern::Stars: {
      kit::Rng rng(17);
      for (int i = 0; i < 22; ++i) {
        double x = kCx + rng.Range(-240, 240), y = rng.Range(60, 600);
        kit::Fill(
            cr, [=](cairo_t* c) { kit::Star(c, x, y, 20, 9, 5); }, L.trim, 0.9);
      }
      break;
    }
    case Pattern::Plain:
      kit::Fill(
          cr, [](cairo_t* c) { kit::Heart(c, kCx, 320, 160); }, pal::white, 0.35);
      break;
  }
  cairo_restore(cr);
}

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
    kit::FillShaded(cr, Rect(x - 62, 470, 124, 150, 50), L.cushion, Style(0.4));
    kit::Stroke(cr, Rect(x - 46, 488, 92, 114, 38), 4, Shade(L.cushion, -0.25), 0.6);
  }
}

}  // namespace

void DrawChair(cairo_t* cr, int id) {
  const ChairLook& L = kChairs[((id % kChairCount) + kChairCount) % kChairCount];
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Column(cr, L);
  PathFn back = BackPath(L.back);
  // A trim-coloured frame a little larger than the cushion.
  cairo_save(cr);
  cairo_translate(cr, kCx, 340);
  cairo_scale(cr, 1.07, 1.05);
  cairo_translate(cr, -kCx, -340);
  kit::FillShaded(cr, back, L.trim, Style(0.3));
  cairo_restore(cr);
  kit::FillShaded(cr, back, L.cushion, Style(0.45));
  Upholstery(cr, L, back);
  kit::Stroke(cr, back, kLw);
  if (L.back == Back::Crown) {
    auto crown = [](cairo_t* c) {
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
  kit::FillShaded(cr, Rect(kCx - 300, 600, 600, 150, 60), Shade(L.cushion, 0.05), Style(0.35));
  kit::Stroke(cr, Rect(kCx - 280, 618, 560, 110, 46), 4, Shade(L.cushion, -0.25), 0.5);
  ArmPads(cr, L);
  cairo_restore(cr);
}

namespace {

enum class Front { Drawers, Tiles, Stripes, Clouds, Stars, Panels };

struct TableLook {
  Rgb top, front, trim;
  Front kind;
  bool marble;
};

const TableLook kTables[kTableCount] = {
    {pal::white, pal::pink, pal::gold, Front::Drawers, false},
    {pal::wood, pal::woodDeep, pal::gold, Front::Panels, false},
    {pal::white, pal::cream, pal::gold, Front::Drawers, true},
    {pal::white, pal::mint, pal::white, Front::Tiles, false},
    {pal::pinkPale, pal::lilac, pal::white, Front::Stars, false},
    {pal::white, pal::sky, pal::white, Front::Clouds, false},
    {pal::cream, pal::coral, pal::white, Front::Stripes, false},
    {Mix(pal::night, pal::lilacDeep, 0.5), pal::night, pal::pumpkin, Front::Stars, false},
};

constexpr double kSurf = 300;  // front edge of the top surface

}  // namespace

void DrawTable(cairo_t* cr, int id) {
  const TableLook& L = kTables[((id % kTableCount) + kTableCount) % kTableCount];
  const double W = kTableW, H = kTableH;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Top surface seen from above, a touch narrower at the back.
  auto top = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 70, 8);
    cairo_line_to(c, W - 70, 8);
    cairo_line_to(c, W - 6, kSurf);
    cairo_line_to(c, 6, kSurf);
    cairo_close_path(c);
  };
  kit::FillLinear(cr, top, 0, 8, 0, kSurf, Shade(L.top, -0.12), Shade(L.top, 0.05));
  cairo_save(cr);
  cairo_new_path(cr);
  top(cr);
  cairo_clip(cr);
  if (L.marble) {
    kit::Rng rng(9);
    for (int i = 0; i < 14; ++i) {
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
  kit::SetRgb(cr, pal::white, 0.25);
  cairo_move_to(cr, 300, 8);
  cairo_line_to(cr, 520, 8);
  cairo_line_to(cr, 380, kSurf);
  cairo_line_to(cr, 120, kSurf);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  kit::Stroke(cr, top, kLw);
  // Edge band and the front panel.
  kit::ShadeStyle es = Style(0.0);
  es.shadowDx = 0.001;
  es.shadowDy = 10;
  kit::FillShaded(cr, Rect(0, kSurf - 6, W, 40, 14), L.trim, es);
  auto front = Rect(16, kSurf + 30, W - 32, H - kSurf - 36, 18);
  kit::ShadeStyle fs = Style(0.0);
  fs.shadowDx = 0.001;
  fs.shadowDy = 22;
  kit::FillShaded(cr, front, L.front, fs);
  cairo_save(cr);
  cairo_new_path(cr);
  front(cr);
  cairo_clip(cr);
  const double fy = kSurf + 30, fh = H - kSurf - 36;
  switch (L.kind) {
    case Front::Tiles:
      for (double y = fy; y < fy + fh; y += 50)
        for (double x = 16 + (static_cast<int>((y - fy) / 50) % 2) * 25; x < W; x += 50)
          kit::Stroke(cr, Rect(x + 4, y + 4, 42, 42, 8), 3, Shade(L.front, 0.35));
      break;
    case Front::Stripes:
      for (double x = 16; x < W; x += 120) kit::Fill(cr, Rect(x, fy, 60, fh, 0), pal::white, 0.7);
      break;
    case Front::Clouds:
      for (int i = 0; i < 7; ++i) {
        double x = 110 + i * 215, y = fy + 70 + (i % 2) * 90;
        kit::Fill(
            cr, [=](cairo_t* c) { kit::Cloud(c, x, y, 48, 6, 0.18); }, pal::white, 0.85);
      }
      break;
    case Front::Stars: {
      kit::Rng rng(id * 31 + 3);
      for (int i = 0; i < 24; ++i)
        ui::Sparkle(cr, rng.Range(30, W - 30), fy + rng.Range(20, fh - 20), rng.Range(10, 22), L.trim, 0.9);
      break;
    }
    case Front::Panels:
      for (int i = 0; i < 4; ++i) {
        double x = 50 + i * ((W - 100) / 4);
        kit::Stroke(cr, Rect(x + 12, fy + 26, (W - 100) / 4 - 24, fh - 52, 14), 5, Shade(L.front, -0.3));
      }
      break;
    case Front::Drawers:
      break;
  }
  cairo_restore(cr);
  kit::Stroke(cr, front, kLw);
  // Three drawers with round knobs.
  for (int i = 0; i < 3; ++i) {
    double dw = (W - 120) / 3;
    double x = 40 + i * (dw + 20);
    auto drawer = Rect(x, kSurf + 56, dw, 86, 16);
    kit::Fill(cr, drawer, Shade(L.front, 0.12), 0.75);
    kit::Stroke(cr, drawer, 4, Shade(L.front, -0.35));
    kit::FillShaded(cr, Rect(x + dw / 2 - 50, kSurf + 86, 100, 26, 13), L.trim, Style(0.5));
  }
  cairo_restore(cr);
}

}  // namespace assetgen::furniture
