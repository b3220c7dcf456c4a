// The salon wall is one long strip of "stations" (windows, mirrors, shelves,
// plants) so every picker page shows something on both sides of the
// customer; the seasons repaint the wall and hang their own trimmings.
#include "room_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "asset_out.h"
#include "draw_kit.h"
#include "palette.h"
#include "room_trimmings.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::room {

using kit::Mix;
using kit::PathFn;
using kit::Pt;

namespace {

// StyleFor fills this by position, so the field order must match its four return lists. Most
// fields are Rgb, and two swapped neighbours would still compile and just paint the wrong parts.
struct SalonStyle {
  Rgb wallTop, wallBottom, pattern;
  double patternAlpha;
  int patternKind;  // 0 stripes, 1 dots, 2 snowflakes, 3 diamonds
  Rgb wainscot, trim, floorA, floorB, frame, skyTop, skyBottom, lampShade;
  bool night;
  Rgb curtain, glassTop, glassBottom;
};

SalonStyle StyleFor(Season s) {
  switch (s) {
    case Season::Christmas:
      return {Mix(pal::pine, pal::white, 0.72),
              Mix(pal::pine, pal::white, 0.6),
              pal::white,
              0.35,
              0,
              pal::santaRed,
              pal::cream,
              pal::wood,
              pal::woodDeep,
              pal::gold,
              Hex(0x4a5fb0),
              pal::lilac,
              pal::santaRed,
              true,
              pal::santaRed,
              Hex(0xe4f4ff),
              Hex(0xb9dcf2)};
    case Season::Halloween:
      return {Mix(pal::night, pal::lilacDeep, 0.45),
              Mix(pal::night, pal::lilacDeep, 0.25),
              pal::lilac,
              0.18,
              3,
              Shade(pal::night, 0.12),
              pal::pumpkin,
              Shade(pal::night, 0.2),
              Shade(pal::night, 0.05),
              Shade(pal::lilacDeep, -0.35),
              pal::night,
              Mix(pal::night, pal::lilacDeep, 0.5),
              pal::pumpkin,
              true,
              pal::lilacDeep,
              Mix(pal::lilac, pal::white, 0.5),
              Mix(pal::lilacDeep, pal::sky, 0.4)};
    case Season::RedSanta:
      return {Mix(pal::santaRed, pal::white, 0.18),
              Shade(pal::santaRed, -0.08),
              pal::white,
              0.3,
              2,
              pal::cream,
              pal::gold,
              pal::wood,
              pal::woodDeep,
              pal::gold,
              Hex(0x3b4a9a),
              pal::skyDeep,
              pal::gold,
              true,
              pal::cream,
              Hex(0xe4f4ff),
              Hex(0xb9dcf2)};
    // The default look is returned after the switch, so a value that matches no case gets it too.
    case Season::Default:
      break;
  }
  return {Mix(pal::pinkPale, pal::cream, 0.3),
          pal::pinkPale,
          pal::white,
          0.45,
          0,
          pal::mint,
          pal::white,
          pal::wood,
          Shade(pal::wood, 0.15),
          pal::gold,
          pal::sky,
          Mix(pal::sky, pal::white, 0.7),
          pal::pink,
          false,
          pal::pink,
          Hex(0xe4f4ff),
          Hex(0xb9dcf2)};
}

constexpr double kCeiling = 70;  // bottom of the crown moulding
constexpr double kRail = 1250;   // chair rail
constexpr double kFloor = 1500;  // top of the floor

// The numbers are captured by value, so the returned path can be kept and replayed after this
// call. Window does that with its glass shape, using it for the fill, the clip and the outline.
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) { kit::Ellipse(c, x, y, r, r); };
}

// Sets just the outline width and highlight; the other ShadeStyle fields keep their defaults.
kit::ShadeStyle Flat(double lw, double hi = 0.0) {
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = hi;
  return st;
}

// Arched opening: a rectangle whose top is a half circle.
PathFn Arch(double cx, double top, double w, double h) {
  // The half circle takes w / 2 of the height, so h must be at least that or the sides fold back.
  // For cx 420, top 340, w 420, h 600 the radius is 210: the sides run from y 940 up to y 550 and
  // the arc peaks at 340.
  return [=](cairo_t* c) {
    const double r = w / 2;
    cairo_new_sub_path(c);
    cairo_move_to(c, cx - r, top + h);
    cairo_line_to(c, cx - r, top + r);
    cairo_arc(c, cx, top + r, r, M_PI, 2 * M_PI);
    cairo_line_to(c, cx + r, top + h);
    cairo_close_path(c);
  };
}

