// Backdrops 0-8: studio, beach, garden, city night, starry sky, hearts,
// Christmas, Halloween, candy land.
#include <cmath>

#include "backdrop_scenes.h"

namespace assetgen::backdrop {
namespace {

using kit::Pt;
// These are doubles, so W / 2 and similar terms stay out of integer division. Shapes that reach D
// still cover the bottom after a lift: 2720 - 250 = 2470, well below 1920.
constexpr double W = kWidth, H = kHeight, D = kDeep;

void Studio(cairo_t* cr) {
  Wall(cr, pal::pinkPale, Shade(pal::peach, 0.35));
  kit::FillRadial(
      cr, [](cairo_t* p) { cairo_rectangle(p, 0, 0, W, H); }, W / 2, 620, 560, pal::white, pal::white, 0.6,
      0.0);
  // The stripes end at 1500, but the floor further down is lifted to 1500 - 220 = 1280 and paints
  // over their lower ends.
  for (double x = 60; x < W; x += 120)
    kit::Fill(
        cr, [x](cairo_t* p) { cairo_rectangle(p, x, 0, 40, 1500); }, pal::white, 0.18);
  // Soft out-of-focus lights, as behind a portrait.
  Scatter(cr, 1, 26, [&](double x, double y, double s, int i) {
    // Lights are dropped near the floor and within 250 pixels of the centre line, so x from 290 to
    // 790 stays calm behind the customer.
    if (y > 1250 || std::abs(x - W / 2) < 250) return;
    const Rgb c = i % 3 == 0 ? pal::white : i % 3 == 1 ? pal::lemon : pal::pink;
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, 30 + 50 * s, 30 + 50 * s); }, c, 0.28);
  });
  // The rope is lowest at 90 + 70 = 160 in the middle, and the tip of the middle flag hangs 95
  // lower, at 255.
  Bunting(cr, 90, 70, {pal::pink, pal::lemon, pal::mint, pal::sky, pal::lilac});
  Lifted(cr, 220, [&] {
    Floor(cr, 1500, Shade(pal::wood, 0.35));
    for (double x = -40; x < W; x += 160)
      kit::Stroke(
          cr,
          [x](cairo_t* p) {
            // The seams start below the 14 pixel edge strip that Floor draws, and all lean left by
            // the same 120 pixels.
            cairo_move_to(p, x, 1514);
            cairo_line_to(p, x - 120, D);
          },
          3, Shade(pal::wood, 0.1), 0.5);
  });
  Sparkle(cr, 140, 420, 34, pal::white);
  Sparkle(cr, 950, 330, 28, pal::white);
  Sparkle(cr, 900, 880, 20, pal::white, 0.8);
  Sparkle(cr, 170, 1000, 22, pal::white, 0.8);
}

// The foot of the trunk is centred on (x, y) and 52 pixels wide; the top is 24 wide, h higher and
// shifted sideways by lean. The leaves spring from that top, so they follow when h or lean
// changes.
void Palm(cairo_t* cr, double x, double y, double h, double lean) {
  auto trunk = [=](cairo_t* p) {
    cairo_move_to(p, x - 26, y);
    cairo_curve_to(p, x - 20 + lean * 0.3, y - h * 0.5, x + lean * 0.8 - 14, y - h * 0.9, x + lean - 12,
                   y - h);
    cairo_line_to(p, x + lean + 12, y - h);
    cairo_curve_to(p, x + lean * 0.8 + 14, y - h * 0.9, x + 20 + lean * 0.3, y - h * 0.5, x + 26, y);
    cairo_close_path(p);
  };
  Soft(cr, trunk, pal::wood, 0.0);
  for (int i = 0; i < 6; ++i) {
    // Angles run from about -171 to +9 degrees in steps of 36. As y grows downwards, negative
    // sines point up and the leaves fan out over the top.
    const double a = -M_PI + i * M_PI / 5 + 0.15;
    const double tx = x + lean, ty = y - h;
    Soft(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, tx, ty);
          // The upper edge ends 60 pixels below the straight line along the angle, which makes the
          // tip droop. The second curve returns lower down and gives the leaf its thickness.
          cairo_curve_to(p, tx + 120 * std::cos(a), ty - 80 + 120 * std::sin(a), tx + 200 * std::cos(a),
                         ty + 200 * std::sin(a) - 10, tx + 230 * std::cos(a), ty + 230 * std::sin(a) + 60);
          cairo_curve_to(p, tx + 150 * std::cos(a), ty + 150 * std::sin(a) + 30, tx + 80 * std::cos(a),
                         ty + 80 * std::sin(a) + 20, tx, ty);
          cairo_close_path(p);
        },
        i % 2 ? pal::mintDeep : pal::pine, 0.0);
  }
}

