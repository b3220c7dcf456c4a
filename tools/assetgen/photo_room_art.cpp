// Photo rooms: one studio layout (valance, side curtains, marquee frame,
// stage floor, soft-box lights) dressed per look, so every backdrop bought
// in the decoration screen reads as the same room in a new mood.
#include <cmath>
#include <vector>

#include "draw_kit.h"
#include "palette.h"
#include "room_art.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::room {

using kit::Mix;
using kit::PathFn;

namespace {

// The colour set for one look. PhotoStyleFor fills it by position, so the order of the fields here
// must match the order in its return lists. The curtain colour is used three times: for the
// drapes, darkened for the valance and lightened for the rug.
struct PhotoStyle {
  Rgb wallTop, wallBottom, curtain, frame, paperTop, paperBottom, floor;
};

// Picks the colours for a look by mixing and shading palette entries. The switch has no default
// label: Default breaks out to the last return, and a value outside the enum would end up there as
// well.
PhotoStyle PhotoStyleFor(PhotoLook look) {
  switch (look) {
    case PhotoLook::Christmas:
      return {Mix(pal::pine, pal::white, 0.55), Mix(pal::pine, pal::white, 0.35), pal::santaRed, pal::gold,
              Shade(pal::pine, -0.1),           Shade(pal::pine, -0.35),          pal::wood};
    case PhotoLook::Halloween:
      return {Mix(pal::night, pal::lilacDeep, 0.5),
              pal::night,
              pal::lilacDeep,
              pal::pumpkin,
              Mix(pal::night, pal::lilacDeep, 0.6),
              Shade(pal::night, -0.2),
              Shade(pal::night, 0.2)};
    case PhotoLook::RedSanta:
      return {Mix(pal::santaRed, pal::white, 0.25),
              Shade(pal::santaRed, -0.05),
              pal::cream,
              pal::gold,
              pal::santaRed,
              Shade(pal::santaRed, -0.3),
              pal::wood};
    case PhotoLook::Beach:
      return {Mix(pal::sky, pal::white, 0.5),
              pal::sky,
              pal::coral,
              pal::white,
              Mix(pal::sky, pal::white, 0.3),
              pal::skyDeep,
              Mix(pal::lemon, pal::peach, 0.4)};
    case PhotoLook::Garden:
      return {Mix(pal::mint, pal::white, 0.55),
              pal::mint,
              pal::peach,
              pal::white,
              Mix(pal::mint, pal::white, 0.2),
              pal::mintDeep,
              Mix(pal::mintDeep, pal::pine, 0.5)};
    case PhotoLook::Starry:
      return {Mix(pal::night, pal::skyDeep, 0.3),
              pal::night,
              pal::lilacDeep,
              pal::gold,
              Mix(pal::night, pal::skyDeep, 0.4),
              Shade(pal::night, -0.25),
              Shade(pal::night, 0.25)};
    case PhotoLook::Candy:
      return {Mix(pal::lemon, pal::white, 0.6),
              Mix(pal::pinkPale, pal::lemon, 0.3),
              pal::pinkDeep,
              pal::white,
              pal::pinkPale,
              pal::pink,
              pal::lilac};
    case PhotoLook::Ocean:
      return {Mix(pal::mint, pal::sky, 0.5),
              Mix(pal::skyDeep, pal::mintDeep, 0.4),
              pal::lilac,
              pal::cream,
              Mix(pal::sky, pal::mint, 0.3),
              Shade(pal::skyDeep, -0.25),
              Mix(pal::lemon, pal::cream, 0.5)};
    case PhotoLook::Sakura:
      return {Mix(pal::pinkPale, pal::white, 0.4), pal::pinkPale, pal::lilac,           pal::wood,
              Mix(pal::pinkPale, pal::white, 0.5), pal::pink,     Shade(pal::wood, 0.1)};
    case PhotoLook::Default:
      break;
  }
  return {pal::cream,
          Mix(pal::pinkPale, pal::cream, 0.3),
          Mix(pal::pinkDeep, pal::coral, 0.4),
          pal::gold,
          pal::pinkPale,
          pal::pink,
          pal::wood};
}

// Shorthand for a ShadeStyle that sets the outline width and highlight and leaves the other fields
// at their defaults. Curtains changes the shadow offsets on the result itself. Width 0 is used for
// the sun and moons inside the paper.
kit::ShadeStyle Look(double lw, double hi = 0.0) {
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = hi;
  return st;
}
// The path builders capture their numbers by value because the returned function is called later,
// after these arguments are gone.
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) { kit::Ellipse(c, x, y, r, r); };
}

