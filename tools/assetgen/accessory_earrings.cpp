// Earrings, one ear's worth: the origin is the pierced point of the lobe.
// Each design stays within 43 px either side and 48 px above / 144 px below
// that point, so it fits one end of the sliced pair picture.
#include <cmath>

#include "accessory_art.h"

namespace assetgen::acc {
namespace {

// Draws the wire from just above the piercing down to len, then a bead over its upper end. Callers
// draw the hook first and choose len so that the hanging piece meets or covers the lower end: with
// len 40, a star centred at 64 with radius 34 starts at 30 and hides the last 10 px.
void Hook(const Art& a, double len, Rgb c = pal::gold) {
  a.Band(
      [len](cairo_t* cr) {
        cairo_move_to(cr, 0, -4);
        cairo_line_to(cr, 0, len);
      },
      c, 4);
  a.Pearl(0, 0, 7, c);
}

void Ring(const Art& a, double cy, double r, Rgb c, double w) {
  a.Band(
      [cy, r](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // The arc leaves a gap of 0.3 radians centred on the top, about 9 px for a radius of 30.
        // The ring's top lies at cy - r, so cy = r = 30 puts it on the piercing. Half the band and
        // the outline add to the radius: r = 32 with width 10 reaches 37 px plus the outline,
        // which has to stay within the 43 px limit.
        cairo_arc(cr, 0, cy, r, -M_PI / 2 + 0.15, 1.5 * M_PI - 0.15);
      },
      c, w);
  a.Gloss(-r * 0.7, cy - r * 0.3, 3, 7, 0.8);
}

// w is half the full width, reached at 72% of the length. Drop(a, 14, 80, 24, c) has its tip at y
// = 14, its bottom at 94 and is 48 px wide near y = 72.
void Drop(const Art& a, double top, double len, double w, Rgb c) {
  auto drop = [=](cairo_t* cr) {
    cairo_move_to(cr, 0, top);
    cairo_curve_to(cr, w * 0.6, top + len * 0.35, w, top + len * 0.55, w, top + len * 0.72);
    cairo_curve_to(cr, w, top + len * 0.92, w * 0.5, top + len, 0, top + len);
    cairo_curve_to(cr, -w * 0.5, top + len, -w, top + len * 0.92, -w, top + len * 0.72);
    cairo_curve_to(cr, -w, top + len * 0.55, -w * 0.6, top + len * 0.35, 0, top);
    cairo_close_path(cr);
  };
  a.Shaded(drop, c, 0.0, w * 0.25, w * 0.2);
  a.Gloss(-w * 0.35, top + len * 0.62, w * 0.18, len * 0.12, 0.85);
}

void Moon(const Art& a, double cx, double cy, double r, Rgb c) {
  // The cut-out sits up and to the right, so the horns point that way. Its offset is about 0.58 r
  // and its radius 0.8 r, so the two circles cross for every positive r and Crescent never falls
  // back to a disc. The thickest part is about 0.78 r, or 27 px for r = 34.
  a.Shaded([=](cairo_t* cr) { Crescent(cr, cx, cy, r, r * 0.5, -r * 0.3, r * 0.8); }, c, 0.35);
}

void Snowflake(const Art& a, double cx, double cy, double r, Rgb c) {
  auto flake = [=](cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
      const double ang = i * M_PI / 3 - M_PI / 2;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + r * std::cos(ang), cy + r * std::sin(ang));
      // The side barbs branch off at 60% of the spoke and end at about 79% of it, so the spoke's
      // tip stays the outermost point.
      const double mx = cx + r * 0.6 * std::cos(ang), my = cy + r * 0.6 * std::sin(ang);
      cairo_move_to(cr, mx + r * 0.3 * std::cos(ang + 0.9), my + r * 0.3 * std::sin(ang + 0.9));
      cairo_line_to(cr, mx, my);
      cairo_line_to(cr, mx + r * 0.3 * std::cos(ang - 0.9), my + r * 0.3 * std::sin(ang - 0.9));
    }
  };
  // All spokes go into one path and are stroked twice. The dark pass finishes before the coloured
  // one starts, so no spoke's outline cuts across another, and 0.65 of an outline width shows on
  // either side.
  a.Line(flake, pal::outline, 2.6);
  a.Line(flake, c, 1.3);
  a.Pearl(cx, cy, r * 0.18, pal::white);
}

