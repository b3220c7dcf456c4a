// Pieces worn on top of the hair rather than over it: headbands with ears,
// horns or bows, wreaths, tiaras and crowns. They share the hats' origin (the
// brim line) and follow the headband line over the top of the hair.
#include <cmath>

#include "accessory_hat_parts.h"

namespace assetgen::acc {

namespace {
// Centre and radii of the ellipse that OnHeadband and HeadbandPath share, so pieces placed by
// angle land on the drawn band. Its top is at y 70 - 220 = -150.
constexpr double kBandCx = 0, kBandCy = 70, kBandRx = 265, kBandRy = 220;
double Rad(double deg) {
  return deg * M_PI / 180;
}
}  // namespace

// Appends one closed subpath and paints nothing; the caller decides on fill or stroke. The two
// halves mirror each other about x = 0.
void Dome(cairo_t* cr, double w, double h, double y0, double sag) {
  const double a = w / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -a, y0);
  cairo_curve_to(cr, -a, y0 - h * 0.75, -a * 0.55, y0 - h, 0, y0 - h);
  cairo_curve_to(cr, a * 0.55, y0 - h, a, y0 - h * 0.75, a, y0);
  // A cubic with both control points at y0 + sag reaches three quarters of that depth at its
  // middle: a sag of 26 lowers the edge by 19.5 px.
  cairo_curve_to(cr, a * 0.5, y0 + sag, -a * 0.5, y0 + sag, -a, y0);
  cairo_close_path(cr);
}

// Angles grow clockwise on screen because y points down. For example, 270 gives (0, -150) and 300
// gives about (132.5, -120.5).
kit::Pt OnHeadband(double deg) {
  return {kBandCx + kBandRx * std::cos(Rad(deg)), kBandCy + kBandRy * std::sin(Rad(deg))};
}

void HeadbandPath(cairo_t* cr, double deg0, double deg1) {
  cairo_save(cr);
  cairo_translate(cr, kBandCx, kBandCy);
  cairo_scale(cr, kBandRx, kBandRy);
  // Starts a fresh subpath; otherwise cairo_arc would add a line from the current point to the
  // start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, Rad(deg0), Rad(deg1));
  // Undoes the scaling but keeps the path, since cairo does not save the path with the rest of its
  // state. Stroking under the scale would stretch the pen.
  cairo_restore(cr);
}

