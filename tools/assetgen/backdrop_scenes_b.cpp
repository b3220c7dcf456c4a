// Backdrops 9-17: underwater, rainbow sky, cherry blossom, autumn, snowy
// mountains, balloon party, flower wall, fairy castle, disco stage.
#include <cmath>

#include "backdrop_scenes.h"

namespace assetgen::backdrop {
namespace {

using kit::Pt;
// Scene coordinates are full-size pixels with y growing downward. Being doubles, these keep
// expressions such as W / 2 in floating point. Ground outlines drawn inside Lifted close at D, not
// at H.
constexpr double W = kWidth, H = kHeight, D = kDeep;

// Draws the fish around its own origin, nose at 70 and tail end at -100, and lets the matrix place
// it. A negative x scale mirrors it: with x 920, s 0.8 and left set, the nose lands at 864 and the
// tail at 1000. s must not be 0, because cairo rejects a matrix it cannot invert.
void Fish(cairo_t* cr, double x, double y, double s, Rgb c, bool left) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, left ? -s : s, s);
  // The tail goes first because its tip at -60 lies inside the body ellipse, which reaches -70 and
  // hides the joint.
  Soft(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -60, 0);
        cairo_line_to(p, -100, -36);
        cairo_line_to(p, -100, 36);
        cairo_close_path(p);
      },
      Shade(c, -0.1), 0.0);
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 0, 0, 70, 45); }, c, 0.4);
  kit::Fill(
      cr, [](cairo_t* p) { kit::Ellipse(p, 35, -8, 9, 9); }, pal::outline);
  kit::Fill(
      cr, [](cairo_t* p) { kit::Ellipse(p, 32, -11, 3, 3); }, pal::white);
  cairo_restore(cr);
}

// Strokes one wavy path twice, 34 wide and then 26 wide, so the wider stroke shows as a border of
// 4 pixels on both sides. Any change to the first path has to be repeated in the second, or the
// border no longer follows the stem.
void Seaweed(cairo_t* cr, double x, double base, double h, Rgb c) {
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, base);
        for (int i = 1; i <= 6; ++i) {
          const double y = base - h * i / 6;
          // Both control points coincide halfway up the piece, 40 to the side, so the curve itself
          // swings out by 30, three quarters of that. With base 1600 and h 600 the first piece
          // runs from 1600 to 1500 with its controls at 1550.
          cairo_curve_to(p, x + (i % 2 ? 40 : -40), y + h / 12, x + (i % 2 ? 40 : -40), y + h / 12, x, y);
        }
      },
      34, pal::outlineSoft);
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, base);
        for (int i = 1; i <= 6; ++i) {
          const double y = base - h * i / 6;
          cairo_curve_to(p, x + (i % 2 ? 40 : -40), y + h / 12, x + (i % 2 ? 40 : -40), y + h / 12, x, y);
        }
      },
      26, c);
}

void Bubble(cairo_t* cr, double x, double y, double r) {
  kit::Fill(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); }, pal::white, 0.2);
  kit::Stroke(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); }, 4, pal::white, 0.8);
  kit::Fill(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.16); }, pal::white,
      0.9);
}