void Strawberry(const Art& a, double cy) {
  auto berry = [cy](cairo_t* cr) {
    cairo_move_to(cr, 0, cy + 50);
    cairo_curve_to(cr, -30, cy + 30, -34, cy, -20, cy - 6);
    cairo_curve_to(cr, -8, cy - 10, 8, cy - 10, 20, cy - 6);
    cairo_curve_to(cr, 34, cy, 30, cy + 30, 0, cy + 50);
    cairo_close_path(cr);
  };
  a.Shaded(berry, pal::santaRed, 0.35);
  for (int i = 0; i < 6; ++i)
    a.Flat(
        [=](cairo_t* cr) {
          // Three columns by two rows, with odd seeds 4 px lower. Seeds 0, 1 and 2 land at cy + 8,
          // 12 and 8, seeds 3, 4 and 5 at cy + 28, 24 and 28, which staggers neighbours in both
          // rows.
          kit::Ellipse(cr, -12 + (i % 3) * 12, cy + 8 + (i / 3) * 16 + (i % 2) * 4, 2.5, 3.5);
        },
        pal::lemon);
  a.Shaded([cy](cairo_t* cr) { kit::Star(cr, 0, cy - 6, 20, 8, 5, M_PI); }, pal::mint, 0.0);
}

void Ghost(const Art& a, double cy) {
  auto ghost = [cy](cairo_t* cr) {
    cairo_move_to(cr, -28, cy + 52);
    cairo_line_to(cr, -28, cy + 10);
    cairo_curve_to(cr, -28, cy - 22, 28, cy - 22, 28, cy + 10);
    cairo_line_to(cr, 28, cy + 52);
    // The hem runs back from right to left in three arches. Their ends touch cy + 52 and their
    // control points at cy + 42 lift the middles by 7.5 px.
    cairo_curve_to(cr, 20, cy + 42, 14, cy + 42, 9, cy + 52);
    cairo_curve_to(cr, 4, cy + 42, -4, cy + 42, -9, cy + 52);
    cairo_curve_to(cr, -14, cy + 42, -20, cy + 42, -28, cy + 52);
    cairo_close_path(cr);
  };
  a.Shaded(ghost, pal::white, 0.0, 6, 4);
  a.Flat(
      [cy](cairo_t* cr) {
        kit::Ellipse(cr, -10, cy + 8, 5, 7);
        kit::Ellipse(cr, 10, cy + 8, 5, 7);
      },
      pal::outline);
  a.Flat([cy](cairo_t* cr) { kit::Ellipse(cr, 0, cy + 24, 5, 6); }, pal::outline);
  a.Flat(
      [cy](cairo_t* cr) {
        kit::Ellipse(cr, -18, cy + 18, 5, 3);
        kit::Ellipse(cr, 18, cy + 18, 5, 3);
      },
      pal::pink, 0.9);
}

void CandyCane(const Art& a) {
  auto cane = [](cairo_t* cr) {
    cairo_move_to(cr, 10, 120);
    cairo_line_to(cr, 10, 30);
    cairo_curve_to(cr, 10, 0, -26, 0, -26, 26);
  };
  a.Band(cane, pal::white, 14);
  // Dash and gap repeat every 25 px. At a stroke width of 12 the caps add 6 px to both ends of the
  // 1 px dash, giving red stripes about 13 px long with 12 px of white between them.
  const double dash[] = {1, 24};  // round caps turn each dot into a stripe
  cairo_set_dash(a.cr(), dash, 2, 0);
  kit::Stroke(a.cr(), cane, 12, pal::santaRed);
  // The dash pattern belongs to the cairo context, not to the path, so it has to be cleared or the
  // foot outline and later strokes would be dashed too.
  cairo_set_dash(a.cr(), nullptr, 0, 0);
  a.Outline(
      [](cairo_t* cr) {
        cairo_move_to(cr, 3, 120);
        cairo_line_to(cr, 17, 120);
      },
      0.6);
}

