// The three interface sets. The theme switch swaps sprites by name, so each
// group is drawn three times on the same canvas size (a swap never changes
// a layout) and every name is unique: group + "Old" for the default set,
// the bare group for Christmas, group + "Halloween" for Halloween.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "interface_parts.h"
#include "palette.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::iface {

using kit::Mix;
using kit::PathFn;
using ui::Glyph;
using ui::UiSet;

namespace {

// The colours one interface set uses. LookOf fills this by position and every field is an Rgb, so
// reordering or inserting a field without changing all three lists there still compiles but shifts
// the colours. Painters pick fields by name or through a pointer to member.
struct SetLook {
  Rgb green, red, blue, base;
  Rgb panel, panelRim, panelInner, header;
  Rgb dayBg, dayTitle, todayBg, todayTitle, day7Bg, day7Title;
  Rgb star, arrow, glyph;
  Rgb iconHome, iconCamera, iconDownload, iconUndo, iconSetting, iconDaily;
};

// Returns the full colour list of a set. The default set leaves the switch and uses the return at
// the end, which also gives any unlisted value a usable look.
SetLook LookOf(UiSet s) {
  switch (s) {
    case UiSet::Christmas:
      return {pal::pine,
              pal::santaRed,
              pal::skyDeep,
              pal::white,
              pal::cream,
              pal::santaRed,
              pal::white,
              pal::pine,
              pal::cream,
              pal::pine,
              Mix(pal::santaRed, pal::white, 0.8),
              pal::santaRed,
              Mix(pal::pine, pal::white, 0.78),
              pal::pine,
              pal::gold,
              pal::santaRed,
              pal::white,
              pal::pine,
              pal::santaRed,
              pal::pine,
              pal::santaRed,
              pal::santaRed,
              pal::santaRed};
    // The braces are needed because this case declares initialised locals, and the jump to the
    // next case label may not cross them.
    case UiSet::Halloween: {
      const Rgb slime = Mix(pal::pine, pal::lemon, 0.45), dusk = Mix(pal::night, pal::lilacDeep, 0.4);
      return {slime,
              pal::pumpkin,
              pal::lilacDeep,
              dusk,
              Mix(pal::night, pal::lilacDeep, 0.3),
              pal::pumpkin,
              Mix(pal::night, pal::lilacDeep, 0.55),
              pal::pumpkin,
              Mix(pal::night, pal::lilacDeep, 0.6),
              pal::lilacDeep,
              Mix(pal::pumpkin, pal::lemon, 0.55),
              pal::pumpkin,
              Mix(pal::night, pal::lilacDeep, 0.45),
              pal::pumpkin,
              Mix(pal::pumpkin, pal::lemon, 0.5),
              pal::pumpkin,
              pal::cream,
              pal::lilacDeep,
              pal::pumpkin,
              pal::lilacDeep,
              pal::pumpkin,
              pal::lilacDeep,
              pal::pumpkin};
    }
    case UiSet::Default:
      break;
  }
  return {ui::Green(),
          pal::pinkDeep,
          pal::skyDeep,
          pal::white,
          pal::cream,
          pal::pink,
          pal::white,
          pal::pinkDeep,
          pal::white,
          pal::skyDeep,
          pal::pinkPale,
          pal::pinkDeep,
          Mix(pal::lilac, pal::white, 0.55),
          pal::lilacDeep,
          pal::gold,
          pal::pinkDeep,
          pal::white,
          ui::Green(),
          pal::pinkDeep,
          pal::skyDeep,
          pal::gold,
          pal::lilacDeep,
          pal::pinkDeep};
}

// Builds the path that is both saved and written to the table. For the group Arrow the file names
// are ArrowOld, Arrow and ArrowHalloween, each in its set's folder.
std::string Named(const std::string& group, UiSet s) {
  switch (s) {
    case UiSet::Default:
      return "UI/Theme/Default/" + group + "Old";
    case UiSet::Christmas:
      return "UI/Theme/Christmas/" + group;
    case UiSet::Halloween:
      return "UI/Theme/Halloween/" + group + "Halloween";
  }
  return group;
}

// Snow hugging the top of a circle of radius r at (cx, cy): a band with a wavy, dripping lower edge,
// clipped to the circle grown by the snow's thickness.
void CircleSnow(cairo_t* cr, double cx, double cy, double r, std::uint64_t seed) {
  // All variation comes from this generator, so the order of the draws matters: first the three
  // drips, then the flecks at the end. An extra draw in between would move everything after it.
  kit::Rng rng(seed);
  // yw is the height around which the snow's lower edge waves, and R is the button radius grown by
  // 7. For a button 156 wide, r is 78, yw is 35.1 above the centre and R is 85.
  const double yw = cy - r * 0.45, R = r + 7;
  std::vector<double> drips = {cx - r * 0.5 + rng.Range(-6, 6), cx + rng.Range(-8, 8),
                               cx + r * 0.48 + rng.Range(-6, 6)};
  auto band = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    // The band reaches 20 pixels past the grown circle on the top and sides, so its straight edges
    // fall outside the clip and only the wavy edge is seen.
    cairo_move_to(c, cx - R - 20, cy - R - 20);
    cairo_line_to(c, cx + R + 20, cy - R - 20);
    cairo_line_to(c, cx + R + 20, yw - r * 0.1);
    double x = cx + R + 20;
    // The path runs along the lower edge from right to left while drips is stored left to right,
    // hence the countdown. x keeps the point where the previous drip ended, from which the next
    // curve starts.
    for (int i = 2; i >= 0; --i) {
      // The middle drip is the largest: with r at 78 its radius is about 9.4, against 7 for the
      // outer two.
      double dx = drips[i], dr = r * (i == 1 ? 0.12 : 0.09);
      cairo_curve_to(c, x - (x - dx) * 0.4, yw - r * 0.12, dx + dr * 2.2, yw + 2, dx + dr, yw + dr * 0.4);
      // From 0 to pi with y pointing down is the lower half of the circle, which rounds off the
      // drip from its right side to its left. The centre sits below the edge, and cairo joins the
      // current point to the arc with a straight line.
      cairo_arc(c, dx, yw + dr * 0.4 + (i == 1 ? dr * 1.2 : dr * 0.8), dr, 0, M_PI);
      cairo_line_to(c, dx - dr, yw + dr * 0.4);
      x = dx - dr;
    }
    cairo_curve_to(c, x - r * 0.3, yw - r * 0.05, cx - R - 10, yw - r * 0.15, cx - R - 20, yw - r * 0.1);
    cairo_close_path(c);
  };
  auto circle = [=](cairo_t* c) { kit::Ellipse(c, cx, cy, R, R); };
  // This outer save covers both the circle clip and the later band clip, so the single restore
  // before the flecks removes them together.
  cairo_save(cr);
  cairo_new_path(cr);
  circle(cr);
  cairo_clip(cr);
  kit::Fill(cr, band, Hex(0xdfe9ff));
  cairo_save(cr);
  cairo_new_path(cr);
  band(cr);
  cairo_clip(cr);
  // The white copy is moved up 7 pixels while clipped to the unmoved band, which leaves a tinted
  // strip of the first fill along the lower edge as shading.
  cairo_translate(cr, 0, -7);
  kit::Fill(cr, band, pal::white);
  cairo_restore(cr);
  kit::Stroke(cr, band, 4, pal::outlineSoft);
  cairo_new_path(cr);
  // Narrows the clip to the part of the circle under the snow, so the outline follows the snow's
  // outer rim and not the bare button. The clip also cuts off the outer half of the 8 pixel
  // stroke, leaving 4.
  band(cr);
  cairo_clip(cr);
  kit::Stroke(cr, circle, 8, pal::outlineSoft);
  cairo_restore(cr);
  // The flecks are drawn without a clip. Their furthest offset, 0.5 r sideways and 0.85 r up, is
  // about 0.99 r from the centre, so their centres stay on the button.
  for (int i = 0; i < 3; ++i) {
    double px = cx + rng.Range(-0.5, 0.5) * r, py = cy - r * rng.Range(0.62, 0.85);
    kit::Fill(
        cr, [=](cairo_t* c) { kit::Ellipse(c, px, py, 4, 4); }, pal::sky, 0.6);
  }
}

