// Effect pictures: foam bubbles ("Effects/Bubble/bubble1".."5"), particle
// textures ("Effects/Particles/..."), the scissors trail and the photo
// shutter's viewfinder frame and flash ("Effects/Photo/..."). Particle
// textures that the game tints (sparkle, mist, air, trail, firework) are
// drawn white or nearly so, so the tint shows true.
#include <cmath>
#include <functional>
#include <string>

#include "draw_kit.h"
#include "generators.h"
#include "sprite_writer.h"

namespace assetgen {
namespace {

using kit::Canvas;
using kit::PathFn;

// Outline width for the foam, leaf, heart and star pictures, thinner than the ShadeStyle default
// of 4.
constexpr double kSoftLine = 3;

// Radial soft glow of colour c around (x, y), alpha a at the centre fading to 0 at r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  // Both stops share one colour, so only the alpha changes, and the ellipse ends exactly where the
  // alpha reaches 0, which leaves no visible edge.
  kit::FillRadial(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); }, x, y, r, c, c, a, 0.0);
}

// Each side is a curve whose two control points coincide near the centre, so it bends inwards; a
// smaller waist gives thinner arms. At centre 32,32 with r 30 and waist 5, the first side runs
// from (32,2) to (62,32) and is pulled towards (37,27).
void FourPoint(cairo_t* cr, double x, double y, double r, double waist) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + waist, y - waist, x + waist, y - waist, x + r, y);
  cairo_curve_to(cr, x + waist, y + waist, x + waist, y + waist, x, y + r);
  cairo_curve_to(cr, x - waist, y + waist, x - waist, y + waist, x - r, y);
  cairo_curve_to(cr, x - waist, y - waist, x - waist, y - waist, x, y - r);
  cairo_close_path(cr);
}

// ---- foam bubbles ----

// One soap bubble: see-through body, white rim and a bright highlight.
void SoapBubble(cairo_t* cr, double x, double y, double r) {
  auto body = [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); };
  // The gradient's centre sits up and to the left of the bubble's, so the white part looks lit
  // from there. For r 44 at 50,50 the centre is at 36.8,36.8 and the gradient radius is 57.2.
  kit::FillRadial(cr, body, x - r * 0.3, y - r * 0.3, r * 1.3, pal::white, Shade(pal::sky, 0.3), 0.55, 0.45);
  // The minimum width keeps small bubbles readable: r 44 gives a rim of 4.4, while r 9 gets 3
  // instead of 0.9.
  kit::Stroke(cr, body, std::max(3.0, r * 0.1), pal::white, 0.95);
  // A thin tinted line along the middle of the white rim keeps the bubble visible on a pale
  // background.
  kit::Stroke(cr, body, 2, pal::outlineSoft, 0.55);
  // With y pointing down, angles grow clockwise, so 1.05 to 1.45 pi is the upper left part of the
  // circle.
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, x, y, r * 0.72, M_PI * 1.05, M_PI * 1.45);
      },
      std::max(3.0, r * 0.14), pal::white, 0.95);
  kit::Fill(
      cr, [=](cairo_t* p) { kit::Ellipse(p, x + r * 0.42, y + r * 0.42, r * 0.1, r * 0.1); }, pal::white,
      0.8);
  // The counterpart in the lower right, from 0.1 to 0.4 pi, fainter and thinner than the main
  // highlight.
  kit::Stroke(
      cr,
      [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, x, y, r * 0.8, M_PI * 0.1, M_PI * 0.4);
      },
      std::max(2.0, r * 0.06), pal::lilac, 0.5);
}

// Foam: a soft white cloud with bubbles in it.
void FoamPuff(cairo_t* cr, double x, double y, double r) {
  kit::ShadeStyle st;
  st.shadow = -0.08;
  // The shift is set from r, so FillShaded does not fall back to the one it derives from the
  // shape's extents.
  st.shadowDx = r * 0.1;
  st.shadowDy = r * 0.12;
  st.highlightAlpha = 0;
  st.outlineWidth = kSoftLine;
  st.outline = pal::outlineSoft;
  kit::FillShaded(
      cr, [=](cairo_t* p) { kit::Cloud(p, x, y, r, 7, 0.16, 0.4); }, Shade(pal::sky, 0.85), st);
}