void Wall(cairo_t* cr, const SalonStyle& st, double W, double H) {
  auto all = Rect(0, 0, W, H, 0);
  kit::FillLinear(cr, all, 0, 0, 0, kRail, st.wallTop, st.wallBottom);
  // The stripes run the full height and other shapes can cross the edges, so the clip holds the
  // pattern between moulding and chair rail.
  cairo_save(cr);
  cairo_rectangle(cr, 0, kCeiling, W, kRail - kCeiling);
  cairo_clip(cr);
  kit::SetRgb(cr, st.pattern, st.patternAlpha);
  if (st.patternKind == 0) {
    // Each 120-pixel repeat is a 50-pixel band, a 12-pixel gap and a 6-pixel line. All of them go
    // into one path that is filled once.
    for (double x = 0; x < W; x += 120) {
      cairo_rectangle(cr, x, 0, 50, H);
      cairo_rectangle(cr, x + 62, 0, 6, H);
    }
    cairo_fill(cr);
  } else if (st.patternKind == 1) {
    // Dividing y by the row pitch gives a row number whose parity shifts every other row by half a
    // pitch: y 110 gives 1 and starts at 45, y 200 gives 2 and starts at 0. Change the pitch and
    // the divisor together.
    for (double y = kCeiling + 40; y < kRail; y += 90)
      for (double x = (static_cast<int>(y / 90) % 2) * 45; x < W; x += 90) kit::Ellipse(cr, x, y, 10, 10);
    cairo_fill(cr);
  } else if (st.patternKind == 2) {
    // Staggered in the same way with a pitch of 150: the row at y 130 starts at x 40, the one at y
    // 280 at x 115.
    for (double y = kCeiling + 60; y < kRail; y += 150)
      for (double x = (static_cast<int>(y / 150) % 2) * 75 + 40; x < W; x += 150)
        ui::Snowflake(cr, x, y, 22, 5, st.pattern, st.patternAlpha);
  } else {
    // Diamonds are 28 wide and 44 tall on an 80-pixel grid, and alternate rows move by 40 to sit
    // between those above.
    for (double y = kCeiling; y < kRail + 80; y += 80)
      for (double x = (static_cast<int>(y / 80) % 2) * 40; x < W; x += 80) {
        cairo_move_to(cr, x, y - 22);
        cairo_line_to(cr, x + 14, y);
        cairo_line_to(cr, x, y + 22);
        cairo_line_to(cr, x - 14, y);
        cairo_close_path(cr);
      }
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Crown moulding.
  kit::FillLinear(cr, Rect(0, 0, W, kCeiling, 0), 0, 0, 0, kCeiling, Shade(st.trim, 0.2),
                  Shade(st.trim, -0.12));
  kit::Fill(cr, Rect(0, kCeiling - 12, W, 12, 0), Shade(st.trim, -0.25));
  kit::Fill(cr, Rect(0, kCeiling, W, 6, 0), pal::outline, 0.15);
}

void Wainscot(cairo_t* cr, const SalonStyle& st, double W) {
  kit::FillLinear(cr, Rect(0, kRail, W, kFloor - kRail, 0), 0, kRail, 0, kFloor, st.wainscot,
                  Shade(st.wainscot, -0.12));
  // A panel is drawn only if all 200 pixels fit, so the right end may be left plain rather than
  // show a cut panel.
  for (double x = 30; x + 200 < W; x += 240) {
    auto panel = Rect(x, kRail + 50, 200, kFloor - kRail - 100, 18);
    kit::Fill(cr, panel, Shade(st.wainscot, -0.1));
    // The lighter inner face is 8 pixels in from the sides and ends up 5 lower than its own
    // rectangle says. That leaves 7 pixels of the darker panel at the top and 3 at the bottom,
    // which makes it look recessed.
    cairo_save(cr);
    cairo_translate(cr, 0, 5);
    kit::Fill(cr, Rect(x + 8, kRail + 52, 184, kFloor - kRail - 110, 14), Shade(st.wainscot, 0.08));
    cairo_restore(cr);
  }
  // Chair rail and baseboard.
  kit::FillLinear(cr, Rect(0, kRail - 14, W, 34, 0), 0, kRail - 14, 0, kRail + 20, Shade(st.trim, 0.15),
                  Shade(st.trim, -0.2));
  kit::Fill(cr, Rect(0, kRail + 20, W, 6, 0), pal::outline, 0.18);
  kit::FillLinear(cr, Rect(0, kFloor - 40, W, 40, 0), 0, kFloor - 40, 0, kFloor, Shade(st.trim, 0.1),
                  Shade(st.trim, -0.2));
}

void Floor(cairo_t* cr, const SalonStyle& st, double W, double H) {
  // This dark base shows through as the seams: each plank is drawn 6 pixels shorter and narrower
  // than its 520 x 64 cell.
  kit::Fill(cr, Rect(0, kFloor, W, H - kFloor, 0), Shade(st.floorA, -0.3));
  int n = 0;
  for (double y = kFloor; y < H; y += 64) {
    // Rows start 0, 170 and 340 pixels to the left in turn, so the end joints of neighbouring rows
    // do not line up. The plank counter n carries on from row to row instead of restarting.
    double shift = (static_cast<int>((y - kFloor) / 64) % 3) * 170;
    for (double x = -shift; x < W; x += 520, ++n)
      kit::Fill(cr, Rect(x + 3, y + 3, 514, 58, 8), n % 2 ? st.floorA : Mix(st.floorA, st.floorB, 0.35));
  }
  // A linear gradient extends its first colour beyond its start by default, so without this clip
  // the paint below would also darken the whole wall above the floor.
  cairo_save(cr);
  cairo_rectangle(cr, 0, kFloor, W, H - kFloor);
  cairo_clip(cr);
  cairo_pattern_t* shadow = cairo_pattern_create_linear(0, kFloor, 0, kFloor + 180);
  cairo_pattern_add_color_stop_rgba(shadow, 0, pal::outline.r, pal::outline.g, pal::outline.b, 0.35);
  cairo_pattern_add_color_stop_rgba(shadow, 1, pal::outline.r, pal::outline.g, pal::outline.b, 0.0);
  cairo_set_source(cr, shadow);
  cairo_paint(cr);
  cairo_pattern_destroy(shadow);
  cairo_restore(cr);
}

// The three ellipses form one path with one fill, so the translucent white does not double where
// they overlap.
void Cloud(cairo_t* cr, double x, double y, double s, double a = 0.95) {
  auto p = [=](cairo_t* c) {
    kit::Ellipse(c, x, y, s * 0.9, s * 0.45);
    kit::Ellipse(c, x - s * 0.45, y + s * 0.08, s * 0.5, s * 0.36);
    kit::Ellipse(c, x + s * 0.15, y - s * 0.22, s * 0.5, s * 0.42);
  };
  kit::Fill(cr, p, pal::white, a);
}

// Paints from back to front: frame, sky, outdoor scene, glazing bars, sill, curtains, rod. The
// outdoor scene is clipped to the glass, so its shapes may run past the edges. The seed feeds both
// the random scatter and the snow on the sill, and Stations gives its two windows different ones.
void Window(cairo_t* cr, const SalonStyle& st, Season s, double cx, double top, double w, double h,
            std::uint64_t seed) {
  kit::Rng rng(seed);
  // Deep frame, then sky.
  kit::FillOutlined(cr, Arch(cx, top - 24, w + 48, h + 48), Shade(st.trim, -0.05), 5);
  auto glass = Arch(cx, top, w, h);
  kit::FillLinear(cr, glass, 0, top, 0, top + h, st.skyTop, st.skyBottom);
  cairo_save(cr);
  // Clears any leftover path, because glass(cr) only adds to the current one and the clip would
  // take in both.
  cairo_new_path(cr);
  glass(cr);
  cairo_clip(cr);
  if (st.night) {
    for (int i = 0; i < 26; ++i)
      ui::Sparkle(cr, cx + rng.Range(-w / 2, w / 2), top + rng.Range(0, h * 0.7), rng.Range(5, 11),
                  pal::white, rng.Range(0.5, 0.95));
    auto moon = Circle(cx + w * 0.22, top + w * 0.32, w * 0.13);
    kit::FillShaded(cr, moon, s == Season::Halloween ? pal::lemon : pal::cream, Flat(0, 0.3));
    if (s == Season::Halloween) {
      ui::Bat(cr, cx - w * 0.2, top + w * 0.35, 70, pal::night);
      ui::Bat(cr, cx + w * 0.05, top + w * 0.6, 50, pal::night);
    }
  } else {
    Cloud(cr, cx - w * 0.18, top + h * 0.3, 70);
    Cloud(cr, cx + w * 0.25, top + h * 0.5, 55);
    Cloud(cr, cx - w * 0.05, top + h * 0.7, 45, 0.8);
  }
  // Garden / snow outside below the sill.
  if (s == Season::Christmas || s == Season::RedSanta) {
    for (int i = 0; i < 40; ++i) {
      kit::Fill(cr, Circle(cx + rng.Range(-w / 2, w / 2), top + rng.Range(0, h), rng.Range(3, 7)), pal::white,
                0.85);
    }
    // Both drifts are centred below the glass, so the clip leaves just their tops: this one rises
    // 60 pixels above the lower edge, the next one 40.
    kit::Fill(
        cr, [=](cairo_t* c) { kit::Ellipse(c, cx - w * 0.2, top + h + 10, w * 0.5, 70); }, pal::white);
    kit::Fill(
        cr, [=](cairo_t* c) { kit::Ellipse(c, cx + w * 0.3, top + h + 20, w * 0.45, 60); }, Hex(0xe6eeff));
  } else {
    // The same trick makes the hills, which rise 70 and 50 pixels into view. The rear one is a
    // darker shade of the same colour.
    Rgb hill = s == Season::Halloween ? Shade(pal::night, -0.3) : pal::mint;
    kit::Fill(
        cr, [=](cairo_t* c) { kit::Ellipse(c, cx - w * 0.25, top + h + 20, w * 0.55, 90); },
        Shade(hill, -0.1));
    kit::Fill(
        cr, [=](cairo_t* c) { kit::Ellipse(c, cx + w * 0.3, top + h + 30, w * 0.5, 80); }, hill);
  }
  // Window sheen.
  kit::SetRgb(cr, pal::white, 0.18);
  // Still inside the glass clip, so this slanted band cannot spill onto the frame.
  cairo_move_to(cr, cx - w * 0.45, top + h * 0.55);
  cairo_line_to(cr, cx - w * 0.1, top + h * 0.2);
  cairo_line_to(cr, cx + w * 0.02, top + h * 0.26);
  cairo_line_to(cr, cx - w * 0.35, top + h * 0.65);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // Muntins.
  kit::Fill(cr, Rect(cx - 9, top, 18, h, 4), st.trim);
  kit::Fill(cr, Rect(cx - w / 2, top + h * 0.5 - 9, w, 18, 4), st.trim);
  kit::Stroke(cr, glass, 5);
  // Sill.
  kit::FillShaded(cr, Rect(cx - w / 2 - 50, top + h + 10, w + 100, 36, 10), st.trim, Flat(5, 0.3));
  if (s == Season::Christmas || s == Season::RedSanta)
    ui::SnowCap(cr, cx - w / 2 - 46, top + h + 14, w + 92, 26, seed);
  // Curtains.
  for (int side : {-1, 1}) {
    // Multiplying offsets by side mirrors one drape for both edges. For the window at cx 420 and w
    // 420, the left x0 is 140 and the drape's inner top corner is at 290, covering 80 pixels of
    // glass that starts at 210.
    double x0 = cx + side * (w / 2 + 70);
    auto drape = [=](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, x0 - side * 10, top - 90);
      cairo_line_to(c, x0 - side * 150, top - 90);
      // The inner edge narrows to its tightest point at 0.62 of the height, then flares out again.
      // The gold band drawn after the fabric covers that point: with top 340 and h 600 the pinch
      // is at y 712 and the band spans 688 to 718. Move both together.
      cairo_curve_to(c, x0 - side * 160, top + h * 0.4, x0 - side * 40, top + h * 0.55, x0 - side * 20,
                     top + h * 0.62);
      cairo_curve_to(c, x0 - side * 60, top + h * 0.8, x0 - side * 120, top + h * 1.0, x0 - side * 90,
                     top + h + 120);
      cairo_line_to(c, x0 + side * 40, top + h + 120);
      cairo_curve_to(c, x0 + side * 30, top + h * 0.8, x0 + side * 20, top + h * 0.5, x0 + side * 40,
                     top - 90);
      cairo_close_path(c);
    };
    Rgb curtain = st.curtain;
    kit::ShadeStyle cs = Flat(5, 0.25);
    // The shadow offset changes sign with side, so the shading of the two curtains is mirrored as
    // well.
    cs.shadowDx = side * 26;
    cs.shadowDy = 0.001;
    kit::FillShaded(cr, drape, curtain, cs);
    kit::FillShaded(cr, Rect(x0 - side * 30 - 36, top + h * 0.58, 72, 30, 14), pal::gold, Flat(4, 0.4));
  }
  // Drawn after the curtains because the drapes begin at top - 90, and the rod, from top - 110 to
  // top - 80, hides their upper edge.
  kit::FillShaded(cr, Rect(cx - w / 2 - 240, top - 110, w + 480, 30, 15), pal::gold, Flat(5, 0.4));
  kit::FillShaded(cr, Circle(cx - w / 2 - 240, top - 95, 24), pal::gold, Flat(5, 0.4));
  kit::FillShaded(cr, Circle(cx + w / 2 + 240, top - 95, 24), pal::gold, Flat(5, 0.4));
}