// The painting order is the depth order: bubbles lie behind the fish, and the weeds come after the
// sand because their roots start below its upper edge.
void Underwater(cairo_t* cr) {
  Wall(cr, Shade(pal::sky, 0.2), Shade(pal::skyDeep, -0.2));
  for (int i = 0; i < 5; ++i)
    kit::Fill(
        cr,
        [i](cairo_t* p) {
          const double x = 80 + i * 230;
          cairo_move_to(p, x, 0);
          cairo_line_to(p, x + 90, 0);
          cairo_line_to(p, x + 260, 1400);
          cairo_line_to(p, x + 120, 1400);
          cairo_close_path(p);
        },
        pal::white, 0.1);
  Scatter(cr, 71, 36, [&](double x, double y, double s, int) { Bubble(cr, x, y, 12 + 22 * s); });
  Fish(cr, 180, 520, 1.0, pal::pumpkin, false);
  Fish(cr, 920, 380, 0.8, pal::pink, true);
  Fish(cr, 930, 1050, 0.7, pal::lemon, true);
  Fish(cr, 140, 1180, 0.6, pal::lilac, false);
  Lifted(cr, 270, [&] {
    kit::FillLinear(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 0, 1560);
          cairo_curve_to(p, 300, 1520, 700, 1560, W, 1510);
          cairo_line_to(p, W, D);
          cairo_line_to(p, 0, D);
          cairo_close_path(p);
        },
        0, 1500, 0, H, Shade(pal::lemon, 0.35), Shade(pal::peach, 0.1));
    Seaweed(cr, 60, 1600, 520, pal::mintDeep);
    Seaweed(cr, 150, 1620, 360, pal::pine);
    Seaweed(cr, 1010, 1590, 600, pal::mintDeep);
    Seaweed(cr, 920, 1610, 320, pal::pine);
    for (int i = 0; i < 5; ++i) {
      const double x = 260 + i * 140, y = 1700 + (i % 2) * 60;
      Soft(
          cr, [=](cairo_t* p) { kit::Cloud(p, x, y, 40, 6, 0.25, i); }, i % 2 ? pal::coral : pal::pink, 0.3);
    }
  });
}

void RainbowSky(cairo_t* cr) {
  Wall(cr, Shade(pal::sky, 0.35), pal::cream);
  const Rgb bands[] = {pal::coral, pal::pumpkin, pal::lemon, pal::mint, pal::sky, pal::lilac};
  for (int i = 0; i < 6; ++i)
    kit::Stroke(
        cr,
        [i](cairo_t* p) {
          // Without a new sub-path, cairo_arc would draw a straight line from any current point to
          // the start of the arc.
          cairo_new_sub_path(p);
          // Each radius is one stroke width smaller than the one before, so the bands meet
          // exactly: the first covers 496 to 544, the second 448 to 496. With y downward, the
          // angles from pi to 2 pi give the upper half circle.
          cairo_arc(p, W / 2, 1100, 520 - i * 48, M_PI, 2 * M_PI);
        },
        48, bands[i]);
  CloudPuff(cr, 80, 1100, 1.3);
  CloudPuff(cr, 1000, 1100, 1.3);
  CloudPuff(cr, 240, 250, 0.8);
  CloudPuff(cr, 860, 180, 0.7);
  for (int i = 0; i < 4; ++i) CloudPuff(cr, 60 + i * 320, 1300 - (i % 2) * 60, 1.5);
  Sparkle(cr, 540, 350, 30, pal::white);
  Sparkle(cr, 150, 560, 22, pal::white);
  Sparkle(cr, 950, 700, 26, pal::white);
}

// Both controls sit at the midpoint moved down by bend, so the middle of the curve moves by three
// quarters of it. From y 120 to 260 with bend 80 it passes y 250 instead of 190; a negative bend
// arches upward.
void Branch(cairo_t* cr, double x0, double y0, double x1, double y1, double bend) {
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x0, y0);
        cairo_curve_to(p, (x0 + x1) / 2, (y0 + y1) / 2 + bend, (x0 + x1) / 2, (y0 + y1) / 2 + bend, x1, y1);
      },
      30, pal::woodDeep);
}