void Tassel(const Art& a, Rgb c) {
  Hook(a, 18);
  auto strands = [](cairo_t* cr) {
    cairo_move_to(cr, -12, 36);
    cairo_curve_to(cr, -24, 70, -30, 110, -32, 134);
    cairo_line_to(cr, 32, 134);
    cairo_curve_to(cr, 30, 110, 24, 70, 12, 36);
    cairo_close_path(cr);
  };
  a.Shaded(strands, c, 0.2);
  a.Line(
      [](cairo_t* cr) {
        for (int i = -2; i <= 2; ++i) {
          cairo_move_to(cr, i * 4, 46);
          cairo_line_to(cr, i * 10, 128);
        }
      },
      Shade(c, -0.3), 0.45);
  // The cap spans y = 18 to 42 and is drawn last to cover both the end of the hook and the top of
  // the strands at 36. The strand lines start at 46, just below it.
  a.Shaded([](cairo_t* cr) { kit::RoundedRect(cr, -14, 18, 28, 24, 8); }, pal::gold, 0.4);
}

void Chandelier(const Art& a) {
  Hook(a, 14);
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -31, 40);
        cairo_curve_to(cr, -18, 64, 18, 64, 31, 40);
        cairo_move_to(cr, -26, 84);
        cairo_curve_to(cr, -12, 100, 12, 100, 26, 84);
      },
      pal::gold, 4);
  // This gem spans 14 to 38, so its top meets the end of the hook. The sky gems sit over the ends
  // of the upper swag and reach 39 px sideways, close to the 43 px limit.
  a.Gem(0, 26, 12, pal::pink);
  a.Gem(-31, 44, 8, pal::sky);
  a.Gem(31, 44, 8, pal::sky);
  a.Gem(0, 62, 9, pal::mint);
  for (int i = -1; i <= 1; ++i) Drop(a, 96 + (i == 0 ? 0 : -10), 38, 10, i == 0 ? pal::pink : pal::lilac);
  Drop(a, 86, 32, 8, pal::lilac);
}

void Feather(const Art& a) {
  Hook(a, 18, pal::grey);
  // The bead covers y = 15 to 33, hiding the hook's end at 18 and closing the distance to the
  // vane, which starts at 34.
  a.Pearl(0, 24, 9, pal::gold);
  auto vane = [](cairo_t* cr) {
    cairo_move_to(cr, 0, 34);
    cairo_curve_to(cr, 30, 60, 30, 110, 4, 140);
    cairo_curve_to(cr, -26, 112, -30, 62, 0, 34);
    cairo_close_path(cr);
  };
  a.Shaded(vane, pal::mint, 0.3);
  a.Line(
      [](cairo_t* cr) {
        cairo_move_to(cr, 0, 36);
        cairo_curve_to(cr, 2, 80, 4, 110, 4, 140);
        for (int i = 0; i < 5; ++i) {
          const double y = 56 + i * 16;
          cairo_move_to(cr, 2, y);
          cairo_line_to(cr, -14, y + 10);
          cairo_move_to(cr, 3, y);
          cairo_line_to(cr, 17, y + 9);
        }
      },
      pal::mintDeep, 0.5);
}

void Bell(const Art& a) {
  a.Bow(0, 4, 50, pal::santaRed);
  auto bell = [](cairo_t* cr) {
    cairo_move_to(cr, -6, 24);
    cairo_curve_to(cr, -30, 28, -26, 70, -38, 86);
    cairo_line_to(cr, 38, 86);
    cairo_curve_to(cr, 26, 70, 30, 28, 6, 24);
    cairo_close_path(cr);
  };
  a.Shaded(bell, pal::gold, 0.4);
  // Drawn after the bell, the clapper spans 83 to 101 and overlaps the rim at 86, so it looks
  // attached.
  a.Pearl(0, 92, 9, Shade(pal::gold, -0.2));
}

}  // namespace