// A glossy round button with the set's trimming, centred at (cx, cy) with diameter d.
void TrimmedCircle(cairo_t* cr, UiSet s, double cx, double cy, double d, Rgb base, bool slime,
                   std::uint64_t seed) {
  // The shadow goes first, then the face, then the trimming on top. The slime flag matters only in
  // the Halloween set, and the default set ignores both the flag and the seed.
  ui::SoftShadow(cr, cx - d / 2, cy - d / 2, d, d, d / 2, 0.12);
  ui::ButtonFace(cr, cx - d / 2, cy - d / 2, d, d, d / 2, base, 5);
  if (s == UiSet::Christmas) CircleSnow(cr, cx, cy, d / 2, seed);
  if (s == UiSet::Halloween && slime) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip is 3 pixels larger than the face so that the slime also covers the outline. The
    // outline is then stroked again above the slime once the clip is gone.
    kit::Ellipse(cr, cx, cy, d / 2 + 3, d / 2 + 3);
    cairo_clip(cr);
    ui::SlimeDrips(cr, cx - d / 2, cy - d / 2 + 12, d, 40, Shade(base, 0.3), seed, 4);
    cairo_restore(cr);
    kit::Stroke(
        cr, [=](cairo_t* c) { kit::Ellipse(c, cx, cy, d / 2, d / 2); }, 5);
  }
}