void Mirror(cairo_t* cr, const SalonStyle& st, double cx, double top, double w, double h) {
  auto frame = Arch(cx, top, w, h);
  kit::FillShaded(cr, frame, st.frame, Flat(6, 0.35));
  // Insetting by 30 on every side keeps the arch centre at the same height, top + w / 2, so the
  // frame is an even band all round.
  auto glass = Arch(cx, top + 30, w - 60, h - 60);
  kit::FillLinear(cr, glass, cx - w / 2, top, cx + w / 2, top + h, st.glassTop, st.glassBottom);
  cairo_save(cr);
  cairo_new_path(cr);
  glass(cr);
  cairo_clip(cr);
  kit::SetRgb(cr, pal::white, 0.45);
  // Two parallel glints, the second shifted right by 0.16 of the width; both are collected in one
  // path before the fill.
  for (double k : {0.0, 0.16}) {
    cairo_move_to(cr, cx - w * (0.5 - k), top + h * 0.62);
    cairo_line_to(cr, cx + w * (0.1 + k), top + h * 0.1);
    cairo_line_to(cr, cx + w * (0.18 + k), top + h * 0.16);
    cairo_line_to(cr, cx - w * (0.42 - k), top + h * 0.7);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  kit::Stroke(cr, glass, 5);
  // Bulbs around the frame.
  const int bulbs = 11;
  for (int i = 0; i < bulbs; ++i) {
    // Dividing by bulbs - 1 puts the first and last bulb exactly on the two ends of the path; with
    // a single bulb this would divide by zero.
    double t = static_cast<double>(i) / (bulbs - 1);
    double x, y;
    // Bulbs are spaced by distance along the middle of the 30-pixel frame: up the left side, over
    // the arch, down the right. For w 330 and h 620, r is 150, each straight part 425 and the arc
    // about 471, so the total is about 1321 and bulbs are about 132 apart. The sixth one, at half
    // the distance, lands at the top of the arch.
    double r = w / 2 - 15;
    double straight = h - w / 2 - 30;
    double arcLen = M_PI * r, total = arcLen + 2 * straight;
    double d = t * total;
    if (d < straight) {
      x = cx - r;
      y = top + h - 30 - d;
    } else if (d < straight + arcLen) {
      // Arc length divided by radius is the angle in radians. It starts at pi, the left end, and
      // grows through the top because y points down.
      double a = M_PI + (d - straight) / r;
      x = cx + r * std::cos(a);
      y = top + w / 2 + r * std::sin(a);
    } else {
      x = cx + r;
      y = top + w / 2 + (d - straight - arcLen);
    }
    kit::FillRadial(cr, Circle(x, y, 30), x, y, 30, pal::lemon, pal::lemon, 0.6, 0.0);
    kit::FillShaded(cr, Circle(x, y, 12), pal::cream, Flat(3, 0.6));
  }
}

struct Item {
  double w, h;
  Rgb c;
  int kind;  // 0 bottle, 1 jar, 2 towel roll
};

// Places random items from left to right until the next would not fit, then draws the board over
// their feet. With cx 1330 and w 200, items start at 1254 and must end by 1410; the smallest step
// is 36 + 18 = 54, so at most three are placed.
void Shelf(cairo_t* cr, const SalonStyle& st, double cx, double y, double w, std::uint64_t seed) {
  kit::Rng rng(seed);
  const Rgb colours[] = {pal::pink, pal::mint, pal::sky, pal::lilac, pal::lemon, pal::peach, pal::coral};
  double x = cx - w / 2 + 24;
  while (x < cx + w / 2 - 60) {
    // Braced initialisers are evaluated left to right, so the random draws come in a fixed order:
    // width, height, colour, kind. Reordering them changes every shelf. The upper colour index
    // must follow the length of the list above.
    Item it{rng.Range(36, 60), rng.Range(60, 120), colours[rng.Int(0, 6)], rng.Int(0, 2)};
    if (x + it.w > cx + w / 2 - 20) break;
    if (it.kind == 0) {
      kit::FillShaded(cr, Rect(x + it.w * 0.3, y - it.h - 22, it.w * 0.4, 26, 5), Shade(it.c, -0.25),
                      Flat(4));
      kit::FillShaded(cr, Rect(x, y - it.h, it.w, it.h, it.w * 0.3), it.c, Flat(4, 0.5));
      kit::Fill(cr, Rect(x + 6, y - it.h * 0.6, it.w - 12, it.h * 0.3, 4), pal::white, 0.7);
    } else if (it.kind == 1) {
      // Jars are made squatter than bottles. Their lid ends at x + it.w + 18, which is the
      // smallest gap added at the foot of the loop.
      it.h *= 0.6;
      kit::FillShaded(cr, Rect(x, y - it.h, it.w + 14, it.h, 10), it.c, Flat(4, 0.5));
      kit::FillShaded(cr, Rect(x - 4, y - it.h - 14, it.w + 22, 18, 6), pal::white, Flat(4));
    } else {
      // A roll is as tall as it is wide, so the random height goes unused; centring it at y - r
      // rests it on the board.
      double r = it.w * 0.5;
      kit::FillShaded(cr, Circle(x + r, y - r, r), it.c, Flat(4, 0.3));
      kit::Stroke(
          cr, [=](cairo_t* c) { cairo_arc(c, x + r, y - r, r * 0.55, 0, 2 * M_PI); }, 4, Shade(it.c, -0.3));
      kit::Fill(cr, Circle(x + r, y - r, r * 0.2), Shade(it.c, -0.3));
    }
    x += it.w + rng.Range(18, 34);
  }
  kit::FillShaded(cr, Rect(cx - w / 2, y, w, 28, 8), st.floorA, Flat(5, 0.3));
  for (int side : {-1, 1}) {
    auto br = [=](cairo_t* c) {
      // Brackets sit 50 pixels in from the ends and start at y + 26, overlapping the 28-pixel
      // board so no gap shows.
      double bx = cx + side * (w / 2 - 50);
      cairo_new_sub_path(c);
      cairo_move_to(c, bx - 10, y + 26);
      cairo_line_to(c, bx + 10, y + 26);
      cairo_line_to(c, bx + 10, y + 70);
      cairo_close_path(c);
    };
    kit::FillOutlined(cr, br, Shade(st.floorA, -0.2), 4);
  }
}

// baseY is the foot of the pot and s scales the whole plant. Leaves come first, so the pot covers
// their roots, which start at 0.5 s above the foot while the pot body reaches 0.55 s.
void Plant(cairo_t* cr, double cx, double baseY, double s, Rgb pot) {
  const Rgb leafA = pal::pine, leafB = Mix(pal::pine, pal::mint, 0.5);
  const double angles[] = {-1.25, -0.8, -0.35, 0.1, 0.55, 1.0, 1.35};
  for (int i = 0; i < 7; ++i) {
    // The quarter turn taken off here is added back in the rotate call, so the net turn is
    // angles[i]: 0 points straight up and -1.25 leans about 72 degrees to the left.
    double a = angles[i] - M_PI / 2;
    double L = s * (i % 2 ? 1.05 : 0.85);
    auto leaf = [=](cairo_t* c) {
      // Cairo transforms points as they are added, so the leaf keeps its rotated shape after the
      // restore, while later painting uses the caller's own transform.
      cairo_save(c);
      cairo_translate(c, cx, baseY - s * 0.5);
      cairo_rotate(c, a + M_PI / 2);
      cairo_new_sub_path(c);
      cairo_move_to(c, 0, 0);
      cairo_curve_to(c, L * 0.35, -L * 0.3, L * 0.3, -L * 0.85, 0, -L);
      cairo_curve_to(c, -L * 0.3, -L * 0.85, -L * 0.35, -L * 0.3, 0, 0);
      cairo_close_path(c);
      cairo_restore(c);
    };
    kit::FillShaded(cr, leaf, i % 2 ? leafA : leafB, Flat(4, 0.2));
  }
  auto body = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, cx - s * 0.42, baseY - s * 0.55);
    cairo_line_to(c, cx + s * 0.42, baseY - s * 0.55);
    cairo_line_to(c, cx + s * 0.32, baseY);
    cairo_line_to(c, cx - s * 0.32, baseY);
    cairo_close_path(c);
  };
  kit::FillShaded(cr, body, pot, Flat(5, 0.35));
  kit::FillShaded(cr, Rect(cx - s * 0.48, baseY - s * 0.62, s * 0.96, s * 0.14, 8), Shade(pot, 0.1), Flat(5));
}