// The push order is the id order, so a new design goes at the end. Nothing is captured by the
// lambdas, and the named functions with a matching signature are stored directly.
std::vector<Design> EarringDesigns() {
  std::vector<Design> d;
  d.push_back([](const Art& a) { a.Pearl(0, 0, 22, pal::cream); });
  d.push_back([](const Art& a) { Ring(a, 30, 30, pal::gold, 8); });
  d.push_back([](const Art& a) { a.HeartShape(0, 2, 46, pal::pink); });
  d.push_back([](const Art& a) {
    Hook(a, 40);
    a.StarShape(0, 64, 34, pal::gold);
  });
  d.push_back([](const Art& a) {
    a.Gem(0, 0, 12, pal::sky);
    Drop(a, 14, 80, 24, pal::sky);
  });
  d.push_back([](const Art& a) { Ring(a, 38, 32, pal::pinkDeep, 10); });
  d.push_back([](const Art& a) { a.Flower(0, 0, 30, pal::pink, pal::lemon, 5); });
  d.push_back([](const Art& a) {
    a.Line(
        [](cairo_t* cr) {
          cairo_move_to(cr, 0, 0);
          cairo_curve_to(cr, -4, 30, -16, 50, -20, 70);
          cairo_move_to(cr, 0, 0);
          cairo_curve_to(cr, 6, 34, 16, 56, 20, 82);
        },
        pal::pine, 0.9);
    a.Leaf(0, 2, 36, 0.2, pal::mint);
    // The cherries have a radius of 19, so their tops at 65 and 77 cover the stem ends at 70 and
    // 82. Both must move with the stems.
    a.Pearl(-20, 84, 19, pal::santaRed);
    a.Pearl(20, 96, 19, pal::santaRed);
  });
  d.push_back([](const Art& a) {
    Hook(a, 22);
    // The parts form a chain: the hook ends at 22, where the moon begins, the moon ends at 90,
    // where the link begins, and the star covers the link's last few pixels. Its lowest point is
    // 138, within the 144 px limit.
    Moon(a, 0, 56, 34, pal::lemon);
    a.Line(
        [](cairo_t* cr) {
          cairo_move_to(cr, -4, 90);
          cairo_line_to(cr, -4, 110);
        },
        pal::gold, 0.7);
    a.StarShape(-4, 122, 16, pal::lemon);
  });
  d.push_back([](const Art& a) { Tassel(a, pal::coral); });
  d.push_back([](const Art& a) {
    a.Band(
        [](cairo_t* cr) {
          cairo_move_to(cr, 0, 0);
          cairo_curve_to(cr, 12, 10, 10, 30, 0, 40);
        },
        pal::gold, 4);
    a.Pearl(0, 62, 22, pal::white);
  });
  d.push_back([](const Art& a) {
    for (int s = -1; s <= 1; s += 2) {
      a.Shaded([s](cairo_t* cr) { kit::Ellipse(cr, s * 18, -6, 18, 16); }, pal::lilac, 0.4);
      a.Shaded([s](cairo_t* cr) { kit::Ellipse(cr, s * 13, 16, 12, 11); }, pal::lilacDeep, 0.3);
    }
    // The body is drawn after both pairs of wings because it hides the seam where the left and
    // right wings meet.
    a.Plain([](cairo_t* cr) { kit::RoundedRect(cr, -5, -18, 10, 44, 5); }, pal::outline);
  });
  d.push_back([](const Art& a) {
    Hook(a, 34);
    Strawberry(a, 48);
  });
  d.push_back([](const Art& a) {
    Ring(a, 34, 32, pal::gold, 7);
    a.HeartShape(0, 82, 32, pal::pinkDeep);
  });
  d.push_back(Chandelier);
  d.push_back(Feather);
  d.push_back([](const Art& a) { a.Bow(0, 0, 70, pal::pink); });
  d.push_back(Bell);
  d.push_back([](const Art& a) {
    a.Pearl(0, 0, 8, pal::gold);
    CandyCane(a);
  });
  d.push_back([](const Art& a) {
    Hook(a, 30, pal::grey);
    Ghost(a, 46);
  });
  d.push_back([](const Art& a) {
    Hook(a, 36, pal::grey);
    Snowflake(a, 0, 74, 36, pal::sky);
  });
  return d;
}

}  // namespace assetgen::acc
