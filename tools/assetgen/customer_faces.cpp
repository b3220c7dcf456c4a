// Faces are drawn in world units through a PicFrame so the features sit
// where the data file says (eyes at layout::kEyeY, lobes at the earring
// point). Eye sockets of open eyes are cut out of the finished face with the
// CLEAR operator; a faint lid shadow is then laid inside the hole so the
// eyeball under it gets some depth.
#include "customer_faces.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using kit::PathFn;
using kit::Pt;

constexpr Rgb kMouthDark = Hex(0x7a2e4a);
constexpr Rgb kTongue = Hex(0xff8fa6);
constexpr Rgb kBlush = Hex(0xff8fa8);

// Vertical radius of the skull ellipse, 6.35 - 3.55 = 2.8 world units. SkullPoint uses it;
// OutlineWorld measures its own slightly taller radius (2.85) from the face centre instead.
double SkullB() {
  return layout::kCrownY - layout::kSkullCenterY;
}

// Paints one customer's face onto a cairo context. Shapes are computed in world units with y
// pointing up, and the PicFrame turns them into pixels when a path is replayed, so subtracting
// from y moves a feature down the picture. Stroke widths and a few dot radii are plain pixels and
// do not follow the frame's ppu. The returned PathFns capture this, so they must not outlive the
// painter. Draw fixes the layer order, and the other methods rely on it.
class FacePainter {
 public:
  // Keeps a reference to look, so the caller's CustomerLook must live as long as the painter. The
  // feature shapes are looked up by look.id, so a modified copy of a look keeps its face shapes as
  // long as its id is unchanged.
  FacePainter(cairo_t* cr, const CustomerLook& look, PicFrame frame)
      : _cr(cr), _l(look), _f(frame), _s(ShapesOf(look.id)) {}

  PathFn Outline() const {
    std::vector<Pt> pts = OutlineWorld();
    // The world points are copied into the closure, so the jaw arithmetic runs once per Outline
    // call and not on each replay.
    return [this, pts](cairo_t* cr) {
      std::vector<Pt> px;
      for (const Pt& p : pts) px.push_back({_f.X(p.x), _f.Y(p.y)});
      kit::SmoothPath(cr, px, true);
    };
  }

  // Must run before Head, whose fill covers the inner half of each ear. Sideways the ears follow
  // the face half width, vertically they follow lobeY.
  void Ears() const {
    for (int side : {-1, 1}) {
      // The centre sits 0.88 of the radius above the lobe, so the bottom of the ellipse falls 0.12
      // * 0.62, about 0.07 units, below lobeY and the earring point lies just inside the ear.
      const double ry = 0.62, cy = _l.lobeY + ry * 0.88, cx = side * (_l.halfWidth - 0.04);
      PathFn ear = [=, this](cairo_t* cr) {
        kit::Ellipse(cr, _f.X(cx + side * 0.06), _f.Y(cy), _f.L(0.34), _f.L(ry));
      };
      kit::FillShaded(
          _cr, ear, _l.skin,
          {.shadow = -0.14, .shadowDx = side * 8.0, .shadowDy = 6.0, .highlightAlpha = 0, .outlineWidth = 5});
      PathFn inner = [=, this](cairo_t* cr) {
        cairo_move_to(cr, _f.X(cx + side * 0.02), _f.Y(cy + 0.32));
        cairo_curve_to(cr, _f.X(cx + side * 0.26), _f.Y(cy + 0.28), _f.X(cx + side * 0.26), _f.Y(cy - 0.3),
                       _f.X(cx + side * 0.04), _f.Y(cy - 0.34));
      };
      kit::Stroke(_cr, inner, 5, Shade(_l.skin, -0.28));
    }
  }

