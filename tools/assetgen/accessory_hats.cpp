// Hats with a crown that covers the top of the head: the origin is the brim
// line, where the hat meets the forehead (about one world unit below the
// crown of the head); the head is about 4.3 units wide there and the hair
// about 5.2, so the bands span about +-270 px. Headbands, crowns and other
// pieces that sit on top of the hair are in accessory_headwear.cpp.
#include <cmath>

#include "accessory_art.h"
#include "accessory_hat_parts.h"

namespace assetgen::acc {
namespace {

using kit::Pt;

const Rgb kStraw = kit::Mix(pal::lemon, pal::wood, 0.35);

// Draws three rings, at 0.55, 0.70 and 0.85 of the given radii; the next step would be 1.0 and
// fails the f < 0.99 test. The caller passes the radii and centre of its own brim, so the rings
// stay concentric with it.
void StrawLines(const Art& a, double rx, double ry, double cy) {
  for (double f = 0.55; f < 0.99; f += 0.15)
    a.Line([&](cairo_t* cr) { kit::Ellipse(cr, 0, cy, rx * f, ry * f); }, Shade(kStraw, -0.25), 0.45);
}

// Paints from back to front: brim, weave, crown, ribbon, then the leaf and flower. The crown has
// to follow the weave because it hides the part of the rings that runs behind the head.
void SunHat(const Art& a) {
  auto brim = [](cairo_t* cr) { kit::Ellipse(cr, 0, -25, 390, 86); };
  a.Shaded(brim, kStraw, 0.0, 0, 14);
  // The numbers repeat the brim ellipse above. If its radii or centre change, these three
  // arguments must change too, or the rings drift off the brim.
  a.Within(brim, [&] { StrawLines(a, 390, 86, -25); });
  auto crown = [](cairo_t* cr) { Dome(cr, 440, 200, -45, 26); };
  a.Shaded(crown, kStraw, 0.35);
  a.Band(
      [](cairo_t* cr) {
        // The control points lie 26 px below the ends, the same offset as the crown's sag of 26,
        // so the ribbon runs parallel to the crown's lower edge. Its ends at 218 stop just inside
        // the crown's half width of 220.
        cairo_move_to(cr, -218, -78);
        cairo_curve_to(cr, -80, -52, 80, -52, 218, -78);
      },
      pal::pink, 34);
  a.Leaf(175, -76, 70, 0.4, pal::mint);
  a.Flower(160, -80, 54, pal::pinkDeep, pal::lemon, 5, 0.3);
}

// Layers the ribbed dome, the ribbed cuff and the optional pompom. The cuff spans y -75 to 10, so
// it covers the dome's lower edge at -40 together with the lower ends of the dome's ribs.
void Beanie(const Art& a, Rgb c, bool pompom) {
  auto dome = [](cairo_t* cr) { Dome(cr, 540, 230, -40, 10); };
  a.Shaded(dome, c, 0.4);
  a.Within(dome, [&] {
    // Nine ribs start 55 px apart on the dome's base and close up to 10 px apart at y -270, the
    // top of the dome (-40 - 230). The outermost runs from x 220 to x 40.
    for (int i = -4; i <= 4; ++i)
      a.Line(
          [&](cairo_t* cr) {
            cairo_move_to(cr, i * 55, -40);
            cairo_curve_to(cr, i * 50, -140, i * 30, -220, i * 10, -270);
          },
          Shade(c, -0.18), 0.5);
  });
  auto cuff = [](cairo_t* cr) { kit::RoundedRect(cr, -285, -75, 570, 85, 34); };
  a.Shaded(cuff, Shade(c, -0.1), 0.3);
  a.Within(cuff, [&] {
    // The 27 ribs stand 21 px apart and reach x = 273 on either side, just short of the cuff's
    // edge at 285. A change of cuff width needs a new count or spacing.
    for (int i = -13; i <= 13; ++i)
      a.Line(
          [&](cairo_t* cr) {
            cairo_move_to(cr, i * 21, -70);
            cairo_line_to(cr, i * 21, 8);
          },
          Shade(c, -0.3), 0.45);
  });
  if (pompom) {
    // Centred 2 px below the dome's top at -270 and painted last, so it covers the place where the
    // ribs crowd together.
    auto pom = [](cairo_t* cr) { kit::Cloud(cr, 0, -268, 62, 9, 0.12); };
    a.Shaded(pom, Shade(c, 0.45), 0.4);
  }
}

void Cap(const Art& a) {
  auto dome = [](cairo_t* cr) { Dome(cr, 520, 200, -30, 10); };
  a.Shaded(dome, pal::sky, 0.4);
  a.Within(dome, [&] {
    a.Line(
        [](cairo_t* cr) {
          // One path holds three seams. Each cairo_move_to returns to (0, -230), the top of the
          // dome, and starts a new subpath; without it the next seam would continue from the lower
          // end of the one before.
          cairo_move_to(cr, 0, -230);
          cairo_line_to(cr, 0, -30);
          cairo_move_to(cr, 0, -230);
          cairo_curve_to(cr, -120, -180, -170, -100, -175, -30);
          cairo_move_to(cr, 0, -230);
          cairo_curve_to(cr, 120, -180, 170, -100, 175, -30);
        },
        Shade(pal::sky, -0.3), 0.5);
  });
  // The button sits over the point where the three seams meet, so it must come after them.
  a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -232, 22, 12); }, pal::skyDeep, 0.2);
  a.StarShape(-80, -110, 42, pal::white, -0.1);
  // Both edges share the corners at x 250 and differ only in their control points. At the centre
  // the upper edge reaches -28 + 0.75 * 38 = 0.5 and the lower one -28 + 0.75 * 98 = 45.5, which
  // makes the visor 45 px deep there. Painted last, it overlaps the dome's lower edge.
  auto visor = [](cairo_t* cr) {
    cairo_move_to(cr, -250, -28);
    cairo_curve_to(cr, -150, 10, 150, 10, 250, -28);
    cairo_curve_to(cr, 190, 70, -190, 70, -250, -28);
    cairo_close_path(cr);
  };
  a.Shaded(visor, pal::skyDeep, 0.2, 0, 10);
}

