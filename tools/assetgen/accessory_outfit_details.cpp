// Garment details: patterns, collars and hoods, open fronts and overalls,
// and the small extras (buttons, pockets, badges, bows, ties, belts, fur).
#include <cmath>
#include <vector>

#include "accessory_outfit.h"

namespace assetgen::acc::outfit {

using kit::Pt;

// Reads just the pattern and its colour, not the garment's shape: the motifs cover a fixed area
// wider than the body and rely on the caller's clip. Rainbow ignores the pattern colour, and
// flower centres and pumpkin stalks have fixed ones.
void DrawPattern(const Art& a, const Outfit& o) {
  const Rgb c = o.patternColour;
  switch (o.pattern) {
    case Pattern::None:
      break;
    case Pattern::StripesH:
      // Stripes of 40 px leave 50 px of base between them; the last starts at 690.
      for (double y = 60; y < kBottom; y += 90)
        a.Flat([y](cairo_t* cr) { cairo_rectangle(cr, -450, y, 900, 40); }, c);
      break;
    case Pattern::StripesV:
      for (double x = -420; x < 420; x += 80)
        a.Flat([x](cairo_t* cr) { cairo_rectangle(cr, x, -50, 36, 850); }, c);
      break;
    case Pattern::Dots:
      // Odd rows shift by 35, half the column pitch, so the dots fall between those of the row
      // above.
      for (int r = 0; r < 10; ++r)
        for (int k = -6; k <= 6; ++k) {
          const double x = k * 70 + (r % 2) * 35, y = 40 + r * 75;
          a.Flat([x, y](cairo_t* cr) { kit::Ellipse(cr, x, y, 14, 14); }, c);
        }
      break;
    case Pattern::Hearts:
    case Pattern::Stars:
    case Pattern::Flowers:
    case Pattern::Snow:
    case Pattern::Pumpkins:
      // These motifs share one staggered grid of 8 rows by 9 columns, 100 px apart, with odd rows
      // shifted by 50.
      for (int r = 0; r < 8; ++r)
        for (int k = -4; k <= 4; ++k) {
          const double x = k * 100 + (r % 2) * 50, y = 60 + r * 95;
          // Varies the tilt from cell to cell in steps of 0.25 radians. The remainder keeps the
          // sign of k + r, so cells at the upper left go below -0.25: k = -4, r = 0 gives -1 and a
          // tilt of -0.5. Hearts and pumpkins don't use it.
          const double rot = (k + r) % 3 * 0.25 - 0.25;
          switch (o.pattern) {
            case Pattern::Hearts:
              a.Flat([=](cairo_t* cr) { kit::Heart(cr, x, y, 34); }, c);
              break;
            case Pattern::Stars:
              a.Flat([=](cairo_t* cr) { kit::Star(cr, x, y, 22, 10, 5, rot); }, c);
              break;
            case Pattern::Flowers:
              a.Flat([=](cairo_t* cr) { kit::Cloud(cr, x, y, 22, 5, 0.45, rot); }, c);
              a.Flat([=](cairo_t* cr) { kit::Ellipse(cr, x, y, 7, 7); }, pal::lemon);
              break;
            case Pattern::Snow:
              a.Line(
                  [=](cairo_t* cr) {
                    // Three lines through the centre, 60 degrees apart, make the six arms.
                    for (int i = 0; i < 3; ++i) {
                      const double ang = rot + i * M_PI / 3;
                      cairo_move_to(cr, x - 18 * std::cos(ang), y - 18 * std::sin(ang));
                      cairo_line_to(cr, x + 18 * std::cos(ang), y + 18 * std::sin(ang));
                    }
                  },
                  c, 1.0);
              break;
            // Pumpkins land here. A new motif added to the outer labels needs its own case too, or
            // it will be drawn as a pumpkin.
            default:
              a.Flat([=](cairo_t* cr) { kit::Ellipse(cr, x, y, 20, 16); }, c);
              a.Flat([=](cairo_t* cr) { cairo_rectangle(cr, x - 3, y - 22, 6, 8); }, pal::pine);
              break;
          }
        }
      break;
    case Pattern::Gingham:
      // Stripes of 35 px on a 70 px pitch run both ways; where they cross, the colour is laid
      // twice at 0.45, which makes the check.
      for (double x = -420; x < 420; x += 70)
        a.Flat([x](cairo_t* cr) { cairo_rectangle(cr, x, -50, 35, 850); }, c, 0.45);
      for (double y = -30; y < kBottom; y += 70)
        a.Flat([y](cairo_t* cr) { cairo_rectangle(cr, -450, y, 900, 35); }, c, 0.45);
      break;
    case Pattern::Rainbow: {
      const Rgb cols[] = {pal::coral, pal::pumpkin, pal::lemon, pal::mint, pal::sky, pal::lilac};
      // The bands touch, filling y = 150 to 480; the count must match the colour list.
      for (int i = 0; i < 6; ++i)
        a.Flat([i](cairo_t* cr) { cairo_rectangle(cr, -450, 150 + i * 55, 900, 55); }, cols[i]);
      break;
    }
    case Pattern::Zigzag:
      for (int band = 0; band < 2; ++band)
        a.Line(
            [band](cairo_t* cr) {
              const double y = 230 + band * 44;
              cairo_move_to(cr, -440, y);
              // Points sit at the middle of each 40 px step, from x = -420 to 420, alternately 24
              // px down and back at y.
              for (int i = 0; i < 22; ++i) cairo_line_to(cr, -440 + (i + 0.5) * 40, y + (i % 2 ? 0 : 24));
            },
            c, 2.4);
      break;
  }
}

// Draws the neck finish over what is already painted. Mirrored parts use s = -1 for the left and 1
// for the right.
void NeckTrim(const Art& a, const Outfit& o) {
  const Rgb trim = Shade(o.base, -0.15);
  switch (o.neck) {
    case Neck::Crew:
    case Neck::V:
    case Neck::Scoop:
    case Neck::Square:
      a.Band(
          [&](cairo_t* cr) {
            // Neckline continues an existing path, so the right neck point has to be set first.
            cairo_move_to(cr, kNeckHalf, -2);
            Neckline(cr, o.neck, false);
          },
          trim, 10);
      break;
    case Neck::Collar:
      for (int s = -1; s <= 1; s += 2) {
        auto flap = [s](cairo_t* cr) {
          cairo_move_to(cr, s * 68, -8);
          cairo_curve_to(cr, s * 95, 30, s * 120, 80, s * 132, 110);
          cairo_line_to(cr, s * 22, 96);
          cairo_curve_to(cr, s * 36, 60, s * 50, 30, s * 68, -8);
          cairo_close_path(cr);
        };
        // Under a jacket the collar takes the second colour, the same as the strip Fronts paints
        // for the shirt, so the two read as one garment.
        a.Shaded(flap, o.extras & kJacket ? o.second : Shade(o.base, 0.25), 0.0);
      }
      break;
    case Neck::Turtle: {
      auto roll = [](cairo_t* cr) { kit::RoundedRect(cr, -74, -70, 148, 100, 34); };
      // The roll spans y = -70 to 30; the ribs stop at -60 and 22 so they stay inside its rounded
      // edge.
      a.Shaded(roll, Shade(o.base, -0.05), 0.3);
      a.Line(
          [](cairo_t* cr) {
            for (int i = -2; i <= 2; ++i) {
              cairo_move_to(cr, i * 24, -60);
              cairo_line_to(cr, i * 24, 22);
            }
          },
          Shade(o.base, -0.3), 0.45);
      break;
    }
    case Neck::Hood: {
      auto hood = [](cairo_t* cr) {
        // A closed crescent: the outer edge dips to y = 90 in the middle, and the inner edge
        // returns along the neck at 26.5, so the hood is about 64 px deep there.
        cairo_move_to(cr, -150, 30);
        cairo_curve_to(cr, -120, 110, 120, 110, 150, 30);
        cairo_curve_to(cr, 120, 0, 90, -6, kNeckHalf, -2);
        cairo_curve_to(cr, 50, 36, -50, 36, -kNeckHalf, -2);
        cairo_curve_to(cr, -90, -6, -120, 0, -150, 30);
        cairo_close_path(cr);
      };
      a.Shaded(hood, Shade(o.base, -0.12), 0.2);
      for (int s = -1; s <= 1; s += 2) {
        a.Band(
            [s](cairo_t* cr) {
              cairo_move_to(cr, s * 40, 60);
              cairo_curve_to(cr, s * 44, 120, s * 36, 170, s * 46, 220);
            },
            pal::white, 7);
        // The tip is centred on the cord's end and starts 4 px above it, hiding the cut end.
        a.Plain([s](cairo_t* cr) { kit::RoundedRect(cr, s * 46 - 7, 216, 14, 26, 5); }, pal::grey);
      }
      break;
    }
    case Neck::Sailor: {
      auto collar = [](cairo_t* cr) {
        cairo_move_to(cr, -kNeckHalf, -2);
        cairo_curve_to(cr, -130, 30, -200, 50, -236, 62);
        cairo_line_to(cr, -20, 230);
        cairo_line_to(cr, 20, 230);
        cairo_line_to(cr, 236, 62);
        cairo_curve_to(cr, 200, 50, 130, 30, kNeckHalf, -2);
        // The inner edge runs from the right neck point down to a V at y = 150 and back up to the
        // left one.
        cairo_curve_to(cr, 50, 40, 15, 120, 0, 150);
        cairo_curve_to(cr, -15, 120, -50, 40, -kNeckHalf, -2);
        cairo_close_path(cr);
      };
      a.Shaded(collar, o.second, 0.2);
      a.Line(
          [](cairo_t* cr) {
            cairo_move_to(cr, -206, 70);
            cairo_line_to(cr, -14, 212);
            cairo_line_to(cr, 14, 212);
            cairo_line_to(cr, 206, 70);
          },
          pal::white, 1.2);
      // Comes last so the knot lies over the collar's lower end and the white trim.
      a.Bow(0, 200, 120, pal::santaRed);
      break;
    }
    // Gets no band or collar here; Extras also places its bow lower, at 210 instead of 60.
    case Neck::Sweetheart:
      break;
  }
}

// The open front is painted before the overalls, so an outfit with both shows the bib and straps
// on top.
void Fronts(const Art& a, const Outfit& o) {
  if (o.extras & (kJacket | kCardigan | kVest)) {
    // Open front: the shirt underneath shows in a strip down the middle.
    const bool vest = o.extras & kVest;
    auto inner = [vest](cairo_t* cr) {
      cairo_move_to(cr, -kNeckHalf, -2);
      cairo_curve_to(cr, -50, 36, 50, 36, kNeckHalf, -2);
      cairo_line_to(cr, vest ? 60 : 110, vest ? 300 : kBottom);
      if (vest) cairo_line_to(cr, 0, 360), cairo_line_to(cr, -60, 300);
      cairo_line_to(cr, -110, kBottom);
      cairo_close_path(cr);
    };
    a.Shaded(inner, o.second, 0.0, 8, 6);
    // Lapels follow the inner strip so that they overlap its edges; the step in to x = 130 at y =
    // 110 forms the notch.
    if (o.extras & kJacket) {
      for (int s = -1; s <= 1; s += 2) {
        auto lapel = [s](cairo_t* cr) {
          cairo_move_to(cr, s * kNeckHalf, -2);
          cairo_line_to(cr, s * 160, 56);
          cairo_line_to(cr, s * 130, 110);
          cairo_line_to(cr, s * 160, 140);
          cairo_line_to(cr, s * 88, 330);
          cairo_curve_to(cr, s * 76, 200, s * 60, 80, s * kNeckHalf, -2);
          cairo_close_path(cr);
        };
        a.Shaded(lapel, Shade(o.base, -0.1), 0.2);
      }
    }
    // Button centres run from x = -128 to -110.5, staying left of the strip, whose edge slopes out
    // to -110 at the hem.
    if (o.extras & kCardigan)
      for (int i = 0; i < 6; ++i) a.Pearl(-128 + i * 3.5, 90 + i * 110, 13, Shade(o.base, -0.3));
  }
  if (o.extras & kOveralls) {
    auto bib = [](cairo_t* cr) {
      // The bib is 300 px wide at the top, then flares at y = 480 to 250 on each side, 5 px beyond
      // kArmX.
      cairo_move_to(cr, -150, 300);
      cairo_line_to(cr, 150, 300);
      cairo_line_to(cr, 170, 480);
      cairo_curve_to(cr, 210, 474, 235, 474, 250, 480);
      cairo_line_to(cr, 250, kBottom);
      cairo_line_to(cr, -250, kBottom);
      cairo_line_to(cr, -250, 480);
      cairo_curve_to(cr, -235, 474, -210, 474, -170, 480);
      cairo_close_path(cr);
    };
    a.Shaded(bib, o.second, 0.2);
    a.Line(
        [](cairo_t* cr) {
          // The dash is part of cairo's drawing state, not of the path, so setting it while the
          // path is built affects the stroke that follows: 12 px on, 10 px off.
          const double dash[] = {12, 10};
          cairo_set_dash(cr, dash, 2, 0);
          cairo_move_to(cr, -130, 320);
          cairo_line_to(cr, 130, 320);
          kit::RoundedRect(cr, -70, 370, 140, 90, 16);
        },
        pal::lemon, 0.5);
    // Back to solid lines; otherwise the dash could carry over into later strokes.
    cairo_set_dash(a.cr(), nullptr, 0, 0);
    for (int s = -1; s <= 1; s += 2) {
      a.Band(
          [s](cairo_t* cr) {
            cairo_move_to(cr, s * 130, 310);
            cairo_curve_to(cr, s * 145, 200, s * 170, 110, s * 200, 56);
          },
          o.second, 34);
      // The button follows its strap, covering the place where the strap meets the bib.
      a.Pearl(s * 128, 318, 16, pal::gold);
    }
  }
}

// Each flag is tested on its own, so extras can be combined, and the order of the blocks decides
// the layering: a belt covers buttons, and a bow covers fur.
void Extras(const Art& a, const Outfit& o) {
  const Rgb c2 = o.second;
  // Height from which buttons and zip are placed, lower for necklines that cut deeper into the
  // front.
  const double top = o.neck == Neck::V        ? 190
                     : o.neck == Neck::Collar ? 130
                     : o.neck == Neck::Scoop  ? 140
                                              : 90;
  if (o.extras & kButtons) {
    // With a jacket the buttons move left, clear of the open strip, which is at most 110 px wide
    // on each side.
    const double x = o.extras & kJacket ? -150 : 0;
    // A V neck gives buttons at 210, 320, 430, 540 and 650; the default top of 90 gives six, from
    // 110 to 660. The limit keeps them over 40 px from the hem.
    for (double y = top + 20; y < kBottom - 40; y += 110) a.Pearl(x, y, 13, c2);
  }
  if (o.extras & kZip) {
    // The line and its 44 px pull both start 40 px above top, so a V neck's zip begins at y = 150.
    a.Line(
        [top](cairo_t* cr) {
          cairo_move_to(cr, 0, top - 40);
          cairo_line_to(cr, 0, kBottom);
        },
        Shade(o.base, -0.35), 1.0);
    a.Plain([top](cairo_t* cr) { kit::RoundedRect(cr, -10, top - 40, 20, 44, 6); }, pal::grey);
  }
  if (o.extras & kPocket) {
    auto pocket = [](cairo_t* cr) { kit::RoundedRect(cr, -205, 220, 95, 95, 18); };
    a.Shaded(pocket, Shade(o.base, -0.06), 0.0);
    a.Line(
        [](cairo_t* cr) {
          // The stitching is inset 6 px from both sides of the pocket.
          cairo_move_to(cr, -199, 246);
          cairo_line_to(cr, -116, 246);
        },
        Shade(o.base, -0.3), 0.5);
  }
  // Painted after the zip, so the pocket lies across it between y = 520 and 690.
  if (o.extras & kKangaroo) {
    auto pocket = [](cairo_t* cr) {
      cairo_move_to(cr, -140, 520);
      cairo_line_to(cr, 140, 520);
      cairo_line_to(cr, 195, 690);
      cairo_line_to(cr, -195, 690);
      cairo_close_path(cr);
    };
    a.Shaded(pocket, Shade(o.base, -0.08), 0.0);
  }
  if (o.extras & kHeartBadge) a.HeartShape(0, 330, 170, c2);
  if (o.extras & kStarBadge) a.StarShape(0, 330, 95, c2);
  if (o.extras & kBelt) {
    a.Band(
        [](cairo_t* cr) {
          cairo_move_to(cr, -kArmX, 480);
          cairo_curve_to(cr, -90, 494, 90, 494, kArmX, 480);
        },
        c2, 34);
    // The belt sags to 490.5 in the middle; the buckle spans 468 to 514 and so is centred on it.
    a.Shaded([](cairo_t* cr) { kit::RoundedRect(cr, -30, 468, 60, 46, 10); }, pal::gold, 0.3);
  }
  if (o.extras & kRuffle) {
    std::vector<Pt> pts;
    for (int i = 0; i <= 10; ++i) {
      const double t = -1 + i / 5.0;
      // A parabola hangs from y = 10 at the ends to 70 in the middle, and odd points drop 26 px
      // more to make the waves. The middle point, i = 5, is odd and lands at 96.
      pts.push_back({t * 130, 10 + (1 - t * t) * 60 + (i % 2 ? 26 : 0)});
    }
    a.Band([&](cairo_t* cr) { kit::SmoothPath(cr, pts, false); }, Shade(o.base, 0.5), 22);
  }
  if (o.extras & kFur) {
    a.Shaded(
        [](cairo_t* cr) {
          // The points go along the upper edge to the right and back along the lower one. The blob
          // follows them in order, so sorting them by x would make the outline cross itself.
          kit::Blob(cr, {{-170, 20},
                         {-90, 66},
                         {0, 90},
                         {90, 66},
                         {170, 20},
                         {160, 70},
                         {90, 115},
                         {0, 135},
                         {-90, 115},
                         {-160, 70}});
        },
        pal::white, 0.3);
    a.Shaded(
        [](cairo_t* cr) {
          std::vector<Pt> pts;
          // A strip down the front: down the left side, then up the right. Its edges alternate
          // between 34 and 42 px from the centre for a wavy look. It starts just inside the
          // collar's lower edge and ends at 770, beyond kBottom.
          for (int i = 0; i <= 8; ++i) pts.push_back({-34.0 - (i % 2) * 8, 130.0 + i * 80});
          for (int i = 8; i >= 0; --i) pts.push_back({34.0 + (i % 2) * 8, 130.0 + i * 80});
          kit::Blob(cr, pts);
        },
        pal::white, 0.2);
  }
  if (o.extras & kBow) a.Bow(0, o.neck == Neck::Sweetheart ? 210 : 60, 120, c2);
  if (o.extras & kBowTie) {
    for (int s = -1; s <= 1; s += 2)
      a.Shaded(
          [s](cairo_t* cr) {
            cairo_move_to(cr, 0, 60);
            cairo_line_to(cr, s * 70, 22);
            cairo_line_to(cr, s * 70, 102);
            cairo_close_path(cr);
          },
          c2, 0.3);
    // The knot is centred on (0, 60), where the points of both wings meet, and hides the join.
    a.Shaded([](cairo_t* cr) { kit::RoundedRect(cr, -20, 40, 40, 40, 10); }, Shade(c2, -0.1), 0.3);
  }
  if (o.extras & kTie) {
    a.Shaded(
        [](cairo_t* cr) {
          cairo_move_to(cr, -22, 95);
          cairo_line_to(cr, 22, 95);
          cairo_line_to(cr, 45, 480);
          cairo_line_to(cr, 0, 540);
          cairo_line_to(cr, -45, 480);
          cairo_close_path(cr);
        },
        c2, 0.2);
    // Spans y = 70 to 112, so it covers the flat top of the blade at 95; it has to be drawn after
    // the blade.
    a.Shaded([](cairo_t* cr) { kit::RoundedRect(cr, -28, 70, 56, 42, 10); }, Shade(c2, -0.1), 0.3);
  }
}

}  // namespace assetgen::acc::outfit