  void Head() const {
    kit::FillShaded(
        _cr, Outline(), _l.skin,
        {.shadow = -0.12, .shadowDx = 22, .shadowDy = 18, .highlightAlpha = 0, .outlineWidth = 6});
    // a soft shade where the scalp meets the hair, so small gaps between locks read as shadow
    cairo_save(_cr);
    // Drops any path left on the context, since cairo_clip would otherwise include it in the clip
    // region.
    cairo_new_path(_cr);
    Outline()(_cr);
    cairo_clip(_cr);
    // The shade runs from the crown at y 6.35 down to y 5.0, with the middle stop at about y 5.6.
    // Cairo extends a gradient with its end colours, so everything below 5.0 gets alpha 0 and the
    // whole clipped head can be painted at once.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, _f.Y(layout::kCrownY), 0, _f.Y(5.0));
    const Rgb d = Shade(_l.skin, -0.22);
    cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.55, d.r, d.g, d.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, 0);
    cairo_set_source(_cr, g);
    cairo_paint(_cr);
    cairo_pattern_destroy(g);
    cairo_restore(_cr);
    // soft shine on the forehead and cheek
    kit::Highlight(_cr, Outline(), _f.X(-0.9), _f.Y(5.1), _f.L(0.7), _f.L(0.35), 0.16);
    kit::Highlight(_cr, Outline(), _f.X(-_l.eyeX - 0.42), _f.Y(layout::kEyeY - _l.eyeRy - 0.26), _f.L(0.14),
                   _f.L(0.08), 0.3);
  }

  // Strength scales only the cheek colour: 1.4 gives alpha 0.45 instead of 0.32. Freckles and the
  // beauty mark are drawn here too, so that they lie over the blush, but keep their own opacity.
  void Blush(double strength) const {
    for (int side : {-1, 1}) {
      const double x = side * (_l.eyeX + 0.3), y = layout::kEyeY - _l.eyeRy - 0.32;
      PathFn p = [=, this](cairo_t* cr) { kit::Ellipse(cr, _f.X(x), _f.Y(y), _f.L(0.38), _f.L(0.2)); };
      kit::Fill(_cr, p, kBlush, 0.32 * strength);
      if (_l.freckles)
        for (int i = 0; i < 4; ++i) {
          // Places four dots at -0.22, -0.08, 0.06 and 0.20 from the cheek centre, alternating
          // 0.18 and 0.28 above it. Multiplying by side mirrors the row on the other cheek.
          const double fx = x + side * (-0.22 + 0.14 * i), fy = y + 0.2 + ((i % 2) ? 0.08 : -0.02);
          PathFn d = [=, this](cairo_t* cr) { kit::Ellipse(cr, _f.X(fx), _f.Y(fy), 3.2, 3.2); };
          kit::Fill(_cr, d, Shade(_l.skin, -0.32), 0.8);
        }
    }
    // Outside the side loop, so there is a single mark, on the screen-right cheek.
    if (_l.beautyMark) {
      PathFn d = [this](cairo_t* cr) {
        kit::Ellipse(cr, _f.X(_l.eyeX + 0.5), _f.Y(layout::kEyeY - 0.62), 4.5, 4.5);
      };
      kit::Fill(_cr, d, Hex(0x5a3a3a));
    }
  }

  // The nose hangs 0.72 above the mouth line, so it moves with the chin as the mouth does: chinY
  // 0.8 puts the mouth at 2.1 and the nose at 2.82.
  void Nose() const {
    const double y = MouthY() + 0.72;
    const Rgb line = Shade(_l.skin, -0.35);
    switch (_s.nose) {
      case NoseShape::kCurve:
        kit::Stroke(
            _cr,
            [=, this](cairo_t* cr) {
              cairo_move_to(cr, _f.X(-0.1), _f.Y(y + 0.02));
              cairo_curve_to(cr, _f.X(-0.04), _f.Y(y - 0.09), _f.X(0.06), _f.Y(y - 0.09), _f.X(0.12),
                             _f.Y(y + 0.02));
            },
            5, line);
        break;
      case NoseShape::kButton: {
        PathFn ball = [=, this](cairo_t* cr) {
          kit::Ellipse(cr, _f.X(0.02), _f.Y(y), _f.L(0.15), _f.L(0.11));
        };
        kit::Fill(_cr, ball, Shade(_l.skin, -0.1));
        kit::Fill(
            _cr,
            [=, this](cairo_t* cr) { kit::Ellipse(cr, _f.X(-0.03), _f.Y(y + 0.04), _f.L(0.05), _f.L(0.03)); },
            pal::white, 0.6);
        kit::Stroke(
            _cr,
            [=, this](cairo_t* cr) {
              cairo_move_to(cr, _f.X(-0.12), _f.Y(y - 0.04));
              cairo_curve_to(cr, _f.X(-0.05), _f.Y(y - 0.13), _f.X(0.09), _f.Y(y - 0.13), _f.X(0.16),
                             _f.Y(y - 0.04));
            },
            4, line);
        break;
      }
      case NoseShape::kNostrils:
        for (int side : {-1, 1})
          kit::Fill(
              _cr,
              [=, this](cairo_t* cr) {
                kit::Ellipse(cr, _f.X(side * 0.09), _f.Y(y - 0.04), _f.L(0.045), _f.L(0.035));
              },
              Shade(_l.skin, -0.45));
        kit::Stroke(
            _cr,
            [=, this](cairo_t* cr) {
              cairo_move_to(cr, _f.X(-0.04), _f.Y(y + 0.3));
              cairo_curve_to(cr, _f.X(-0.02), _f.Y(y + 0.18), _f.X(0.0), _f.Y(y + 0.1), _f.X(0.0),
                             _f.Y(y + 0.06));
            },
            3.5, Shade(_l.skin, -0.2));
        break;
      case NoseShape::kLine:
        // a side line down the bridge that hooks round the tip
        kit::Stroke(
            _cr,
            [=, this](cairo_t* cr) {
              cairo_move_to(cr, _f.X(-0.06), _f.Y(y + 0.42));
              cairo_curve_to(cr, _f.X(-0.08), _f.Y(y + 0.2), _f.X(-0.16), _f.Y(y - 0.02), _f.X(-0.06),
                             _f.Y(y - 0.07));
              cairo_curve_to(cr, _f.X(0.0), _f.Y(y - 0.1), _f.X(0.08), _f.Y(y - 0.06), _f.X(0.12),
                             _f.Y(y - 0.02));
            },
            4.5, line);
        break;
      case NoseShape::kSnub:
        kit::Stroke(
            _cr,
            [=, this](cairo_t* cr) {
              cairo_move_to(cr, _f.X(-0.08), _f.Y(y - 0.06));
              cairo_curve_to(cr, _f.X(-0.02), _f.Y(y - 0.02), _f.X(0.06), _f.Y(y + 0.04), _f.X(0.08),
                             _f.Y(y + 0.12));
            },
            4.5, line);
        kit::Fill(
            _cr,
            [=, this](cairo_t* cr) { kit::Ellipse(cr, _f.X(0.0), _f.Y(y + 0.08), _f.L(0.05), _f.L(0.035)); },
            pal::white, 0.5);
        break;
    }
  }

  // Draws both brows as tapered ribbons above the eye sockets. lift raises the whole brow; a
  // positive tilt raises the inner end and lowers the outer end by the same amount, leaving the
  // middle in place. The brow shape supplies the resting curve, and the starting values of st
  // serve as the arched style.
  void Brows(double lift, double tilt) const {
    struct Style {
      // arch is the height of the bump and rise a resting offset, both in world units. peak is
      // where along the brow the bump tops out (0 inner, 1 outer), and thick is in pixels. sharp
      // picks straight slopes instead of a sine curve.
      double arch, peak, thick, rise;
      bool sharp;
    };
    Style st{0.13, 0.55, 10, 0, false};
    switch (_s.brow) {
      case BrowShape::kArched:
        break;
      case BrowShape::kStraight:
        st = {0.03, 0.5, 13, -0.05, false};
        break;
      case BrowShape::kRounded:
        st = {0.2, 0.45, 11, 0.05, false};
        break;
      case BrowShape::kAngled:
        st = {0.17, 0.68, 11, 0, true};
        break;
      case BrowShape::kThin:
        st = {0.12, 0.55, 6, 0.07, false};
        break;
    }
    if (_l.male) st.thick *= 1.45;
    for (int side : {-1, 1}) {
      const double ex = side * _l.eyeX, by = layout::kEyeY + _l.eyeRy + 0.3 + lift + st.rise;
      std::vector<Pt> up, down;
      for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;  // inner end to outer end
        // Both forms climb from 0 at the inner end to 1 at the peak. The sharp one then falls in a
        // straight line to 0.1 at the outer end, the smooth one eases down to 0.
        const double bump = st.sharp ? (t < st.peak ? t / st.peak : 1 - (t - st.peak) / (1 - st.peak) * 0.9)
                                     : (t < st.peak ? std::sin(M_PI / 2 * t / st.peak)
                                                    : std::cos(M_PI / 2 * (t - st.peak) / (1 - st.peak)));
        const double x = ex + side * (-0.36 + 0.76 * t);
        // The tilt term is +tilt at t = 0, zero at t = 0.5 and -tilt at t = 1. Apart from tilt,
        // the outer end rests 0.05 lower than the inner one.
        const double y = by - 0.02 + tilt + (-0.05 - 2 * tilt) * t + st.arch * bump;
        // Divided by ppu because thick is in pixels while the points are still in world units. A
        // thick of 10 gives a ribbon 11 px deep at the inner end and 4.5 px at the outer.
        const double hw = st.thick / 2 * (1.1 - 0.65 * t) / _f.ppu;  // thick at the inner end, tapering out
        up.push_back({_f.X(x), _f.Y(y + hw)});
        down.push_back({_f.X(x), _f.Y(y - hw)});
      }
      PathFn p = [up, down](cairo_t* cr) {
        std::vector<Pt> ring(up.begin(), up.end());
        // The lower edge is added backwards so the ring runs once round the brow; in forward order
        // the outline would cross itself.
        ring.insert(ring.end(), down.rbegin(), down.rend());
        cairo_new_sub_path(cr);
        kit::SmoothPath(cr, ring, true, 0.5);
        cairo_close_path(cr);
      };
      kit::Stroke(_cr, p, 2.5, _l.brows);
      kit::Fill(_cr, p, _l.brows);
    }
  }

  // ---- eyes ----
  // The eye's shape as two lids across it (world units), inner to outer corner by u in [-1, 1] from screen
  // left to right. In a smile the cheek pushes the lower lid up.
  struct EyeStyle {
    // pointy is the exponent applied to 1 - u * u in Lid: 0.5 gives an ellipse, larger values
    // pinch the corners. At u = 0.9 the lid keeps 0.44 of its height with 0.5 but only 0.24 with
    // 0.85. top and bottom scale the two lids against eyeRy, and tilt is the outer corner's rise
    // as a share of eyeRy.
    double pointy, top, bottom, tilt;
  };
  EyeStyle Style() const {
    switch (_s.eye) {
      case EyeShape::kRound:
        return {0.5, 1.0, 1.0, 0.0};
      case EyeShape::kAlmond:
        return {0.8, 1.0, 0.8, 0.05};
      case EyeShape::kCat:
        return {0.85, 0.95, 0.78, 0.24};
      case EyeShape::kSoft:
        return {0.62, 0.94, 0.95, -0.16};
      case EyeShape::kHooded:
        return {0.7, 0.76, 0.95, 0.02};
    }
    return {0.5, 1.0, 1.0, 0.0};
  }
  // Returns 25 points of one lid from screen left to screen right for either side, so the outer
  // corner is the last point when side is 1 and the first when side is -1. grow scales the eye
  // about its centre. The smile flag changes only the lower lid.
  std::vector<Pt> Lid(int side, double grow, bool upper, bool smile) const {
    const EyeStyle st = Style();
    const double ex = side * _l.eyeX, rx = _l.eyeRx * grow, ry = _l.eyeRy * grow, cy = layout::kEyeY;
    std::vector<Pt> pts;
    for (int i = 0; i <= 24; ++i) {
      // The max keeps the base of pow from going below zero, where a fractional exponent would
      // give NaN. At both corners f is 0, so the lids meet there.
      const double u = -1 + 2.0 * i / 24, f = std::pow(std::max(0.0, 1 - u * u), st.pointy);
      // u * side is +1 at the outer corner of either eye, which makes the slant mirror itself.
      const double lift = st.tilt * ry * u * side;  // outer corner up (cat) or down (soft)
      const double top = cy + ry * st.top * f + lift;
      double y = upper ? top : cy - ry * st.bottom * f + lift;
      // The cheek line can only push the lid up: in the middle of a round eye it rises from 1.0 to
      // 0.07 of ry below the centre. The cap at top - 0.02 keeps the raised lid from crossing the
      // upper one near the corners.
      if (!upper && smile)
        y = std::min(std::max(y, cy - ry * 0.35 + ry * 0.28 * (1 - u * u) + lift), top - 0.02);
      pts.push_back({ex + rx * u, y});
    }
    return pts;
  }
  // Joins the two lids into one closed polygon. The result serves as the hole to clear, the clip
  // for the lid shadow and the outline stroke, so the three agree exactly.
  PathFn Socket(int side, double grow, bool smile) const {
    std::vector<Pt> up = Lid(side, grow, true, smile), low = Lid(side, grow, false, smile);
    std::vector<Pt> ring(up.begin(), up.end());
    // The lower lid runs backwards to close the ring and leaves out its two end points, because
    // the upper lid already supplies the corners. This also drops the smile lid's ends, which sit
    // 0.02 below those corners.
    ring.insert(ring.end(), low.rbegin() + 1, low.rend() - 1);
    return [this, ring](cairo_t* cr) {
      cairo_new_sub_path(cr);
      for (std::size_t i = 0; i < ring.size(); ++i) {
        if (i == 0)
          cairo_move_to(cr, _f.X(ring[i].x), _f.Y(ring[i].y));
        else
          cairo_line_to(cr, _f.X(ring[i].x), _f.Y(ring[i].y));
      }
      cairo_close_path(cr);
    };
  }
  PathFn OpenSocket(int side, double grow) const { return Socket(side, grow, false); }
  PathFn SmileSocket(int side) const { return Socket(side, 1.0, true); }

  // Cuts the socket out of what is already painted, then lays shadow, outline and lashes over the
  // edge of the hole. grow must be the value the socket was built with, because the shadow and the
  // upper lid line are worked out again from it.
  void OpenEye(const PathFn& socket, int side, double grow) const {
    const double ex = side * _l.eyeX, rx = _l.eyeRx * grow, ry = _l.eyeRy * grow, cy = layout::kEyeY;
    cairo_save(_cr);
    // CLEAR sets the covered pixels to fully transparent whatever the source colour is. The save
    // and restore around it bring back the former operator, without which the strokes that follow
    // would erase too.
    cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(_cr);
    socket(_cr);
    cairo_fill(_cr);
    cairo_restore(_cr);
    // lid shadow falling on the eyeball
    cairo_save(_cr);
    cairo_new_path(_cr);
    socket(_cr);
    cairo_clip(_cr);
    // The ellipse reaches down to 0.45 of ry above the eye centre, and the clip keeps the part
    // above the lid off the skin.
    kit::Fill(
        _cr,
        [=, this](cairo_t* cr) {
          kit::Ellipse(cr, _f.X(ex), _f.Y(cy + ry * 0.95), _f.L(rx * 1.3), _f.L(ry * 0.5));
        },
        pal::outline, 0.22);
    cairo_restore(_cr);
    kit::Stroke(_cr, socket, 4, pal::outline);
    // the upper lid line, heavier, with lashes at the outer corner
    const std::vector<Pt> top = Lid(side, grow, true, false);
    // Skips the two corner points so that the heavy line stops just short of the corners. The lid
    // comes from the smile = false form, which also fits smiling eyes because their upper lid is
    // the same.
    PathFn lid = [=, this](cairo_t* cr) {
      for (std::size_t i = 1; i + 1 < top.size(); ++i) {
        if (i == 1)
          cairo_move_to(cr, _f.X(top[i].x), _f.Y(top[i].y));
        else
          cairo_line_to(cr, _f.X(top[i].x), _f.Y(top[i].y));
      }
    };
    kit::Stroke(_cr, lid, _l.male ? 7 : 9, pal::outline);
    if (_s.eye == EyeShape::kHooded) {
      // the fold of the heavy lid above the eye
      PathFn fold = [=, this](cairo_t* cr) {
        // Uses points 4 to 20 of the 25, so the fold is shorter than the lid it follows.
        for (std::size_t i = 4; i + 4 < top.size(); ++i) {
          const double x = _f.X(top[i].x), y = _f.Y(top[i].y + ry * 0.32);
          if (i == 4)
            cairo_move_to(cr, x, y);
          else
            cairo_line_to(cr, x, y);
        }
      };
      kit::Stroke(_cr, fold, 4, Shade(_l.skin, -0.3));
    }
    // The third point from the outer corner, at u = 0.83 or -0.83, so the lashes grow from the lid
    // and not from the tip of the eye.
    const Pt outer = side > 0 ? top[top.size() - 3] : top[2];
    if (!_l.male) Lashes(outer.x, outer.y, side);
    if (_s.eye == EyeShape::kCat && !_l.male) {
      // a little wing at the outer corner
      PathFn wing = [=, this](cairo_t* cr) {
        cairo_move_to(cr, _f.X(outer.x), _f.Y(outer.y));
        cairo_line_to(cr, _f.X(outer.x + side * 0.16), _f.Y(outer.y + 0.08));
      };
      kit::Stroke(_cr, wing, 7, pal::outline);
    }
  }

  // Fans two lashes outward and up from (x, y), at 0.35 and 0.8 radians (about 20 and 46 degrees).
  // The second starts a little further in and higher.
  void Lashes(double x, double y, int side) const {
    for (int i = 0; i < 2; ++i) {
      PathFn p = [=, this](cairo_t* cr) {
        const double a = (0.35 + 0.45 * i);
        cairo_move_to(cr, _f.X(x - side * 0.05 * i), _f.Y(y + 0.04 * i));
        cairo_line_to(cr, _f.X(x + side * 0.2 * std::cos(a)), _f.Y(y + 0.04 * i + 0.2 * std::sin(a)));
      };
      kit::Stroke(_cr, p, 6, pal::outline);
    }
  }

  // Closed lids: "down" is a relaxed blink (curve sagging), otherwise a happy arch.
  void ClosedEye(int side, bool happy) const {
    // No hole is cut for a closed eye; the lid is a stroke on the skin, so nothing beneath the
    // face shows through.
    const double ex = side * _l.eyeX, rx = _l.eyeRx * 0.95, cy = layout::kEyeY - 0.05;
    // Positive bend arches upwards, negative sags. A cubic with both inner controls at this height
    // reaches only three quarters of it in the middle.
    const double bend = happy ? _l.eyeRy * 0.55 : -_l.eyeRy * 0.4;
    const double lift = Style().tilt * _l.eyeRy * side;  // the eye's own slant, outer corner
    PathFn p = [=, this](cairo_t* cr) {
      cairo_move_to(cr, _f.X(ex - rx), _f.Y(cy - lift));
      cairo_curve_to(cr, _f.X(ex - rx * 0.5), _f.Y(cy + bend - lift * 0.5), _f.X(ex + rx * 0.5),
                     _f.Y(cy + bend + lift * 0.5), _f.X(ex + rx), _f.Y(cy + lift));
    };
    kit::Stroke(_cr, p, 9, pal::outline);
    if (!_l.male && !happy) {
      for (int i = 0; i < 3; ++i) {
        const double t = 0.3 + 0.25 * i;
        // 0.75 * (1 - (2t - 1)^2) equals 3t(1 - t), the share of bend that the lid's cubic has at
        // t, so the lash roots follow the sag.
        const double x = ex + rx * (2 * t - 1), y = cy + bend * (1 - std::pow(2 * t - 1, 2)) * 0.75;
        PathFn lash = [=, this](cairo_t* cr) {
          cairo_move_to(cr, _f.X(x), _f.Y(y));
          cairo_line_to(cr, _f.X(x + side * 0.05 * (i - 1)), _f.Y(y - 0.13));
        };
        kit::Stroke(_cr, lash, 5, pal::outline);
      }
    }
    // The relaxed blink already has its downward lashes, so the upturned corner pair is kept for
    // the happy arch.
    if (!_l.male && happy) Lashes(ex + side * rx, cy, side);
  }

  // ---- mouths ----
  double MouthY() const { return 2.1 + (_l.chinY - 0.8) * 0.4; }

  // How wide this customer's mouth is, and how much its screen-right corner rises (a smirk).
  double MouthScale() const {
    // SmileLine applies the full factor, OpenMouth only a small part of it.
    switch (_s.mouth) {
      case MouthShape::kBow:
        return 0.78;
      case MouthShape::kWide:
        return 1.22;
      default:
        return 1.0;
    }
  }
  double Smirk() const { return _s.mouth == MouthShape::kSmirk ? 0.09 : 0.0; }

  // Draws a closed mouth: width is the half width before scaling and depth is how far the curve's
  // controls drop below the mouth line. The lip colour goes down first so the mouth line stays on
  // top.
  void SmileLine(double width, double depth) const {
    const double y = MouthY();
    width *= MouthScale();
    const double lift = Smirk();
    if (_s.mouth == MouthShape::kFull || _s.mouth == MouthShape::kBow) {
      // closed lips with colour: a fuller lower lip under the line
      const double lw = width * (_s.mouth == MouthShape::kFull ? 0.8 : 0.62);
      PathFn lower = [=, this](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, _f.X(-lw), _f.Y(y - depth * 0.6));
        cairo_curve_to(cr, _f.X(-lw * 0.6), _f.Y(y - depth - 0.17), _f.X(lw * 0.6), _f.Y(y - depth - 0.17),
                       _f.X(lw), _f.Y(y - depth * 0.6));
        cairo_curve_to(cr, _f.X(lw * 0.4), _f.Y(y - depth * 0.9), _f.X(-lw * 0.4), _f.Y(y - depth * 0.9),
                       _f.X(-lw), _f.Y(y - depth * 0.6));
        cairo_close_path(cr);
      };
      kit::Fill(_cr, lower, _l.lips, 0.75);
      kit::Fill(
          _cr,
          [=, this](cairo_t* cr) {
            kit::Ellipse(cr, _f.X(-lw * 0.25), _f.Y(y - depth - 0.08), _f.L(0.06), _f.L(0.025));
          },
          pal::white, 0.6);
    }
    PathFn p = [=, this](cairo_t* cr) {
      cairo_move_to(cr, _f.X(-width), _f.Y(y + 0.06));
      // The right-hand control rises by half the smirk and the end point by all of it, so the
      // curve leans smoothly and the left half stays nearly put.
      cairo_curve_to(cr, _f.X(-width * 0.4), _f.Y(y - depth), _f.X(width * 0.4), _f.Y(y - depth + lift * 0.5),
                     _f.X(width), _f.Y(y + 0.06 + lift));
    };
    kit::Stroke(_cr, p, 8, kit::Mix(pal::outline, _l.lips, 0.3));
    if (_s.mouth == MouthShape::kSmirk || _s.mouth == MouthShape::kWide) {
      // a dimple at the corner
      PathFn d = [=, this](cairo_t* cr) {
        cairo_move_to(cr, _f.X(width + 0.04), _f.Y(y + 0.14 + lift));
        cairo_curve_to(cr, _f.X(width + 0.09), _f.Y(y + 0.08 + lift), _f.X(width + 0.09),
                       _f.Y(y + 0.02 + lift), _f.X(width + 0.05), _f.Y(y - 0.02 + lift));
      };
      kit::Stroke(_cr, d, 4, Shade(_l.skin, -0.3));
    }
  }

  // width is the half width and depth the drop from the upper edge to the bottom. Tongue and teeth
  // are drawn oversized and trimmed by a clip to the mouth shape, and the outline comes last to
  // cover the clipped edges.
  void OpenMouth(double width, double depth, bool teeth) const {
    const double y = MouthY() + 0.06;
    // Only 15 percent of the customer's mouth scale counts here, so 1.22 becomes 1.03 and 0.78
    // becomes 0.97. Open mouths therefore stay close to the size the expression asks for.
    width *= 0.85 + 0.15 * MouthScale();
    PathFn p = [=, this](cairo_t* cr) {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, _f.X(-width), _f.Y(y));
      cairo_curve_to(cr, _f.X(-width * 0.5), _f.Y(y - 0.05), _f.X(width * 0.5), _f.Y(y - 0.05), _f.X(width),
                     _f.Y(y));
      cairo_curve_to(cr, _f.X(width * 0.95), _f.Y(y - depth * 0.9), _f.X(width * 0.35), _f.Y(y - depth),
                     _f.X(0), _f.Y(y - depth));
      cairo_curve_to(cr, _f.X(-width * 0.35), _f.Y(y - depth), _f.X(-width * 0.95), _f.Y(y - depth * 0.9),
                     _f.X(-width), _f.Y(y));
      cairo_close_path(cr);
    };
    kit::Fill(_cr, p, kMouthDark);
    cairo_save(_cr);
    cairo_new_path(_cr);
    p(_cr);
    cairo_clip(_cr);
    kit::Fill(
        _cr,
        [=, this](cairo_t* cr) {
          kit::Ellipse(cr, _f.X(0.04), _f.Y(y - depth * 0.95), _f.L(width * 0.62), _f.L(depth * 0.45));
        },
        kTongue);
    // The rectangle starts 0.1 above the lip so the clip gives the teeth their top edge. It ends
    // 0.08 below the mouth's corners, which leaves a thin band showing.
    if (teeth)
      kit::Fill(
          _cr,
          [=, this](cairo_t* cr) {
            cairo_rectangle(cr, _f.X(-width), _f.Y(y + 0.1), _f.L(width * 2), _f.L(0.18));
          },
          pal::white);
    cairo_restore(_cr);
    kit::Stroke(_cr, p, 6, pal::outline);
  }

  // A small mouth of fixed size, unaffected by the customer's mouth shape except through MouthY.
  // The clip trims the tongue to the bottom of the opening.
  void OMouth() const {
    const double y = MouthY() - 0.08;
    PathFn p = [=, this](cairo_t* cr) { kit::Ellipse(cr, _f.X(0), _f.Y(y), _f.L(0.17), _f.L(0.22)); };
    kit::Fill(_cr, p, kMouthDark);
    cairo_save(_cr);
    cairo_new_path(_cr);
    p(_cr);
    cairo_clip(_cr);
    kit::Fill(
        _cr, [=, this](cairo_t* cr) { kit::Ellipse(cr, _f.X(0), _f.Y(y - 0.2), _f.L(0.14), _f.L(0.1)); },
        kTongue);
    cairo_restore(_cr);
    kit::Stroke(_cr, p, 6, pal::outline);
  }

  void TongueOut() const {
    SmileLine(0.34, 0.2);
    const double y = MouthY() - 0.1, x = 0.08;
    PathFn t = [=, this](cairo_t* cr) {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, _f.X(x - 0.14), _f.Y(y + 0.04));
      cairo_curve_to(cr, _f.X(x - 0.15), _f.Y(y - 0.26), _f.X(x + 0.15), _f.Y(y - 0.26), _f.X(x + 0.14),
                     _f.Y(y + 0.04));
      cairo_close_path(cr);
    };
    kit::FillOutlined(_cr, t, kTongue, 5);
    kit::Stroke(
        _cr,
        [=, this](cairo_t* cr) {
          cairo_move_to(cr, _f.X(x), _f.Y(y - 0.02));
          cairo_line_to(cr, _f.X(x), _f.Y(y - 0.12));
        },
        3, Shade(kTongue, -0.3));
    // Repeated after the tongue so the smile line runs across it instead of being hidden under it.
    SmileLine(0.34, 0.2);
  }

  void Kiss() const {
    const double y = MouthY(), x = 0.1;
    PathFn lips = [=, this](cairo_t* cr) {
      kit::Ellipse(cr, _f.X(x), _f.Y(y + 0.06), _f.L(0.13), _f.L(0.09));
      kit::Ellipse(cr, _f.X(x), _f.Y(y - 0.1), _f.L(0.13), _f.L(0.09));
    };
    // The outline is stroked before the fill, which then covers its inner half and the lines where
    // the two lip ellipses overlap.
    kit::Stroke(_cr, lips, 10, pal::outline);
    kit::Fill(_cr, lips, _l.lips);
    // a little heart floats off the kiss
    kit::FillOutlined(
        _cr, [this](cairo_t* cr) { kit::Heart(cr, _f.X(0.62), _f.Y(MouthY() + 0.12), _f.L(0.3)); },
        pal::pinkDeep, 4);
  }

  // Paints the whole face for one expression, back to front: ears under the head, then features on
  // the skin, then the eyes. Closed expressions end up with no eye holes, winks with one, the
  // others with two.
  void Draw(FaceExpr e) const {
    Ears();
    Head();
    Nose();
    const bool happy = e == FaceExpr::kSmile || e == FaceExpr::kFun || e == FaceExpr::kHappyClosed;
    Blush(happy ? 1.4 : 1.0);
    switch (e) {
      case FaceExpr::kNormal:
        Brows(0, 0);
        break;
      case FaceExpr::kSurprise:
        Brows(0.16, -0.04);
        break;
      case FaceExpr::kClosed:
        Brows(-0.02, 0);
        break;
      // Smiles, fun, happy closed eyes and both winks share this slightly raised brow.
      default:
        Brows(0.06, 0.02);
        break;
    }
    switch (e) {
      case FaceExpr::kNormal:
        SmileLine(0.3, 0.18);
        break;
      case FaceExpr::kSmile:
        OpenMouth(0.38, 0.42, true);
        break;
      case FaceExpr::kFun:
        OpenMouth(0.48, 0.62, true);
        break;
      case FaceExpr::kSurprise:
        OMouth();
        break;
      case FaceExpr::kClosed:
        SmileLine(0.24, 0.12);
        break;
      case FaceExpr::kWinkLeft:
        TongueOut();
        break;
      case FaceExpr::kHappyClosed:
        OpenMouth(0.5, 0.66, true);
        break;
      case FaceExpr::kWinkRight:
        Kiss();
        break;
    }
    // eyes last: the holes must cut through everything above
    for (int side : {-1, 1}) {
      // The sides are screen sides: -1 is the eye on the left of the picture, the one kWinkLeft
      // closes. The open eye of a wink uses the smile socket to match the raised cheek.
      switch (e) {
        case FaceExpr::kNormal:
        case FaceExpr::kFun:
          OpenEye(OpenSocket(side, 1.0), side, 1.0);
          break;
        case FaceExpr::kSmile:
          OpenEye(SmileSocket(side), side, 1.0);
          break;
        case FaceExpr::kSurprise:
          OpenEye(OpenSocket(side, 1.1), side, 1.1);
          break;
        case FaceExpr::kClosed:
          ClosedEye(side, false);
          break;
        case FaceExpr::kHappyClosed:
          ClosedEye(side, true);
          break;
        case FaceExpr::kWinkLeft:
          if (side < 0)
            ClosedEye(side, true);
          else
            OpenEye(SmileSocket(side), side, 1.0);
          break;
        case FaceExpr::kWinkRight:
          if (side > 0)
            ClosedEye(side, true);
          else
            OpenEye(SmileSocket(side), side, 1.0);
          break;
      }
    }
  }

  // Builds the head outline in world units, starting at the crown, going down the right side to
  // the chin and back up the left, 16 points in all. Outline smooths them into a closed curve, so
  // their order round the head matters.
  std::vector<Pt> OutlineWorld() const {
    const double a = _l.halfWidth, b = layout::kCrownY - layout::kFaceCenterY, c = layout::kFaceCenterY;
    // the head shape moves the jaw line and the chin; the skull and the ears stay where the layout puts them
    double jaw = _l.jaw, cheek = 0.97, chin = 1.0;
    switch (_s.head) {
      case HeadShape::kRound:
        // Round and heart heads hold the jaw value down, square and wide ones hold it up, and oval
        // keeps the customer's own. cheek and chin are width factors around 1.
        jaw = std::min(jaw, 0.1);
        cheek = 0.99;
        chin = 1.15;
        break;
      case HeadShape::kHeart:
        jaw = 0.0;
        cheek = 1.0;
        chin = 0.6;
        break;
      case HeadShape::kSquare:
        jaw = std::max(jaw, 0.85);
        chin = 1.2;
        break;
      case HeadShape::kOval:
        cheek = 0.94;
        chin = 0.85;
        break;
      case HeadShape::kWide:
        jaw = std::max(jaw, 0.45);
        cheek = 1.02;
        chin = 1.1;
        break;
    }
    // The first three points depend only on the half width, so the skull keeps its size under the
    // hair for every head shape. Below them the shape factors take over, with chin strongest at
    // the bottom: the last point lies at 0.36 of the half width for a square head with jaw 0.85
    // and at 0.12 for a heart.
    std::vector<Pt> right = {
        {a * std::sin(0.5), c + b * std::cos(0.5)},
        {a * std::sin(1.0), c + b * std::cos(1.0)},
        {a, c - 0.1},
        {a * cheek, c - 0.75},
        {a * (0.84 + 0.08 * jaw) * (0.5 + 0.5 * cheek), 1.75 + 0.1 * jaw},
        {a * (0.52 + 0.2 * jaw) * (0.7 + 0.3 * chin), _l.chinY + 0.38 - 0.1 * jaw},
        {a * (0.2 + 0.12 * jaw) * chin, _l.chinY + 0.04},
    };
    std::vector<Pt> pts = {{0, layout::kCrownY}};
    for (const Pt& p : right) pts.push_back(p);
    pts.push_back({0, _l.chinY});
    // Mirrors the right side in reverse order. The crown and chin points lie on the middle line
    // and are not repeated.
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({-it->x, it->y});
    return pts;
  }

 private:
  // Borrowed from the caller; the painter never destroys it.
  cairo_t* _cr;
  const CustomerLook& _l;
  PicFrame _f;
  FaceShapes _s;
};