// Works in two layers: sky, branches, blossoms and falling petals, then the meadow from y 1300
// down. The meadow is painted over the lower petals, so a second Scatter at the end puts petals on
// the grass, stones and bushes.
void CherryBlossom(cairo_t* cr) {
  Wall(cr, Shade(pal::pinkPale, 0.4), Shade(pal::sky, 0.55));
  Branch(cr, -20, 120, 460, 260, 80);
  Branch(cr, 200, 200, 300, 420, -20);
  Branch(cr, W + 20, 320, 700, 380, 60);
  Branch(cr, 860, 360, 900, 580, 20);
  // Each blossom takes x, y and size from the generator in that order, so adding or moving a Range
  // call changes the blossoms that follow.
  kit::Rng rng(81);
  for (int i = 0; i < 34; ++i) {
    const bool left = i < 18;
    const double x = left ? rng.Range(0, 480) : rng.Range(680, W);
    const double y = left ? rng.Range(80, 440) : rng.Range(260, 620);
    Blossom(cr, x, y, rng.Range(26, 42), i % 3 ? pal::pink : pal::pinkPale, pal::pinkDeep);
  }
  Scatter(cr, 83, 40, [&](double x, double y, double s, int i) {
    if (y < 600) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.9);
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, 0, 0, 16 * s + 6, 9 * s + 4); }, pal::pink, 0.8);
    cairo_restore(cr);
  });
  // a meadow with a stepping-stone path, bushes in bloom and petals on the grass
  Floor(cr, 1300, Shade(pal::mint, 0.3));
  kit::Rng grass(85);
  for (int i = 0; i < 90; ++i) {
    const double x = grass.Range(0, W), y = grass.Range(1320, 1900);
    kit::Stroke(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, y);
          cairo_line_to(p, x + 6, y - 22);
        },
        5, Shade(pal::mint, -0.15), 0.8);
  }
  for (int i = 0; i < 6; ++i) {
    // The square term widens the spacing towards the viewer: y runs 1360, 1463, 1582, 1717, 1868,
    // 2035. The half-width grows from 90 to 240 to match.
    const double y = 1360 + i * 95 + i * i * 8, w = 90 + i * 30;
    Soft(
        cr, [=](cairo_t* p) { kit::Ellipse(p, W / 2 + (i % 2 ? 40 : -40), y, w, 26 + i * 7); }, Hex(0xe8e0e8),
        0.3);
  }
  // The first tuple fixes the element type as three doubles; the braced entries after it have no
  // type of their own and convert to it.
  for (auto [x, y, r] :
       {std::tuple{90.0, 1400.0, 110.0}, {990, 1420, 120}, {160, 1760, 150}, {930, 1800, 150}}) {
    // Lambdas cannot capture structured bindings before C++20, so x, y and r are copied into
    // captures of the same names.
    Soft(
        cr, [=, x = x, y = y, r = r](cairo_t* p) { kit::Cloud(p, x, y, r, 7, 0.16); }, Shade(pal::mint, -0.1),
        0.2);
    for (int k = 0; k < 5; ++k)
      Blossom(cr, x + std::cos(k * 1.3) * r * 0.6, y + std::sin(k * 1.3) * r * 0.5, 26, pal::pink,
              pal::pinkDeep);
  }
  Scatter(cr, 87, 120, [&](double x, double y, double s, int i) {
    if (y < 1320) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, 0, 0, 14 * s + 5, 8 * s + 3); },
        i % 2 ? pal::pink : pal::pinkPale, 0.9);
    cairo_restore(cr);
  });
}

// Everything scales with s from the foot at x, base. With base 1560 and s 1.2 the trunk runs from
// 1056 to 1584, the outer crowns centre on y 996 and the middle one on 888. The crowns come second
// to cover the trunk's top.
void AutumnTree(cairo_t* cr, double x, double base, double s) {
  Soft(
      cr, [=](cairo_t* p) { kit::RoundedRect(p, x - 30 * s, base - 420 * s, 60 * s, 440 * s, 20 * s); },
      pal::woodDeep, 0.0);
  const Rgb cols[] = {pal::pumpkin, pal::gold, pal::coral};
  for (int i = 0; i < 3; ++i)
    Soft(
        cr,
        [=](cairo_t* p) {
          kit::Cloud(p, x + (i - 1) * 90 * s, base - (470 + (i % 2) * 90) * s, 150 * s, 7, 0.15, i);
        },
        cols[i], 0.15);
}

// Translating before rotating turns the leaf about its own centre; the other way round it would
// swing about the picture's corner.
void Leaf(cairo_t* cr, double x, double y, double s, double rot, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, rot);
  Soft(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, 0, -30 * s);
        cairo_curve_to(p, 26 * s, -16 * s, 24 * s, 18 * s, 0, 30 * s);
        cairo_curve_to(p, -24 * s, 18 * s, -26 * s, -16 * s, 0, -30 * s);
        cairo_close_path(p);
      },
      c, 0.0);
  cairo_restore(cr);
}