void Beach(cairo_t* cr) {
  Wall(cr, pal::sky, Shade(pal::sky, 0.6));
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 860, 230, 110, 110); }, pal::lemon, 0.0);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    kit::Stroke(
        cr,
        [a](cairo_t* p) {
          // The rays start 135 from the sun's centre, 25 pixels outside its radius of 110, so a
          // gap of sky remains.
          cairo_move_to(p, 860 + 135 * std::cos(a), 230 + 135 * std::sin(a));
          cairo_line_to(p, 860 + 175 * std::cos(a), 230 + 175 * std::sin(a));
        },
        12, pal::lemon);
  }
  CloudPuff(cr, 220, 220, 1.0);
  CloudPuff(cr, 600, 120, 0.7);
  Lifted(cr, 230, [&] {
    // The sea reaches down to 1500 while the sand starts between 1380 and 1440, so the two overlap
    // and no wall shows at the shore. Sand must be painted after the sea and its waves.
    kit::Fill(
        cr, [](cairo_t* p) { cairo_rectangle(p, 0, 1080, W, 420); }, pal::skyDeep);
    for (int row = 0; row < 4; ++row)
      kit::Stroke(
          cr,
          [row](cairo_t* p) {
            const double y = 1120 + row * 85;
            cairo_move_to(p, -20, y);
            // Each arc ends where the next begins, and the row starts and ends outside the
            // picture, so no line end is visible.
            for (double x = -20; x < W + 40; x += 90)
              cairo_curve_to(p, x + 20, y - 18, x + 70, y - 18, x + 90, y);
          },
          6, Shade(pal::sky, 0.4), 0.8);
    kit::FillLinear(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 0, 1440);
          cairo_curve_to(p, 300, 1400, 700, 1420, W, 1380);
          cairo_line_to(p, W, D);
          cairo_line_to(p, 0, D);
          cairo_close_path(p);
        },
        0, 1400, 0, H, Shade(pal::lemon, 0.4), Shade(pal::peach, 0.2));
    // The foot at 1600 appears at 1370 after the lift of 230, and the crown at (150, 900) appears
    // at height 670.
    Palm(cr, 70, 1600, 700, 80);
    Soft(
        cr, [](cairo_t* p) { kit::Star(p, 930, 1560, 50, 24, 5, 0.3); }, pal::coral, 0.3);
    Soft(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 250, 1600);
          cairo_curve_to(p, 210, 1560, 230, 1510, 270, 1510);
          cairo_curve_to(p, 310, 1510, 330, 1560, 290, 1600);
          cairo_close_path(p);
        },
        pal::pinkPale, 0.3);
  });
}

void Bush(cairo_t* cr, double x, double y, double s, Rgb c) {
  Soft(
      cr, [=](cairo_t* p) { kit::Cloud(p, x, y, 150 * s, 7, 0.12, 0.3); }, c, 0.15);
}