// Draws an eyeball centred at (cx, cy) in picture pixels, where y points down, so subtracting from
// cy moves up. scale is 1 for the normal 100 pixels per world unit.
void EyeballAt(cairo_t* cr, const CustomerLook& look, double cx, double cy, double scale) {
  // The iris is sized from the customer's own socket, 0.7 of its width and 0.74 of its height,
  // while the white has the same size for everyone.
  const double rx = look.eyeRx * 0.7 * 100 * scale, ry = look.eyeRy * 0.74 * 100 * scale;
  kit::FillRadial(
      cr,
      [&](cairo_t* c) { kit::Ellipse(c, cx, cy, layout::kEyeW / 2.0 * scale, layout::kEyeH / 2.0 * scale); },
      cx, cy, layout::kEyeH / 2.0 * scale, pal::white, Hex(0xe6e4f2));
  PathFn iris = [=](cairo_t* c) { kit::Ellipse(c, cx, cy + ry * 0.05, rx, ry); };
  kit::FillLinear(cr, iris, cx, cy - ry, cx, cy + ry, Shade(look.eyes, -0.45), Shade(look.eyes, 0.3));
  kit::Stroke(cr, iris, 3 * scale, Shade(look.eyes, -0.6));
  kit::Fill(
      cr, [=](cairo_t* c) { kit::Ellipse(c, cx, cy + ry * 0.05, rx * 0.46, ry * 0.5); }, Hex(0x2a1d2e));
  // Both radii use rx so the highlight stays round although the iris may be an oval.
  kit::Fill(
      cr, [=](cairo_t* c) { kit::Ellipse(c, cx - rx * 0.34, cy - ry * 0.36, rx * 0.34, rx * 0.34); },
      pal::white);
  kit::Fill(
      cr, [=](cairo_t* c) { kit::Ellipse(c, cx + rx * 0.36, cy + ry * 0.4, rx * 0.15, rx * 0.15); },
      pal::white, 0.9);
  kit::Fill(
      cr, [=](cairo_t* c) { kit::Ellipse(c, cx + rx * 0.05, cy + ry * 0.62, rx * 0.5, ry * 0.16); },
      pal::white, 0.22);
}

}  // namespace

