/*
 * Paints the interface art with cairo: glossy buttons, outlined text, icon glyphs and a flash
 * burst. RoundIconButton combines ButtonFace with DrawGlyph, while SoftShadow is left for the
 * caller to paint before a face. DrawGlyph maps a 100-unit box onto the wanted place and size,
 * then runs GlyphBody once for the shadow, once for the outlines and once for the fills. The glyph
 * functions describe their parts through a GlyphPen, which decides from the current pass how each
 * part is painted. Nothing is kept between calls except what is on the cairo context, so paint
 * order alone decides what covers what.
 */
#include "ui_art.h"

#include <cmath>
#include <functional>
#include <vector>

namespace assetgen::ui {

using kit::PathFn;
using kit::Pt;

// Fakes a blur by stacking three growing rounded rects, each at a third of alpha. Where all three
// overlap the result is close to alpha: 0.16 gives about 0.15. Towards the rim fewer layers
// overlap, so the edge fades.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  for (int i = 0; i < 3; ++i) {
    double g = 2.0 + i * 3.0;
    cairo_new_path(cr);
    // The growth g is 2, 5 and 8. Sideways it is split evenly, but the top edge moves down by 0.3
    // g and the bottom edge by 0.8 g, so the shadow falls mostly below the button: its bottom lies
    // 7.6, 10 and 12.4 units under the face.
    kit::RoundedRect(cr, x - g * 0.5, y + 6 + g * 0.3, w + g, h + g * 0.5, r + g * 0.5);
    kit::SetRgb(cr, pal::outline, alpha / 3);
    cairo_fill(cr);
  }
}

void ButtonFace(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, double lw) {
  // A tenth of the height, but at least 6 so that the lip still shows on small buttons: h = 100
  // gives 10, while h = 40 gives 6 instead of 4.
  const double lip = std::max(6.0, h * 0.1);
  auto outer = [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
  // The whole button is first filled dark. The lighter face painted next is shorter by the lip, so
  // the strip left uncovered at the bottom becomes the lip.
  kit::Fill(cr, outer, Shade(base, -0.3));
  cairo_save(cr);
  cairo_new_path(cr);
  outer(cr);
  cairo_clip(cr);
  auto top = [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h - lip, r); };
  kit::FillLinear(cr, top, 0, y, 0, y + h - lip, Shade(base, 0.22), base);
  // Gloss band across the upper half, inset from the rounded ends.
  double gi = std::min(r * 0.55, w * 0.2);
  cairo_new_path(cr);
  // The inset is capped at a fifth of the width, so the band keeps at least 60% of it even on a
  // round button. With w = h = 100 and r = 50 it is 20 wide on each side, and the band is 60 x 26
  // with a radius of half its height, which gives pill ends.
  kit::RoundedRect(cr, x + gi, y + h * 0.09, w - 2 * gi, h * 0.26, h * 0.13);
  kit::SetRgb(cr, pal::white, 0.42);
  cairo_fill(cr);
  cairo_restore(cr);
  // Stroked after the restore because the clip follows this same edge and would cut away the outer
  // half of the line.
  kit::Stroke(cr, outer, lw);
}