// Floor follows the hill and the trees to cover their feet: the trunks reach 1584 and 1560, and
// the floor starts at 1540. The last Scatter is outside Lifted and drops leaves in front of
// everything.
void Autumn(cairo_t* cr) {
  Wall(cr, Shade(pal::peach, 0.45), Shade(pal::lemon, 0.55));
  const Rgb cols[] = {pal::pumpkin, pal::coral, pal::gold, pal::woodDeep};
  Lifted(cr, 250, [&] {
    Soft(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, -20, 1560);
          cairo_curve_to(p, 200, 1180, 520, 1200, 700, 1330);
          cairo_curve_to(p, 820, 1260, 960, 1240, W + 20, 1300);
          cairo_line_to(p, W + 20, D);
          cairo_line_to(p, -20, D);
          cairo_close_path(p);
        },
        Shade(pal::gold, 0.3), 0.0);
    AutumnTree(cr, 110, 1560, 1.2);
    AutumnTree(cr, 980, 1540, 1.0);
    Floor(cr, 1540, Shade(pal::wood, 0.2));
    for (int i = 0; i < 14; ++i) Leaf(cr, 40 + i * 80, 1600 + (i % 3) * 40, 1.0, i * 1.3, cols[i % 4]);
  });
  Scatter(cr, 91, 45,
          [&](double x, double y, double s, int i) { Leaf(cr, x, y, s * 1.2, i * 0.8, cols[i % 4]); });
}

void Winter(cairo_t* cr) {
  Wall(cr, Shade(pal::sky, 0.25), pal::white);
  Lifted(cr, 160, [&] {
    for (auto [x, h, w] : {std::tuple{180.0, 700.0, 420.0}, {880, 760, 460}, {540, 560, 380}}) {
      Soft(
          cr,
          [=, x = x, h = h, w = w](cairo_t* p) {
            cairo_move_to(p, x - w, 1400);
            cairo_line_to(p, x, 1400 - h);
            cairo_line_to(p, x + w, 1400);
            cairo_close_path(p);
          },
          Shade(pal::lilac, 0.25), 0.0);
      Soft(
          cr,
          [=, x = x, h = h, w = w](cairo_t* p) {
            // At 0.7 of the height a slope is 0.3 w from the axis, so the cap's shoulders lie on
            // the mountain's edges.
            cairo_move_to(p, x - w * 0.3, 1400 - h * 0.7);
            cairo_line_to(p, x, 1400 - h);
            cairo_line_to(p, x + w * 0.3, 1400 - h * 0.7);
            // Runs the snow's lower rim from right to left in a zigzag: odd i sits at 0.72 h and
            // even i at 0.66 h, which for h 700 is y 896 and 938. For negative odd i, i % 2 is -1,
            // which still counts as true.
            for (int i = 3; i >= -3; --i)
              cairo_line_to(p, x + i * w * 0.1, 1400 - h * (0.66 + (i % 2 ? 0.06 : 0)));
            cairo_close_path(p);
          },
          pal::white, 0.0);
    }
    Floor(cr, 1400, pal::white);
    for (double x : {60.0, 170.0, 930.0, 1030.0}) {
      // The remainder staggers the trees: 60 and 930 give base 1500, 170 gives 1560 and 1030 gives
      // 1530.
      const double base = 1500 + (static_cast<int>(x) % 3) * 30;
      for (int i = 0; i < 3; ++i) {
        // Tiers are 170 high but only 110 apart, so each overlaps the one above by 60. The lowest
        // ends 30 above base.
        const double top = base - 420 + i * 110, half = 70 + i * 30;
        Soft(
            cr,
            [=](cairo_t* p) {
              cairo_move_to(p, x, top);
              cairo_line_to(p, x + half, top + 170);
              cairo_line_to(p, x - half, top + 170);
              cairo_close_path(p);
            },
            pal::pine, 0.0);
      }
    }
  });
  Scatter(cr, 101, 80, [&](double x, double y, double s, int) {
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, 6 + 8 * s, 6 + 8 * s); }, pal::white, 0.9);
  });
}