// Finds a point on the skull ellipse. The angle is measured from the crown, positive towards
// screen right, and k scales the distance from the skull centre: k = 1 gives (0, 6.35) at 0
// degrees and (halfWidth, 3.55) at 90, and k above 1 lies outside the skull.
kit::Pt SkullPoint(const CustomerLook& look, double angleDeg, double k) {
  const double a = angleDeg * M_PI / 180.0;
  return {k * look.halfWidth * std::sin(a), layout::kSkullCenterY + k * SkullB() * std::cos(a)};
}

// Open eyes erase whatever the current target holds inside the sockets, so a caller with something
// already painted there needs to draw the face on a separate layer. The target needs an alpha
// channel for the holes to be transparent.
void DrawFace(cairo_t* cr, const CustomerLook& look, FaceExpr expr) {
  FacePainter(cr, look, FaceFrame()).Draw(expr);
}

void DrawEyeball(cairo_t* cr, const CustomerLook& look) {
  EyeballAt(cr, look, layout::kEyeW / 2.0, layout::kEyeH / 2.0, 1.0);
}

// Fills the same outline as the painted head in solid white, without ears and without eye holes.
void DrawFaceMask(cairo_t* cr, const CustomerLook& look) {
  FacePainter p(cr, look, FaceFrame());
  kit::Fill(cr, p.Outline(), pal::white);
}