void Title(cairo_t* cr, const std::string& text, double size, double cx, double cy, Rgb fill, double strokeW,
           Rgb stroke) {
  cairo_save(cr);
  // The family is looked up by name when the program runs. If it is not installed, cairo uses a
  // substitute face rather than failing, and the text comes out in another shape and width.
  cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_new_path(cr);
  // Centres the inked box, not the advance width or the baseline. For a width of 200, an x_bearing
  // of 4 and cx = 300 the pen starts at 196, so the ink runs from 200 to 400. Since the height is
  // also measured from the ink, strings with and without descenders get different baselines for
  // the same cy.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  if (strokeW > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the letter edge and the fill then covers its inner half, so
    // doubling the width leaves strokeW visible outside. The path must be preserved for that fill.
    cairo_set_line_width(cr, strokeW * 2);
    kit::SetRgb(cr, stroke);
    cairo_stroke_preserve(cr);
  }
  kit::SetRgb(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// Glyphs are drawn twice in a 100-unit box: an outline pass (everything widened by the outline) and a
// fill pass. Details ("cuts") are painted only in the fill pass, in the outline or accent colour.
struct GlyphPen {
  cairo_t* cr;
  bool outlinePass;
  Rgb fill, line, accent;
  double lw;  // outline width in box units

  // In the outline pass the part is filled as well as stroked, giving a solid silhouette lw larger
  // on all sides. Because every part's outline is down before any fill starts, overlapping parts
  // merge into one figure with no line between them.
  void Shape(const PathFn& p) const {
    cairo_new_path(cr);
    p(cr);
    if (outlinePass) {
      kit::SetRgb(cr, line);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, lw * 2);
      cairo_stroke(cr);
    } else {
      kit::SetRgb(cr, fill);
      cairo_fill(cr);
    }
  }
  // Widening by twice lw leaves lw showing on each side of the later fill stroke. The round caps
  // set by DrawGlyph carry the outline around open ends too.
  void Line(const PathFn& p, double w) const {
    cairo_new_path(cr);
    p(cr);
    cairo_set_line_width(cr, outlinePass ? w + lw * 2 : w);
    kit::SetRgb(cr, outlinePass ? line : fill);
    cairo_stroke(cr);
  }
  // Skipped in the outline pass, so a cut adds nothing to the silhouette or the shadow. It is not
  // clipped to the shape beneath; its coordinates alone keep it inside.
  void Cut(const PathFn& p, bool useAccent = false) const {
    if (outlinePass) return;
    cairo_new_path(cr);
    p(cr);
    kit::SetRgb(cr, useAccent ? accent : line);
    cairo_fill(cr);
  }
  void CutLine(const PathFn& p, double w, bool useAccent = false) const {
    if (outlinePass) return;
    cairo_new_path(cr);
    p(cr);
    cairo_set_line_width(cr, w);
    kit::SetRgb(cr, useAccent ? accent : line);
    cairo_stroke(cr);
  }
  // Re-fills a shape in the fill colour during the fill pass (an island inside a cut).
  void Island(const PathFn& p) const {
    if (outlinePass) return;
    cairo_new_path(cr);
    p(cr);
    kit::SetRgb(cr, fill);
    cairo_fill(cr);
  }
};

// The points are copied into the closure because the path is traced later, and more than once. The
// list must not be empty, since pts[0] is read unchecked.
PathFn Poly(std::vector<Pt> pts) {
  return [pts](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
    cairo_close_path(c);
  };
}
// Like Poly but left unclosed, so a stroke gets caps at both ends. It also needs at least one
// point.
PathFn Open(std::vector<Pt> pts) {
  return [pts](cairo_t* c) {
    cairo_move_to(c, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
  };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) {
    // Without a new sub-path cairo would draw a straight line from the current point to the start
    // of the arc.
    cairo_new_sub_path(c);
    cairo_arc(c, x, y, r, 0, 2 * M_PI);
    cairo_close_path(c);
  };
}
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
// Relies on the pen having cleared the path, as it opens no sub-path of its own. Angles are in
// radians and y points down, so they grow clockwise on screen: M_PI to 2 * M_PI runs over the top.
PathFn Arc(double x, double y, double r, double a0, double a1) {
  return [=](cairo_t* c) { cairo_arc(c, x, y, r, a0, a1); };
}