namespace {

using kit::Pt;

void Headband(const Art& a, Rgb c, double width = 26) {
  a.Band([](cairo_t* cr) { HeadbandPath(cr); }, c, width);
}

// Paints the twig, then leaves, then flowers, so the flowers end up on top. petals must not be
// empty, because its size is the divisor that picks a colour.
void Wreath(const Art& a, const std::vector<Rgb>& petals, Rgb leaf, double r, int petalCount) {
  a.Band([](cairo_t* cr) { HeadbandPath(cr, 198, 342); }, kit::Mix(leaf, pal::wood, 0.4), 10);
  // Eleven pairs of leaves, 14 degrees apart. Each pair is turned 1.9 radians either way from the
  // angle at which it sits; the added full turn does not change the direction.
  for (double deg = 200; deg <= 340; deg += 14) {
    Pt p = OnHeadband(deg);
    const double out = Rad(deg);
    a.Leaf(p.x, p.y, 60, out + 1.9, leaf);
    a.Leaf(p.x, p.y, 55, out - 1.9 + M_PI * 2, Shade(leaf, -0.08));
  }
  int i = 0;
  // Six flowers, at 205 to 315 degrees; the next would be 337, past the limit. Odd ones are 0.8
  // times the size, so r = 40 alternates 40 and 32. Colours repeat when there are fewer than six.
  for (double deg = 205; deg <= 336; deg += 22, ++i) {
    Pt p = OnHeadband(deg);
    const double rr = (i % 2 ? 0.8 : 1.0) * r;
    a.Flower(p.x, p.y, rr, petals[i % petals.size()], i % 2 ? pal::gold : pal::lemon, petalCount, deg * 0.02);
  }
}

// Picks one of three ear shapes: round wins over tall, and with both false the ears are pointed.
void Ears(const Art& a, Rgb band, Rgb ear, Rgb inner, bool round, bool tall) {
  Headband(a, band);
  for (int side = -1; side <= 1; side += 2) {
    Pt p = OnHeadband(270 + side * 38);
    cairo_save(a.cr());
    // Each ear is drawn around its own foot, 10 px below the band line so that it overlaps the
    // band. The rotation by side then leans the two ears outwards.
    cairo_translate(a.cr(), p.x, p.y + 10);
    cairo_rotate(a.cr(), side * (tall ? 0.2 : 0.35));
    if (round) {
      a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -40, 68, 64); }, ear, 0.3);
      a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -38, 38, 36); }, inner, 0.0);
    } else if (tall) {
      a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -130, 50, 140); }, ear, 0.3);
      a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -120, 24, 100); }, inner, 0.0);
    } else {
      // Returns a path function that holds its own copy of s, so the same outline serves at full
      // size and at 0.55 for the inner ear.
      auto tri = [](double s) {
        return [s](cairo_t* cr) {
          kit::Blob(
              cr,
              {{-70 * s, 0}, {-30 * s, -80 * s}, {0, -120 * s}, {25 * s, -80 * s}, {70 * s, 0}, {0, 10 * s}});
        };
      };
      a.Shaded(tri(1.0), ear, 0.3);
      // Lifts the inner ear so that its lower edge stays inside the outer one. The cairo_restore
      // below undoes this shift as well as the ear's placement.
      cairo_translate(a.cr(), 0, -10);
      a.Shaded(tri(0.55), inner, 0.0);
    }
    cairo_restore(a.cr());
  }
}

void Crown(const Art& a, bool royal) {
  const Rgb g = pal::gold;
  const double base = -110, w = royal ? 380 : 330, h = royal ? 200 : 150;
  if (royal) {
    // The lining comes before the gold so that it shows between the points. Its top is at y -360,
    // 50 px above the tips at -310.
    a.Shaded([&](cairo_t* cr) { Dome(cr, w * 0.8, h * 1.15, base - 20, 0); }, pal::santaRed, 0.3);
  }
  auto body = [&](cairo_t* cr) {
    const int n = 5;
    cairo_move_to(cr, -w / 2, base);
    // Eleven points alternate between tip and valley, starting and ending on a tip: six tips and
    // five valleys. For the plain crown the tips are at y -260 and the valleys at -177.5.
    for (int i = 0; i <= n * 2; ++i) {
      const double x = -w / 2 + w * i / (n * 2.0);
      const double y = i % 2 == 0 ? base - h : base - h * 0.45;
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w / 2, base);
    cairo_curve_to(cr, w / 4, base + 12, -w / 4, base + 12, -w / 2, base);
    cairo_close_path(cr);
  };
  a.Shaded(body, g, 0.35);
  // One pearl on each of the six tips. The 5 here has to match n in the outline above.
  for (int i = 0; i <= 5; ++i) a.Pearl(-w / 2 + w * i / 5.0, base - h - 6, royal ? 15 : 13, pal::lemon);
  if (royal) {
    // The fur band spans y -140 to -84 and sticks out 14 px on each side, so it covers the crown's
    // base at -110.
    auto ermine = [&](cairo_t* cr) { kit::RoundedRect(cr, -w / 2 - 14, base - 30, w + 28, 56, 28); };
    a.Shaded(ermine, pal::white, 0.3);
    for (int i = 0; i < 6; ++i)
      a.Flat([&, i](cairo_t* cr) { kit::Ellipse(cr, -w / 2 + 30 + i * (w - 60) / 5.0, base - 4, 6, 10); },
             pal::outline);
    a.Shaded([&](cairo_t* cr) { kit::Ellipse(cr, 0, base - h - 60, 26, 26); }, g, 0.4);
    a.Band(
        [&](cairo_t* cr) {
          // The upright starts at y -396, exactly the top of the orb (centre -370, radius 26).
          cairo_move_to(cr, 0, base - h - 86);
          cairo_line_to(cr, 0, base - h - 130);
          cairo_move_to(cr, -18, base - h - 110);
          cairo_line_to(cr, 18, base - h - 110);
        },
        g, 9);
    a.Gem(0, base - h * 0.45, 26, pal::sky);
    a.Gem(-w * 0.3, base - h * 0.35, 18, pal::mint);
    a.Gem(w * 0.3, base - h * 0.35, 18, pal::mint);
  } else {
    a.Band(
        [&](cairo_t* cr) {
          cairo_move_to(cr, -w / 2 + 6, base - 28);
          cairo_curve_to(cr, -w / 4, base - 18, w / 4, base - 18, w / 2 - 6, base - 28);
        },
        Shade(g, -0.15), 10);
    a.Gem(0, base - 60, 24, pal::pinkDeep);
    a.Gem(-w * 0.3, base - 52, 17, pal::sky);
    a.Gem(w * 0.3, base - 52, 17, pal::mint);
  }
}