void Garden(cairo_t* cr) {
  Wall(cr, Shade(pal::sky, 0.3), Shade(pal::sky, 0.75));
  CloudPuff(cr, 800, 200, 1.1);
  CloudPuff(cr, 180, 330, 0.8);
  Lifted(cr, 170, [&] {
    // Every second bush sits 50 pixels lower. The solid fill from 1180 down, painted next, closes
    // the gaps between their lower parts.
    for (int i = 0; i < 9; ++i)
      Bush(cr, -60 + i * 150, 1050 + (i % 2) * 50, 1.0 + (i % 3) * 0.1, i % 2 ? pal::mintDeep : pal::pine);
    kit::Fill(
        cr, [](cairo_t* p) { cairo_rectangle(p, 0, 1180, W, D - 1180); }, pal::pine);
    for (int i = 0; i < 12; ++i) {
      // Pickets are 60 wide at a spacing of 95, so 35 pixels stay open between them. The last one
      // spans 1065 to 1125 and is cut by the right edge.
      const double x = 20 + i * 95;
      Soft(
          cr,
          [x](cairo_t* p) {
            cairo_move_to(p, x, 1500);
            cairo_line_to(p, x, 1240);
            cairo_line_to(p, x + 30, 1200);
            cairo_line_to(p, x + 60, 1240);
            cairo_line_to(p, x + 60, 1500);
            cairo_close_path(p);
          },
          pal::white, 0.0);
    }
    // The rails come after the pickets so that they cross in front of them.
    kit::Fill(
        cr,
        [](cairo_t* p) {
          cairo_rectangle(p, 0, 1300, W, 26);
          cairo_rectangle(p, 0, 1420, W, 26);
        },
        pal::cream);
    Floor(cr, 1500, pal::mint);
    const Rgb petals[] = {pal::pink, pal::lemon, pal::coral, pal::lilac, pal::white};
    Scatter(cr, 7, 40, [&](double x, double y, double s, int i) {
      // The limits are in unlifted coordinates. A blossom reaches at most 34 pixels from its
      // centre, so one at 1160 ends at 1194, just above the picket tips at 1200.
      if (y < 900 || y > 1160) return;
      Blossom(cr, x, y, 34 * s, petals[i % 5], pal::gold);
    });
    Scatter(cr, 11, 30, [&](double x, double y, double s, int i) {
      if (y < 1540) return;
      // The shift by 2 starts this group at a different petal colour from the group above.
      Blossom(cr, x, y, 30 * s, petals[(i + 2) % 5], pal::gold);
    });
  });
  // These are drawn outside Lifted, so the positions are final. The x = x captures copy the
  // structured bindings under their own names, because plain capture of such bindings is not
  // allowed before C++20.
  for (auto [x, y] : {Pt{180, 640}, Pt{900, 760}}) {
    for (int side = -1; side <= 1; side += 2)
      Soft(
          cr, [=, x = x, y = y](cairo_t* p) { kit::Ellipse(p, x + side * 26, y, 26, 20); }, pal::lilac, 0.3);
    kit::Fill(
        cr, [=, x = x, y = y](cairo_t* p) { kit::RoundedRect(p, x - 5, y - 22, 10, 44, 5); }, pal::outline);
  }
}

// Walks from the left edge to the right, placing one building after another with a small gap. Base
// is the ground line: a building rises h above it and goes 400 below it, so a floor painted later
// at the base hides the lower end. The scale must be above zero, or the walk and the window loops
// may never end.
void Skyline(cairo_t* cr, double base, Rgb c, Rgb window, std::uint64_t seed, double scale) {
  kit::Rng rng(seed);
  double x = -20;
  while (x < W) {
    const double w = rng.Range(110, 190) * scale, h = rng.Range(300, 650) * scale;
    kit::Fill(
        cr, [=](cairo_t* p) { kit::RoundedRect(p, x, base - h, w, h + 400, 10); }, c);
    for (double wy = base - h + 40; wy < base - 40; wy += 60 * scale)
      for (double wx = x + 22 * scale; wx < x + w - 30 * scale; wx += 42 * scale)
        if (rng.Next() % 3)
          kit::Fill(
              cr, [=](cairo_t* p) { kit::RoundedRect(p, wx, wy, 20 * scale, 28 * scale, 4); }, window, 0.9);
    x += w + rng.Range(4, 20);
  }
}