// The backdrop window as x, y, width and height. Paper, Frame and several trimmings place
// themselves from these four numbers, so moving the window moves them together. Curtains, lights
// and floor use fixed coordinates instead.
constexpr double kWx = kPhotoWindow[0], kWy = kPhotoWindow[1], kWw = kPhotoWindow[2], kWh = kPhotoWindow[3];
// The wall gradient in DrawPhotoRoom also ends at this height, so wall and floor meet here.
constexpr double kStage = 1560;  // top of the stage floor

// Fills the window with the paper gradient, then scatters the look's motif over it with the clip
// set to the window. Shapes may therefore run past the edges freely. The corner radius of 40 must
// match the inner edge of the ring in Frame, or gaps would show at the corners.
void Paper(cairo_t* cr, PhotoLook look, const PhotoStyle& st) {
  auto win = Rect(kWx, kWy, kWw, kWh, 40);
  kit::FillLinear(cr, win, 0, kWy, 0, kWy + kWh, st.paperTop, st.paperBottom);
  cairo_save(cr);
  // The clip takes whatever path is current, so leftovers from earlier drawing have to go before
  // the window is added.
  cairo_new_path(cr);
  win(cr);
  cairo_clip(cr);
  // The seed depends on the look alone, so a look gets the same scatter each time it is drawn.
  // Adding or removing one random draw shifts the items that come after it.
  kit::Rng rng(static_cast<std::uint64_t>(look) * 977 + 5);
  const double cx = kWx + kWw / 2;
  switch (look) {
    case PhotoLook::Default:
      for (int i = 0; i < 22; ++i) {
        double x = kWx + rng.Range(0, kWw), y = kWy + rng.Range(0, kWh);
        double size = rng.Range(40, 110);
        kit::Fill(
            cr, [=](cairo_t* c) { kit::Heart(c, x, y, size); }, pal::white, rng.Range(0.2, 0.5));
      }
      break;
    case PhotoLook::Christmas:
    case PhotoLook::RedSanta:
      for (int i = 0; i < 26; ++i)
        ui::Snowflake(cr, kWx + rng.Range(0, kWw), kWy + rng.Range(0, kWh), rng.Range(16, 40), 5, pal::white,
                      rng.Range(0.3, 0.7));
      for (int i = 0; i < 30; ++i)
        ui::Sparkle(cr, kWx + rng.Range(0, kWw), kWy + rng.Range(0, kWh), rng.Range(8, 18), pal::gold, 0.8);
      break;
    case PhotoLook::Halloween:
      kit::FillShaded(cr, Circle(cx + 220, kWy + 230, 130), pal::lemon, Look(0, 0.3));
      // The upper limit of 60% of the window height keeps the bats in the sky part of the paper.
      for (int i = 0; i < 7; ++i)
        ui::Bat(cr, kWx + rng.Range(60, kWw - 60), kWy + rng.Range(80, kWh * 0.6), rng.Range(60, 110),
                Shade(pal::night, -0.4));
      for (int i = 0; i < 30; ++i)
        ui::Sparkle(cr, kWx + rng.Range(0, kWw), kWy + rng.Range(0, kWh), rng.Range(5, 12), pal::white, 0.7);
      break;
    case PhotoLook::Beach: {
      kit::FillShaded(cr, Circle(cx - 230, kWy + 250, 110), pal::lemon, Look(0, 0.4));
      // The horizon, 55% of the way down the window. The water below it is a rectangle as tall as
      // the whole window, and the clip cuts off what hangs out at the bottom.
      double sea = kWy + kWh * 0.55;
      kit::FillLinear(cr, Rect(kWx, sea, kWw, kWh, 0), 0, sea, 0, sea + 300, pal::skyDeep,
                      Shade(pal::skyDeep, -0.2));
      for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        double y = sea + 40 + i * 45;
        // Each step of 80 draws one crest 60 wide and leaves a gap of 20, so a row looks like
        // broken ripples. The row is collected as one path and stroked once after the loop.
        for (double x = kWx; x < kWx + kWw; x += 80) {
          cairo_move_to(cr, x, y);
          cairo_curve_to(cr, x + 20, y - 12, x + 40, y - 12, x + 60, y);
        }
        cairo_set_line_width(cr, 5);
        kit::SetRgb(cr, pal::white, 0.5);
        cairo_stroke(cr);
      }
      // The sand is a wide ellipse centred 60 below the window with a vertical radius of 260, so
      // its top is 200 above the window's bottom edge in the middle and about 134 at the sides.
      // Its colour is the same mix as the Beach floor, which makes the beach seem to run on into
      // the room.
      kit::Fill(
          cr, [=](cairo_t* c) { kit::Ellipse(c, cx, kWy + kWh + 60, kWw * 0.75, 260); },
          Mix(pal::lemon, pal::peach, 0.4));
      break;
    }
    case PhotoLook::Garden:
      for (int i = 0; i < 60; ++i) {
        double x = kWx + rng.Range(0, kWw), y = kWy + rng.Range(0, kWh);
        kit::Fill(cr, Circle(x, y, rng.Range(30, 60)), Mix(pal::mintDeep, pal::pine, rng.Range(0, 0.6)), 0.7);
      }
      for (int i = 0; i < 40; ++i) {
        double x = kWx + rng.Range(0, kWw), y = kWy + rng.Range(0, kWh);
        const Rgb fl[] = {pal::pink, pal::lemon, pal::white, pal::peach, pal::lilac};
        // The index range has to follow the length of the array: five colours, 0 to 4. The same
        // holds for the sprinkles of Candy.
        Rgb c = fl[rng.Int(0, 4)];
        // Five petals, 72 degrees apart, sit 12 from the centre with radius 10. Neighbours are
        // about 14 apart and so overlap, and the gold dot drawn afterwards hides the small hole
        // left in the middle.
        for (int k = 0; k < 5; ++k) {
          double a = 2 * M_PI * k / 5;
          kit::Fill(cr, Circle(x + 12 * std::cos(a), y + 12 * std::sin(a), 10), c);
        }
        kit::Fill(cr, Circle(x, y, 7), pal::gold);
      }
      break;
    case PhotoLook::Starry:
      for (int i = 0; i < 90; ++i)
        ui::Sparkle(cr, kWx + rng.Range(0, kWw), kWy + rng.Range(0, kWh), rng.Range(5, 16), pal::white,
                    rng.Range(0.5, 1.0));
      kit::FillShaded(cr, Circle(cx + 200, kWy + 240, 110), pal::cream, Look(0, 0.3));
      // Makes the moon a crescent by covering its upper right with a second disc. The disc uses
      // the same mix as the Starry paperTop, so the two have to be changed together or the disc
      // becomes visible. The crescent is about 68 wide at its thickest.
      kit::Fill(cr, Circle(cx + 250, kWy + 210, 100), Mix(pal::night, pal::skyDeep, 0.4));
      break;
    case PhotoLook::Candy:
      // Diagonal stripes, 50 wide in every 120. Each leans right by the full window height over
      // its length, so the loop starts one window height left of the window; starting at kWx would
      // leave the upper left corner bare.
      for (double x = kWx - kWh; x < kWx + kWw; x += 120) {
        cairo_move_to(cr, x, kWy + kWh);
        cairo_line_to(cr, x + kWh, kWy);
        cairo_line_to(cr, x + kWh + 50, kWy);
        cairo_line_to(cr, x + 50, kWy + kWh);
        cairo_close_path(cr);
      }
      kit::SetRgb(cr, pal::white, 0.45);
      // The stripes are filled together as one path, after the loop has collected them.
      cairo_fill(cr);
      for (int i = 0; i < 70; ++i) {
        const Rgb sp[] = {pal::sky, pal::lemon, pal::mint, pal::lilac, pal::coral};
        // Half a turn covers every direction, because a sprinkle looks the same upside down. The
        // petals of Sakura rely on this too.
        double x = kWx + rng.Range(0, kWw), y = kWy + rng.Range(0, kWh), a = rng.Range(0, M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // The rectangle is centred on the origin so that it turns about its own middle after the
        // translate and rotate.
        kit::Fill(cr, Rect(-12, -4, 24, 8, 4), sp[rng.Int(0, 4)]);
        cairo_restore(cr);
      }
      break;
    case PhotoLook::Ocean:
      // Five light rays that lean left and widen from 70 at the top to 140 at the bottom. With a
      // step of 170 they stay apart, and the low alpha keeps them faint.
      for (int i = 0; i < 5; ++i) {
        double x = kWx + 120 + i * 170;
        cairo_move_to(cr, x, kWy);
        cairo_line_to(cr, x + 70, kWy);
        cairo_line_to(cr, x - 120, kWy + kWh);
        cairo_line_to(cr, x - 260, kWy + kWh);
        cairo_close_path(cr);
      }
      kit::SetRgb(cr, pal::white, 0.12);
      cairo_fill(cr);
      for (int i = 0; i < 40; ++i) {
        double x = kWx + rng.Range(0, kWw), y = kWy + rng.Range(0, kWh), r = rng.Range(8, 30);
        kit::Stroke(cr, Circle(x, y, r), 4, pal::white, 0.6);
        // The glint's offset and size are shares of r, so small and large bubbles keep the same
        // look.
        kit::Fill(cr, Circle(x - r * 0.35, y - r * 0.35, r * 0.22), pal::white, 0.7);
      }
      break;
    case PhotoLook::Sakura:
      for (int i = 0; i < 60; ++i) {
        double x = kWx + rng.Range(0, kWw), y = kWy + rng.Range(0, kWh), a = rng.Range(0, M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        kit::Fill(
            cr, [](cairo_t* c) { kit::Ellipse(c, 0, 0, 16, 9); }, pal::white, 0.75);
        cairo_restore(cr);
      }
      break;
  }
  // Soft vignette so the customer stands out in front of the paper.
  cairo_pattern_t* v =
      cairo_pattern_create_radial(cx, kWy + kWh * 0.45, kWw * 0.2, cx, kWy + kWh * 0.45, kWh * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(v, 1, pal::outline.r, pal::outline.g, pal::outline.b, 0.18);
  cairo_set_source(cr, v);
  // Paints everything inside the clip, which is still the window, so the vignette tints the paper
  // and its motifs but not the wall.
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  // Ends the clip as well; without this the frame and everything drawn later would be cut to the
  // window.
  cairo_restore(cr);
}

// Builds the frame as a ring 34 wide from two rounded rectangles, and uses that one path three
// times: as the fill, as the clip for the darker sides and as the outline. The bulbs go on top.
void Frame(cairo_t* cr, const PhotoStyle& st) {
  // A thick rounded frame with marquee bulbs all round the backdrop.
  cairo_save(cr);
  cairo_new_path(cr);
  kit::RoundedRect(cr, kWx - 34, kWy - 34, kWw + 68, kWh + 68, 64);
  kit::RoundedRect(cr, kWx, kWy, kWw, kWh, 40);
  // Even-odd makes the inner rectangle a hole. Both rectangles run the same way round, so the
  // default winding rule would fill the middle and cover the paper. The rule also applies to the
  // clip below.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // cairo_fill clears the current path, so the ring is copied first and appended again for each
  // later use. The copy belongs to this function and is freed after the outline.
  cairo_path_t* ring = cairo_copy_path(cr);
  kit::SetRgb(cr, st.frame);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, ring);
  cairo_clip(cr);
  kit::SetRgb(cr, Shade(st.frame, -0.25));
  // Shade along the bottom and right sides. The strips are wider than the frame, and the clip
  // trims them to the ring.
  cairo_rectangle(cr, 0, kWy + kWh, 1080, 80);
  cairo_rectangle(cr, kWx + kWw, 0, 60, 1920);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, ring);
  cairo_set_line_width(cr, 6);
  kit::SetRgb(cr, pal::outline);
  cairo_stroke(cr);
  cairo_path_destroy(ring);
  cairo_restore(cr);
  // Negative, so it moves outwards: half of the 34 wide ring, which puts the bulbs on its centre
  // line.
  const double inset = -17;
  const double x0 = kWx + inset, y0 = kWy + inset, w = kWw - 2 * inset, h = kWh - 2 * inset;
  auto bulb = [&](double x, double y) {
    kit::FillRadial(cr, Circle(x, y, 22), x, y, 22, pal::lemon, pal::lemon, 0.7, 0.0);
    kit::FillShaded(cr, Circle(x, y, 9), pal::cream, Look(3, 0.6));
  };
  // Both loops leave out the ends, so no bulb sits on a corner. That gives 9 on the top and bottom
  // and 13 on each side, 44 in total.
  for (int i = 1; i < 10; ++i) {
    bulb(x0 + w * i / 10, y0);
    bulb(x0 + w * i / 10, y0 + h);
  }
  for (int i = 1; i < 14; ++i) {
    bulb(x0, y0 + h * i / 14);
    bulb(x0 + w, y0 + h * i / 14);
  }
}