void Tiara(const Art& a) {
  const Rgb s = pal::grey;
  a.Band([](cairo_t* cr) { HeadbandPath(cr, 205, 335); }, Shade(s, 0.3), 12);
  auto piece = [](cairo_t* cr) {
    std::vector<Pt> pts;
    // Samples the upper edge at 41 points, with t running from -1 to 1.
    for (int i = 0; i <= 40; ++i) {
      const double t = -1 + i / 20.0;
      const double x = t * 190;
      const double peak = 0.5 + 0.5 * std::cos(t * M_PI);  // tallest at the centre
      const double scallop = 0.5 + 0.5 * std::cos(t * M_PI * 6);
      // Combines the overall rise with seven scallops, the two at the ends included. The centre
      // reaches -140 - 100 = -240, while the ends come to -140 - 30 * 0.4 = -152.
      pts.push_back({x, -140 - (30 + 70 * peak) * (0.5 + 0.5 * scallop) * (0.4 + 0.6 * peak)});
    }
    cairo_move_to(cr, -190, -120);
    for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, 190, -120);
    cairo_curve_to(cr, 100, -150, -100, -150, -190, -120);
    cairo_close_path(cr);
  };
  a.Shaded(piece, Shade(s, 0.35), 0.3);
  a.Gem(0, -205, 26, pal::sky);
  a.Gem(-95, -168, 15, pal::pink);
  a.Gem(95, -168, 15, pal::pink);
  // Four pearls on each side; the middle one is left out below the large gem. The innermost pair
  // is raised by 10 px, to y -157 against -144 for the next.
  for (int i = -4; i <= 4; ++i)
    if (i != 0) a.Pearl(i * 38, -150 + std::abs(i) * 3 - (std::abs(i) < 2 ? 10 : 0), 7, pal::white);
}

void BowOnTop(const Art& a) {
  a.Bow(95, -160, 330, pal::pinkDeep, 0.25);
  for (int i = 0; i < 5; ++i) {
    // Sine and cosine scatter the dots without a random source, so the picture is the same on each
    // run. They stay within 90 px across and 28 px up or down.
    const double x = 95 + std::cos(i * 1.3) * 90, y = -170 + std::sin(i * 2.1) * 28;
    a.Flat([&](cairo_t* cr) { kit::Ellipse(cr, x, y, 9, 9); }, pal::white, 0.85);
  }
}