void CityNight(cairo_t* cr) {
  Wall(cr, pal::night, Shade(pal::lilacDeep, -0.1));
  Scatter(cr, 3, 70, [&](double x, double y, double s, int) {
    if (y < 1000) StarDot(cr, x, y, 9 * s, pal::lemon);
  });
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 850, 250, 95, 95); }, pal::cream, 0.0);
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 820, 225, 18, 18); }, Shade(pal::cream, -0.08), 0.0);
  // Both rows of buildings stand on the same line in the photo: this one at 1400, the nearer one
  // at 1600 - 200 = 1400. The larger row is painted second to stand in front, and the floor then
  // covers what reaches below the line.
  Skyline(cr, 1400, Shade(pal::lilacDeep, -0.35), Shade(pal::lemon, 0.2), 5, 1.0);
  Lifted(cr, 200, [&] {
    Skyline(cr, 1600, Shade(pal::night, -0.3), pal::lemon, 9, 1.2);
    Floor(cr, 1600, Shade(pal::night, -0.45));
  });
}

void Planet(cairo_t* cr, double x, double y, double r, Rgb c, bool ring) {
  // The whole ring goes down first, the planet hides its middle, and the front half is then
  // stroked again on top, so the ring appears to pass around the planet.
  if (ring)
    kit::Stroke(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r * 1.7, r * 0.45); }, 14, pal::lemon);
  Soft(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); }, c, 0.3);
  if (ring)
    kit::Stroke(
        cr,
        [=](cairo_t* p) {
          cairo_save(p);
          cairo_translate(p, x, y);
          cairo_scale(p, r * 1.7, r * 0.45);
          // Angles from 0 to pi are the lower half on screen, as y points down. Restoring the
          // scale before the stroke keeps the line evenly 14 wide; the path itself keeps its
          // flattened shape.
          cairo_arc(p, 0, 0, 1, 0.15, M_PI - 0.15);
          cairo_restore(p);
        },
        14, pal::lemon);
}

void Starry(cairo_t* cr) {
  Wall(cr, Shade(pal::night, -0.2), pal::lilacDeep);
  // Every fourth item is a star and the others are plain dots. Of the 40 stars, those with i
  // divisible by 8 are pale pink and the other half lemon.
  Scatter(cr, 21, 160, [&](double x, double y, double s, int i) {
    if (i % 4 == 0)
      StarDot(cr, x, y, 14 * s, i % 8 ? pal::lemon : pal::pinkPale);
    else
      kit::Fill(
          cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, 3 + 3 * s, 3 + 3 * s); }, pal::white, 0.8);
  });
  Planet(cr, 170, 330, 90, pal::pink, true);
  Planet(cr, 920, 1250, 60, pal::mint, false);
  Planet(cr, 880, 180, 40, pal::peach, false);
  kit::Stroke(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 560, 150);
        cairo_line_to(p, 760, 60);
      },
      8, pal::white, 0.6);
  // Painted after the line so that the star covers its lower end.
  StarDot(cr, 560, 150, 26, pal::lemon);
  for (int i = 0; i < 3; ++i) CloudPuff(cr, 150 + i * 390, 1290 - (i % 2) * 50, 1.3, Shade(pal::lilac, 0.3));
}