// Pill counterpart of TrimmedCircle, placed by its top left corner. In the Halloween set a pill
// without slime gets a bat at its right end, so each pill there has one trimming or the other.
void TrimmedPill(cairo_t* cr, UiSet s, double x, double y, double w, double h, Rgb base, bool slime,
                 std::uint64_t seed) {
  ui::SoftShadow(cr, x, y, w, h, h / 2, 0.12);
  ui::ButtonFace(cr, x, y, w, h, h / 2, base, 5);
  // The cap is inset by 0.3 h at each end to stay off the rounded ends. For a pill 360 by 130 it
  // starts 39 pixels in and is 282 wide.
  if (s == UiSet::Christmas) ui::SnowCap(cr, x + h * 0.3, y + 8, w - h * 0.6, 26, seed, 4);
  if (s == UiSet::Halloween && slime) {
    cairo_save(cr);
    cairo_new_path(cr);
    kit::RoundedRect(cr, x - 2, y - 2, w + 4, h + 4, h / 2);
    cairo_clip(cr);
    ui::SlimeDrips(cr, x, y + 12, w, 40, Shade(base, 0.3), seed, 4);
    cairo_restore(cr);
    kit::Stroke(
        cr, [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, h / 2); }, 5);
  }
  if (s == UiSet::Halloween && !slime) ui::Bat(cr, x + w - h * 0.45, y + 4, 54, pal::night);
}

// ---- group painters; each gets the canvas and the set ----
using Painter = std::function<void(cairo_t*, int w, int h, UiSet)>;

// Returns a painter that looks the colour up when it is called, so one painter serves all three
// sets. It captures by value because it is stored in the group list and runs after this function
// has returned.
Painter CirclePainter(Rgb SetLook::*colour, bool slime, std::uint64_t seed) {
  return [=](cairo_t* cr, int w, int h, UiSet s) {
    const SetLook L = LookOf(s);
    // The circle is placed from the bottom edge. On the 190 by 200 canvas its centre is (95, 112)
    // and it spans y 34 to 190, leaving room above for the trimming.
    TrimmedCircle(cr, s, w / 2.0, h - 88.0, 156, L.*colour, slime, seed);
  };
}
Painter LongPainter(Rgb SetLook::*colour, bool slime, std::uint64_t seed) {
  return [=](cairo_t* cr, int w, int h, UiSet s) {
    const SetLook L = LookOf(s);
    // On the 380 by 180 canvas the pill fills x 10 to 370 and y 34 to 164.
    TrimmedPill(cr, s, 10, h - 146.0, w - 20, 130, L.*colour, slime, seed);
  };
}
Painter IconPainter(Rgb SetLook::*colour, Glyph g, std::uint64_t seed) {
  return [=](cairo_t* cr, int w, int h, UiSet s) {
    const SetLook L = LookOf(s);
    const double cx = w / 2.0, cy = h - 82.0, d = 144;
    // Slime is off for every icon so that it does not run behind the glyph; the Halloween trimming
    // is the bat, drawn last so that it lies over the button's edge.
    TrimmedCircle(cr, s, cx, cy, d, L.*colour, false, seed);
    ui::DrawGlyph(cr, g, cx, cy + 4, d * 0.54, L.glyph, 4.5, pal::outline, Shade(L.*colour, -0.1));
    if (s == UiSet::Halloween) ui::Bat(cr, cx + d * 0.36, cy - d * 0.4, 62, pal::night);
  };
}