void GlyphHome(const GlyphPen& p) {
  p.Shape(Poly({{50, 10}, {92, 48}, {80, 48}, {80, 88}, {20, 88}, {20, 48}, {8, 48}}));
  p.Cut(Rect(40, 60, 20, 28, 5));
  p.Cut(Rect(64, 16, 10, 18, 2), true);
}
void GlyphCamera(const GlyphPen& p) {
  p.Shape(Rect(30, 16, 40, 20, 6));
  p.Shape(Rect(8, 28, 84, 60, 14));
  p.Cut(Circle(50, 58, 20));
  // Order makes the rings of the lens: the dark disc of radius 20, this fill disc of 13 and the
  // accent disc of 7 leave a dark ring 7 wide and a light one 6 wide.
  p.Island(Circle(50, 58, 13));
  p.Cut(Circle(50, 58, 7), true);
  p.Cut(Circle(78, 40, 4.5), true);
}
void GlyphDownload(const GlyphPen& p) {
  p.Shape(Poly({{40, 8}, {60, 8}, {60, 40}, {76, 40}, {50, 68}, {24, 40}, {40, 40}}));
  p.Line(Open({{14, 64}, {14, 86}, {86, 86}, {86, 64}}), 11);
}
void GlyphShare(const GlyphPen& p) {
  p.Line(Open({{72, 24}, {28, 50}, {72, 76}}), 9);
  p.Shape(Circle(28, 50, 15));
  p.Shape(Circle(72, 24, 15));
  p.Shape(Circle(72, 76, 15));
}
void GlyphSettings(const GlyphPen& p) {
  std::vector<Pt> pts;
  const int teeth = 8;
  // Each tooth takes four points, 11.25 degrees apart: two on the outer radius, then two on the
  // inner one. The half-step offset puts points 0 and 1 at -5.6 and +5.6 degrees, so the first
  // tooth is centred on the horizontal axis.
  for (int i = 0; i < teeth * 4; ++i) {
    double a = 2 * M_PI * (i - 0.5) / (teeth * 4);
    double r = (i % 4 == 0 || i % 4 == 1) ? 44 : 33;
    pts.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
  }
  p.Shape(Poly(pts));
  p.Cut(Circle(50, 50, 14));
}
void GlyphUndo(const GlyphPen& p) {
  p.Line(
      [](cairo_t* c) {
        cairo_move_to(c, 34, 36);
        cairo_line_to(c, 58, 36);
        cairo_curve_to(c, 92, 36, 92, 84, 58, 84);
        cairo_line_to(c, 34, 84);
      },
      13);
  // The arrow head's base at x = 38 overlaps the start of the line at x = 34, so the two join
  // without a gap.
  p.Shape(Poly({{10, 36}, {38, 14}, {38, 58}}));
}
void GlyphReplay(const GlyphPen& p) {
  const double a0 = M_PI * 0.2, a1 = M_PI * 1.72, r = 29;
  p.Line(Arc(50, 52, r, a0, a1), 12);
  // The head is built from the end of the arc: (tx, ty) is the clockwise tangent there and (nx,
  // ny) points outwards. The tip lies 20 units ahead, about (84, 42), and the base is 17 to each
  // side and 4 behind the end, which hides the line's round cap.
  const double ex = 50 + r * std::cos(a1), ey = 52 + r * std::sin(a1);
  const double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
  p.Shape(Poly({{ex + tx * 20, ey + ty * 20},
                {ex + nx * 17 - tx * 4, ey + ny * 17 - ty * 4},
                {ex - nx * 17 - tx * 4, ey - ny * 17 - ty * 4}}));
}
void GlyphDaily(const GlyphPen& p) {
  p.Shape(Rect(12, 22, 76, 68, 12));
  p.Line(Open({{32, 10}, {32, 30}}), 10);
  p.Line(Open({{68, 10}, {68, 30}}), 10);
  p.CutLine(Open({{16, 40}, {84, 40}}), 5);
  p.Cut([](cairo_t* c) { kit::Heart(c, 50, 65, 34); }, true);
}
void GlyphNext(const GlyphPen& p) {
  p.Line(Open({{34, 16}, {68, 50}, {34, 84}}), 20);
}
void GlyphPrevious(const GlyphPen& p) {
  // GlyphNext mirrored about x = 50, so a change to one needs the same change in the other.
  p.Line(Open({{66, 16}, {32, 50}, {66, 84}}), 20);
}
void GlyphDone(const GlyphPen& p) {
  p.Line(Open({{18, 52}, {40, 74}, {84, 28}}), 18);
}
void GlyphClose(const GlyphPen& p) {
  p.Line(Open({{24, 24}, {76, 76}}), 18);
  p.Line(Open({{76, 24}, {24, 76}}), 18);
}
void GlyphTheme(const GlyphPen& p) {
  p.Shape([](cairo_t* c) { kit::Star(c, 42, 56, 38, 12, 4); });
  p.Shape([](cairo_t* c) { kit::Star(c, 78, 20, 16, 5, 4); });
  p.Shape(Circle(80, 76, 7));
}
void GlyphDecor(const GlyphPen& p) {
  p.Line(Open({{76, 30}, {88, 30}, {88, 52}, {50, 58}, {50, 70}}), 8);
  p.Shape(Rect(10, 16, 68, 28, 12));
  p.Shape(Rect(41, 66, 18, 26, 6));
  p.Cut(Rect(18, 22, 52, 8, 4), true);
}
void GlyphMusic(const GlyphPen& p) {
  p.Line(Open({{44, 72}, {44, 24}}), 9);
  p.Line(Open({{82, 64}, {82, 16}}), 9);
  p.Shape(Poly({{40, 20}, {86, 8}, {86, 26}, {40, 38}}));
  p.Shape([](cairo_t* c) { kit::Ellipse(c, 32, 74, 16, 13); });
  p.Shape([](cairo_t* c) { kit::Ellipse(c, 70, 66, 16, 13); });
}
void GlyphSound(const GlyphPen& p) {
  p.Shape(Poly({{10, 36}, {30, 36}, {54, 14}, {54, 86}, {30, 64}, {10, 64}}));
  p.Line(Arc(56, 50, 18, -M_PI / 4, M_PI / 4), 9);
  p.Line(Arc(56, 50, 34, -M_PI / 4, M_PI / 4), 9);
}
void Slash(const GlyphPen& p) {
  p.Line(Open({{14, 14}, {86, 86}}), 11);
}
void GlyphVideo(const GlyphPen& p) {
  p.Shape(Rect(6, 24, 64, 52, 12));
  p.Shape(Poly({{66, 50}, {94, 28}, {94, 72}}));
  p.Cut(Poly({{28, 37}, {28, 63}, {50, 50}}), true);
}
void GlyphHeart(const GlyphPen& p) {
  p.Shape([](cairo_t* c) { kit::Heart(c, 50, 54, 86); });
}
void GlyphLock(const GlyphPen& p) {
  p.Line(
      [](cairo_t* c) {
        cairo_move_to(c, 30, 48);
        cairo_line_to(c, 30, 34);
        // Starts at (30, 34), exactly where the left side ends, and arches over the top to (70,
        // 34). Both legs run on to y = 48, below the body's top edge at 44, so no gap shows.
        cairo_arc(c, 50, 34, 20, M_PI, 2 * M_PI);
        cairo_line_to(c, 70, 48);
      },
      11);
  p.Shape(Rect(16, 44, 68, 48, 12));
  p.Cut(Circle(50, 62, 7));
  p.Cut(Rect(46.5, 62, 7, 16, 3));
}
void GlyphGift(const GlyphPen& p) {
  p.Line(
      [](cairo_t* c) {
        cairo_move_to(c, 50, 30);
        cairo_curve_to(c, 30, 4, 14, 22, 50, 30);
        cairo_move_to(c, 50, 30);
        cairo_curve_to(c, 70, 4, 86, 22, 50, 30);
      },
      8);
  p.Shape(Rect(16, 46, 68, 44, 7));
  p.Shape(Rect(10, 30, 80, 20, 6));
  // Spans lid and box in one piece, from y = 30 to 90, so it must come after both shapes.
  p.Cut(Rect(44, 30, 12, 60, 2), true);
}
void GlyphStar(const GlyphPen& p) {
  p.Shape([](cairo_t* c) { kit::Star(c, 50, 54, 46, 21, 5); });
}
void GlyphBack(const GlyphPen& p) {
  p.Shape(Poly({{8, 50}, {44, 16}, {44, 36}, {90, 36}, {90, 64}, {44, 64}, {44, 84}}));
}
void GlyphShop(const GlyphPen& p) {
  p.Line(Arc(50, 36, 17, M_PI, 2 * M_PI), 8);
  p.Shape(Poly({{14, 34}, {86, 34}, {80, 90}, {20, 90}}));
  p.Cut([](cairo_t* c) { kit::Heart(c, 50, 62, 30); }, true);
}
void GlyphChair(const GlyphPen& p) {
  p.Line(Open({{30, 66}, {24, 92}}), 8);
  p.Line(Open({{70, 66}, {76, 92}}), 8);
  p.Shape(Rect(26, 8, 48, 50, 16));
  p.Shape(Rect(14, 54, 72, 16, 7));
}
void GlyphTable(const GlyphPen& p) {
  p.Line(Open({{24, 44}, {20, 90}}), 8);
  p.Line(Open({{76, 44}, {80, 90}}), 8);
  p.Shape(Rect(8, 36, 84, 14, 6));
  p.Shape(Rect(26, 50, 48, 16, 4));
  p.Line([](cairo_t* c) { kit::Ellipse(c, 50, 18, 11, 13); }, 7);
}
void GlyphPicture(const GlyphPen& p) {
  p.Shape(Rect(8, 16, 84, 70, 10));
  p.Cut(Rect(18, 26, 64, 50, 5), true);
  // The hills share the bottom edge of the accent window (26 + 50 = 76) and its width from 18 to
  // 82. Moving the window means moving these points as well.
  p.Island(Poly({{18, 76}, {40, 48}, {56, 66}, {66, 56}, {82, 76}}));
  p.Island(Circle(66, 38, 6));
}
void GlyphScissors(const GlyphPen& p) {
  p.Line(Open({{38, 62}, {70, 10}}), 10);
  p.Line(Open({{62, 62}, {30, 10}}), 10);
  // A stroked circle stays hollow and is outlined on its inner edge too. The open hole has a
  // radius of 13 - 4.5 - lw, so 3.5 units remain at lw = 5 and a thicker outline soon closes it.
  p.Line(Circle(30, 76, 13), 9);
  p.Line(Circle(70, 76, 13), 9);
}
void GlyphGlasses(const GlyphPen& p) {
  p.Line(Open({{40, 50}, {50, 44}, {60, 50}}), 7);
  p.Line(Open({{10, 46}, {4, 34}}), 7);
  p.Line(Open({{90, 46}, {96, 34}}), 7);
  p.Shape(Rect(8, 38, 34, 28, 12));
  p.Shape(Rect(58, 38, 34, 28, 12));
  // Leaves a rim 6 units wide at the sides and 5 at the top and bottom.
  p.Cut(Rect(14, 43, 22, 18, 8), true);
  p.Cut(Rect(64, 43, 22, 18, 8), true);
}
void GlyphNecklace(const GlyphPen& p) {
  p.Line(
      [](cairo_t* c) {
        cairo_move_to(c, 16, 14);
        cairo_curve_to(c, 16, 60, 84, 60, 84, 14);
      },
      7);
  p.Shape([](cairo_t* c) { kit::Heart(c, 50, 68, 34); });
}
void GlyphHat(const GlyphPen& p) {
  p.Shape([](cairo_t* c) { kit::Ellipse(c, 50, 70, 46, 14); });
  p.Shape(Rect(24, 22, 52, 50, 16));
  p.Cut(Rect(24, 54, 52, 10, 2), true);
}
void GlyphClothes(const GlyphPen& p) {
  p.Shape(Poly({{34, 12},
                {50, 22},
                {66, 12},
                {92, 30},
                {80, 46},
                {70, 40},
                {76, 90},
                {24, 90},
                {30, 40},
                {20, 46},
                {8, 30}}));
  p.Cut([](cairo_t* c) { kit::Heart(c, 50, 58, 24); }, true);
}
void GlyphEarring(const GlyphPen& p) {
  // Runs 36 degrees past the half circle, so the right end curls down and in like a hook while the
  // left stays open.
  p.Line(Arc(50, 22, 12, M_PI, 2.2 * M_PI), 7);
  p.Line(Open({{50, 32}, {50, 46}}), 7);
  p.Shape([](cairo_t* c) {
    cairo_move_to(c, 50, 42);
    cairo_curve_to(c, 74, 62, 70, 90, 50, 90);
    cairo_curve_to(c, 30, 90, 26, 62, 50, 42);
    cairo_close_path(c);
  });
  p.Cut(Circle(50, 72, 7), true);
}
void GlyphPlus(const GlyphPen& p) {
  p.Line(Open({{50, 16}, {50, 84}}), 18);
  p.Line(Open({{16, 50}, {84, 50}}), 18);
}