void Hearts(cairo_t* cr) {
  Wall(cr, pal::pink, pal::pinkPale);
  Scatter(cr, 33, 60, [&](double x, double y, double s, int i) {
    cairo_save(cr);
    // Moving the origin first makes each heart turn about its own position. The turn takes five
    // values from -0.3 to 0.3 radians.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (i % 5 - 2) * 0.15);
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Heart(p, 0, 0, 90 * s); }, pal::white, 0.35);
    cairo_restore(cr);
  });
  // The first entry fixes the element type as a tuple of doubles; the braced entries after it
  // convert to that type.
  for (auto [x, y, w] :
       {std::tuple{150.0, 300.0, 180.0}, {920, 480, 150}, {120, 1000, 130}, {950, 1120, 170}})
    Soft(
        cr, [=, x = x, y = y, w = w](cairo_t* p) { kit::Heart(p, x, y, w); }, pal::pinkDeep, 0.4);
  // a wainscot of heart panels, a chequered floor with a heart rug and heart cushions
  kit::Fill(
      cr, [](cairo_t* p) { cairo_rectangle(p, 0, 1080, W, 220); }, Shade(pal::pink, 0.25));
  kit::Fill(
      cr, [](cairo_t* p) { cairo_rectangle(p, 0, 1070, W, 18); }, pal::white, 0.9);
  // Six panels at a spacing of 180 fill the width of 1080 exactly. Each is 140 wide with 20 free
  // on both sides, so its middle, where the heart goes, is at 90 + i * 180.
  for (int i = 0; i < 6; ++i) {
    Soft(
        cr, [=](cairo_t* p) { kit::RoundedRect(p, 20 + i * 180, 1120, 140, 150, 24); }, Shade(pal::pink, 0.4),
        0.0);
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Heart(p, 90 + i * 180, 1195, 60); }, pal::pinkDeep, 0.5);
  }
  // This scene does not use Lifted: the floor starts directly at 1300, where the wall panelling
  // from 1080 with a height of 220 ends.
  TiledFloor(cr, 1300, Shade(pal::pinkDeep, 0.45), Shade(pal::pinkDeep, 0.25));
  Soft(
      cr, [](cairo_t* p) { kit::Heart(p, W / 2, 1620, 560); }, Shade(pal::pinkDeep, 0.1), 0.3);
  Soft(
      cr, [](cairo_t* p) { kit::Heart(p, W / 2, 1610, 440); }, pal::pinkPale, 0.2);
  // The colour test on y makes the two cushions nearest the viewer lilac and the two by the wall
  // pink.
  for (auto [x, y, w] :
       {std::tuple{130.0, 1420.0, 150.0}, {960, 1450, 130}, {90, 1700, 170}, {990, 1740, 160}})
    Soft(
        cr, [=, x = x, y = y, w = w](cairo_t* p) { kit::Heart(p, x, y, w); },
        y > 1600 ? pal::lilac : pal::pink, 0.5);
  for (int i = 0; i < 8; ++i) Sparkle(cr, 80 + i * 135, 90 + (i % 2) * 50, 20, pal::white);
}

// Builds the tree upwards from the trunk. Heights follow h, but the half widths of the tiers are
// fixed at 100, 160 and 220 pixels, so a much smaller h gives a squat tree.
void Tree(cairo_t* cr, double x, double base, double h) {
  Soft(
      cr, [=](cairo_t* p) { cairo_rectangle(p, x - 30, base - 80, 60, 110); }, pal::woodDeep, 0.0);
  for (int i = 2; i >= 0; --i) {  // bottom tier first so the upper ones sit on it
    // With base 1560 and h 820, the top tier spans 740 to about 1139 and the middle one starts at
    // about 953, so neighbouring tiers overlap and no trunk shows between them.
    const double top = base - h + i * h * 0.26, bot = base - 60 - (2 - i) * h * 0.22;
    const double half = 100 + i * 60;
    Soft(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, top);
          cairo_line_to(p, x + half, bot);
          cairo_curve_to(p, x + half * 0.4, bot + 24, x - half * 0.4, bot + 24, x - half, bot);
          cairo_close_path(p);
        },
        pal::pine, 0.0);
  }
  const Rgb balls[] = {pal::santaRed, pal::lemon, pal::sky, pal::pink};
  for (int i = 0; i < 9; ++i) {
    const double t = (i + 1) / 10.0;
    // The sine spreads the balls left and right without a random generator. Their reach grows from
    // 67 pixels near the top to 203 near the bottom, staying inside the widest tier's 220.
    const double bx = x + std::sin(i * 2.3) * (50 + t * 170), by = base - h + t * (h - 80);
    Soft(
        cr, [=](cairo_t* p) { kit::Ellipse(p, bx, by, 16, 16); }, balls[i % 4], 0.5);
  }
  StarDot(cr, x, base - h - 10, 48, pal::gold);
}