// Draws both drapes with one set of formulas, then the valance over their upper ends. Side is -1
// on the left and 1 on the right, and "edge - side * n" means n units in from that edge: 170 gives
// x = 170 on the left and 910 on the right.
void Curtains(cairo_t* cr, const PhotoStyle& st) {
  for (int side : {-1, 1}) {
    const double edge = side < 0 ? 0 : 1080;
    auto drape = [=](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, edge, 0);
      cairo_line_to(c, edge - side * 170, 0);
      // The drape narrows from 170 at the top to 44 at the tie, then swells to 110 at the floor.
      cairo_curve_to(c, edge - side * 170, 500, edge - side * 40, 800, edge - side * 44, 1000);
      cairo_curve_to(c, edge - side * 110, 1300, edge - side * 140, 1700, edge - side * 110, 1920);
      cairo_line_to(c, edge, 1920);
      cairo_close_path(c);
    };
    kit::ShadeStyle cs = Look(6, 0.2);
    cs.shadowDx = -side * 30;
    cs.shadowDy = 0.001;
    kit::FillShaded(cr, drape, st.curtain, cs);
    // Fold lines start 38, 76 and 114 from the edge and end at 14, 28 and 42, so they gather
    // towards the tie and stay inside its 44 wide waist.
    for (int k = 1; k <= 3; ++k) {
      double x = edge - side * 38 * k;
      kit::Stroke(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x, 10);
            cairo_curve_to(c, x, 500, x + side * 26 * k, 800, x + side * 24 * k, 980);
          },
          4, Shade(st.curtain, -0.25), 0.7);
    }
    // The gold tie is drawn after the folds to cover their lower ends. On the left it spans -15 to
    // 75, wider than the waist, with its outer end off the canvas.
    kit::FillShaded(cr, Rect(edge - side * 30 - 45, 975, 90, 40, 18), pal::gold, Look(5, 0.4));
  }
  // Valance with scallops and a gold fringe.
  auto val = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, 1080, 0);
    cairo_line_to(c, 1080, 120);
    // Six scallops, each 180 wide, run from right to left because the outline has just reached the
    // right end. The control points at 185 pull the curve down to about 169, not to 185 itself.
    for (int i = 6; i > 0; --i) {
      double x1 = 1080.0 * (i - 1) / 6;
      double xm = (1080.0 * i / 6 + x1) / 2;
      cairo_curve_to(c, xm + 60, 185, xm - 60, 185, x1, 120);
    }
    cairo_close_path(c);
  };
  kit::ShadeStyle vs = Look(6, 0.25);
  vs.shadowDx = 0.001;
  vs.shadowDy = 18;
  kit::FillShaded(cr, val, Shade(st.curtain, -0.08), vs);
  for (int i = 0; i < 6; ++i) {
    // The middle of a scallop: 90, 270 and so on. The diamond starts at 150, above the scallop's
    // lowest point, so it appears to hang from the cloth.
    double xm = 1080.0 * (i + 0.5) / 6;
    kit::FillShaded(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, xm, 150);
          cairo_line_to(c, xm + 16, 178);
          cairo_line_to(c, xm, 206);
          cairo_line_to(c, xm - 16, 178);
          cairo_close_path(c);
        },
        pal::gold, Look(4, 0.4));
  }
  // The rail runs 10 past both sides so that its end outlines fall outside the canvas.
  kit::FillShaded(cr, Rect(-10, 0, 1100, 36, 0), pal::gold, Look(5, 0.35));
}