// There is no default case, so compilers that check enum switches can point out a Glyph without a
// drawing. A value outside the enum paints nothing.
void GlyphBody(const GlyphPen& p, Glyph g) {
  switch (g) {
    case Glyph::Home:
      return GlyphHome(p);
    case Glyph::Camera:
      return GlyphCamera(p);
    case Glyph::Download:
      return GlyphDownload(p);
    case Glyph::Share:
      return GlyphShare(p);
    case Glyph::Settings:
      return GlyphSettings(p);
    case Glyph::Undo:
      return GlyphUndo(p);
    case Glyph::Daily:
      return GlyphDaily(p);
    case Glyph::Next:
      return GlyphNext(p);
    case Glyph::Previous:
      return GlyphPrevious(p);
    case Glyph::Done:
      return GlyphDone(p);
    case Glyph::Replay:
      return GlyphReplay(p);
    case Glyph::Theme:
      return GlyphTheme(p);
    case Glyph::Decor:
      return GlyphDecor(p);
    case Glyph::Music:
      return GlyphMusic(p);
    case Glyph::MusicOff:
      // The off state redraws the normal glyph and adds the bar, so changes to GlyphMusic show in
      // both.
      GlyphMusic(p);
      return Slash(p);
    case Glyph::Sound:
      return GlyphSound(p);
    case Glyph::SoundOff:
      GlyphSound(p);
      return Slash(p);
    case Glyph::Close:
      return GlyphClose(p);
    case Glyph::Video:
      return GlyphVideo(p);
    case Glyph::Heart:
      return GlyphHeart(p);
    case Glyph::Lock:
      return GlyphLock(p);
    case Glyph::Gift:
      return GlyphGift(p);
    case Glyph::Star:
      return GlyphStar(p);
    case Glyph::Back:
      return GlyphBack(p);
    case Glyph::Shop:
      return GlyphShop(p);
    case Glyph::Chair:
      return GlyphChair(p);
    case Glyph::Table:
      return GlyphTable(p);
    case Glyph::Picture:
      return GlyphPicture(p);
    case Glyph::Scissors:
      return GlyphScissors(p);
    case Glyph::Glasses:
      return GlyphGlasses(p);
    case Glyph::Necklace:
      return GlyphNecklace(p);
    case Glyph::Hat:
      return GlyphHat(p);
    case Glyph::Clothes:
      return GlyphClothes(p);
    case Glyph::Earring:
      return GlyphEarring(p);
    case Glyph::Plus:
      return GlyphPlus(p);
  }
}

}  // namespace

void DrawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb fill, double lw, Rgb outline,
               Rgb accent) {
  // Pixels per box unit. The outline width is divided by it below because the scale multiplies it
  // again: at size 50 and lw 5, k is 0.5 and the pen gets 10 units, which come out as 5 pixels.
  // The size must be above zero, as cairo rejects a zero scale.
  const double k = size / 100.0;
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, k, k);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A soft drop shadow first, then the outline and the fill.
  cairo_save(cr);
  // Applied after the scale, so the shadow drops by 5 box units, or 5% of the glyph size.
  cairo_translate(cr, 0, 5);
  // The silhouette is collected in a group and painted once at a quarter strength. Painting the
  // parts translucent one by one would darken the places where they overlap.
  cairo_push_group(cr);
  GlyphBody(GlyphPen{cr, true, fill, outline, accent, lw / k}, g);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);
  cairo_restore(cr);
  GlyphBody(GlyphPen{cr, true, fill, outline, accent, lw / k}, g);
  GlyphBody(GlyphPen{cr, false, fill, outline, accent, lw / k}, g);
  cairo_restore(cr);
}

void RoundIconButton(cairo_t* cr, double cx, double cy, double d, Rgb base, Glyph g, double glyphScale) {
  ButtonFace(cr, cx - d / 2, cy - d / 2, d, d, d / 2, base, std::max(4.0, d * 0.035));
  // The glyph is raised by 4% of d because the lip takes up the bottom of the button and the
  // visible face is centred higher. For d = 200 the lip is 20, the face centre sits 10 up and the
  // glyph 8. Accents use a slightly darker base, so they look like the button showing through.
  DrawGlyph(cr, g, cx, cy - d * 0.04, d * glyphScale, pal::white, std::max(3.0, d * 0.03), pal::outline,
            Shade(base, -0.1));
}