// Here (x, y) is the top left corner. The bow sits above y, so the drawing is taller than h.
void Present(cairo_t* cr, double x, double y, double w, double h, Rgb c, Rgb ribbon) {
  Soft(
      cr, [=](cairo_t* p) { kit::RoundedRect(p, x, y, w, h, 10); }, c, 0.2);
  kit::Fill(
      cr,
      [=](cairo_t* p) {
        cairo_rectangle(p, x + w / 2 - 12, y, 24, h);
        cairo_rectangle(p, x, y + h * 0.4, w, 22);
      },
      ribbon);
  for (int s = -1; s <= 1; s += 2)
    Soft(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x + w / 2 + s * 26, y - 14, 28, 18); }, ribbon, 0.0);
}

void StringLights(cairo_t* cr, double y, double sag) {
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, -10, y);
        cairo_curve_to(p, W * 0.3, y + sag * 1.33, W * 0.7, y + sag * 1.33, W + 10, y);
      },
      5, pal::outline);
  const Rgb cols[] = {pal::santaRed, pal::lemon, pal::mint, pal::sky, pal::pink};
  for (int i = 0; i < 12; ++i) {
    // The same parabola as in Bunting keeps the bulbs on the rope: with y 60 and sag 90, the rope
    // passes 150 in the middle. Each glow is painted before its bulb so it stays behind.
    const double t = (i + 0.5) / 12, x = t * W, yy = y + sag * 4 * t * (1 - t);
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x, yy + 26, 30, 30); }, cols[i % 5], 0.3);
    Soft(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x, yy + 26, 13, 20); }, cols[i % 5], 0.6);
  }
}

void Christmas(cairo_t* cr) {
  Wall(cr, Shade(pal::night, 0.05), Shade(pal::skyDeep, -0.35));
  Scatter(cr, 41, 90, [&](double x, double y, double s, int) {
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, 5 + 5 * s, 5 + 5 * s); }, pal::white, 0.75);
  });
  StringLights(cr, 60, 90);
  Lifted(cr, 250, [&] {
    // The tree comes before the floor on purpose: its trunk reaches 30 below the base, to 1590,
    // and the snow from 1540 down covers the foot.
    Tree(cr, 180, 1560, 820);
    Floor(cr, 1540, pal::white);
    kit::Fill(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 0, 1540);
          // The bumps rise 30 pixels above 1540, three quarters of the way to the control points.
          // The shape continues down to D and so also hides the darker strip along the edge of
          // Floor.
          for (double x = 0; x <= W; x += 90) cairo_curve_to(p, x + 20, 1500, x + 70, 1500, x + 90, 1540);
          cairo_line_to(p, W, D);
          cairo_line_to(p, 0, D);
          cairo_close_path(p);
        },
        pal::white);
    Present(cr, 820, 1430, 150, 130, pal::santaRed, pal::lemon);
    Present(cr, 930, 1480, 120, 90, pal::mint, pal::white);
    Present(cr, 250, 1490, 110, 80, pal::lilac, pal::pink);
  });
}

void Bat(cairo_t* cr, double x, double y, double s) {
  Soft(
      cr,
      [=](cairo_t* p) {
        // The outline runs around the right wing and back along the left one with mirrored
        // numbers, so a change on one side needs the same change on the other.
        cairo_move_to(p, x, y - 10 * s);
        cairo_curve_to(p, x + 30 * s, y - 40 * s, x + 70 * s, y - 40 * s, x + 90 * s, y - 20 * s);
        cairo_curve_to(p, x + 70 * s, y - 10 * s, x + 60 * s, y + 10 * s, x + 50 * s, y + 10 * s);
        cairo_curve_to(p, x + 40 * s, y, x + 30 * s, y + 10 * s, x, y + 20 * s);
        cairo_curve_to(p, x - 30 * s, y + 10 * s, x - 40 * s, y, x - 50 * s, y + 10 * s);
        cairo_curve_to(p, x - 60 * s, y + 10 * s, x - 70 * s, y - 10 * s, x - 90 * s, y - 20 * s);
        cairo_curve_to(p, x - 70 * s, y - 40 * s, x - 30 * s, y - 40 * s, x, y - 10 * s);
        cairo_close_path(p);
      },
      Shade(pal::night, -0.4), 0.0);
}

