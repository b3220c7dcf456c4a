// Clothes: tops and dresses that dress every customer's upper body. The origin
// is the centre of the neck hole, which hugs a neck 1.28 world units wide.
// Every garment shares one outline so it fits every customer: the shoulders
// slope down to about 7 units across, the arms hang in the strips outside
// x = +-2.45 (long sleeves cover them, short ones end 3 units down), and the
// torso runs 7.45 units down, past the bottom of the play area. Necklines
// open at most 1.5 units below the neck, where the body underneath shows.
#include <vector>

#include "accessory_outfit.h"

namespace assetgen::acc::outfit {
namespace {

using kit::Pt;

struct Seg {
  Pt c1, c2, p;
};

// Left side of the outline from the neck hole down to the bottom (cubic segments).

std::vector<Seg> LeftSide(const Outfit& o, Pt& start) {
  std::vector<Seg> s;
  auto line = [&](Pt from, Pt to) {
    s.push_back({{from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3},
                 {from.x + (to.x - from.x) * 2 / 3, from.y + (to.y - from.y) * 2 / 3},
                 to});
  };
  const bool skirt = o.extras & kSkirt;
  if (o.sleeve == Sleeve::Straps) {
    start = {-150, 168};
    line({-150, 168}, {-kArmX, 180});
  } else {
    start = {-kNeckHalf, -2};
    s.push_back({{-88, 22}, {-110, 38}, {-135, 45}});
    s.push_back({{-170, 52}, {-200, 56}, {-235, 62}});
    s.push_back({{-262, 68}, {-288, 82}, {-305, 98}});
    switch (o.sleeve) {
      case Sleeve::Puff:
        s.push_back({{-345, 100}, {-392, 170}, {-374, 255}});
        line({-374, 255}, {-kArmX, 268});
        break;
      case Sleeve::Cap:
        s.push_back({{-325, 116}, {-340, 150}, {-344, 190}});
        line({-344, 190}, {-347, 222});
        line({-347, 222}, {-kArmX, 236});
        break;
      case Sleeve::Short:
        s.push_back({{-325, 116}, {-340, 150}, {-344, 190}});
        line({-344, 190}, {-352, 300});
        line({-352, 300}, {-kArmX, 312});
        break;
      case Sleeve::Long:
        s.push_back({{-325, 116}, {-340, 150}, {-344, 190}});
        line({-344, 190}, {-350, kBottom});
        return s;
      case Sleeve::Straps:
        break;
    }
  }
  const Pt from = s.back().p;
  if (skirt) {
    s.push_back({{from.x, 360}, {-240, 420}, {-240, 470}});
    s.push_back({{-250, 560}, {-300, 680}, {-330, kBottom}});
  } else {
    s.push_back({{from.x - 1, 450}, {-248, 600}, {-248, kBottom}});
  }
  return s;
}

}  // namespace

void Neckline(cairo_t* cr, Neck n, bool straps) {
  // From the right neck point back to the left one.
  if (straps) {
    cairo_curve_to(cr, 110, 160, 50, 170, 0, 200);
    cairo_curve_to(cr, -50, 170, -110, 160, -150, 168);
    return;
  }
  const double h = kNeckHalf;
  switch (n) {
    case Neck::V:
    case Neck::Sailor:
      cairo_curve_to(cr, 50, 40, 15, 120, 0, 150);
      cairo_curve_to(cr, -15, 120, -50, 40, -h, -2);
      break;
    case Neck::Scoop:
      cairo_curve_to(cr, 90, 100, -90, 100, -h, -2);
      break;
    case Neck::Square:
      cairo_curve_to(cr, 72, 30, 72, 75, 62, 85);
      cairo_line_to(cr, -62, 85);
      cairo_curve_to(cr, -72, 75, -72, 30, -h, -2);
      break;
    case Neck::Collar:
      cairo_curve_to(cr, 45, 50, 15, 90, 0, 100);
      cairo_curve_to(cr, -15, 90, -45, 50, -h, -2);
      break;
    default:
      cairo_curve_to(cr, 50, 36, -50, 36, -h, -2);
      break;
  }
}

void Silhouette(cairo_t* cr, const Outfit& o) {
  Pt start;
  const std::vector<Seg> left = LeftSide(o, start);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, start.x, start.y);
  for (const Seg& s : left) cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y);
  // Right side: the same segments mirrored and walked backwards.
  cairo_line_to(cr, -left.back().p.x, left.back().p.y);
  for (int i = static_cast<int>(left.size()) - 1; i >= 0; --i) {
    const Pt to = i > 0 ? left[i - 1].p : start;
    cairo_curve_to(cr, -left[i].c2.x, left[i].c2.y, -left[i].c1.x, left[i].c1.y, -to.x, to.y);
  }
  Neckline(cr, o.neck, o.sleeve == Sleeve::Straps);
  cairo_close_path(cr);
}

void Seams(const Art& a, const Outfit& o) {
  const Rgb c = Shade(o.base, -0.3);
  if (o.sleeve == Sleeve::Straps) return;
  a.Line(
      [&](cairo_t* cr) {
        for (int s = -1; s <= 1; s += 2) {
          cairo_move_to(cr, s * 300, 96);
          cairo_curve_to(cr, s * 270, 130, s * 250, 160, s * kArmX, kArmpitY);
          if (o.sleeve == Sleeve::Long) cairo_line_to(cr, s * (kArmX + 2), kBottom);
        }
      },
      c, 0.55);
  if (o.sleeve == Sleeve::Long) return;
  struct Hem {
    double x0, y0, y1;
  };
  const Hem hem = o.sleeve == Sleeve::Cap    ? Hem{340, 214, 228}
                  : o.sleeve == Sleeve::Puff ? Hem{362, 250, 262}
                                             : Hem{344, 290, 302};
  a.Band(
      [&](cairo_t* cr) {
        for (int s = -1; s <= 1; s += 2) {
          cairo_move_to(cr, s * hem.x0, hem.y0);
          cairo_line_to(cr, s * (kArmX + 10), hem.y1);
        }
      },
      o.extras & kSleeveBands ? o.second : Shade(o.base, -0.12), 10);
}

Design OutfitDesign(Outfit o) {
  return [o](const Art& a) {
    auto body = [&o](cairo_t* cr) { Silhouette(cr, o); };
    if (o.sleeve == Sleeve::Straps)
      for (int s = -1; s <= 1; s += 2)
        a.Band(
            [s](cairo_t* cr) {
              cairo_move_to(cr, s * 150, 46);
              cairo_curve_to(cr, s * 153, 100, s * 155, 140, s * 157, 190);
            },
            o.base, 30);
    a.Shaded(body, o.base, 0.0, 26, 18);
    // The pattern hides the shadow side: darken it again over the pattern.
    if (o.pattern != Pattern::None)
      a.Within(body, [&] {
        DrawPattern(a, o);
        cairo_t* cr = a.cr();
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -600, -200, 1200, 1200);
        cairo_translate(cr, -26, -18);
        Silhouette(cr, o);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        kit::SetRgb(cr, pal::outline, 0.16);
        cairo_fill(cr);
        cairo_restore(cr);
      });
    Seams(a, o);
    Fronts(a, o);
    NeckTrim(a, o);
    Extras(a, o);
  };
}

}  // namespace assetgen::acc::outfit