// Coordinates in the picture functions are pixels of the size given in the GenerateEffects table,
// so the two must change together. Here the radius of 44 plus half the 4.4 rim reaches 46.2 from
// the centre at 50, inside the 100-pixel picture.
void Bubble1(cairo_t* cr) {
  SoapBubble(cr, 50, 50, 44);
}
void Bubble2(cairo_t* cr) {
  SoapBubble(cr, 44, 70, 38);
  SoapBubble(cr, 94, 62, 28);
  SoapBubble(cr, 72, 28, 22);
}
void Bubble3(cairo_t* cr) {
  SoapBubble(cr, 34, 34, 28);
}
void Bubble4(cairo_t* cr) {
  // The puff goes first because the bubbles lie on top of it.
  FoamPuff(cr, 66, 54, 52);
  SoapBubble(cr, 40, 40, 16);
  SoapBubble(cr, 90, 62, 12);
  SoapBubble(cr, 70, 30, 9);
}
void Bubble5(cairo_t* cr) {
  SoapBubble(cr, 40, 52, 34);
  SoapBubble(cr, 82, 34, 24);
}

// ---- particles ----

void SparkleTex(cairo_t* cr) {
  // Painted from the back: the wide glow, the white star, then a smaller tinted star as its core.
  Glow(cr, 32, 32, 30, pal::white, 0.55);
  kit::Fill(
      cr, [](cairo_t* p) { FourPoint(p, 32, 32, 30, 5); }, pal::white);
  kit::Fill(
      cr, [](cairo_t* p) { FourPoint(p, 32, 32, 14, 3); }, Shade(pal::lemon, 0.6));
}

// The outline starts at the tip and runs clockwise. The same path serves the fill and the outline,
// so they stay aligned, and the gradient spans the full 56-pixel height of the picture.
void WaterDrop(cairo_t* cr) {
  auto drop = [](cairo_t* p) {
    cairo_move_to(p, 20, 3);
    cairo_curve_to(p, 28, 16, 36, 26, 36, 36);
    cairo_curve_to(p, 36, 46, 29, 52, 20, 52);
    cairo_curve_to(p, 11, 52, 4, 46, 4, 36);
    cairo_curve_to(p, 4, 26, 12, 16, 20, 3);
    cairo_close_path(p);
  };
  kit::FillLinear(cr, drop, 0, 0, 0, 56, Shade(pal::sky, 0.4), pal::skyDeep);
  kit::Stroke(cr, drop, 2.5, Shade(pal::skyDeep, -0.2), 0.8);
  kit::Fill(
      cr, [](cairo_t* p) { kit::Ellipse(p, 13, 36, 4, 8); }, pal::white, 0.9);
}

void Mist(cairo_t* cr) {
  // The radius is half the picture, so the alpha is 0 where the disc meets the sides. Past the
  // last stop cairo repeats its value, so the corners of the square stay clear too.
  kit::FillRadial(
      cr, [](cairo_t* p) { cairo_rectangle(p, 0, 0, 64, 64); }, 32, 32, 32, pal::white, pal::white, 0.9, 0.0);
}

void Air(cairo_t* cr) {
  // A swoosh that fades towards its tail (left): the stream flows to the right.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 128, 0);
  // Stops are fractions of the 128-pixel width: the alpha is 0 at x 0, 0.75 at about x 77 and 0.95
  // at the right edge.
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.95);
  // The source is set once and serves all three strokes, since cairo_stroke clears the path but
  // keeps the source.
  cairo_set_source(cr, g);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    // The lines lie at y 12, 24 and 36, the middle one thicker. Each starts 10 further right and
    // ends 14 further left than the one before, so they get shorter going down.
    const double y = 12 + i * 12;
    cairo_set_line_width(cr, i == 1 ? 7 : 4);
    cairo_move_to(cr, 6 + i * 10, y + 4);
    cairo_curve_to(cr, 40, y - 6, 80, y + 6, 122 - i * 14, y - 2);
    cairo_stroke(cr);
  }
  cairo_pattern_destroy(g);
}