void WitchHat(const Art& a) {
  const Rgb c = Shade(pal::lilacDeep, -0.3);
  auto brim = [](cairo_t* cr) { kit::Ellipse(cr, 0, -20, 360, 66); };
  a.Shaded(brim, c, 0.0, 0, 12);
  // The left side climbs to (40, -430), folds over to a drooping tip at (150, -370), tucks back to
  // (70, -340) and runs down the right side. The base corners at 215 rest on the brim, which is
  // painted first.
  auto cone = [](cairo_t* cr) {
    cairo_move_to(cr, -215, -40);
    cairo_curve_to(cr, -140, -180, -70, -330, 40, -430);
    cairo_curve_to(cr, 90, -450, 130, -410, 150, -370);
    cairo_curve_to(cr, 110, -390, 80, -380, 70, -340);
    cairo_curve_to(cr, 110, -220, 160, -120, 215, -40);
    cairo_curve_to(cr, 70, -20, -70, -20, -215, -40);
    cairo_close_path(cr);
  };
  a.Shaded(cone, c, 0.3);
  // Narrows from a half width of 205 at the bottom to 186 at the top to follow the slope of the
  // cone. Moving the band up or down means refitting both widths.
  auto band = [](cairo_t* cr) {
    cairo_move_to(cr, -205, -62);
    cairo_curve_to(cr, -70, -40, 70, -40, 205, -62);
    cairo_line_to(cr, 186, -112);
    cairo_curve_to(cr, 60, -94, -60, -94, -186, -112);
    cairo_close_path(cr);
  };
  a.Shaded(band, pal::lilac, 0.3);
  // Two nested rectangles in one path: the outer spans x -40 to 40, the inner x -22 to 22. The
  // inner one becomes the opening through the fill rule set below.
  auto buckle = [](cairo_t* cr) {
    kit::RoundedRect(cr, -40, -112, 80, 66, 10);
    kit::RoundedRect(cr, -22, -96, 44, 34, 4);
  };
  // Under even-odd, a point inside the inner rectangle lies within two outlines and stays
  // unfilled, so the band shows through the buckle.
  cairo_set_fill_rule(a.cr(), CAIRO_FILL_RULE_EVEN_ODD);
  a.Shaded(buckle, pal::gold, 0.3);
  // The fill rule belongs to the cairo context and not to the path, so it goes back to cairo's
  // default here. Left on even-odd, later shapes with overlapping parts could come out with holes.
  cairo_set_fill_rule(a.cr(), CAIRO_FILL_RULE_WINDING);
  a.StarShape(-40, -240, 30, pal::lemon, 0.2);
  a.StarShape(20, -300, 18, pal::lemon, -0.2);
}