void Pumpkin(cairo_t* cr, double x, double y, double r) {
  // The middle lobe comes last so that it overlaps the two darker side lobes. Comparing dx with 0
  // is exact because the values are literals.
  for (double dx : {-0.45, 0.45, 0.0})
    Soft(
        cr, [=](cairo_t* p) { kit::Ellipse(p, x + dx * r, y, r * 0.62, r * 0.8); },
        dx == 0 ? pal::pumpkin : Shade(pal::pumpkin, -0.08), 0.2);
  Soft(
      cr, [=](cairo_t* p) { kit::RoundedRect(p, x - 8, y - r * 0.95, 16, r * 0.3, 5); }, pal::woodDeep, 0.0);
  kit::Fill(
      cr,
      [=](cairo_t* p) {
        kit::Star(p, x - r * 0.3, y - r * 0.12, r * 0.16, r * 0.08, 3);
        kit::Star(p, x + r * 0.3, y - r * 0.12, r * 0.16, r * 0.08, 3);
        // The move starts a new subpath, so the mouth is not joined to the eyes; closing it draws
        // the straight upper edge.
        cairo_move_to(p, x - r * 0.4, y + r * 0.2);
        cairo_curve_to(p, x - r * 0.2, y + r * 0.5, x + r * 0.2, y + r * 0.5, x + r * 0.4, y + r * 0.2);
        cairo_close_path(p);
      },
      pal::lemon);
}

void Halloween(cairo_t* cr) {
  Wall(cr, pal::night, Shade(pal::lilacDeep, -0.2));
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 800, 300, 160, 160); }, pal::lemon, 0.0);
  Soft(
      cr, [](cairo_t* p) { kit::Ellipse(p, 750, 260, 30, 26); }, Shade(pal::lemon, -0.1), 0.0);
  Bat(cr, 220, 250, 1.0);
  Bat(cr, 420, 160, 0.6);
  Bat(cr, 940, 620, 0.7);
  Scatter(cr, 51, 40, [&](double x, double y, double s, int) {
    if (y < 1100) StarDot(cr, x, y, 8 * s, pal::lemon);
  });
  Lifted(cr, 250, [&] {
    // A crooked, friendly tree at the left edge.
    kit::Stroke(
        cr,
        [](cairo_t* p) {
          // Trunk and branches are three subpaths of one stroke. The trunk starts at 1600 so that
          // the floor at 1540, painted afterwards, covers its cut end.
          cairo_move_to(p, 60, 1600);
          cairo_curve_to(p, 80, 1300, 40, 1100, 110, 900);
          cairo_move_to(p, 95, 1000);
          cairo_curve_to(p, 160, 950, 220, 960, 260, 880);
          cairo_move_to(p, 105, 930);
          cairo_curve_to(p, 60, 860, 30, 820, 0, 800);
        },
        40, Shade(pal::night, -0.4));
    Floor(cr, 1540, Shade(pal::lilacDeep, -0.45));
    Pumpkin(cr, 180, 1560, 90);
    Pumpkin(cr, 900, 1540, 110);
    Pumpkin(cr, 1010, 1610, 60);
  });
  // This figure is drawn after the lifted group and outside it, so its lower edge at about 1090
  // floats clear of the floor, which appears at 1290.
  Soft(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 880, 1000);
        cairo_curve_to(p, 880, 880, 1000, 880, 1000, 1000);
        cairo_line_to(p, 1000, 1090);
        cairo_curve_to(p, 980, 1070, 960, 1070, 940, 1090);
        cairo_curve_to(p, 920, 1070, 900, 1070, 880, 1090);
        cairo_close_path(p);
      },
      pal::white, 0.3);
  kit::Fill(
      cr,
      [](cairo_t* p) {
        kit::Ellipse(p, 920, 975, 10, 14);
        kit::Ellipse(p, 960, 975, 10, 14);
      },
      pal::outline);
}

