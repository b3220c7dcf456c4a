// Necklaces, seen from the front. The origin is the top centre: the line
// where the strand comes round the sides of the neck (the neck is about 1.3
// world units wide); strands hang down over the chest, pendants at the bottom.
#include <cmath>

#include "accessory_art.h"

namespace assetgen::acc {
namespace {

using kit::Pt;

// The curve and the sampled points both start at -66 and end at +66, so strokes and beads share
// the same ends; the choker reaches 4 px further on each side.
constexpr double kNeckX = 66;  // strand leaves the neck sides here (neck 1.28 units wide)
// Applied about the bottom of the strand, so an offset of 30 in DrawPendant lands 39 px below it.
constexpr double kPendantScale = 1.3;

enum class Strand { Pearls, Beads, Chain, Cord, Choker, Lei, Daisies, DoublePearls, Rainbow };
enum class Pendant {
  None,
  Heart,
  Star,
  Gem,
  Drop,
  Moon,
  Clover,
  Butterfly,
  Bell,
  Pumpkin,
  Snowflake,
  Locket,
  Cherries,
  Cameo,
  Shells,
  Bow,
  Bib,
  PearlDrop
};

struct Necklace {
  Strand strand;
  // Beads, Rainbow and Lei take their colours from fixed lists and don't read this; for Daisies it
  // colours the flowers, not the stem.
  Rgb colour;
  // Chokers follow a fixed curve and don't read this, so their rows hold 0.
  double depth;  // how far the strand hangs below the origin, pixels
  Pendant pendant;
  Rgb pendantColour;
};

// Evaluates a cubic Bezier at t in [0, 1] with the same formula cairo_curve_to follows, so sampled
// points lie on the stroked curve. t = 0 gives a, t = 1 gives d, and t = 0.5 weights the four
// points 1/8, 3/8, 3/8, 1/8.
Pt Bez(Pt a, Pt b, Pt c, Pt d, double t) {
  const double u = 1 - t;
  return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
          u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// The strand: left neck side down to the bottom centre and up to the right neck side.
void StrandPath(cairo_t* cr, double depth) {
  cairo_move_to(cr, -kNeckX, 0);
  // The control point level with the bottom makes the curve arrive flat, so the mirrored second
  // half joins without a kink. The one 22 px outside the neck makes the strand bulge outwards
  // first. StrandPoints repeats these control points, so change both together or beads drift off
  // the stroked line.
  cairo_curve_to(cr, -kNeckX - 22, depth * 0.55, -kNeckX * 0.7, depth, 0, depth);
  cairo_curve_to(cr, kNeckX * 0.7, depth, kNeckX + 22, depth * 0.55, kNeckX, 0);
}

// Evenly spaced points along the strand (by arc length), ends included.
std::vector<Pt> StrandPoints(double depth, double spacing) {
  std::vector<Pt> fine;
  const Pt a{-kNeckX, 0}, b{-kNeckX - 22, depth * 0.55}, c{-kNeckX * 0.7, depth}, d{0, depth};
  for (int i = 0; i <= 200; ++i) fine.push_back(Bez(a, b, c, d, i / 200.0));
  // Mirrors the left half, starting at 199 so that the bottom point isn't stored twice; the result
  // is 401 samples running left to right.
  for (int i = 199; i >= 0; --i) fine.push_back({-fine[i].x, fine[i].y});
  double total = 0;
  for (size_t i = 1; i < fine.size(); ++i)
    total += std::hypot(fine[i].x - fine[i - 1].x, fine[i].y - fine[i - 1].y);
  // The spacing is a target, stretched or shrunk to fit whole gaps. A length of 309 with spacing
  // 30 gives n = 10 and a step of 30.9. The minimum of 2 keeps the division valid and leaves a
  // point between the ends.
  const int n = std::max(2, static_cast<int>(std::round(total / spacing)));
  const double step = total / n;
  std::vector<Pt> out{fine.front()};
  double walked = 0, next = step;
  for (size_t i = 1; i < fine.size(); ++i) {
    const double seg = std::hypot(fine[i].x - fine[i - 1].x, fine[i].y - fine[i - 1].y);
    // One sample segment may hold several points, hence a loop. The size limit stops at the start
    // plus n - 1 inner points, so rounding can't place an extra one next to the exact end point
    // added below; the result has n + 1 points.
    while (walked + seg >= next && static_cast<int>(out.size()) < n) {
      // Fraction of this segment at which the target distance falls. It is measured from the
      // segment's start, which is why walked advances only after the loop.
      const double t = (next - walked) / seg;
      out.push_back(
          {fine[i - 1].x + (fine[i].x - fine[i - 1].x) * t, fine[i - 1].y + (fine[i].y - fine[i - 1].y) * t});
      next += step;
    }
    walked += seg;
  }
  out.push_back(fine.back());
  return out;
}

// The list is built on the first call and shared by reference after that.
const std::vector<Rgb>& CandyColours() {
  static const std::vector<Rgb> c = {pal::pink, pal::lemon, pal::mint, pal::sky, pal::lilac, pal::peach};
  return c;
}

// Strokes the curve through StrandPath, places items at StrandPoints, or does both; using one
// depth for the two keeps them aligned. Later calls paint over earlier ones, so stems and leaves
// come before flowers.
void DrawStrand(const Art& a, const Necklace& n) {
  auto path = [&](cairo_t* cr) { StrandPath(cr, n.depth); };
  switch (n.strand) {
    case Strand::Pearls:
      for (const Pt& p : StrandPoints(n.depth, 30)) a.Pearl(p.x, p.y, 15, n.colour);
      break;
    case Strand::DoublePearls:
      // The inner row hangs to 0.7 of the depth, for example 131.6 for 188. It is drawn first, so
      // the outer row lies on top near the neck, where both rows start from the same points.
      for (const Pt& p : StrandPoints(n.depth * 0.7, 22)) a.Pearl(p.x, p.y, 11, n.colour);
      for (const Pt& p : StrandPoints(n.depth, 24)) a.Pearl(p.x, p.y, 12, n.colour);
      break;
    case Strand::Beads:
    case Strand::Rainbow: {
      const auto pts = StrandPoints(n.depth, 30);
      static const std::vector<Rgb> rainbow = {pal::coral, pal::pumpkin, pal::lemon,
                                               pal::mint,  pal::sky,     pal::lilac};
      const auto& cols = n.strand == Strand::Beads ? CandyColours() : rainbow;
      // The colour index wraps, so with six colours the seventh bead repeats the first.
      for (size_t i = 0; i < pts.size(); ++i) a.Pearl(pts[i].x, pts[i].y, 15, cols[i % cols.size()]);
      break;
    }
    case Strand::Chain:
      a.Band(path, n.colour, 5);
      for (const Pt& p : StrandPoints(n.depth, 16))
        a.Flat([&](cairo_t* cr) { kit::Ellipse(cr, p.x, p.y, 4, 4); }, Shade(n.colour, 0.5));
      break;
    case Strand::Cord:
      a.Band(path, n.colour, 7);
      break;
    case Strand::Choker: {
      // The middle of this curve lies at y = (-6 + 3 * 16 + 3 * 16 - 6) / 8 = 10.5.
      // NecklaceDesigns hangs choker pendants at 10 to match, so a change of shape here needs a
      // change there.
      auto band = [](cairo_t* cr) {
        cairo_move_to(cr, -kNeckX - 4, -6);
        cairo_curve_to(cr, -40, 16, 40, 16, kNeckX + 4, -6);
      };
      a.Band(band, n.colour, 30);
      break;
    }
    case Strand::Lei: {
      const auto pts = StrandPoints(n.depth, 42);
      static const std::vector<Rgb> cols = {pal::pink, pal::lemon, pal::coral, pal::pinkPale};
      for (size_t i = 0; i < pts.size(); ++i) {
        const Pt& p = pts[i];
        // The leaf goes down before its flower, and the terms in i make neighbours differ instead
        // of repeating one stamp.
        a.Leaf(p.x, p.y, 36, 0.8 + i * 1.7, pal::mintDeep);
        a.Flower(p.x, p.y, 28, cols[i % cols.size()], pal::gold, 5, i * 0.7);
      }
      break;
    }
    case Strand::Daisies: {
      a.Band(path, pal::mintDeep, 5);
      const auto pts = StrandPoints(n.depth, 40);
      // Skips the first and last points, so the stem runs bare to the neck sides. Writing i + 1 <
      // size() avoids subtracting from an unsigned size. Odd points also get a leaf.
      for (size_t i = 1; i + 1 < pts.size(); ++i) {
        if (i % 2) a.Leaf(pts[i].x, pts[i].y, 30, 1.2 + i, pal::mint);
        a.Flower(pts[i].x, pts[i].y, 20, n.colour, pal::lemon, 7, i * 0.5);
      }
      break;
    }
  }
}

// Pendant hanging from (0, y) on the strand.
void DrawPendant(const Art& a, Pendant p, Rgb c, double y) {
  switch (p) {
    case Pendant::None:
      break;
    case Pendant::Heart:
      a.HeartShape(0, y + 30, 60, c);
      break;
    case Pendant::Star:
      a.StarShape(0, y + 32, 34, c);
      break;
    case Pendant::Gem:
      a.Gem(0, y + 18, 20, c);
      break;
    case Pendant::Drop: {
      auto drop = [y](cairo_t* cr) {
        // Runs from the tip down the right side to the widest point, 30 px out at y + 62, round
        // the bottom at y + 92 and back up as a mirror image.
        cairo_move_to(cr, 0, y + 2);
        cairo_curve_to(cr, 20, y + 30, 30, y + 50, 30, y + 62);
        cairo_curve_to(cr, 30, y + 82, 14, y + 92, 0, y + 92);
        cairo_curve_to(cr, -14, y + 92, -30, y + 82, -30, y + 62);
        cairo_curve_to(cr, -30, y + 50, -20, y + 30, 0, y + 2);
        cairo_close_path(cr);
      };
      a.Shaded(drop, c, 0.0, 7, 7);
      a.Gloss(-10, y + 55, 6, 12, 0.85);
      break;
    }
    case Pendant::PearlDrop:
      a.Band(
          [y](cairo_t* cr) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 0, y + 28);
          },
          pal::gold, 4);
      a.Pearl(0, y + 46, 20, c);
      break;
    case Pendant::Moon: {
      auto moon = [y](cairo_t* cr) { Crescent(cr, 0, y + 36, 34, 16, -12, 28); };
      a.Shaded(moon, c, 0.35);
      a.StarShape(16, y + 40, 11, pal::white);
      break;
    }
    case Pendant::Clover:
      for (int i = 0; i < 4; ++i) {
        const double ang = M_PI / 4 + i * M_PI / 2;  // each leaf's tip points at the middle
        // Each leaf needs its own saved transform, or the shifts and turns would add up. The move
        // comes before the turn, so the leaf spins about its own centre: for i = 0 it sits about
        // 10.6 px right and down and is turned by 135 degrees.
        cairo_save(a.cr());
        cairo_translate(a.cr(), std::cos(ang) * 15, y + 32 + std::sin(ang) * 15);
        cairo_rotate(a.cr(), ang + M_PI / 2);
        a.HeartShape(0, 0, 32, c);
        cairo_restore(a.cr());
      }
      a.Pearl(0, y + 32, 7, pal::white);
      break;
    case Pendant::Butterfly:
      for (int s = -1; s <= 1; s += 2) {
        a.Shaded([s, y](cairo_t* cr) { kit::Ellipse(cr, s * 22, y + 22, 22, 18); }, c, 0.4);
        a.Shaded([s, y](cairo_t* cr) { kit::Ellipse(cr, s * 16, y + 46, 15, 13); }, Shade(c, -0.1), 0.3);
      }
      // Drawn last because the lower wings stop 1 px short of the centre on each side; the 12 px
      // wide body covers that gap.
      a.Plain([y](cairo_t* cr) { kit::RoundedRect(cr, -6, y + 10, 12, 50, 6); }, pal::outline);
      break;
    case Pendant::Bell: {
      auto bell = [y](cairo_t* cr) {
        cairo_move_to(cr, -8, y + 8);
        cairo_curve_to(cr, -32, y + 12, -30, y + 50, -40, y + 66);
        cairo_line_to(cr, 40, y + 66);
        cairo_curve_to(cr, 30, y + 50, 32, y + 12, 8, y + 8);
        cairo_close_path(cr);
      };
      // The bow goes behind the bell, and the clapper comes last so that it overlaps the rim.
      a.Bow(0, y - 2, 70, pal::santaRed);
      a.Shaded(bell, c, 0.4);
      a.Pearl(0, y + 70, 9, Shade(c, -0.2));
      break;
    }
    case Pendant::Pumpkin:
      // The middle lobe comes last so it lies over the two side lobes. The values are exact
      // literals, so comparing x with 0 is reliable.
      for (double x : {-14.0, 14.0, 0.0})
        a.Shaded([x, y](cairo_t* cr) { kit::Ellipse(cr, x, y + 38, 22, 26); }, x == 0 ? c : Shade(c, -0.08),
                 0.2);
      a.Plain([y](cairo_t* cr) { kit::RoundedRect(cr, -5, y + 4, 10, 14, 3); }, pal::woodDeep);
      a.Flat(
          [y](cairo_t* cr) {
            kit::Star(cr, -10, y + 34, 6, 3, 3);
            kit::Star(cr, 10, y + 34, 6, 3, 3);
          },
          pal::outline);
      break;
    case Pendant::Snowflake:
      // Two passes: a wide one in the outline colour with spokes and forks, then a thin one in c
      // over the spokes alone, which leaves them edged and the forks dark. Each fork branches 18
      // px out, with arms 9 px long.
      a.Line(
          [y](cairo_t* cr) {
            for (int i = 0; i < 6; ++i) {
              const double ang = i * M_PI / 3;
              const double cx = 0, cy = y + 34;
              cairo_move_to(cr, cx, cy);
              cairo_line_to(cr, cx + 30 * std::cos(ang), cy + 30 * std::sin(ang));
              const double mx = cx + 18 * std::cos(ang), my = cy + 18 * std::sin(ang);
              cairo_move_to(cr, mx + 9 * std::cos(ang + 0.9), my + 9 * std::sin(ang + 0.9));
              cairo_line_to(cr, mx, my);
              cairo_line_to(cr, mx + 9 * std::cos(ang - 0.9), my + 9 * std::sin(ang - 0.9));
            }
          },
          pal::outline, 2.4);
      a.Line(
          [y](cairo_t* cr) {
            for (int i = 0; i < 6; ++i) {
              const double ang = i * M_PI / 3;
              cairo_move_to(cr, 0, y + 34);
              cairo_line_to(cr, 30 * std::cos(ang), y + 34 + 30 * std::sin(ang));
            }
          },
          c, 1.2);
      break;
    case Pendant::Locket:
      a.Shaded([y](cairo_t* cr) { kit::Ellipse(cr, 0, y + 34, 30, 32); }, c, 0.4);
      a.Line([y](cairo_t* cr) { kit::Ellipse(cr, 0, y + 34, 19, 21); }, Shade(c, -0.25), 0.6);
      a.HeartShape(0, y + 34, 22, pal::pink);
      break;
    case Pendant::Cherries:
      a.Line(
          [y](cairo_t* cr) {
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, -6, y + 20, -18, y + 30, -20, y + 44);
            // A new move_to at the same point starts a second stem instead of continuing from the
            // end of the first.
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, 6, y + 24, 16, y + 36, 20, y + 50);
          },
          pal::pine, 0.9);
      a.Leaf(0, y + 2, 28, 0.3, pal::mint);
      a.Pearl(-20, y + 56, 17, c);
      a.Pearl(20, y + 62, 17, c);
      break;
    case Pendant::Cameo:
      // The inner oval is 8 px smaller in both radii, which leaves an even gold rim.
      a.Shaded([y](cairo_t* cr) { kit::Ellipse(cr, 0, y + 30, 30, 36); }, pal::gold, 0.0);
      a.Shaded([y](cairo_t* cr) { kit::Ellipse(cr, 0, y + 30, 22, 28); }, c, 0.2);
      a.Flower(0, y + 30, 15, pal::white, pal::white, 5);
      break;
    case Pendant::Shells:
      for (int i = -1; i <= 1; ++i) {
        // The side shells sit 14 px higher than the middle one, following the rise of the strand.
        const double x = i * 34, yy = y + 20 - std::abs(i) * 14;
        auto shell = [x, yy](cairo_t* cr) {
          cairo_move_to(cr, x, yy + 34);
          cairo_curve_to(cr, x - 32, yy + 20, x - 26, yy - 4, x, yy - 2);
          cairo_curve_to(cr, x + 26, yy - 4, x + 32, yy + 20, x, yy + 34);
          cairo_close_path(cr);
        };
        a.Shaded(shell, i == 0 ? c : pal::pinkPale, 0.3);
        a.Line(
            [x, yy](cairo_t* cr) {
              for (int k = -2; k <= 2; ++k) {
                cairo_move_to(cr, x, yy + 30);
                cairo_line_to(cr, x + k * 9, yy + 4);
              }
            },
            Shade(c, -0.3), 0.4);
      }
      break;
    case Pendant::Bow:
      a.Bow(0, y + 8, 80, c);
      break;
    case Pendant::Bib:
      for (int i = -3; i <= 3; ++i) {
        const double t = i / 3.0;
        // Gems shrink from 14 in the middle to 9.5 at the ends. In C++ -3 % 2 is -1, which still
        // counts as true, so the colours alternate the same way on both sides.
        a.Gem(t * 70, y - 18 + t * t * 22 + 14, 14 - std::abs(i) * 1.5, i % 2 ? pal::mint : c);
      }
      // Recurses just once, since the Drop case makes no further call.
      DrawPendant(a, Pendant::Drop, c, y + 2);
      break;
  }
}

}  // namespace

