// Building blocks of the interface look: chunky glossy buttons with a dark
// lip, outlined white glyphs and rounded title text.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "draw_kit.h"
#include "palette.h"

namespace assetgen::ui {

/// The three interface sets the theme switch swaps between.
enum class UiSet { Default, Christmas, Halloween };

/// Leaf green of the "green" buttons; mixed from the palette so it sits with the other colours.
inline Rgb Green() {
  return kit::Mix(pal::mintDeep, pal::lemon, 0.28);
}

/// Glossy button face filling (x, y, w, h) with corner radius r: lighter top, dark lip at the bottom,
/// a white gloss band and the plum outline of width lw.
void ButtonFace(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, double lw = 5);
/// Soft plum shadow under a button-sized rounded rect (drawn before the face).
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.16);

/// Text centred on (cx, cy) in the rounded game face, outlined first so the fill stays crisp.
void Title(cairo_t* cr, const std::string& text, double size, double cx, double cy, Rgb fill, double strokeW,
           Rgb stroke = pal::outline);

/// A camera flash of size x size pixels: white light bursting from the middle in rays and a halo, warm at
/// the edges, so it reads as a flash even when stretched over the screen.
void FlashBurst(cairo_t* cr, int size);

/// Interface glyphs, drawn as a filled shape with an outline.
enum class Glyph {
  Home,
  Camera,
  Download,
  Share,
  Settings,
  Undo,
  Daily,
  Next,
  Previous,
  Done,
  Replay,
  Theme,
  Decor,
  Music,
  MusicOff,
  Sound,
  SoundOff,
  Close,
  Video,
  Heart,
  Lock,
  Gift,
  Star,
  Back,
  Shop,
  Chair,
  Table,
  Picture,
  Scissors,
  Glasses,
  Necklace,
  Hat,
  Clothes,
  Earring,
  Plus
};

/// Draws glyph g centred on (cx, cy), size px across, in fill with an outline of lw; accent colours
/// small inner details (ribbons, lens) where the glyph has them.
void DrawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double size, Rgb fill = pal::white, double lw = 5,
               Rgb outline = pal::outline, Rgb accent = pal::pink);

/// Round glossy button of diameter d at (cx, cy) with glyph g on it (white, outlined).
void RoundIconButton(cairo_t* cr, double cx, double cy, double d, Rgb base, Glyph g,
                     double glyphScale = 0.56);

}  // namespace assetgen::ui