void Stage(cairo_t* cr, const PhotoStyle& st) {
  kit::FillLinear(cr, Rect(0, kStage, 1080, 1920 - kStage, 0), 0, kStage, 0, 1920, Shade(st.floor, -0.2),
                  st.floor);
  kit::SetRgb(cr, Shade(st.floor, -0.3), 0.5);
  cairo_set_line_width(cr, 4);
  // Floorboards in perspective: the lines are 70 apart at the back and 170 apart at the front,
  // fanning out from the middle. At the back they reach from -20 to 1100, which covers the full
  // width.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, 540 + i * 70, kStage);
    cairo_line_to(cr, 540 + i * 170, 1920);
  }
  cairo_stroke(cr);
  // A dark strip centred on kStage that covers the seam between wall and floor.
  kit::Fill(cr, Rect(0, kStage - 8, 1080, 16, 0), Shade(st.floor, -0.4));
  // Round rug for the model to stand on.
  auto rug = [](cairo_t* c) { kit::Ellipse(c, 540, 1720, 420, 120); };
  kit::FillShaded(cr, rug, Mix(st.curtain, pal::white, 0.3), Look(5, 0.2));
  kit::Stroke(
      cr, [](cairo_t* c) { kit::Ellipse(c, 540, 1720, 360, 96); }, 6, pal::white, 0.6);
}