// Kept apart from IconPainter because the picture itself changes: a pumpkin in the Halloween set,
// a gift in the others. The centre and diameter repeat IconPainter's values and must change with
// them for the buttons to line up.
void DailyIcon(cairo_t* cr, int w, int h, UiSet s) {
  const SetLook L = LookOf(s);
  const double cx = w / 2.0, cy = h - 82.0, d = 144;
  TrimmedCircle(cr, s, cx, cy, d, L.iconDaily, false, 41);
  if (s == UiSet::Halloween) {
    ui::Pumpkin(cr, cx, cy + 10, d * 0.56, true, 4);
  } else {
    ui::DrawGlyph(cr, Glyph::Gift, cx, cy + 6, d * 0.56, L.glyph, 4.5, pal::outline,
                  s == UiSet::Christmas ? pal::pine : pal::lemon);
  }
}

// Builds the popup from the outside in: shadow, rim, inner sheet, highlight, then the set's
// trimming. On the 720 by 820 canvas the inner sheet covers x 40 to 680 and y 44 to 772, leaving a
// rim of 28 at the sides, 30 at the top and 34 at the bottom.
void Panel(cairo_t* cr, int w, int h, UiSet s) {
  const SetLook L = LookOf(s);
  ui::SoftShadow(cr, 12, 14, w - 24, h - 28, 80, 0.14);
  auto outer = [=](cairo_t* c) { kit::RoundedRect(c, 12, 14, w - 24, h - 28, 80); };
  kit::FillLinear(cr, outer, 0, 14, 0, h, Shade(L.panelRim, 0.15), Shade(L.panelRim, -0.12));
  kit::Stroke(cr, outer, 6);
  auto inner = [=](cairo_t* c) { kit::RoundedRect(c, 40, 44, w - 80, h - 92, 58); };
  kit::FillLinear(cr, inner, 0, 44, 0, h - 48, Shade(L.panel, 0.1), L.panel);
  kit::Stroke(cr, inner, 5, Shade(L.panelRim, -0.3));
  kit::Fill(
      cr, [=](cairo_t* c) { kit::RoundedRect(c, 70, 24, w - 140, 10, 5); }, pal::white, 0.45);
  if (s == UiSet::Christmas) {
    ui::SnowCap(cr, 60, 22, w - 120, 34, 77, 5);
    ui::Holly(cr, 70, 40, 120, 4);
  } else if (s == UiSet::Halloween) {
    for (int side : {-1, 1}) {
      // Each cobweb hangs from an upper corner of the inner sheet. Subtracting side times a length
      // always points towards the middle, so one set of formulas draws both mirrored webs.
      double x = side < 0 ? 40 : w - 40.0;
      cairo_save(cr);
      cairo_set_line_width(cr, 3);
      kit::SetRgb(cr, pal::white, 0.5);
      // Four spokes of length 120 fan out at 0, 30, 60 and 90 degrees. For i = 1 on the left the
      // spoke runs from (40, 44) to about (144, 104).
      for (int i = 0; i <= 3; ++i) {
        double a = M_PI / 2 * i / 3;
        cairo_move_to(cr, x, 44);
        cairo_line_to(cr, x - side * 120 * std::cos(a), 44 + 120 * std::sin(a));
      }
      // Two cross threads join the horizontal and vertical spokes at 54 and 96 pixels from the
      // corner. Each begins with its own move, so one stroke call can draw them along with the
      // spokes.
      for (double k : {0.45, 0.8}) {
        cairo_move_to(cr, x - side * 120 * k, 44);
        cairo_curve_to(cr, x - side * 80 * k, 44 + 60 * k, x - side * 60 * k, 44 + 80 * k, x, 44 + 120 * k);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
}

void Ribbon(cairo_t* cr, int w, int h, UiSet s) {
  const SetLook L = LookOf(s);
  const double y = 26, bh = h - 62;
  // The tails are drawn before the face so that it hides their inner ends. On the 640 wide canvas
  // the left tail spans x 8 to 118 and the face starts at 70; the swallowtail notch reaches in to
  // x 42.
  for (int side : {-1, 1}) {
    auto tail = [=](cairo_t* c) {
      double x = side < 0 ? 8 : w - 8.0;
      cairo_new_sub_path(c);
      cairo_move_to(c, x, y + 24);
      cairo_line_to(c, x + side * -110, y + 24);
      cairo_line_to(c, x + side * -110, y + bh + 24);
      cairo_line_to(c, x, y + bh + 24);
      cairo_line_to(c, x + side * -34, y + bh / 2 + 24);
      cairo_close_path(c);
    };
    kit::FillOutlined(cr, tail, Shade(L.header, -0.28), 5);
  }
  ui::ButtonFace(cr, 70, y, w - 140, bh, 34, L.header, 5);
  if (s == UiSet::Christmas) ui::SnowCap(cr, 100, y + 4, w - 200, 16, 91, 3.5);
  if (s == UiSet::Halloween) {
    ui::Bat(cr, 70, y + 6, 60, pal::night);
    ui::Bat(cr, w - 70.0, y + 6, 60, pal::night);
  }
}

void SelectGlow(cairo_t* cr, int w, int h, UiSet s) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  const Rgb glow = s == UiSet::Christmas ? pal::sky : s == UiSet::Halloween ? pal::pumpkin : pal::lemon;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The rotation adds up, and each wedge is fixed in place as it is added to the path. Twelve
  // turns of 30 degrees make a full circle, and as a wedge is about 18 degrees wide, gaps remain
  // between the rays.
  for (int i = 0; i < 12; ++i) {
    cairo_rotate(cr, M_PI / 6);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.16, -r);
    cairo_line_to(cr, -r * 0.16, -r);
    cairo_close_path(cr);
  }
  // Created while the origin is still at the glow's centre, so the fade runs outwards from there
  // to nothing at the edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, glow.r, glow.g, glow.b, 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, glow.r, glow.g, glow.b, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Releases the reference from the create call; the context keeps its own for as long as it needs
  // the pattern.
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  kit::FillRadial(
      cr, [=](cairo_t* c) { kit::Ellipse(c, cx, cy, r * 0.75, r * 0.75); }, cx, cy, r * 0.75, pal::white,
      glow, 0.85, 0.0);
  // The seed depends on the set, so each set has its own scatter. Both kinds of mark use the same
  // two draws, angle then distance, and with r at 140 they land 63 to 112 pixels from the centre.
  kit::Rng rng(static_cast<std::uint64_t>(s) + 3);
  for (int i = 0; i < 6; ++i) {
    double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.45, 0.8) * r;
    if (s == UiSet::Christmas)
      ui::Snowflake(cr, cx + d * std::cos(a), cy + d * std::sin(a), 12, 3, pal::white);
    else
      ui::Sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), 14, pal::white);
  }
}