void Lamp(cairo_t* cr, const SalonStyle& st, double cx, double len) {
  kit::SetRgb(cr, pal::outline);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, cx, kCeiling);
  cairo_line_to(cr, cx, kCeiling + len);
  cairo_stroke(cr);
  const double y = kCeiling + len;
  kit::FillRadial(cr, Circle(cx, y + 60, 190), cx, y + 60, 190, pal::lemon, pal::lemon, 0.35, 0.0);
  auto shade = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, cx - 80, y + 60);
    cairo_curve_to(c, cx - 80, y - 10, cx + 80, y - 10, cx + 80, y + 60);
    cairo_close_path(c);
  };
  // The shade is drawn after the bulb and ends 2 pixels above its centre, so just the lower part
  // of the bulb peeks out.
  kit::FillShaded(cr, Circle(cx, y + 62, 22), pal::cream, Flat(4, 0.6));
  kit::FillShaded(cr, shade, st.lampShade, Flat(5, 0.45));
}

void NeonSign(cairo_t* cr, double cx, double cy, Rgb glow) {
  kit::FillShaded(cr, Rect(cx - 260, cy - 80, 520, 160, 60), Shade(pal::night, 0.15), Flat(6, 0.15));
  // Runs from 15 down to 5 so that each smaller pass lands on top of the larger one; the white
  // lettering goes on last.
  for (int i = 3; i >= 1; --i) ui::Title(cr, "Glossmere", 88, cx, cy, glow, i * 5.0, glow);
  cairo_push_group(cr);
  ui::Title(cr, "Glossmere", 88, cx, cy, pal::white, 4, glow);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 1.0);
  ui::Sparkle(cr, cx + 220, cy - 50, 24, pal::white);
}