// One studio light on a three-legged stand at x. Side is the direction it faces, 1 for right and
// -1 for left, so the pair in DrawPhotoRoom point at each other. The glow is drawn before the box
// and so lies behind it.
void SoftBox(cairo_t* cr, double x, int side) {
  kit::Stroke(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x, 1420);
        cairo_line_to(c, x, 1840);
        cairo_move_to(c, x, 1840);
        cairo_line_to(c, x - 60, 1900);
        cairo_move_to(c, x, 1840);
        cairo_line_to(c, x + 60, 1900);
      },
      10, pal::outline);
  kit::FillRadial(cr, Circle(x + side * 60, 1330, 260), x + side * 60, 1330, 260, pal::white, pal::white, 0.5,
                  0.0);
  auto box = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, x - side * 40, 1290);
    // The box opens from 80 high at the back to 220 at the front. The white panel drawn next is
    // 230 high and covers the open end with 5 to spare above and below.
    cairo_line_to(c, x + side * 80, 1220);
    cairo_line_to(c, x + side * 80, 1440);
    cairo_line_to(c, x - side * 40, 1370);
    cairo_close_path(c);
  };
  kit::FillShaded(cr, box, pal::greyDeep, Look(5, 0.2));
  kit::FillShaded(cr, Rect(x + side * 80 - 14, 1215, 28, 230, 10), pal::white, Look(5, 0.5));
}