void ConfettiSheet(cairo_t* cr) {
  // 4 x 2 tiles of 32 px, one shape and colour each.
  const Rgb cols[] = {pal::pink,  pal::lemon, pal::mint, pal::sky,
                      pal::lilac, pal::coral, pal::gold, pal::pinkDeep};
  for (int i = 0; i < 8; ++i) {
    // Centre of the tile: i = 5 is column 1, row 1, so 48,48. A shape has to stay within 16 of its
    // centre or it would show up in the neighbouring tile.
    const double x = (i % 4) * 32 + 16, y = (i / 4) * 32 + 16;
    PathFn shape;
    // The shape follows the column only, so the second row repeats the first row's shapes in the
    // other four colours.
    switch (i % 4) {
      case 0:
        shape = [=](cairo_t* p) { kit::RoundedRect(p, x - 12, y - 6, 24, 12, 3); };
        break;
      case 1:
        shape = [=](cairo_t* p) { kit::Ellipse(p, x, y, 9, 9); };
        break;
      case 2:
        shape = [=](cairo_t* p) { kit::Star(p, x, y, 12, 6, 5); };
        break;
      default:
        // A wavy ribbon: the top edge runs left to right, then the bottom edge comes back 6 pixels
        // lower.
        shape = [=](cairo_t* p) {
          cairo_move_to(p, x - 12, y + 4);
          cairo_curve_to(p, x - 6, y - 10, x + 2, y + 10, x + 12, y - 4);
          cairo_line_to(p, x + 12, y + 2);
          cairo_curve_to(p, x + 2, y + 16, x - 6, y - 4, x - 12, y + 10);
          cairo_close_path(p);
        };
        break;
    }
    // The outline is derived from the tile's own colour instead of the shared outline colour.
    kit::FillOutlined(cr, shape, cols[i], 2, Shade(cols[i], -0.35));
    kit::Highlight(cr, shape, x - 4, y - 4, 4, 3, 0.6);
  }
}

void FireworkTex(cairo_t* cr) {
  Glow(cr, 64, 64, 40, Shade(pal::lemon, 0.6), 0.6);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays, 30 degrees apart. Even ones reach 56 from the centre and odd ones 46, which
    // gives the burst a long and short rhythm.
    const double a = i * M_PI / 6;
    const double r0 = 18, r1 = i % 2 ? 46 : 56;
    kit::Stroke(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, 64 + r0 * std::cos(a), 64 + r0 * std::sin(a));
          cairo_line_to(p, 64 + r1 * std::cos(a), 64 + r1 * std::sin(a));
        },
        6, pal::white, 0.95);
    kit::Fill(
        cr,
        [=](cairo_t* p) {
          kit::Ellipse(p, 64 + (r1 + 6) * std::cos(a), 64 + (r1 + 6) * std::sin(a), 4.5, 4.5);
        },
        pal::white);
  }
  // Filled last, so its 20-pixel arms cover the inner ends of the rays, which begin 18 from the
  // centre.
  kit::Fill(
      cr, [](cairo_t* p) { FourPoint(p, 64, 64, 20, 4); }, pal::white);
}