Painter StarPainter(double k) {
  return [=](cairo_t* cr, int w, int h, UiSet s) {
    const SetLook L = LookOf(s);
    const double cx = w / 2.0, cy = h / 2.0 + 2, r = w * 0.46 * k;
    auto star = [=](cairo_t* c) { kit::Star(c, cx, cy, r, r * 0.5, 5); };
    kit::ShadeStyle st;
    // The outline grows with the canvas, 4 pixels at width 80 and 6 at 120, and never drops below
    // 3.
    st.outlineWidth = std::max(3.0, w * 0.05);
    kit::FillShaded(cr, star, L.star, st);
    if (s == UiSet::Christmas) {
      // The cloud is clipped to the star so that snow covers just its upper tip. It hides part of
      // the outline there, which is why the star is stroked again after the restore.
      cairo_save(cr);
      cairo_new_path(cr);
      star(cr);
      cairo_clip(cr);
      kit::Fill(
          cr, [=](cairo_t* c) { kit::Cloud(c, cx, cy - r * 0.95, r * 0.5, 5, 0.2); }, pal::white);
      cairo_restore(cr);
      kit::Stroke(cr, star, st.outlineWidth);
    }
    if (s == UiSet::Halloween)
      ui::Sparkle(cr, cx + r * 0.7, cy - r * 0.7, r * 0.35, pal::lemon);
    else
      ui::Sparkle(cr, cx + r * 0.75, cy - r * 0.75, r * 0.3, pal::white);
  };
}