// The string is drawn first so that the body covers its upper end. With y 450 and r 80 the body
// spans 362 to 546 and the string ends at 706; its sideways sway does not scale with r.
void Balloon(cairo_t* cr, double x, double y, double r, Rgb c) {
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, y + r * 1.2);
        cairo_curve_to(p, x + 30, y + r * 1.8, x - 30, y + r * 2.4, x + 10, y + r * 3.2);
      },
      4, pal::outlineSoft);
  Soft(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, y + r * 1.2);
        cairo_curve_to(p, x - r * 1.2, y + r * 0.9, x - r, y - r * 1.1, x, y - r * 1.1);
        cairo_curve_to(p, x + r, y - r * 1.1, x + r * 1.2, y + r * 0.9, x, y + r * 1.2);
        cairo_close_path(p);
      },
      c, 0.5);
}

// Confetti is scattered twice, once before the plank floor is laid and once after the rug and
// presents, limited to y 1300 and below, so that some lies on top of them.
void Party(cairo_t* cr) {
  Wall(cr, Shade(pal::lemon, 0.6), pal::cream);
  Bunting(cr, 70, 60, {pal::coral, pal::sky, pal::lemon, pal::mint, pal::pink});
  const Rgb cols[] = {pal::pink, pal::sky, pal::lemon, pal::mint, pal::lilac, pal::coral};
  int k = 0;
  for (auto [x, y] : {Pt{100, 450}, Pt{210, 380}, Pt{150, 620}, Pt{930, 420}, Pt{1010, 560}, Pt{860, 600}})
    Balloon(cr, x, y, 80, cols[k++ % 6]);
  Scatter(cr, 111, 110, [&](double x, double y, double s, int i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.6);
    kit::Fill(
        cr, [=](cairo_t* p) { cairo_rectangle(p, -10 * s - 4, -6 * s - 3, 20 * s + 8, 12 * s + 6); },
        cols[i % 6], 0.9);
    cairo_restore(cr);
  });
  // a wooden dance floor with a round rug, presents, streamers and confetti down to the floor
  PlankFloor(cr, 1300, Shade(pal::wood, 0.25));
  Rug(cr, W / 2, 1640, 460, 170, Shade(pal::lemon, 0.3), pal::coral);
  const Rgb box[] = {pal::sky, pal::pink, pal::mint, pal::lilac};
  int b = 0;
  // x is the box's centre and y its bottom edge; the height is 0.8 w, so the first box covers 35
  // to 185 across and 1300 to 1420 down. Later boxes are painted in front of earlier ones.
  for (auto [x, y, w] :
       {std::tuple{110.0, 1420.0, 150.0}, {230, 1470, 110}, {950, 1440, 160}, {860, 1520, 100}}) {
    const Rgb c = box[b++ % 4];
    Soft(
        cr,
        [=, x = x, y = y, w = w](cairo_t* p) { kit::RoundedRect(p, x - w / 2, y - w * 0.8, w, w * 0.8, 10); },
        c, 0.3);
    kit::Fill(
        cr, [=, x = x, y = y, w = w](cairo_t* p) { cairo_rectangle(p, x - 9, y - w * 0.8, 18, w * 0.8); },
        pal::white, 0.9);
    Soft(
        cr, [=, x = x, y = y, w = w](cairo_t* p) { kit::Ellipse(p, x, y - w * 0.8 - 10, 26, 16); },
        pal::white, 0.0);
  }
  for (int i = 0; i < 4; ++i)
    kit::Stroke(
        cr,
        [=](cairo_t* p) {
          const double x = 120 + i * 280;
          cairo_move_to(p, x, 150);
          cairo_curve_to(p, x + 60, 400, x - 60, 600, x + 20, 900);
        },
        12, cols[(i + 2) % 6], 0.8);
  Scatter(cr, 113, 90, [&](double x, double y, double s, int i) {
    if (y < 1300) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.8);
    kit::Fill(
        cr, [=](cairo_t* p) { cairo_rectangle(p, -10 * s - 4, -5 * s - 2, 20 * s + 8, 10 * s + 4); },
        cols[i % 6], 0.95);
    cairo_restore(cr);
  });
}