void FlashBurst(cairo_t* cr, int size) {
  // The radius is just over half the diagonal of the square (0.7071 of size), so the gradient
  // reaches into the corners.
  const double c = size / 2.0, r = size * 0.71;
  kit::FillRadial(
      cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 0, size, size); }, c, c, r, pal::white,
      Shade(pal::lemon, 0.55), 1.0, 0.8);
  // rays: long thin wedges, alternately long and short
  for (int i = 0; i < 16; ++i) {
    // The rays are 22.5 degrees apart, and the 0.1 radian turn keeps them off the axes. At size
    // 400 the even ones are 200 long and the odd ones 144.
    const double a = 2 * M_PI * i / 16 + 0.1, len = (i % 2 ? 0.36 : 0.5) * size, w = i % 2 ? 0.05 : 0.08;
    PathFn ray = [=](cairo_t* k) {
      cairo_move_to(k, c + std::cos(a - w) * size * 0.05, c + std::sin(a - w) * size * 0.05);
      cairo_line_to(k, c + std::cos(a) * len, c + std::sin(a) * len);
      cairo_line_to(k, c + std::cos(a + w) * size * 0.05, c + std::sin(a + w) * size * 0.05);
      cairo_close_path(k);
    };
    kit::Fill(cr, ray, pal::white, 0.9);
  }
  // a halo ring and a bright core
  kit::Stroke(
      cr, [=](cairo_t* k) { kit::Ellipse(k, c, c, size * 0.3, size * 0.3); }, size * 0.03, pal::white, 0.7);
  // Painted last, so the core covers the blunt inner ends of the rays, which start at 0.05 of size
  // from the centre.
  kit::FillRadial(
      cr, [=](cairo_t* k) { kit::Ellipse(k, c, c, size * 0.22, size * 0.22); }, c, c, size * 0.22, pal::white,
      pal::white, 1.0, 0.0);
}

}  // namespace assetgen::ui