// Shared by two designs that differ in colours and in what hangs from the tip. With bell set, trim
// colours just the fur, because the bell is gold; otherwise it colours the pompom as well.
void SantaHat(const Art& a, Rgb c, Rgb trim, bool bell) {
  auto cone = [](cairo_t* cr) {
    // The outline leans to the right and ends in a tip at (300, -150). The bell and the pompom are
    // both placed at x 300 to hang there, so they have to move with the tip.
    cairo_move_to(cr, -250, -60);
    cairo_curve_to(cr, -230, -260, 20, -330, 170, -290);
    cairo_curve_to(cr, 240, -270, 290, -220, 300, -150);
    cairo_curve_to(cr, 250, -190, 210, -200, 180, -190);
    cairo_curve_to(cr, 220, -140, 240, -100, 250, -60);
    cairo_close_path(cr);
  };
  a.Shaded(cone, c, 0.35);
  if (bell) {
    a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 300, -125, 36, 36); }, pal::gold, 0.5);
    // The slit of the bell, a 30 px line centred below the middle of the circle.
    a.Outline(
        [](cairo_t* cr) {
          cairo_move_to(cr, 285, -110);
          cairo_line_to(cr, 315, -110);
        },
        0.8);
  } else {
    a.Shaded([](cairo_t* cr) { kit::Cloud(cr, 300, -140, 52, 8, 0.14); }, trim, 0.4);
  }
  // Builds a closed loop of 26 points: 13 along the upper edge from left to right, then 13 along
  // the lower edge from right to left. If both rows ran the same way, the outline would cross
  // itself.
  auto fur = [](cairo_t* cr) {
    std::vector<Pt> pts;
    // Odd points rise to -103 and even ones sit at -91, which gives the fur its wavy edge. The
    // last point is at -290 + 12 * 48.3 = 289.6, so the trim is practically symmetric.
    for (int i = 0; i <= 12; ++i) pts.push_back({-290 + i * 48.3, -95.0 + (i % 2 ? -8 : 4)});
    for (int i = 12; i >= 0; --i) pts.push_back({-290 + i * 48.3, 12.0 + (i % 2 ? 6 : -4)});
    kit::Blob(cr, pts);
  };
  // Painted last to hide the straight base of the cone at y -60.
  a.Shaded(fur, trim, 0.45, 0, 10);
}

void TopHat(const Art& a) {
  const Rgb c = pal::night;
  auto brim = [](cairo_t* cr) { kit::Ellipse(cr, 0, -25, 245, 45); };
  a.Shaded(brim, c, 0.0, 0, 8);
  // The sides flare upwards, from a half width of 150 at y -40 to 165 at y -330.
  auto body = [](cairo_t* cr) {
    cairo_move_to(cr, -150, -40);
    cairo_line_to(cr, -165, -330);
    cairo_curve_to(cr, -60, -355, 60, -355, 165, -330);
    cairo_line_to(cr, 150, -40);
    cairo_curve_to(cr, 60, -20, -60, -20, -150, -40);
    cairo_close_path(cr);
  };
  a.Shaded(body, c, 0.35);
  // The corners lie on the flared sides of the body. At y -115 a side has moved out by 15 * 75 /
  // 290, about 3.9 px, hence 154 against 151 at y -60.
  auto band = [](cairo_t* cr) {
    cairo_move_to(cr, -151, -60);
    cairo_curve_to(cr, -60, -40, 60, -40, 151, -60);
    cairo_line_to(cr, 154, -115);
    cairo_curve_to(cr, 60, -95, -60, -95, -154, -115);
    cairo_close_path(cr);
  };
  a.Shaded(band, pal::pinkDeep, 0.3);
  a.Flower(95, -88, 44, pal::pink, pal::lemon, 5);
}

void Beret(const Art& a, Rgb c) {
  cairo_save(a.cr());
  // A negative angle turns counter-clockwise on screen because y points down, so the right side
  // lifts by about 6 degrees. The turn is about the origin, and the cloth, band and stalk all
  // share it.
  cairo_rotate(a.cr(), -0.1);
  auto body = [](cairo_t* cr) {
    kit::Blob(cr, {{-300, -50},
                   {-240, -160},
                   {-60, -205},
                   {150, -190},
                   {300, -100},
                   {290, -40},
                   {150, -30},
                   {0, -40},
                   {-150, -30}});
  };
  a.Shaded(body, c, 0.4);
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -220, -30);
        cairo_curve_to(cr, -80, -10, 80, -10, 220, -30);
      },
      Shade(c, -0.2), 16);
  // The stalk reaches down to y -195, past the cloth's highest point at -205, so that no gap shows
  // between them.
  a.Shaded([](cairo_t* cr) { kit::RoundedRect(cr, -14, -235, 28, 40, 10); }, Shade(c, -0.15), 0.2);
  // Removes the tilt; without this, whatever is drawn next on the same context would be rotated
  // too.
  cairo_restore(a.cr());
}