// Draws a complete face in a size x size square: eyeballs first, then a smiling face over them.
// size must be positive, since the layout divides by a scale derived from it.
void DrawStockSelfieFace(cairo_t* cr, int size) {
  // A friendly stand-in face: painted eyes (no holes) on a face-shaped picture with a clear background.
  CustomerLook look = Customers().front();
  // look is a copy, so these changes do not reach the shared customer list. The id is kept, and
  // with it the first customer's feature shapes.
  look.skin = Hex(0xf6cfb0);
  look.eyes = Hex(0x7a5a3c);
  look.freckles = false;
  // Fits the 6.4 units of the face picture's width into size pixels: a size of 320 gives 50 pixels
  // per unit, so everything is drawn at half scale.
  const PicFrame f{0.0, layout::kFaceCenterY, size, size, size / 6.4};
  // Each eyeball is clipped to the full open socket. The smile socket cut later has the same upper
  // lid and a higher lower one, so its hole is completely backed by the painted eye.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    FacePainter eyes(cr, look, f);
    cairo_new_path(cr);
    eyes.OpenSocket(side, 1.0)(cr);
    cairo_clip(cr);
    EyeballAt(cr, look, f.X(side * look.eyeX), f.Y(layout::kEyeY), f.ppu / 100.0);
    cairo_restore(cr);
  }
  // the face is drawn on its own layer so its eye holes show the painted eyes under them
  cairo_push_group(cr);
  // Scaling the context, instead of giving the painter a smaller frame, also shrinks the stroke
  // widths and dots that are fixed in pixels.
  cairo_scale(cr, f.ppu / 100.0, f.ppu / 100.0);
  // Runs after the scale, so the shift is in face picture pixels. It centres the 640 x 680 picture
  // in a 640 unit square: 0 sideways and -20 vertically, which lines the eye holes up with the
  // eyeballs.
  cairo_translate(cr, (size * 100.0 / f.ppu - layout::kFaceW) / 2,
                  (size * 100.0 / f.ppu - layout::kFaceH) / 2);
  FacePainter(cr, look, FaceFrame()).Draw(FaceExpr::kSmile);
  // Popping the group also restores the state saved by the push, so the scale and shift are gone
  // before the layer is painted. Because the holes were cleared in the group alone, the eyeballs
  // underneath survive.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace assetgen