// Emoji faces for the photo cheer: 4 x 2 tiles of 96 px.
void Face(cairo_t* cr, double x, double y, int kind) {
  // Kinds 0 to 5 share this head and differ in eyes and mouth, while 6 and 7 draw another shape
  // and return early. The features are placed relative to x and y, so a face can go into any tile.
  const double r = 40;
  auto head = [=](cairo_t* p) { kit::Ellipse(p, x, y, r, r); };
  kit::ShadeStyle st;
  st.shadowDx = 6;
  st.shadowDy = 6;
  st.highlightAlpha = 0.5;
  st.outlineWidth = 4;
  const Rgb ink = pal::outline;
  auto eyeDot = [&](double ex, double ey) {
    kit::Fill(
        cr, [=](cairo_t* p) { kit::Ellipse(p, ex, ey, 5, 7); }, ink);
  };
  // w is half the mouth's width and d the depth of the control points. The curve itself drops
  // three quarters of d: a d of 14 puts its lowest point 10.5 below the corners. An open mouth is
  // closed along the top and filled before its outline is stroked.
  auto smile = [&](double w, double d, bool open) {
    PathFn m = [=](cairo_t* p) {
      cairo_move_to(p, x - w, y + 8);
      cairo_curve_to(p, x - w * 0.5, y + 8 + d, x + w * 0.5, y + 8 + d, x + w, y + 8);
      if (open) cairo_close_path(p);
    };
    if (open) kit::Fill(cr, m, Shade(pal::santaRed, -0.2));
    kit::Stroke(cr, m, 4, ink);
  };
  // Both ellipses fit in one fill because Ellipse starts its own sub-path, so no line joins them.
  auto cheeks = [&] {
    kit::Fill(
        cr,
        [=](cairo_t* p) {
          kit::Ellipse(p, x - 25, y + 8, 8, 5);
          kit::Ellipse(p, x + 25, y + 8, 8, 5);
        },
        pal::pink, 0.8);
  };
  // Both special kinds must be handled before the head is filled, or they would end up on top of a
  // face.
  if (kind == 6) {  // a plain heart
    kit::FillShaded(
        cr, [=](cairo_t* p) { kit::Heart(p, x, y + 4, 80); }, pal::pinkDeep, st);
    return;
  }
  if (kind == 7) {  // a star
    // The centre is lowered by 3 because a five-pointed star with its tip up reaches 42 above its
    // centre but only about 34 below it.
    kit::FillShaded(
        cr, [=](cairo_t* p) { kit::Star(p, x, y + 3, 42, 20, 5); }, pal::lemon, st);
    return;
  }
  kit::FillShaded(cr, head, pal::lemon, st);
  switch (kind) {
    case 0:  // heart eyes
      // s takes the values -1 and 1, for the left and right eye.
      for (int s = -1; s <= 1; s += 2)
        kit::FillOutlined(
            cr, [=](cairo_t* p) { kit::Heart(p, x + s * 15, y - 8, 22); }, pal::santaRed, 2);
      smile(16, 14, true);
      break;
    case 1:  // happy
      eyeDot(x - 14, y - 10);
      eyeDot(x + 14, y - 10);
      cheeks();
      smile(18, 14, false);
      break;
    case 2:  // laughing, eyes shut
      // Both eyelids are one path; the second move_to starts a new curve without a line across the
      // nose.
      kit::Stroke(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x - 22, y - 8);
            cairo_curve_to(p, x - 18, y - 18, x - 10, y - 18, x - 6, y - 8);
            cairo_move_to(p, x + 6, y - 8);
            cairo_curve_to(p, x + 10, y - 18, x + 18, y - 18, x + 22, y - 8);
          },
          4, ink);
      smile(20, 22, true);
      break;
    case 3:  // star eyes
      for (int s = -1; s <= 1; s += 2)
        kit::FillOutlined(
            cr, [=](cairo_t* p) { kit::Star(p, x + s * 15, y - 9, 12, 6, 5); }, pal::gold, 2);
      smile(16, 14, true);
      break;
    case 4:  // wink
      eyeDot(x - 14, y - 10);
      // The line spans x + 6 to x + 22, centred on x + 14, which mirrors the open eye at x - 14.
      kit::Stroke(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x + 6, y - 10);
            cairo_line_to(p, x + 22, y - 10);
          },
          4, ink);
      cheeks();
      smile(16, 12, false);
      break;
    default:  // kiss
      eyeDot(x - 14, y - 10);
      eyeDot(x + 14, y - 10);
      cheeks();
      // Two bulges to the right that meet at y + 15 form the pursed lips.
      kit::Stroke(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x - 3, y + 6);
            cairo_curve_to(p, x + 8, y + 8, x + 8, y + 14, x, y + 15);
            cairo_curve_to(p, x + 8, y + 16, x + 8, y + 23, x - 3, y + 24);
          },
          4, ink);
      kit::FillOutlined(
          cr, [=](cairo_t* p) { kit::Heart(p, x + 28, y - 26, 20); }, pal::pinkDeep, 2);
      break;
  }
}

void EmojiSheet(cairo_t* cr) {
  // The index picks both the tile and the face. Tile 6 is column 2, row 1, centred on 240,144. A
  // head of radius 40 with half its 4-pixel outline leaves 6 pixels to the tile edge.
  for (int i = 0; i < 8; ++i) Face(cr, (i % 4) * 96 + 48, (i / 4) * 96 + 48, i);
}

void Snowflake(cairo_t* cr) {
  // Each of the six arms is 26 long and carries a V whose point sits 15 out along the arm, with
  // 8-pixel branches turned 0.9 radians to either side. Subtracting a quarter turn points the
  // first arm up.
  auto flake = [](cairo_t* p) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3 - M_PI / 2;
      cairo_move_to(p, 32, 32);
      cairo_line_to(p, 32 + 26 * std::cos(a), 32 + 26 * std::sin(a));
      const double mx = 32 + 15 * std::cos(a), my = 32 + 15 * std::sin(a);
      cairo_move_to(p, mx + 8 * std::cos(a + 0.9), my + 8 * std::sin(a + 0.9));
      cairo_line_to(p, mx, my);
      cairo_line_to(p, mx + 8 * std::cos(a - 0.9), my + 8 * std::sin(a - 0.9));
    }
  };
  // The same path is stroked twice: the white line covers the middle 4 of the 8 pixels and leaves
  // a coloured rim of 2 on either side.
  kit::Stroke(cr, flake, 8, Shade(pal::sky, 0.2), 0.9);
  kit::Stroke(cr, flake, 4, pal::white);
  kit::Fill(
      cr, [](cairo_t* p) { kit::Ellipse(p, 32, 32, 5, 5); }, pal::white);
}