// The stations along the wall, left to right.
void Stations(cairo_t* cr, const SalonStyle& st, Season s) {
  const bool xmas = s == Season::Christmas || s == Season::RedSanta;
  Window(cr, st, s, 420, 340, 420, 600, 11);
  Window(cr, st, s, 2830, 340, 420, 600, 12);
  // The shelves at 1330 and 1910 are the midpoints between these mirrors. The trimmings further
  // down repeat the shelf and mirror coordinates as plain numbers, so moving a station means
  // moving its decorations too.
  const double mirrors[] = {1040, 1620, 2200};
  for (double mx : mirrors) Mirror(cr, st, mx, 420, 330, 620);
  Shelf(cr, st, 1330, 760, 200, 5);
  Shelf(cr, st, 1330, 1000, 200, 6);
  Shelf(cr, st, 1910, 760, 200, 7);
  Shelf(cr, st, 1910, 1000, 200, 8);
  Shelf(cr, st, 3140, 900, 180, 9);
  for (double lx : {740.0, 1330.0, 1910.0, 2500.0}) Lamp(cr, st, lx, 150);
  NeonSign(cr, 1620, 290,
           s == Season::Halloween ? pal::pumpkin
           : s == Season::Default ? pal::pinkDeep
                                  : pal::santaRed);
  const Rgb pot = s == Season::Halloween ? pal::lilacDeep : s == Season::Default ? pal::coral : pal::santaRed;
  Plant(cr, 90, kFloor + 30, 260, pot);
  // At Christmas the trees stand at 740 and 2500, so the plants there are left out.
  if (!xmas) {
    Plant(cr, 740, kFloor + 30, 220, pot);
    Plant(cr, 2500, kFloor + 30, 220, pot);
  }
  Plant(cr, 3170, kFloor + 30, 240, pot);
  if (xmas) {
    Garland(cr, kSalonW, kCeiling + 6, s, 3);
    for (double mx : mirrors) Wreath(cr, mx, 480, 56);
    Tree(cr, 740, kFloor + 40, 520, 4);
    Tree(cr, 2500, kFloor + 40, 480, 5);
    Present(cr, 600, kFloor + 40, 110, 90, pal::sky, pal::white);
    Present(cr, 860, kFloor + 40, 90, 110, pal::santaRed, pal::gold);
    Present(cr, 2620, kFloor + 40, 100, 80, pal::pine, pal::santaRed);
    for (double cx : {1290.0, 1950.0}) CandyCane(cr, cx, 1000, 120);
    if (s == Season::RedSanta)
      for (double mx : mirrors) SantaHat(cr, mx + 120, 470, 150, 0.35);
  } else if (s == Season::Halloween) {
    Garland(cr, kSalonW, kCeiling + 6, s, 3);
    for (double mx : mirrors) {
      // Mirror top 420 plus half its width, 165, is the height where the arch meets the straight
      // sides, so the webs start at the frame's two shoulders.
      Cobweb(cr, mx - 165, 420 + 165, 130, 1);
      Cobweb(cr, mx + 165, 420 + 165, 130, -1);
    }
    Cobweb(cr, 0, kCeiling, 220, 1);
    Cobweb(cr, kSalonW, kCeiling, 220, -1);
    ui::Pumpkin(cr, 1290, 760 - 40, 90, true);
    ui::Pumpkin(cr, 1950, 1000 - 40, 100, true);
    ui::Pumpkin(cr, 600, kFloor + 10, 150, true);
    ui::Pumpkin(cr, 880, kFloor + 10, 110, false);
    ui::Pumpkin(cr, 2640, kFloor + 10, 140, true);
    Candle(cr, 1380, 1000, 60);
    Candle(cr, 1860, 760, 70);
    const Pt bats[] = {{260, 240}, {980, 1150}, {1480, 1120}, {2380, 1150}, {3000, 220}, {2060, 560}};
    for (const Pt& b : bats) ui::Bat(cr, b.x, b.y, 90, Shade(pal::night, -0.35));
  }
}