void ArrowBtn(cairo_t* cr, int w, int h, UiSet s) {
  const SetLook L = LookOf(s);
  const double bw = w - 20, bh = h - 40;
  ui::SoftShadow(cr, 10, 24, bw, bh, 40, 0.12);
  ui::ButtonFace(cr, 10, 24, bw, bh, 40, L.arrow, 5);
  if (s == UiSet::Christmas) {
    cairo_save(cr);
    cairo_new_path(cr);
    kit::RoundedRect(cr, 10, 24, bw, bh, 40);
    cairo_clip(cr);
    // Each stripe is 20 wide, repeats every 44 and leans right by the full button height. Starting
    // at -bh lets stripes that enter through the left edge fill the lower left corner. They form
    // one path, filled once at half strength.
    for (double x = -bh; x < bw + 20; x += 44) {
      cairo_move_to(cr, x, 24 + bh);
      cairo_line_to(cr, x + bh, 24);
      cairo_line_to(cr, x + bh + 20, 24);
      cairo_line_to(cr, x + 20, 24 + bh);
      cairo_close_path(cr);
    }
    kit::SetRgb(cr, pal::white, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
    kit::Stroke(
        cr, [=](cairo_t* c) { kit::RoundedRect(c, 10, 24, bw, bh, 40); }, 5);
    ui::SnowCap(cr, 36, 32, bw - 52, 22, 5, 4);
  }
  ui::DrawGlyph(cr, Glyph::Next, 10 + bw / 2, 24 + bh / 2 - 2, bh * 0.6, L.glyph, 4.5);
}

void DoneBtn(cairo_t* cr, int w, int h, UiSet s) {
  const SetLook L = LookOf(s);
  TrimmedPill(cr, s, 10, h - 146.0, w - 20, 130, L.green, true, 61);
  // The glyph is centred 5 pixels above the middle of the pill, which lies at h - 81.
  ui::DrawGlyph(cr, Glyph::Done, w / 2.0, h - 86.0, 84, L.glyph, 4.5);
}

// Title bars carry the day's text, so they stay plain in every set; the cells around them are themed.
void DayTitle(cairo_t* cr, int w, int h, Rgb c, UiSet) {
  ui::ButtonFace(cr, 8, 10, w - 16, h - 20, (h - 20) / 2.0, c, 5);
}
// Draws a day cell in layers: optional glow, body, outline, then five faint marks. The glow has to
// come first because the body covers all but its outer 10 pixels; a glowing cell also takes its
// outline from rim.
void DayBg(cairo_t* cr, int w, int h, Rgb c, Rgb rim, UiSet s, bool glow) {
  if (glow) {
    kit::FillRadial(
        cr, [=](cairo_t* k) { kit::RoundedRect(k, 0, 0, w, h, 40); }, w / 2.0, h / 2.0, h * 0.6, pal::lemon,
        pal::lemon, 0.9, 0.0);
  }
  auto body = [=](cairo_t* k) { kit::RoundedRect(k, 10, 10, w - 20, h - 20, 34); };
  // The darker body is full height and the lighter one over it is 12 pixels shorter, which leaves
  // a darker lip along the bottom.
  kit::Fill(cr, body, Shade(c, -0.12));
  kit::FillLinear(
      cr, [=](cairo_t* k) { kit::RoundedRect(k, 10, 10, w - 20, h - 32, 34); }, 0, 10, 0, h - 22,
      Shade(c, 0.15), c);
  kit::Stroke(cr, body, glow ? 7 : 5, glow ? Shade(rim, -0.1) : pal::outline);
  // The seed comes from the canvas size and the set, so cells of equal size in one set, such as
  // Daily2 and DailyToday2, carry their marks in the same places.
  kit::Rng rng(w * 7 + h + static_cast<int>(s));
  for (int i = 0; i < 5; ++i) {
    double x = rng.Range(30, w - 30.0), y = rng.Range(40, h - 40.0);
    if (s == UiSet::Christmas)
      ui::Snowflake(cr, x, y, 10, 3, Shade(c, -0.18));
    else if (s == UiSet::Halloween)
      ui::Sparkle(cr, x, y, 9, pal::lilac, 0.6);
    else
      kit::Fill(
          cr, [=](cairo_t* k) { kit::Heart(k, x, y, 18); }, Shade(c, -0.08));
  }
}

// One swappable sprite. The size is shared by all three sets, and paint is called once for each of
// them.
struct Group {
  const char* name;
  int w, h;
  Painter paint;
  const char* purpose;
};

// The order here becomes the order of the groups in the table. MetaFor matches on the names, so
// renaming a sliced group means changing it there too.
std::vector<Group> Groups() {
  return {
      {"BtnGreenCircle", 190, 200, CirclePainter(&SetLook::green, true, 1), "round green button"},
      {"BtnGreenLong", 380, 180, LongPainter(&SetLook::green, true, 2), "long green button (9-sliced)"},
      {"BtnRedCircle", 190, 200, CirclePainter(&SetLook::red, false, 3), "round red button"},
      {"BtnBlueCircle", 190, 200, CirclePainter(&SetLook::blue, false, 4), "round blue button"},
      {"BtnRedLong", 380, 180, LongPainter(&SetLook::red, false, 5), "long red button (9-sliced)"},
      {"BtnBlueLong", 380, 180, LongPainter(&SetLook::blue, false, 6), "long blue button (9-sliced)"},
      {"BtnCircleBase", 190, 200, CirclePainter(&SetLook::base, false, 7), "round neutral button base"},
      {"DailyDay71", 660, 96,
       [](cairo_t* c, int w, int h, UiSet s) { DayTitle(c, w, h, LookOf(s).day7Title, s); },
       "day 7 title bar of the daily reward"},
      {"DailyDay72", 660, 300,
       [](cairo_t* c, int w, int h, UiSet s) {
         DayBg(c, w, h, LookOf(s).day7Bg, LookOf(s).day7Title, s, false);
       },
       "day 7 cell background of the daily reward"},
      {"DailyToday1", 230, 76,
       [](cairo_t* c, int w, int h, UiSet s) { DayTitle(c, w, h, LookOf(s).todayTitle, s); },
       "title bar of the day that can be claimed"},
      {"DailyToday2", 230, 270,
       [](cairo_t* c, int w, int h, UiSet s) {
         // This is the one cell with the glow switched on, which sets it apart from the ordinary
         // cell of the same size.
         DayBg(c, w, h, LookOf(s).todayBg, LookOf(s).todayTitle, s, true);
       },
       "background of the day that can be claimed"},
      {"Daily2", 230, 270,
       [](cairo_t* c, int w, int h, UiSet s) {
         DayBg(c, w, h, LookOf(s).dayBg, LookOf(s).dayTitle, s, false);
       },
       "background of an ordinary day cell"},
      {"IconCamera", 180, 190, IconPainter(&SetLook::iconCamera, Glyph::Camera, 11), "camera button"},
      {"IconDownload", 180, 190, IconPainter(&SetLook::iconDownload, Glyph::Download, 12),
       "save-photo button"},
      {"IconHome", 180, 190, IconPainter(&SetLook::iconHome, Glyph::Home, 13), "home button"},
      {"IconUndo", 180, 190, IconPainter(&SetLook::iconUndo, Glyph::Undo, 14), "undo button"},
      {"IconSetting", 180, 190, IconPainter(&SetLook::iconSetting, Glyph::Settings, 15), "settings button"},
      {"Popup1", 720, 820, Panel, "popup panel (9-sliced)"},
      {"Popup2", 640, 170, Ribbon, "popup title ribbon (9-sliced)"},
      {"SelectItemEff", 280, 280, SelectGlow, "glow behind the chosen tool or open bag"},
      {"HomeStar2", 80, 80, StarPainter(1.0), "small star on the home roster"},
      {"HomeStar3", 120, 120, StarPainter(1.0), "big star on the home roster"},
      {"Arrow", 150, 170, ArrowBtn, "picker page arrow (points right; mirror for previous)"},
      {"Done", 240, 180, DoneBtn, "done button of the last picker page"},
      {"IconDaily", 180, 190, DailyIcon, "daily reward button"},
  };
}

// Extra per-set sprites the daily popup's arrays need (ordinary title bar); not a swap group.
void DailyTitleSet(SpriteWriter& w, nlohmann::ordered_json& extra) {
  // Starts as null and turns into an array at the first push_back. The entries have no keys, so
  // their position alone tells the sets apart: default, Christmas, Halloween.
  nlohmann::ordered_json row;
  for (UiSet s : {UiSet::Default, UiSet::Christmas, UiSet::Halloween}) {
    kit::Canvas c(230, 76);
    DayTitle(c.cr(), 230, 76, LookOf(s).dayTitle, s);
    const std::string rel = Named("Daily1", s);
    w.Save(rel, c, "title bar of an ordinary day cell", Sliced(40, 20, 40, 20));
    row.push_back(rel);
  }
  extra["dailyTitleBar"] = row;
}

// Chooses the slicing from the bare group name. It must not be given the result of Named, because
// a suffixed name such as Popup1Old would miss the equality tests and get the plain metadata that
// unsliced sprites receive.
SpriteMeta MetaFor(const std::string& g) {
  if (g.find("Long") != std::string::npos || g == "Done") return Sliced(90, 40, 90, 70);
  if (g == "Popup1") return Sliced(150);
  if (g == "Popup2") return Sliced(190, 50, 190, 50);
  if (g == "DailyDay71" || g == "DailyToday1") return Sliced(48, 20, 48, 20);
  if (g == "DailyDay72" || g == "DailyToday2" || g == "Daily2") return Sliced(50);
  return {};
}

}  // namespace

nlohmann::ordered_json ThemeSets(SpriteWriter& w) {
  nlohmann::ordered_json table;
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const Group& g : Groups()) {
    nlohmann::ordered_json row;
    row["group"] = g.name;
    // Must stay in the same order as the sets in the loop below, since k moves through both
    // together.
    const char* keys[] = {"default", "christmas", "halloween"};
    int k = 0;
    for (UiSet s : {UiSet::Default, UiSet::Christmas, UiSet::Halloween}) {
      // Each set gets a new canvas, so nothing painted for one can show in the next.
      kit::Canvas c(g.w, g.h);
      g.paint(c.cr(), g.w, g.h, s);
      const std::string rel = Named(g.name, s);
      w.Save(rel, c, std::string(g.purpose) + " (" + keys[k] + " set)", MetaFor(g.name));
      // k advances only here, after Save has used keys[k] for the description.
      row[keys[k++]] = rel;
    }
    groups.push_back(row);
  }
  // The table keeps insertion order: themeGroups first, then dailyTitleBar, then the lists of
  // sprites that belong to one set.
  table["themeGroups"] = groups;
  DailyTitleSet(w, table);
  ThemeOnlySprites(w, table);
  return table;
}

}  // namespace assetgen::iface