void HeadbandBow(const Art& a) {
  a.Band([](cairo_t* cr) { HeadbandPath(cr); }, pal::sky, 32);
  for (double deg = 205; deg < 340; deg += 12) {
    Pt p = OnHeadband(deg);
    a.Flat([&](cairo_t* cr) { kit::Ellipse(cr, p.x, p.y, 5, 5); }, pal::white);
  }
  // The bow is painted after the dots and covers those beneath it.
  Pt p = OnHeadband(300);
  a.Bow(p.x, p.y, 190, pal::skyDeep, 0.5);
}

void Horns(const Art& a) {
  Headband(a, Shade(pal::santaRed, -0.2), 22);
  for (int side = -1; side <= 1; side += 2) {
    Pt p = OnHeadband(270 + side * 34);
    // The base is 40 px to either side of the band point, while the tip goes 55 px outwards and
    // 140 px up, so side alone decides which way the horn bends.
    auto horn = [&](cairo_t* cr) {
      cairo_move_to(cr, p.x - 40, p.y + 10);
      cairo_curve_to(cr, p.x - 40, p.y - 60, p.x + side * 10, p.y - 110, p.x + side * 55, p.y - 140);
      cairo_curve_to(cr, p.x + side * 30, p.y - 90, p.x + 50, p.y - 50, p.x + 40, p.y + 10);
      cairo_close_path(cr);
    };
    a.Shaded(horn, pal::santaRed, 0.4);
  }
}

void Antlers(const Art& a) {
  Headband(a, pal::woodDeep, 20);
  for (int side = -1; side <= 1; side += 2) {
    Pt p = OnHeadband(270 + side * 36);
    // A main beam and three branches as separate subpaths of one stroke. Each branch starts close
    // to the beam, so the wide stroke joins them.
    auto antler = [&, side](cairo_t* cr) {
      const double s = side;
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, p.x + s * 10, p.y - 80, p.x + s * 40, p.y - 140, p.x + s * 60, p.y - 200);
      cairo_move_to(cr, p.x + s * 18, p.y - 80);
      cairo_curve_to(cr, p.x + s * 60, p.y - 100, p.x + s * 90, p.y - 120, p.x + s * 110, p.y - 160);
      cairo_move_to(cr, p.x + s * 38, p.y - 138);
      cairo_line_to(cr, p.x - s * 5, p.y - 190);
      cairo_move_to(cr, p.x + s * 8, p.y - 40);
      cairo_line_to(cr, p.x - s * 30, p.y - 80);
    };
    a.Band(antler, pal::wood, 22);
  }
  // A sprig on the left of the band, at about (-132.5, -120.5): two leaves first, then three
  // berries over their base.
  Pt q = OnHeadband(240);
  a.Leaf(q.x, q.y, 70, -2.6, pal::pine);
  a.Leaf(q.x, q.y, 70, -0.6, pal::pine);
  for (int i = 0; i < 3; ++i) a.Pearl(q.x - 12 + i * 14, q.y - 16 + (i % 2) * 16, 14, pal::santaRed);
}

void Unicorn(const Art& a) {
  Wreath(a, {pal::pinkPale, pal::lilac, pal::sky}, pal::mint, 34, 5);
  auto horn = [](cairo_t* cr) {
    cairo_move_to(cr, -55, -145);
    cairo_line_to(cr, 10, -420);
    cairo_line_to(cr, 55, -145);
    cairo_curve_to(cr, 20, -130, -20, -130, -55, -145);
    cairo_close_path(cr);
  };
  a.Shaded(horn, pal::lemon, 0.4);
  a.Within(horn, [&] {
    // Five slanted lines, 52 px apart, suggest a twist. They reach x 60, beyond the horn's widest
    // 55, and so rely on Within.
    for (int i = 0; i < 5; ++i)
      a.Line(
          [i](cairo_t* cr) {
            cairo_move_to(cr, -60, -170 - i * 52);
            cairo_line_to(cr, 60, -200 - i * 52);
          },
          pal::gold, 0.9);
  });
  for (int side = -1; side <= 1; side += 2) {
    Pt p = OnHeadband(270 + side * 40);
    a.Shaded(
        [&](cairo_t* cr) {
          kit::Blob(cr, {{p.x - 40, p.y}, {p.x + side * 10, p.y - 100}, {p.x + 40, p.y}});
        },
        pal::white, 0.3);
  }
}