// Unlike the sun hat, this one paints its brim last. The front of the brim then passes over the
// bottom of the crown, whose plain base line at y -60 would otherwise show.
void CowboyHat(const Art& a) {
  const Rgb c = pal::wood;
  auto crown = [](cairo_t* cr) {
    cairo_move_to(cr, -175, -60);
    // Four curves give two humps at x -80 and 80, at y -260, with a dent down to -225 between
    // them.
    cairo_curve_to(cr, -190, -200, -150, -270, -80, -260);
    cairo_curve_to(cr, -40, -255, -20, -225, 0, -225);
    cairo_curve_to(cr, 20, -225, 40, -255, 80, -260);
    cairo_curve_to(cr, 150, -270, 190, -200, 175, -60);
    cairo_close_path(cr);
  };
  a.Shaded(crown, c, 0.35);
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -175, -80);
        cairo_curve_to(cr, -60, -62, 60, -62, 175, -80);
      },
      pal::woodDeep, 26);
  a.StarShape(0, -72, 24, pal::gold);
  auto brim = [](cairo_t* cr) {
    // The brim's ends are at y -150 while its front dips to 25, which makes the sides curl up. The
    // upper edge passes the centre at about -55, just below the hatband.
    cairo_move_to(cr, -340, -150);
    cairo_curve_to(cr, -300, -60, -200, -70, -150, -70);
    cairo_curve_to(cr, -60, -50, 60, -50, 150, -70);
    cairo_curve_to(cr, 200, -70, 300, -60, 340, -150);
    cairo_curve_to(cr, 360, -60, 250, 20, 0, 25);
    cairo_curve_to(cr, -250, 20, -360, -60, -340, -150);
    cairo_close_path(cr);
  };
  a.Shaded(brim, Shade(c, -0.05), 0.2, 0, 10);
}

void BucketHat(const Art& a) {
  const Rgb c = pal::mint;
  auto crown = [](cairo_t* cr) {
    cairo_move_to(cr, -215, -50);
    cairo_line_to(cr, -175, -220);
    cairo_curve_to(cr, -60, -250, 60, -250, 175, -220);
    cairo_line_to(cr, 215, -50);
    cairo_close_path(cr);
  };
  a.Shaded(crown, c, 0.35);
  a.Flower(-90, -150, 34, pal::white, pal::lemon, 6);
  a.Flower(60, -190, 26, pal::white, pal::lemon, 6);
  a.Flower(110, -110, 30, pal::white, pal::lemon, 6);
  // The upper edge, at -60 to -75 and with a half width of 225, overlaps the crown's base at y -50
  // and half width 215, so the join stays covered.
  auto brim = [](cairo_t* cr) {
    cairo_move_to(cr, -225, -60);
    cairo_curve_to(cr, -80, -80, 80, -80, 225, -60);
    cairo_line_to(cr, 320, 20);
    cairo_curve_to(cr, 120, 60, -120, 60, -320, 20);
    cairo_close_path(cr);
  };
  a.Shaded(brim, Shade(c, -0.08), 0.2, 0, 10);
  a.Line(
      [](cairo_t* cr) {
        const double dash[] = {14, 12};
        // A stitch of 14 px and a gap of 12. Cairo copies the array, so it may be a local of this
        // callback.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, -290, 8);
        cairo_curve_to(cr, -110, 42, 110, 42, 290, 8);
      },
      Shade(c, -0.35), 0.5);
  // A dash count of zero turns dashing off. The pattern is context state and not part of the path,
  // so later strokes could otherwise come out dashed.
  cairo_set_dash(a.cr(), nullptr, 0, 0);
}