void LeafTex(cairo_t* cr) {
  // A maple-like leaf in autumn orange, stem down.
  std::vector<kit::Pt> pts;
  const int lobes = 5;
  // Eleven points sweep over the top from 0.85 pi to 2.15 pi, six at radius 26 alternating with
  // five at 14. The first lands near 8.8,41.8, low on the left. The gap at the bottom is closed by
  // the extra point at 32,44, where the stem leaves the leaf.
  for (int i = 0; i <= lobes * 2; ++i) {
    const double a = M_PI * 0.85 + (M_PI * 1.3) * i / (lobes * 2);
    const double r = i % 2 == 0 ? 26 : 14;
    pts.push_back({32 + r * std::cos(a), 30 + r * std::sin(a)});
  }
  pts.push_back({32, 44});
  // The points are copied into the lambda, which FillShaded runs several times.
  auto leaf = [pts](cairo_t* p) { kit::Blob(p, pts); };
  kit::ShadeStyle st;
  st.shadowDx = 4;
  st.shadowDy = 4;
  st.highlightAlpha = 0.35;
  st.outlineWidth = kSoftLine;
  kit::FillShaded(cr, leaf, pal::pumpkin, st);
  // The stroke isn't clipped to the leaf, so the main vein can run on below it to y 60 as the
  // stem.
  kit::Stroke(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 32, 60);
        cairo_line_to(p, 32, 16);
        cairo_move_to(p, 32, 34);
        cairo_line_to(p, 18, 22);
        cairo_move_to(p, 32, 34);
        cairo_line_to(p, 46, 22);
      },
      2.5, Shade(pal::pumpkin, -0.35));
}

void HeartTex(cairo_t* cr) {
  kit::ShadeStyle st;
  st.shadowDx = 5;
  st.shadowDy = 4;
  st.outlineWidth = kSoftLine;
  // With a width of 56 the half width is 28, so the tip lies at 34 + 23.8 = 57.8 and the notch at
  // 34 - 12.6 = 21.4.
  kit::FillShaded(
      cr, [](cairo_t* p) { kit::Heart(p, 32, 34, 56); }, pal::pinkDeep, st);
}

void StarTex(cairo_t* cr) {
  kit::ShadeStyle st;
  st.shadowDx = 5;
  st.shadowDy = 4;
  st.outlineWidth = kSoftLine;
  // Centred at y 34 rather than 32: the tip reaches up to 6 and the lower points to about 56.7,
  // which balances the star in the 64-pixel picture.
  kit::FillShaded(
      cr, [](cairo_t* p) { kit::Star(p, 32, 34, 28, 13, 5); }, pal::lemon, st);
}