void FlowerWall(cairo_t* cr) {
  Wall(cr, Shade(pal::mint, 0.35), Shade(pal::mint, 0.6));
  const Rgb cols[] = {pal::pink, pal::white, pal::pinkPale, pal::lilac, pal::peach};
  kit::Rng rng(121);
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 8; ++col) {
      const double x = col * 150 + (row % 2) * 75 + rng.Range(-15, 15), y = row * 120 + rng.Range(-15, 15);
      const double cx = x - W / 2, cy = y - 700;
      // Tests only the blossom's centre against an ellipse with half-axes 330 and 520, so petals
      // can reach over its edge. Skipped blossoms draw no size from rng, so resizing the oval also
      // changes the random values of the blossoms after it.
      if (cx * cx / (330.0 * 330) + cy * cy / (520.0 * 520) < 1)
        continue;  // keep a calm oval behind the head
      Blossom(cr, x, y, rng.Range(40, 62), cols[(row * 3 + col) % 5], pal::gold);
      if ((row + col) % 3 == 0)
        Soft(
            cr, [=](cairo_t* p) { kit::Ellipse(p, x + 50, y + 40, 26, 14); }, pal::mintDeep, 0.0);
    }
}

// The wall precedes the towers, which cover its two ends. The lawn closes the group because it
// starts at 1500 and must hide the tower feet at 1520.
void Castle(cairo_t* cr) {
  Wall(cr, Shade(pal::lilac, 0.2), Shade(pal::pinkPale, 0.3));
  Scatter(cr, 131, 40, [&](double x, double y, double s, int) {
    if (y < 900) Sparkle(cr, x, y, 14 * s + 6, pal::white, 0.9);
  });
  Lifted(cr, 200, [&] {
    CloudPuff(cr, 200, 1320, 1.4, Shade(pal::pinkPale, 0.5));
    CloudPuff(cr, 900, 1300, 1.5, Shade(pal::pinkPale, 0.5));
    // Roof, pole and flag all hang on top and w, so a wider tower also gets a taller roof. For w
    // 140 and top 820 the roof's tip is at 638 and the pole ends at 578.
    auto tower = [&](double x, double w, double top, Rgb roof) {
      Soft(
          cr, [=](cairo_t* p) { cairo_rectangle(p, x - w / 2, top, w, 1520 - top); }, pal::cream, 0.0);
      Soft(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x - w / 2 - 20, top);
            cairo_line_to(p, x, top - w * 1.3);
            cairo_line_to(p, x + w / 2 + 20, top);
            cairo_close_path(p);
          },
          roof, 0.2);
      Soft(
          cr, [=](cairo_t* p) { kit::RoundedRect(p, x - 16, top + 60, 32, 60, 16); }, pal::lilacDeep, 0.0);
      kit::Stroke(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x, top - w * 1.3);
            cairo_line_to(p, x, top - w * 1.3 - 60);
          },
          5, pal::outlineSoft);
      Soft(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x, top - w * 1.3 - 60);
            cairo_line_to(p, x + 50, top - w * 1.3 - 45);
            cairo_line_to(p, x, top - w * 1.3 - 30);
            cairo_close_path(p);
          },
          pal::lemon, 0.0);
    };
    Soft(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 90, 1500);
          cairo_line_to(p, 90, 1180);
          // Each step covers 50 pixels, 25 at the low level and 25 raised by 30. Eighteen steps
          // from 90 end at 990, where the right side goes down, so count and width must change
          // together.
          for (int i = 0; i < 18; ++i) {
            const double x = 90 + i * 50;
            cairo_line_to(p, x + 25, 1180);
            cairo_line_to(p, x + 25, 1150);
            cairo_line_to(p, x + 50, 1150);
            cairo_line_to(p, x + 50, 1180);
          }
          cairo_line_to(p, 990, 1500);
          cairo_close_path(p);
        },
        Shade(pal::pinkPale, 0.2), 0.0);
    tower(90, 140, 820, pal::pinkDeep);
    tower(990, 140, 780, pal::pinkDeep);
    tower(250, 110, 1000, pal::lilacDeep);
    tower(830, 110, 980, pal::lilacDeep);
    Floor(cr, 1500, Shade(pal::mint, 0.2));
  });
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 880, 240, 80, 80); }, pal::lemon, 0.0);
}