void PartyHat(const Art& a) {
  cairo_save(a.cr());
  // The translation comes before the rotation, so the cone is drawn around its own base centre at
  // (60, -150) and leans right by about 14 degrees. Its tip, local (0, -290), ends up near (132,
  // -431).
  cairo_translate(a.cr(), 60, -150);
  cairo_rotate(a.cr(), 0.25);
  auto cone = [](cairo_t* cr) {
    cairo_move_to(cr, -110, 0);
    cairo_line_to(cr, 0, -290);
    cairo_line_to(cr, 110, 0);
    cairo_curve_to(cr, 40, 22, -40, 22, -110, 0);
    cairo_close_path(cr);
  };
  a.Shaded(cone, pal::lemon, 0.3);
  a.Within(cone, [&] {
    // Four slanted stripes, 75 px apart and 30 px thick, each rising 50 px from left to right.
    // They run out to x 150, past the cone's 110, and so are drawn through Within.
    for (int i = 0; i < 4; ++i)
      a.Flat(
          [&](cairo_t* cr) {
            cairo_move_to(cr, -150, -40 - i * 75);
            cairo_line_to(cr, 150, -90 - i * 75);
            cairo_line_to(cr, 150, -120 - i * 75);
            cairo_line_to(cr, -150, -70 - i * 75);
            cairo_close_path(cr);
          },
          pal::pink);
    // Odd pearls jump up by 150 px to break up the row: i = 1 lands at (-22, -190) and i = 2 at
    // (6, -60).
    for (int i = 0; i < 5; ++i) a.Pearl(-50 + i * 28, -20 - (i % 2) * 150 - i * 20, 9, pal::sky);
  });
  a.Shaded([](cairo_t* cr) { kit::Cloud(cr, 0, -300, 38, 7, 0.18); }, pal::pinkDeep, 0.4);
  // Repeats the curve of the cone's base 4 px lower and slightly wider, so the trim covers that
  // edge.
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -112, 4);
        cairo_curve_to(cr, -40, 26, 40, 26, 112, 4);
      },
      pal::mint, 16);
  cairo_restore(a.cr());
}

// The band is painted after the puff and the folds. It starts at y -120, which hides the puff's
// flat bottom at -90 and the lower ends of the folds at -110.
void ChefHat(const Art& a) {
  auto puff = [](cairo_t* cr) {
    kit::Blob(cr, {{-200, -90},
                   {-280, -190},
                   {-200, -300},
                   {-70, -290},
                   {0, -340},
                   {90, -300},
                   {210, -310},
                   {280, -200},
                   {200, -90}});
  };
  a.Shaded(puff, pal::white, 0.0, 18, 14);
  a.Line(
      [](cairo_t* cr) {
        cairo_move_to(cr, -90, -110);
        cairo_curve_to(cr, -100, -170, -110, -220, -70, -270);
        cairo_move_to(cr, 90, -110);
        cairo_curve_to(cr, 100, -170, 110, -220, 80, -270);
      },
      pal::grey, 0.55);
  auto band = [](cairo_t* cr) { kit::RoundedRect(cr, -230, -120, 460, 125, 26); };
  a.Shaded(band, pal::cream, 0.3);
  a.Line(
      [](cairo_t* cr) {
        // Seven pleats 60 px apart, all in one path. They stop short of the band's edges, which
        // are at y -120 and 5.
        for (int i = -3; i <= 3; ++i) {
          cairo_move_to(cr, i * 60, -110);
          cairo_line_to(cr, i * 60, -5);
        }
      },
      pal::grey, 0.45);
}

void SailorHat(const Art& a) {
  auto crown = [](cairo_t* cr) { Dome(cr, 450, 200, -50, 10); };
  a.Shaded(crown, pal::white, 0.0, 20, 14);
  // The turned-up roll is wider than the crown, 270 against 225, and its upper edge passes the
  // centre at -80. It thereby covers the crown's lower edge near y -50.
  auto roll = [](cairo_t* cr) {
    cairo_move_to(cr, -270, -110);
    cairo_curve_to(cr, -100, -70, 100, -70, 270, -110);
    cairo_curve_to(cr, 290, -40, 260, 0, 240, 10);
    cairo_curve_to(cr, 100, 25, -100, 25, -240, 10);
    cairo_curve_to(cr, -260, 0, -290, -40, -270, -110);
    cairo_close_path(cr);
  };
  a.Shaded(roll, pal::white, 0.2, 0, 12);
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -262, -62);
        cairo_curve_to(cr, -100, -32, 100, -32, 262, -62);
      },
      pal::skyDeep, 14);
  a.StarShape(0, -160, 30, pal::skyDeep);
}

void GraduationCap(const Art& a) {
  const Rgb c = pal::night;
  a.Shaded([](cairo_t* cr) { Dome(cr, 440, 150, -20, 14); }, c, 0.25);
  // A square board seen at a flat angle: 620 px wide but just 125 px from back corner to front
  // corner. It is painted over the top of the cap, which reaches y -170.
  auto board = [](cairo_t* cr) {
    cairo_move_to(cr, -310, -150);
    cairo_line_to(cr, 0, -215);
    cairo_line_to(cr, 310, -150);
    cairo_line_to(cr, 0, -90);
    cairo_close_path(cr);
  };
  a.Shaded(board, Shade(c, 0.15), 0.25, 0, 10);
  a.Band(
      [](cairo_t* cr) {
        // The cord starts at the middle of the board, crosses its right front edge and hangs
        // straight down from x 270. The button painted next covers its start.
        cairo_move_to(cr, 0, -152);
        cairo_curve_to(cr, 120, -150, 220, -140, 270, -125);
        cairo_line_to(cr, 270, -50);
      },
      pal::gold, 8);
  a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -152, 16, 10); }, pal::gold, 0.3);
  // Starts at y -60, 10 px above the end of the cord, so the two overlap. It widens from 24 to 56
  // px around the same x of 270.
  auto tassel = [](cairo_t* cr) {
    cairo_move_to(cr, 258, -60);
    cairo_line_to(cr, 282, -60);
    cairo_line_to(cr, 298, 10);
    cairo_line_to(cr, 242, 10);
    cairo_close_path(cr);
  };
  a.Shaded(tassel, pal::gold, 0.3);
}