void Trail(cairo_t* cr) {
  // Soft across its width, even along its length, so the trail can stretch.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 32);
  // The stops mirror each other around the middle at y 16, with 0.3 lying at y 9.6. Nothing
  // depends on x, so stretching along x changes nothing.
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_rectangle(cr, 0, 0, 256, 32);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// ---- photo shutter ----

void CaptureFrame(cairo_t* cr) {
  // Corner brackets of a viewfinder, 9-sliced so it fits any photo area.
  const double s = 240, m = 14, len = 70;
  // dx and dy point inwards from each corner, so one set of lines draws all four. At the top left
  // it runs from (14,84) up to (14,30), bends to (30,14) and ends at (84,14).
  auto brackets = [=](cairo_t* p) {
    for (int cx = 0; cx < 2; ++cx)
      for (int cy = 0; cy < 2; ++cy) {
        const double x = cx ? s - m : m, y = cy ? s - m : m;
        const double dx = cx ? -1 : 1, dy = cy ? -1 : 1;
        cairo_move_to(p, x, y + dy * len);
        cairo_line_to(p, x, y + dy * 16);
        cairo_curve_to(p, x, y + dy * 4, x + dx * 4, y, x + dx * 16, y);
        cairo_line_to(p, x + dx * len, y);
      }
  };
  // Half of this 20-pixel stroke carries the bracket ends from 84 to 94, within the 96-pixel slice
  // border set in the table, so stretching the middle does not distort them. The white stroke
  // leaves a rim of 4.5.
  kit::Stroke(cr, brackets, 20, pal::outline);
  kit::Stroke(cr, brackets, 11, pal::white);
}

// The shutter flash is sliced over the whole screen: a white wash whose 16-pixel border keeps a warm
// glow and round corners, the same light as the burst of the photo screen.
void Flash(cairo_t* cr) {
  // Three layers, inset by 0, 6 and 14 pixels, each paler and more opaque than the one below it.
  kit::Fill(
      cr, [](cairo_t* p) { kit::RoundedRect(p, 0, 0, 64, 64, 14); }, Shade(pal::lemon, 0.6), 0.85);
  kit::Fill(
      cr, [](cairo_t* p) { kit::RoundedRect(p, 6, 6, 52, 52, 10); }, Shade(pal::lemon, 0.85), 0.95);
  // Opaque white from 14 to 50 covers the whole centre slice, 16 to 48, so the part that gets
  // stretched is one flat colour.
  kit::Fill(
      cr, [](cairo_t* p) { cairo_rectangle(p, 14, 14, 36, 36); }, pal::white);
}

struct Picture {
  const char* path;
  // Canvas size in pixels; it has to match the coordinates that draw uses.
  int w, h;
  std::function<void(cairo_t*)> draw;
  const char* purpose;
  SpriteMeta meta;
};

// The sheet's draw function must lay out the same grid, since nothing compares the two.
SpriteMeta Tiles(int cols, int rows) {
  SpriteMeta m;
  m.tiles = std::array<int, 2>{cols, rows};
  return m;
}

// The same slice border on all four sides, in pixels of the picture.
SpriteMeta Border(int b) {
  SpriteMeta m;
  m.border = std::array<int, 4>{b, b, b, b};
  return m;
}

}  // namespace

// Each table row becomes one picture: a canvas of its size, a call to draw, then Save. To add a
// picture, write a draw function and add a row.
void GenerateEffects(AssetOut& out) {
  SpriteWriter w(out);
  const std::vector<Picture> pictures = {
      {"Effects/Bubble/bubble1", 100, 100, Bubble1, "foam bubble", {}},
      {"Effects/Bubble/bubble2", 128, 112, Bubble2, "foam bubbles, three", {}},
      {"Effects/Bubble/bubble3", 68, 68, Bubble3, "small foam bubble", {}},
      {"Effects/Bubble/bubble4", 132, 112, Bubble4, "foam puff", {}},
      {"Effects/Bubble/bubble5", 112, 92, Bubble5, "foam bubbles, two", {}},
      {"Effects/Particles/sparkle", 64, 64, SparkleTex, "touch and change sparkle (white, tintable)", {}},
      {"Effects/Particles/waterDrop", 40, 56, WaterDrop, "shower water drop", {}},
      {"Effects/Particles/mist", 64, 64, Mist, "spray mist puff (white, tinted by the spray colour)", {}},
      {"Effects/Particles/air", 128, 48, Air, "dryer air swoosh, flowing to +x (white)", {}},
      {"Effects/Particles/confetti", 128, 64, ConfettiSheet, "confetti sheet, 4 x 2 tiles", Tiles(4, 2)},
      {"Effects/Particles/firework", 128, 128, FireworkTex, "firework burst (white, tintable)", {}},
      {"Effects/Particles/emoji", 384, 192, EmojiSheet, "photo cheer emoji sheet, 4 x 2 tiles", Tiles(4, 2)},
      {"Effects/Particles/snowflake", 64, 64, Snowflake, "seasonal snow", {}},
      {"Effects/Particles/leaf", 64, 64, LeafTex, "Halloween falling leaf", {}},
      {"Effects/Particles/heart", 64, 64, HeartTex, "heart for cheers and rewards", {}},
      {"Effects/Particles/star", 64, 64, StarTex, "star for cheers", {}},
      {"Effects/Particles/trail", 256, 32, Trail, "scissors cut trail (white, stretches along x)", {}},
      {"Effects/Photo/captureFrame", 240, 240, CaptureFrame, "viewfinder brackets, 9-sliced", Border(96)},
      {"Effects/Photo/flash", 64, 64, Flash, "shutter flash, stretch over the screen", Border(16)},
  };
  for (const Picture& p : pictures) {
    // A fresh canvas per picture means that no line width, source or path carries over from the
    // previous one.
    Canvas c(p.w, p.h);
    p.draw(c.cr());
    w.Save(p.path, c, p.purpose, p.meta);
  }
  // Comes once, after all pictures have been handed to Save.
  w.Finish();
}

}  // namespace assetgen