void Lollipop(cairo_t* cr, double x, double y, double r, Rgb c) {
  Soft(
      cr, [=](cairo_t* p) { kit::RoundedRect(p, x - 10, y, 20, 420, 10); }, pal::white, 0.0);
  Soft(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); }, c, 0.3);
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        // The spiral makes 2.75 turns in short straight pieces while its radius grows evenly to
        // 0.85 * r, which leaves a rim of the disc's own colour.
        for (double t = 0; t < 5.5 * M_PI; t += 0.2) {
          const double rr = r * 0.85 * t / (5.5 * M_PI);
          if (t == 0)
            cairo_move_to(p, x, y);
          else
            cairo_line_to(p, x + rr * std::cos(t), y + rr * std::sin(t));
        }
      },
      12, pal::white, 0.85);
}

void Candy(cairo_t* cr) {
  Wall(cr, Shade(pal::mint, 0.5), Shade(pal::pinkPale, 0.2));
  // The clip keeps the slanted stripes inside the picture and must end before the ground is drawn,
  // since that reaches below H.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, W, H);
  cairo_clip(cr);
  // A stripe moves right by H over the full height, so the first one has to start at -H to end at
  // the lower left corner.
  for (double x = -H; x < W; x += 160)
    kit::Fill(
        cr,
        [x](cairo_t* p) {
          cairo_move_to(p, x, 0);
          cairo_line_to(p, x + 70, 0);
          cairo_line_to(p, x + 70 + H, H);
          cairo_line_to(p, x + H, H);
          cairo_close_path(p);
        },
        pal::white, 0.35);
  cairo_restore(cr);
  Lollipop(cr, 130, 880, 110, pal::pink);
  Lollipop(cr, 960, 800, 95, pal::lilac);
  Lollipop(cr, 1020, 1030, 70, pal::lemon);
  const Rgb sprinkles[] = {pal::pinkDeep, pal::lemon, pal::sky, pal::mint, pal::lilac};
  Scatter(cr, 61, 120, [&](double x, double y, double s, int i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    kit::Fill(
        cr, [=](cairo_t* p) { kit::RoundedRect(p, -14 * s - 6, -6, 28 * s + 12, 12, 6); }, sprinkles[i % 5]);
    cairo_restore(cr);
  });
  Lifted(cr, 250, [&] {
    Floor(cr, 1560, pal::pink);
    kit::Fill(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 0, 1560);
          // Nine drips of 120 end exactly at 1080, each hanging 60 pixels down. Closing the path
          // draws the straight top edge along the floor line.
          for (double x = 0; x < W; x += 120) cairo_curve_to(p, x + 10, 1640, x + 110, 1640, x + 120, 1560);
          cairo_close_path(p);
        },
        pal::white);
    for (auto [x, c] : {std::pair{160.0, pal::mint}, {900, pal::lemon}}) {
      Soft(
          cr,
          [x = x](cairo_t* p) {
            cairo_move_to(p, x - 90, 1560);
            cairo_line_to(p, x - 70, 1700);
            cairo_line_to(p, x + 70, 1700);
            cairo_line_to(p, x + 90, 1560);
            cairo_close_path(p);
          },
          c, 0.0);
      // Painted after the cup so that it covers the rim at 1560; the ball above then goes on top.
      Soft(
          cr, [x = x](cairo_t* p) { kit::Cloud(p, x, 1530, 95, 6, 0.12); }, pal::pinkPale, 0.3);
      Soft(
          cr, [x = x](cairo_t* p) { kit::Ellipse(p, x, 1430, 24, 24); }, pal::santaRed, 0.5);
    }
  });
}

}  // namespace

std::vector<Scene> ScenesA() {
  // The position in this list is the background id, and ScenesB is appended after it, so adding or
  // removing an entry shifts every later id.
  return {Studio, Beach, Garden, CityNight, Starry, Hearts, Christmas, Halloween, Candy};
}

}  // namespace assetgen::backdrop