void PirateHat(const Art& a) {
  const Rgb c = pal::night;
  auto body = [](cairo_t* cr) {
    cairo_move_to(cr, -320, -120);
    cairo_curve_to(cr, -250, -170, -150, -300, 0, -300);
    cairo_curve_to(cr, 150, -300, 250, -170, 320, -120);
    cairo_curve_to(cr, 250, -20, 150, -30, 0, -20);
    cairo_curve_to(cr, -150, -30, -250, -20, -320, -120);
    cairo_close_path(cr);
  };
  a.Shaded(body, c, 0.3);
  a.Line(
      [](cairo_t* cr) {
        // Follows the lower edge of the hat a little way in: 20 px from each corner and 24 px
        // above the edge at the centre.
        cairo_move_to(cr, -300, -118);
        cairo_curve_to(cr, -240, -40, -150, -52, 0, -44);
        cairo_curve_to(cr, 150, -52, 240, -40, 300, -118);
      },
      pal::gold, 2.2);
  // A friendly skull and crossed bones.
  a.Band(
      [](cairo_t* cr) {
        // Two separate strokes that cross at (0, -150). The skull is painted over the crossing, so
        // just the four ends remain visible.
        cairo_move_to(cr, -60, -100);
        cairo_line_to(cr, 60, -200);
        cairo_move_to(cr, 60, -100);
        cairo_line_to(cr, -60, -200);
      },
      pal::white, 16);
  a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, -160, 50, 46); }, pal::white, 0.0, 6, 6);
  a.Flat(
      [](cairo_t* cr) {
        kit::Ellipse(cr, -18, -162, 12, 13);
        kit::Ellipse(cr, 18, -162, 12, 13);
      },
      pal::outline);
}

void Cloche(const Art& a) {
  const Rgb c = pal::peach;
  // The lower edge arches upwards, from y 10 at the sides to -12.5 at the centre. The band below
  // uses the same 30 px control offset and so stays parallel to it.
  auto body = [](cairo_t* cr) {
    cairo_move_to(cr, -290, 10);
    cairo_curve_to(cr, -300, -120, -200, -250, 0, -250);
    cairo_curve_to(cr, 200, -250, 300, -120, 290, 10);
    cairo_curve_to(cr, 200, -20, -200, -20, -290, 10);
    cairo_close_path(cr);
  };
  a.Shaded(body, c, 0.4);
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -272, -45);
        cairo_curve_to(cr, -100, -75, 100, -75, 272, -45);
      },
      pal::pinkDeep, 26);
  a.Flower(-170, -60, 55, pal::pinkPale, pal::gold, 6);
  a.Leaf(-210, -40, 55, 2.6, pal::mint);
}

void Boater(const Art& a) {
  auto brim = [](cairo_t* cr) { kit::Ellipse(cr, 0, -25, 300, 58); };
  a.Shaded(brim, kStraw, 0.0, 0, 10);
  // Uses the radii and centre of the brim ellipse above; keep the two in step.
  a.Within(brim, [&] { StrawLines(a, 300, 58, -25); });
  auto crown = [](cairo_t* cr) {
    cairo_move_to(cr, -190, -40);
    cairo_line_to(cr, -190, -160);
    cairo_curve_to(cr, -60, -185, 60, -185, 190, -160);
    cairo_line_to(cr, 190, -40);
    cairo_curve_to(cr, 60, -20, -60, -20, -190, -40);
    cairo_close_path(cr);
  };
  a.Shaded(crown, kStraw, 0.35);
  auto ribbon = [](cairo_t* cr) {
    cairo_move_to(cr, -190, -60);
    cairo_curve_to(cr, -60, -40, 60, -40, 190, -60);
    cairo_line_to(cr, 190, -105);
    cairo_curve_to(cr, 60, -85, -60, -85, -190, -105);
    cairo_close_path(cr);
  };
  a.Shaded(ribbon, pal::skyDeep, 0.2);
  // The stripe runs out to x 200, past the ribbon's edge at 190, so that it reaches both ends of
  // the ribbon; Within is given the ribbon's outline for this reason.
  a.Within(ribbon, [&] {
    a.Line(
        [](cairo_t* cr) {
          cairo_move_to(cr, -200, -82);
          cairo_curve_to(cr, -60, -62, 60, -62, 200, -82);
        },
        pal::white, 1.2);
  });
}