// Averages 2 * radius + 1 neighbours along rows, then along columns, which together equal a square
// box. It treats pixels as four separate bytes, so it needs a 32-bit format, and the image must
// not be empty.
void BoxBlur(cairo_surface_t* s, int radius) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Results go to a second buffer because the running sum later subtracts original values that
  // have already been passed; writing in place would feed blurred ones back in.
  std::vector<unsigned char> tmp(static_cast<size_t>(stride) * h);
  for (int pass = 0; pass < 2; ++pass) {
    const bool horiz = pass == 0;
    const int n = horiz ? w : h, lines = horiz ? h : w;
    for (int l = 0; l < lines; ++l) {
      for (int ch = 0; ch < 4; ++ch) {
        auto at = [&](int i) -> unsigned char& {
          int x = horiz ? i : l, y = horiz ? l : i;
          return data[y * stride + x * 4 + ch];
        };
        int sum = 0;
        // Positions beyond an end repeat the edge pixel. For radius 1 and the row 10, 20, 30 the
        // first sum is 10 + 10 + 20 = 40, giving 13; the sliding step then makes it 60 and 80,
        // giving 20 and 26.
        for (int i = -radius; i <= radius; ++i) sum += at(std::clamp(i, 0, n - 1));
        for (int i = 0; i < n; ++i) {
          int x = horiz ? i : l, y = horiz ? l : i;
          tmp[y * stride + x * 4 + ch] = static_cast<unsigned char>(sum / (2 * radius + 1));
          sum += at(std::min(i + radius + 1, n - 1)) - at(std::max(i - radius, 0));
        }
      }
    }
    std::copy(tmp.begin(), tmp.end(), data);
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

void DrawSalon(cairo_t* cr, Season s) {
  // The layers below rely on this order: the wall gradient covers the full height, panelling and
  // floor paint over its lower part, and the stations stand in front.
  const SalonStyle st = StyleFor(s);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Wall(cr, st, kSalonW, kSalonH);
  Wainscot(cr, st, kSalonW);
  Floor(cr, st, kSalonW, kSalonH);
  Stations(cr, st, s);
  cairo_restore(cr);
}

void DrawSalonBlur(cairo_t* cr, Season s) {
  // Paint the first page's view small, blur it, and scale it up: the scale-up finishes the softening.
  constexpr int kDiv = 4;
  kit::Canvas small(kScreenW / kDiv, kScreenH / kDiv);
  // Scaling before translating lets the shift be given in wall pixels. It centres the view on wall
  // x kSalonW / 2 - 1050.
  cairo_scale(small.cr(), 1.0 / kDiv, 1.0 / kDiv);
  cairo_translate(small.cr(), -(kSalonW / 2 - 1050 - kScreenW / 2), 0);
  DrawSalon(small.cr(), s);
  // Two passes fall off more smoothly than one box. Their radii add up to 7 small pixels, about 28
  // at full size.
  BoxBlur(small.surface(), 4);
  BoxBlur(small.surface(), 3);
  cairo_save(cr);
  cairo_scale(cr, kDiv, kDiv);
  cairo_set_source_surface(cr, small.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // Repeats the border pixels, so that smoothing at the picture's edge does not blend in
  // transparency and leave a faded rim.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
  // A light veil so the roster portraits read clearly on top.
  kit::SetRgb(cr, pal::white, s == Season::Halloween ? 0.08 : 0.18);
  cairo_paint(cr);
}

}  // namespace assetgen::room