void Disco(cairo_t* cr) {
  Wall(cr, Shade(pal::night, -0.1), Shade(pal::lilacDeep, -0.3));
  const Rgb beams[] = {pal::pink, pal::sky, pal::lemon, pal::mint};
  for (int i = 0; i < 4; ++i)
    kit::Fill(
        cr,
        [i](cairo_t* p) {
          // Beams 0 and 1 start at the left edge, 2 and 3 mirror them from the right through dir.
          // Beam 0 fans from y 80 to 250 and 500 across at y 1300.
          const double x = i < 2 ? 0 : W, dir = i < 2 ? 1 : -1;
          cairo_move_to(p, x, 80 + (i % 2) * 200);
          cairo_line_to(p, x + dir * (500 + (i % 2) * 250), 1300);
          cairo_line_to(p, x + dir * (250 + (i % 2) * 250), 1300);
          cairo_close_path(p);
        },
        beams[i], 0.22);
  kit::Stroke(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 540, 0);
        cairo_line_to(p, 540, 90);
      },
      6, pal::grey);
  auto ball = [](cairo_t* p) { kit::Ellipse(p, 540, 180, 95, 95); };
  Soft(cr, ball, pal::grey, 0.3);
  cairo_save(cr);
  // Drops any leftover path, which would otherwise become part of the clip.
  cairo_new_path(cr);
  ball(cr);
  cairo_clip(cr);
  // The grid spans the ball's bounding box and the clip trims it round. x + y starts at 525, which
  // gives 21 in whole 24s, so a square is drawn where row plus column is divisible by 3, forming
  // diagonals.
  for (double y = 85; y < 280; y += 24)
    for (double x = 440; x < 640; x += 24)
      if ((static_cast<int>(x + y) / 24) % 3 == 0)
        kit::Fill(
            cr, [=](cairo_t* p) { cairo_rectangle(p, x + 2, y + 2, 20, 20); }, pal::white, 0.7);
  // The clip must end here, or the outer half of the outline, the sparkles and the floor would be
  // cut off at the ball.
  cairo_restore(cr);
  kit::Stroke(cr, ball, 4, pal::outlineSoft);
  Scatter(cr, 141, 60, [&](double x, double y, double s, int i) {
    Sparkle(cr, x, y, 10 + 16 * s, i % 3 ? pal::white : pal::lemon, 0.85);
  });
  // Stage floor of coloured tiles.
  kit::Fill(
      cr, [](cairo_t* p) { cairo_rectangle(p, 0, 1290, W, H - 1290); }, Shade(pal::night, -0.3));
  // Tiles of 112 by 84 sit in cells of 120 by 92, leaving 8 pixels of the dark base between them.
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 9; ++c)
      kit::Fill(
          cr, [=](cairo_t* p) { kit::RoundedRect(p, c * 120 + 4, 1290 + r * 92 + 4, 112, 84, 10); },
          beams[(r + c) % 4], 0.75);
}

}  // namespace

// The order matters, since picture numbers come from a scene's position in the full list; a scene
// inserted here renumbers those after it. Each scene is run twice, at full size and as a clipped,
// scaled preview, so it must keep no state between calls and must pair each cairo_save with a
// restore.
std::vector<Scene> ScenesB() {
  return {Underwater, RainbowSky, CherryBlossom, Autumn, Winter, Party, FlowerWall, Castle, Disco};
}

}  // namespace assetgen::backdrop