void Bandana(const Art& a) {
  const Rgb c = pal::coral;
  auto cloth = [](cairo_t* cr) { Dome(cr, 550, 215, -10, 26); };
  a.Shaded(cloth, c, 0.35);
  a.Within(cloth, [&] {
    for (int y = 0; y < 5; ++y)
      for (int x = -6; x <= 6; ++x) {
        // Odd rows shift by 24 px, half the spacing of 48, to stagger the dots. The grid is larger
        // than the cloth: the top row is at y -232 while the cloth ends at -225.
        const double px = x * 48 + (y % 2) * 24, py = -40 - y * 48;
        a.Flat([&](cairo_t* cr) { kit::Ellipse(cr, px, py, 9, 9); }, pal::white, 0.95);
      }
  });
  cairo_save(a.cr());
  // Moves the origin to the knot, near the upper right edge of the cloth, so both tails can start
  // at (0, 0) and mirror each other through side.
  cairo_translate(a.cr(), 150, -200);
  cairo_rotate(a.cr(), 0.35);
  for (int side = -1; side <= 1; side += 2) {
    auto end = [side](cairo_t* cr) {
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, side * 40, -70, side * 100, -90, side * 120, -60);
      cairo_curve_to(cr, side * 90, -30, side * 50, 0, 0, 0);
      cairo_close_path(cr);
    };
    a.Shaded(end, c, 0.3);
  }
  // The knot goes over the point where both tails begin, so it has to follow the loop.
  a.Shaded([](cairo_t* cr) { kit::Ellipse(cr, 0, 0, 30, 26); }, Shade(c, -0.1), 0.3);
  cairo_restore(a.cr());
}

void TrapperHat(const Art& a) {
  const Rgb c = pal::sky;
  // Draws the left flap, then the right, each with its cord and pompom. They come before the dome,
  // which hides their upper ends.
  for (int side = -1; side <= 1; side += 2) {
    auto flap = [side](cairo_t* cr) {
      cairo_move_to(cr, side * 200, -60);
      cairo_curve_to(cr, side * 300, -40, side * 300, 120, side * 250, 190);
      cairo_curve_to(cr, side * 220, 200, side * 190, 180, side * 185, 100);
      cairo_close_path(cr);
    };
    a.Shaded(flap, Shade(c, -0.05), 0.2);
    a.Band(
        [side](cairo_t* cr) {
          cairo_move_to(cr, side * 235, 190);
          cairo_line_to(cr, side * 235, 270);
        },
        pal::white, 10);
    a.Shaded([side](cairo_t* cr) { kit::Cloud(cr, side * 235, 280, 28, 7, 0.15); }, pal::white, 0.3);
  }
  auto dome = [](cairo_t* cr) { Dome(cr, 560, 240, -20, 10); };
  a.Shaded(dome, c, 0.4);
  auto band = [](cairo_t* cr) {
    cairo_move_to(cr, -275, -40);
    cairo_curve_to(cr, -100, -10, 100, -10, 275, -40);
    cairo_line_to(cr, 265, -120);
    cairo_curve_to(cr, 100, -95, -100, -95, -265, -120);
    cairo_close_path(cr);
  };
  a.Shaded(band, pal::white, 0.2);
  a.Within(band, [&] {
    a.Line(
        [](cairo_t* cr) {
          cairo_move_to(cr, -280, -70);
          // Points 40 px apart alternate between y -100 and -70, from x -260 to 260, to give a
          // zigzag across the band.
          for (int i = 0; i < 14; ++i) cairo_line_to(cr, -280 + (i + 0.5) * 40, i % 2 ? -70 : -100);
        },
        pal::pinkDeep, 1.6);
    // Eleven hearts sit under the zigzag. The outer ones are raised slightly, to -50 against -47
    // in the middle, because the band curves up towards its sides.
    for (int i = -5; i <= 5; ++i) a.HeartShape(i * 50, -47 - std::abs(i) * 0.6, 16, pal::pinkDeep);
  });
  a.Shaded([](cairo_t* cr) { kit::Cloud(cr, 0, -270, 55, 9, 0.12); }, pal::white, 0.4);
}