// Returns one Design per table row, in table order; each draws its strand first and then the
// pendant over it.
std::vector<Design> NecklaceDesigns() {
  const std::vector<Necklace> table = {
      {Strand::Pearls, pal::cream, 156, Pendant::None, pal::white},
      {Strand::Chain, pal::gold, 169, Pendant::Heart, pal::pink},
      {Strand::Choker, Shade(pal::lilacDeep, -0.2), 0, Pendant::Gem, pal::sky},
      {Strand::Beads, pal::pink, 149, Pendant::None, pal::white},
      {Strand::Lei, pal::pink, 195, Pendant::None, pal::white},
      {Strand::Chain, pal::grey, 162, Pendant::Star, pal::lemon},
      {Strand::DoublePearls, pal::cream, 188, Pendant::PearlDrop, pal::white},
      {Strand::Choker, pal::pink, 0, Pendant::Bow, pal::pinkDeep},
      {Strand::Cord, pal::woodDeep, 149, Pendant::Shells, pal::peach},
      {Strand::Chain, pal::gold, 175, Pendant::Drop, pal::sky},
      {Strand::Chain, pal::gold, 156, Pendant::Locket, pal::gold},
      {Strand::Cord, pal::skyDeep, 156, Pendant::Moon, pal::lemon},
      {Strand::Chain, pal::grey, 156, Pendant::Clover, pal::mint},
      {Strand::Chain, pal::gold, 130, Pendant::Bib, pal::coral},
      {Strand::Cord, pal::pink, 156, Pendant::Butterfly, pal::lilac},
      {Strand::Daisies, pal::white, 162, Pendant::None, pal::white},
      {Strand::Chain, pal::gold, 149, Pendant::Cherries, pal::santaRed},
      {Strand::Pearls, pal::white, 39, Pendant::Cameo, pal::peach},
      {Strand::Cord, pal::santaRed, 143, Pendant::Bell, pal::gold},
      {Strand::Cord, pal::night, 149, Pendant::Pumpkin, pal::pumpkin},
      {Strand::Rainbow, pal::white, 175, Pendant::None, pal::white},
      {Strand::Chain, pal::grey, 162, Pendant::Snowflake, pal::sky},
  };
  std::vector<Design> out;
  // The row is copied into the lambda because the table is destroyed when this function returns,
  // before the designs are run.
  for (const Necklace& n : table)
    out.push_back([n](const Art& a) {
      DrawStrand(a, n);
      // Pendants are drawn a size up so they read on the chest.
      const double bottom = n.strand == Strand::Choker ? 10 : n.depth;
      cairo_save(a.cr());
      // Moving before scaling keeps the strand depth unscaled; the other way round, a depth of 169
      // would put the pendant at 219.7. The save and restore keep both changes away from later
      // drawing.
      cairo_translate(a.cr(), 0, bottom);
      cairo_scale(a.cr(), kPendantScale, kPendantScale);
      DrawPendant(a, n.pendant, n.pendantColour, 0);
      cairo_restore(a.cr());
    });
  return out;
}

}  // namespace assetgen::acc