void Halo(const Art& a) {
  auto ring = [](cairo_t* cr) { kit::Ellipse(cr, 0, -250, 165, 42); };
  // The same ring is drawn twice, with the gold band over the lemon line. It hangs clear of the
  // head: its lowest point is y -208, above the headband's top at -150.
  a.Line(ring, pal::lemon, 6.0, 0.35);
  a.Band(ring, pal::gold, 22);
  a.StarShape(-190, -300, 20, pal::lemon, 0.3);
  a.StarShape(200, -210, 16, pal::lemon, -0.2);
}

void Fascinator(const Art& a) {
  cairo_save(a.cr());
  cairo_translate(a.cr(), 150, -150);
  cairo_rotate(a.cr(), 0.45);
  // Three leaves fan out from one root at (0, -10). The oval base follows so that it covers the
  // root, and the flower and pearls go on top of that.
  a.Leaf(0, -10, 170, -1.9, pal::lilac);
  a.Leaf(0, -10, 150, -1.3, pal::pink);
  a.Leaf(0, -10, 130, -2.5, pal::lilacDeep);
  a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, 0, 100, 38); }, pal::pinkPale, 0.3);
  a.Flower(-30, -12, 42, pal::pinkDeep, pal::lemon, 6);
  a.Pearl(35, -8, 12, pal::white);
  a.Pearl(58, -2, 9, pal::white);
  cairo_restore(a.cr());
}

void StarBoppers(const Art& a) {
  Headband(a, pal::lilacDeep, 20);
  for (int side = -1; side <= 1; side += 2) {
    Pt p = OnHeadband(270 + side * 30);
    const double tx = p.x + side * 60, ty = p.y - 190;
    a.Band(
        [&](cairo_t* cr) {
          cairo_move_to(cr, p.x, p.y);
          for (int i = 1; i <= 8; ++i) {
            const double t = i / 8.0;
            // Eight steps swing 14 px right and left of the straight line to look like a spring.
            // The last ends at height ty, where the star painted next covers it.
            cairo_line_to(cr, p.x + (tx - p.x) * t + (i % 2 ? 14 : -14), p.y + (ty - p.y) * t);
          }
        },
        pal::grey, 6);
    a.StarShape(tx, ty - 20, 58, side < 0 ? pal::lemon : pal::pink, side * 0.2);
  }
}

}  // namespace

// Fills the 16 ids that HatDesigns leaves open. The highest is 35, so d needs at least 36 elements
// on entry.
void AddHeadwear(std::vector<Design>& d) {
  d[2] = [](const Art& a) { Crown(a, false); };
  d[6] = BowOnTop;
  d[7] = [](const Art& a) { Wreath(a, {pal::pink, pal::lemon, pal::peach, pal::lilac}, pal::mint, 40, 5); };
  d[8] = Tiara;
  d[12] = [](const Art& a) { Ears(a, pal::pinkPale, pal::white, pal::pink, false, true); };
  d[13] = [](const Art& a) { Ears(a, pal::lilacDeep, pal::lilac, pal::pinkPale, false, false); };
  d[17] = [](const Art& a) { Wreath(a, {pal::white}, pal::mintDeep, 44, 8); };
  d[18] = HeadbandBow;
  d[19] = [](const Art& a) { Ears(a, pal::woodDeep, pal::wood, pal::peach, true, false); };
  d[20] = Horns;
  d[21] = Antlers;
  d[24] = Unicorn;
  d[28] = Halo;
  d[32] = Fascinator;
  d[33] = [](const Art& a) { Crown(a, true); };
  d[35] = StarBoppers;
}

}  // namespace assetgen::acc