void FrogHat(const Art& a) {
  const Rgb c = pal::mint;
  // The eyes come before the dome. At x 120 the dome's edge is near y -229, so roughly the lower
  // half of each eye disappears behind the cap.
  for (int side = -1; side <= 1; side += 2) {
    a.Shaded([side](cairo_t* cr) { kit::Ellipse(cr, side * 120, -235, 62, 58); }, c, 0.3);
    a.Shaded([side](cairo_t* cr) { kit::Ellipse(cr, side * 120, -238, 42, 40); }, pal::white, 0.0, 6, 6);
    a.Flat([side](cairo_t* cr) { kit::Ellipse(cr, side * 120 + side * 6, -235, 20, 22); }, pal::outline);
    // The pupils are mirrored, each 6 px outwards, but the glint is 7 px to the left on both, as
    // if lit from one side.
    a.Gloss(side * 120 + side * 6 - 7, -243, 7, 6, 1.0);
  }
  auto dome = [](cairo_t* cr) { Dome(cr, 540, 225, -20, 10); };
  a.Shaded(dome, c, 0.4);
  for (int side = -1; side <= 1; side += 2)
    a.Flat([side](cairo_t* cr) { kit::Ellipse(cr, side * 170, -90, 30, 16); }, pal::pink, 0.8);
  a.Line(
      [](cairo_t* cr) {
        cairo_move_to(cr, -70, -110);
        cairo_curve_to(cr, -30, -80, 30, -80, 70, -110);
      },
      pal::outline, 0.8);
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -272, -30);
        cairo_curve_to(cr, -100, 0, 100, 0, 272, -30);
      },
      pal::mintDeep, 22);
}

void PumpkinHat(const Art& a) {
  const Rgb c = pal::pumpkin;
  // The stem spans y -300 to -230 and the middle segment starts at -250, so the segments painted
  // later hide its lowest 20 px.
  a.Shaded([](cairo_t* cr) { kit::RoundedRect(cr, -18, -300, 36, 70, 10); }, pal::woodDeep, 0.2);
  a.Leaf(10, -270, 80, -0.4, pal::pine);
  // The order is the stacking order: outer segments first, the middle one last and on top. The
  // exact comparison with 0 below works because these are literals.
  const double xs[] = {-170, 170, -75, 75, 0};
  for (double x : xs) {
    const double w = x == 0 ? 130 : 150;
    a.Shaded(
        [x, w](cairo_t* cr) {
          cairo_move_to(cr, x - w, -20);
          // The point where the two halves meet sinks by half the distance from the centre: -250
          // for x = 0, -212.5 for 75 and -165 for 170. The control points stay at -250, which
          // leaves a notch in the side segments.
          cairo_curve_to(cr, x - w * 1.05, -180, x - w * 0.5, -250, x, -250 + std::abs(x) * 0.5);
          cairo_curve_to(cr, x + w * 0.5, -250, x + w * 1.05, -180, x + w, -20);
          cairo_curve_to(cr, x + w * 0.5, 0, x - w * 0.5, 0, x - w, -20);
          cairo_close_path(cr);
        },
        x == 0 ? c : Shade(c, -0.06), 0.3);
  }
  a.Band(
      [](cairo_t* cr) {
        cairo_move_to(cr, -290, -25);
        cairo_curve_to(cr, -100, 5, 100, 5, 290, -25);
      },
      pal::night, 18);
}

}  // namespace

// Returns 37 drawing functions whose position is the design's id. This function fills 21 slots and
// AddHeadwear the other 16, with no id assigned twice. Lambdas bind the extra arguments of shapes
// that serve several designs.
std::vector<Design> HatDesigns() {
  std::vector<Design> d(37);
  d[0] = SunHat;
  d[1] = [](const Art& a) { Beanie(a, pal::pink, true); };
  d[3] = Cap;
  d[4] = WitchHat;
  d[5] = [](const Art& a) { SantaHat(a, pal::santaRed, pal::white, false); };
  d[9] = TopHat;
  d[10] = [](const Art& a) { Beret(a, pal::coral); };
  d[11] = CowboyHat;
  d[14] = BucketHat;
  d[15] = PartyHat;
  d[16] = ChefHat;
  d[22] = [](const Art& a) { SantaHat(a, pal::pine, pal::santaRed, true); };
  d[23] = PumpkinHat;
  d[25] = SailorHat;
  d[26] = GraduationCap;
  d[27] = PirateHat;
  d[29] = Cloche;
  d[30] = Boater;
  d[31] = Bandana;
  d[34] = TrapperHat;
  d[36] = FrogHat;
  // Assigns by index and does not grow the vector, so d must already have its full size.
  AddHeadwear(d);
  return d;
}

}  // namespace assetgen::acc