// Adds the props that sit in front of the room, outside any clip. It has its own generator, so
// changes to the scatter in Paper leave these props where they are; the garlands of Garden and
// Sakura are what draws from it.
void Trimmings(cairo_t* cr, PhotoLook look) {
  kit::Rng rng(static_cast<std::uint64_t>(look) * 131 + 7);
  switch (look) {
    case PhotoLook::Christmas:
    case PhotoLook::RedSanta:
      ui::SnowCap(cr, kWx - 30, kWy - 30, kWw + 60, 46, 21, 5);
      ui::Holly(cr, kWx + 30, kWy - 10, 150, 5);
      ui::Holly(cr, kWx + kWw - 30, kWy - 10, 150, 5);
      for (int i = 0; i < 3; ++i) {
        const Rgb box[] = {pal::santaRed, pal::pine, pal::sky};
        const Rgb rib[] = {pal::gold, pal::santaRed, pal::white};
        double x = 110 + i * 120;
        // Top and height change together, so the boxes grow from 90 to 110 while their bases stay
        // on one line at 1790.
        kit::FillShaded(cr, Rect(x, 1790 - 90 - i * 10, 110, 90 + i * 10, 6), box[i], Look(5, 0.3));
        kit::Fill(cr, Rect(x + 46, 1790 - 90 - i * 10, 18, 90 + i * 10, 0), rib[i]);
      }
      break;
    case PhotoLook::Halloween:
      ui::Pumpkin(cr, 200, 1780, 190, true, 5);
      ui::Pumpkin(cr, 880, 1790, 160, true, 5);
      ui::Pumpkin(cr, 340, 1820, 110, false, 5);
      ui::Bat(cr, 200, 280, 110, Shade(pal::night, -0.4));
      ui::Bat(cr, 900, 330, 90, Shade(pal::night, -0.4));
      break;
    case PhotoLook::Beach:
      for (int side : {-1, 1}) {
        double bx = side < 0 ? 60 : 1020;
        for (int k = 0; k < 4; ++k) {
          // Fans four leaves out from each upper corner. On the left the angles are 0.7, 0.35, 0
          // and -0.35; on the right they are pi minus those values, a mirror image.
          double a = (side < 0 ? 0.2 : M_PI - 0.2) + side * (k * 0.35 - 0.5);
          kit::FillShaded(
              cr,
              [=](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, bx, 230);
                cairo_rotate(c, a);
                // The centre lies one radius from the origin, so the leaf's tip is at the pivot
                // and it turns about that tip. The path keeps its rotated shape after the restore.
                kit::Ellipse(c, 170, 0, 170, 40);
                cairo_restore(c);
              },
              pal::pine, Look(5, 0.2));
        }
      }
      kit::FillShaded(cr, Circle(780, 1790, 70), pal::white, Look(5, 0.4));
      kit::Fill(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 780, 1790);
            cairo_arc(c, 780, 1790, 67, -M_PI / 2, -M_PI / 6);
            cairo_close_path(c);
            cairo_move_to(c, 780, 1790);
            cairo_arc(c, 780, 1790, 67, M_PI / 6, M_PI / 2);
            cairo_close_path(c);
          },
          pal::coral);
      kit::Stroke(cr, Circle(780, 1790, 70), 5);
      break;
    case PhotoLook::Garden:
    case PhotoLook::Sakura: {
      const Rgb petal = look == PhotoLook::Garden ? pal::pink : pal::pinkPale;
      for (int i = 0; i < 70; ++i) {
        // Runs from 0 to 1 along an arch: up the left side until 0.3, across the top until 0.7,
        // then down the right side. Dividing by 69 lets the last of the 70 flowers reach the end.
        // The random offset is across the line, so the flowers stay evenly spaced along it.
        double t = i / 69.0;
        double x, y;
        if (t < 0.3) {
          x = kWx - 20 + rng.Range(-20, 20);
          y = kWy + kWh * (1 - t / 0.3);
        } else if (t < 0.7) {
          x = kWx + kWw * (t - 0.3) / 0.4;
          y = kWy - 20 + rng.Range(-20, 20);
        } else {
          x = kWx + kWw + 20 + rng.Range(-20, 20);
          y = kWy + kWh * (t - 0.7) / 0.3;
        }
        if (look == PhotoLook::Garden) kit::Fill(cr, Circle(x, y, 34), Mix(pal::pine, pal::mintDeep, 0.5));
        for (int k = 0; k < 5; ++k) {
          double a = 2 * M_PI * k / 5;
          kit::FillOutlined(cr, Circle(x + 13 * std::cos(a), y + 13 * std::sin(a), 11), petal, 3);
        }
        kit::Fill(cr, Circle(x, y, 7), pal::gold);
      }
      break;
    }
    case PhotoLook::Starry:
      for (int i = 0; i < 9; ++i) {
        // The sine keeps y between 190 and 310, so no star rises above the point at 190 where its
        // string begins.
        double x = 120 + i * 105, y = 250 + 60 * std::sin(i * 0.9);
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              cairo_move_to(c, x, 190);
              cairo_line_to(c, x, y);
            },
            3, pal::gold);
        kit::FillShaded(
            cr, [=](cairo_t* c) { kit::Star(c, x, y + 22, 26, 12, 5); }, pal::gold, Look(4, 0.5));
      }
      break;
    case PhotoLook::Candy:
      for (int side : {-1, 1}) {
        double x = side < 0 ? 150 : 930;
        // The stick is stroked twice, 22 wide in plum and 14 in white, which leaves a border of 4
        // on each side. The head is drawn later and covers the top end.
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              cairo_move_to(c, x, 1880);
              cairo_line_to(c, x, 1560);
            },
            22, pal::outline);
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              cairo_move_to(c, x, 1880);
              cairo_line_to(c, x, 1560);
            },
            14, pal::white);
        kit::FillShaded(cr, Circle(x, 1480, 100), side < 0 ? pal::pink : pal::sky, Look(6, 0.4));
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              // The arcs have radii 20, 42, 64 and 86. Cairo joins each to the one before with a
              // straight line, since no new sub-path is started, and this turns the rings into one
              // swirl.
              for (double r = 20; r < 90; r += 22) cairo_arc(c, x, 1480, r, 0, 1.7 * M_PI);
            },
            10, pal::white, 0.8);
      }
      break;
    case PhotoLook::Ocean:
      for (int side : {-1, 1}) {
        double x = side < 0 ? 170 : 910;
        for (int k = 0; k < 3; ++k) {
          // The blades step outwards from the stage and get shorter, with tips at 1500, 1540 and
          // 1580. Each is stroked twice for an outline, so the two curves must stay identical.
          double xx = x + k * 30 * side;
          kit::Stroke(
              cr,
              [=](cairo_t* c) {
                cairo_move_to(c, xx, 1880);
                cairo_curve_to(c, xx + 40, 1750, xx - 40, 1650, xx + 10, 1500 + k * 40);
              },
              26, pal::outline);
          kit::Stroke(
              cr,
              [=](cairo_t* c) {
                cairo_move_to(c, xx, 1880);
                cairo_curve_to(c, xx + 40, 1750, xx - 40, 1650, xx + 10, 1500 + k * 40);
              },
              18, Mix(pal::pine, pal::mint, 0.4));
        }
      }
      kit::FillShaded(
          cr,
          [](cairo_t* c) {
            cairo_move_to(c, 540, 1700);
            cairo_curve_to(c, 620, 1700, 640, 1800, 600, 1830);
            cairo_line_to(c, 480, 1830);
            cairo_curve_to(c, 440, 1800, 460, 1700, 540, 1700);
            cairo_close_path(c);
          },
          pal::peach, Look(5, 0.4));
      break;
    case PhotoLook::Default:
      for (int i = 0; i < 5; ++i) {
        const Rgb bal[] = {pal::pink, pal::lemon, pal::sky, pal::lilac, pal::mint};
        // Three balloons stand on the left and two on the right, at alternating heights of 1380
        // and 1290. The string starts 80 below the centre, just under the balloon's radius of 76.
        double x = i < 3 ? 60 + i * 55 : 900 + (i - 3) * 70, y = 1380 - (i % 2) * 90;
        kit::Stroke(
            cr,
            [=](cairo_t* c) {
              cairo_move_to(c, x, y + 80);
              cairo_curve_to(c, x - 20, y + 200, x + 20, y + 260, x, y + 330);
            },
            3, pal::outline);
        kit::FillShaded(
            cr, [=](cairo_t* c) { kit::Ellipse(c, x, y, 62, 76); }, bal[i], Look(5, 0.5));
      }
      break;
  }
}

}  // namespace

// Paints the room from back to front in a fixed space of 1080 by 1920, so a caller that needs
// another size has to scale the context first. The order matters: the frame covers the paper's
// edge, the curtains hang over what is behind them, and the trimmings come last so that they stay
// in front.
void DrawPhotoRoom(cairo_t* cr, PhotoLook look) {
  const PhotoStyle st = PhotoStyleFor(look);
  // The round joins and caps set below, like the other state changes, end with the matching
  // restore and do not reach the caller.
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  kit::FillLinear(cr, Rect(0, 0, 1080, 1920, 0), 0, 0, 0, kStage, st.wallTop, st.wallBottom);
  Stage(cr, st);
  Paper(cr, look, st);
  Frame(cr, st);
  Curtains(cr, st);
  SoftBox(cr, 120, 1);
  SoftBox(cr, 960, -1);
  Trimmings(cr, look);
  cairo_restore(cr);
}

}  // namespace assetgen::room
