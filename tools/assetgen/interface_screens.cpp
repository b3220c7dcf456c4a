// Art of single screens: the loading screen with the title, the daily reward
// extras, the photo step and end screen, and the settings popup.
#include <cmath>
#include <string>
#include <vector>

#include "interface_parts.h"
#include "palette.h"
#include "season_art.h"
#include "tool_art.h"
#include "ui_art.h"

namespace assetgen::iface {

using kit::Mix;
using ui::Glyph;

namespace {

// Sets the outline width and highlight strength and leaves every other ShadeStyle field at its
// default. Passing 0 for hi turns the highlight off for flat plates.
kit::ShadeStyle Outlined(double lw = 5, double hi = 0.5) {
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = hi;
  return st;
}

// Paints back to front on one opaque gradient: stripes, bokeh circles, hearts and sparkles, then
// the hills, which cover whatever landed near the bottom edge.
void LoadingBackground(SpriteWriter& w) {
  kit::Canvas c(1080, 1920);
  cairo_t* cr = c.cr();
  kit::FillLinear(
      cr, [](cairo_t* k) { cairo_rectangle(k, 0, 0, 1080, 1920); }, 0, 0, 0, 1920, pal::pinkPale,
      Mix(pal::lilac, pal::white, 0.45));
  // Soft diagonal stripes and bokeh.
  cairo_save(cr);
  // Each stripe is 70 px wide and moves 1920 px right on its way up, a 45 degree slant. The loop
  // therefore starts at -1920: that stripe meets the top edge at x 0 to 70, and a later start
  // would leave the upper left corner bare.
  for (double x = -1920; x < 1080; x += 160) {
    cairo_move_to(cr, x, 1920);
    cairo_line_to(cr, x + 1920, 0);
    cairo_line_to(cr, x + 1990, 0);
    cairo_line_to(cr, x + 70, 1920);
    cairo_close_path(cr);
  }
  // All stripes are gathered in one path and filled in a single call with one translucent white.
  kit::SetRgb(cr, pal::white, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
  // The fixed seed keeps the scatter repeatable. Both loops below draw from the same generator, so
  // adding, removing or reordering a Range call moves everything placed after it.
  kit::Rng rng(404);
  for (int i = 0; i < 26; ++i) {
    double x = rng.Range(0, 1080), y = rng.Range(0, 1920), r = rng.Range(30, 120);
    kit::FillRadial(
        cr, [=](cairo_t* k) { kit::Ellipse(k, x, y, r, r); }, x, y, r, pal::white, pal::white, 0.45, 0.0);
  }
  for (int i = 0; i < 36; ++i) {
    double x = rng.Range(0, 1080), y = rng.Range(0, 1920);
    // Every third round draws a heart, giving 12 hearts and 24 sparkles out of 36.
    if (i % 3 == 0) {
      double s = rng.Range(26, 52);
      kit::Fill(
          cr, [=](cairo_t* k) { kit::Heart(k, x, y, s); }, pal::pink, 0.35);
    } else {
      ui::Sparkle(cr, x, y, rng.Range(8, 20), pal::white, 0.8);
    }
  }
  // Rolling hills at the bottom, under the loading bar.
  kit::Fill(
      cr, [](cairo_t* k) { kit::Ellipse(k, 200, 2000, 700, 320); }, Mix(pal::pink, pal::white, 0.45));
  // The ellipse centres lie below the 1920 px canvas, so just their caps show. This one peaks at y
  // 1710, the one before it at y 1680, and the later one overlaps the earlier.
  kit::Fill(
      cr, [](cairo_t* k) { kit::Ellipse(k, 900, 2040, 720, 330); }, Mix(pal::lilac, pal::white, 0.35));
  w.Save("UI/Loading/loadingBg", c, "loading screen background (full screen)");
}

// Scissors in the same filled, outlined style as the comb beside them: shaded blades, pink finger rings.
void FilledScissors(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    // Both halves turn about the pivot at the origin. For side 1 the tip at y -118 swings about 33
    // px right while its ring below the pivot swings left, so the two passes cross like real
    // blades.
    cairo_rotate(cr, side * 0.28);
    kit::FillShaded(
        cr,
        [](cairo_t* k) {
          cairo_new_sub_path(k);
          cairo_move_to(k, -8, 10);
          cairo_curve_to(k, -14, -40, -6, -90, 0, -118);
          cairo_curve_to(k, 10, -90, 14, -40, 10, 10);
          cairo_close_path(k);
        },
        Hex(0xdfe3ee), Outlined(6, 0.6));
    // Outer and inner ellipse share one path; the even-odd rule set below turns the inner one into
    // the finger hole. With the winding rule the ring could fill solid.
    kit::PathFn ring = [side](cairo_t* k) {
      cairo_new_sub_path(k);
      kit::Ellipse(k, side * 6, 52, 30, 38);
      cairo_new_sub_path(k);
      kit::Ellipse(k, side * 6, 54, 15, 22);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    kit::FillShaded(cr, ring, side < 0 ? pal::pink : pal::pinkDeep, Outlined(6, 0.4));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
  }
  // The pivot comes after both halves, so it sits on top of the place where they cross.
  kit::FillShaded(
      cr, [](cairo_t* k) { kit::Ellipse(k, 0, 6, 11, 11); }, pal::gold, Outlined(5, 0.6));
  cairo_restore(cr);
}

// Builds the title art back to front: tools, title layers, ribbon tails, ribbon face, then
// sparkles and hearts. Moving a step changes what covers what.
void Logo(SpriteWriter& w) {
  kit::Canvas c(960, 560);
  cairo_t* cr = c.cr();
  // Scissors and comb peeking behind the title.
  FilledScissors(cr, 820, 130, 0.5);
  cairo_save(cr);
  cairo_translate(cr, 150, 120);
  cairo_rotate(cr, -0.5);
  kit::FillShaded(
      cr, [](cairo_t* k) { kit::RoundedRect(k, -110, -26, 220, 52, 20); }, pal::sky, Outlined(6));
  // Eleven teeth, 18 px apart from x -90 to 90. They start at y 24, just inside the comb's back,
  // which ends at y 26, so no gap shows at the joint.
  for (int i = -5; i <= 5; ++i)
    kit::Stroke(
        cr,
        [=](cairo_t* k) {
          cairo_move_to(k, i * 18, 24);
          cairo_line_to(k, i * 18, 62);
        },
        9, pal::outline);
  cairo_restore(cr);
  // The title: deep outline, white rim, pink fill with a light top.
  const double cx = 480, cy = 270, size = 168;
  // Three passes of the same word form the rims. This one sits 10 px lower as a drop edge; the
  // width argument then falls from 22 to 16 to 9, so each later pass leaves part of the earlier
  // one visible around it.
  ui::Title(cr, "Glossmere", size, cx, cy + 10, Shade(pal::outline, -0.1), 22, Shade(pal::outline, -0.1));
  ui::Title(cr, "Glossmere", size, cx, cy, pal::white, 16, pal::outline);
  ui::Title(cr, "Glossmere", size, cx, cy, pal::white, 9, pal::white);
  cairo_save(cr);
  // The pink face is drawn with cairo directly because its outline is also needed as a clip. Face,
  // weight and size have to agree with those ui::Title uses, or the letters would not line up with
  // their rims.
  cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "Glossmere", &e);
  cairo_new_path(cr);
  // Centres the inked box, not the text origin, on cx and cy. With a width of 800 and an x bearing
  // of 6 the origin is 480 - 400 - 6 = 74, so the ink runs from 80 to 880.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, "Glossmere");
  // The gradient spans exactly the ink height, so the letters run through the full range from pink
  // to deep pink.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy + e.height / 2);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::pink.r, pal::pink.g, pal::pink.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::pinkDeep.r, pal::pinkDeep.g, pal::pinkDeep.b);
  cairo_set_source(cr, g);
  // Keeps the letter path alive for cairo_clip below; a plain fill would clear it and leave an
  // empty clip that hides the highlight.
  cairo_fill_preserve(cr);
  // Releases the local reference only; the context holds its own for as long as the pattern is its
  // source.
  cairo_pattern_destroy(g);
  cairo_clip(cr);
  // A pale band over the top 30 percent of the ink height. The clip confines it to the letters,
  // and the restore after it lifts the clip for the ribbon.
  kit::Fill(
      cr, [&](cairo_t* k) { cairo_rectangle(k, 0, cy - e.height / 2, 960, e.height * 0.3); }, pal::white,
      0.35);
  cairo_restore(cr);
  // Ribbon below: "Hair Salon".
  const double ry = 420;
  for (int side : {-1, 1}) {
    kit::FillOutlined(
        cr,
        [=](cairo_t* k) {
          // Inner end of a ribbon tail, at x 230 or 730. The ribbon face drawn afterwards spans x
          // 220 to 740 and so hides this end, while the notched outer ends reach x 120 and 840.
          double x = 480 + side * 250;
          cairo_new_sub_path(k);
          cairo_move_to(k, x, ry - 20);
          cairo_line_to(k, x + side * 110, ry - 20);
          cairo_line_to(k, x + side * 80, ry + 30);
          cairo_line_to(k, x + side * 110, ry + 80);
          cairo_line_to(k, x, ry + 80);
          cairo_close_path(k);
        },
        Shade(pal::lilacDeep, -0.2), 6);
  }
  ui::ButtonFace(cr, 220, ry - 44, 520, 104, 30, pal::lilacDeep, 6);
  ui::Title(cr, "Hair Salon", 60, 480, ry + 6, pal::white, 2.5);
  ui::Sparkle(cr, 120, 300, 30, pal::white);
  ui::Sparkle(cr, 880, 330, 24, pal::lemon);
  ui::Sparkle(cr, 700, 90, 18, pal::white);
  kit::FillShaded(
      cr, [](cairo_t* k) { kit::Heart(k, 905, 250, 60); }, pal::pinkDeep, Outlined(5));
  kit::FillShaded(
      cr, [](cairo_t* k) { kit::Heart(k, 70, 400, 46); }, pal::pink, Outlined(5));
  w.Save("UI/Loading/logo", c, "title art of the loading screen");
}

// Saves three separate sprites meant to be stacked: the frame, the fill that runs inside it, and
// the tools above. Frame slot and fill share the size 744 x 60 and the radius 30, so change them
// together.
void LoadingBar(SpriteWriter& w) {
  {
    kit::Canvas c(780, 96);
    auto track = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 768, 84, 42); };
    kit::Fill(c.cr(), track, pal::white);
    kit::Stroke(c.cr(), track, 6);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 18, 18, 744, 60, 30); },
        Mix(pal::lilac, pal::white, 0.5));
    // A faint dark strip along the top of the slot makes it look recessed.
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 18, 18, 744, 14, 7); }, pal::outline, 0.12);
    // Border order is left, bottom, right, top. The track starts at x 6 with a radius of 42, so 48
    // px on each side keeps its round ends from stretching.
    w.Save("UI/Loading/loadingBarFrame", c, "loading bar frame (9-sliced)", Sliced(48, 40, 48, 40));
  }
  {
    kit::Canvas c(744, 60);
    cairo_t* cr = c.cr();
    auto fill = [](cairo_t* k) { kit::RoundedRect(k, 0, 0, 744, 60, 30); };
    kit::FillLinear(cr, fill, 0, 0, 744, 0, pal::pink, pal::pinkDeep);
    cairo_save(cr);
    cairo_new_path(cr);
    fill(cr);
    // The bar shape becomes the clip because the slanted stripes begin left of the canvas and
    // would otherwise paint into the transparent corners.
    cairo_clip(cr);
    for (double x = -60; x < 760; x += 56) {
      cairo_move_to(cr, x, 60);
      cairo_line_to(cr, x + 40, 0);
      cairo_line_to(cr, x + 64, 0);
      cairo_line_to(cr, x + 24, 60);
      cairo_close_path(cr);
    }
    kit::SetRgb(cr, pal::white, 0.2);
    cairo_fill(cr);
    kit::Fill(
        cr, [](cairo_t* k) { kit::RoundedRect(k, 16, 8, 712, 14, 7); }, pal::white, 0.45);
    cairo_restore(cr);
    w.Save("UI/Loading/loadingBarFill", c, "loading bar fill (a horizontally filled image inside the frame)");
  }
  {
    // The salon tools in a little bundle, bobbing above the bar.
    kit::Canvas c(420, 340);
    const tools::ToolLook& L = tools::LookOf(0);
    // Draws a tool on a canvas of its own size, then paints that picture with its centre at x, y,
    // scaled by k and turned by rot. Nothing outlives the call except the pixels on c.
    auto put = [&](tools::Tool t, double x, double y, double k, double rot) {
      int tw, th;
      tools::ToolSize(t, &tw, &th);
      kit::Canvas pic(tw, th);
      tools::DrawTool(pic.cr(), t, L);
      cairo_save(c.cr());
      cairo_translate(c.cr(), x, y);
      cairo_rotate(c.cr(), rot);
      cairo_scale(c.cr(), k, k);
      // The offset is in the tool's own pixels, since the scale already applies; half the size
      // each way puts the picture's centre on the origin, which makes it turn about its middle.
      cairo_set_source_surface(c.cr(), pic.surface(), -tw / 2.0, -th / 2.0);
      cairo_paint(c.cr());
      cairo_restore(c.cr());
    };
    put(tools::Tool::Comb, 110, 180, 0.8, -0.4);
    put(tools::Tool::Scissors, 310, 180, 0.8, 0.35);
    // Painted last and slightly larger, so the dryer overlaps the comb and scissors.
    put(tools::Tool::Dryer, 210, 150, 0.9, 0.0);
    ui::Sparkle(c.cr(), 60, 60, 20, pal::white);
    ui::Sparkle(c.cr(), 370, 70, 16, pal::lemon);
    w.Save("UI/Loading/loadingTools", c, "dryer, comb and scissors bundle above the loading bar");
  }
}

// Every offset is a share of s, measured from the centre line cx and the floor line base. With s
// 130, cx 75 and base 140 the lid spans x 10 to 140 from y 36, and the bow's loops reach up to
// about y 13.
void Gift(cairo_t* cr, double cx, double base, double s, Rgb box, Rgb ribbon) {
  kit::FillShaded(
      cr, [=](cairo_t* k) { kit::RoundedRect(k, cx - s * 0.42, base - s * 0.62, s * 0.84, s * 0.62, 10); },
      box, Outlined(5, 0.3));
  kit::Fill(
      cr, [=](cairo_t* k) { cairo_rectangle(k, cx - s * 0.07, base - s * 0.62, s * 0.14, s * 0.62); },
      ribbon);
  // The lid ends at 0.58 s above the floor and the box starts at 0.62 s, so the lid overlaps the
  // box's top edge. It also covers the first ribbon strip, which is why the ribbon is painted
  // again on it.
  kit::FillShaded(
      cr, [=](cairo_t* k) { kit::RoundedRect(k, cx - s * 0.5, base - s * 0.8, s, s * 0.22, 10); },
      Shade(box, 0.1), Outlined(5, 0.3));
  kit::Fill(
      cr, [=](cairo_t* k) { cairo_rectangle(k, cx - s * 0.07, base - s * 0.8, s * 0.14, s * 0.22); }, ribbon);
  for (int side : {-1, 1})
    kit::FillShaded(
        cr, [=](cairo_t* k) { kit::Ellipse(k, cx + side * s * 0.17, base - s * 0.88, s * 0.17, s * 0.1); },
        ribbon, Outlined(4, 0.3));
  kit::FillShaded(
      cr, [=](cairo_t* k) { kit::Ellipse(k, cx, base - s * 0.86, s * 0.07, s * 0.07); }, Shade(ribbon, -0.1),
      Outlined(4, 0));
}

void Daily(SpriteWriter& w) {
  {
    kit::Canvas c(230, 270);
    auto body = [](cairo_t* k) { kit::RoundedRect(k, 10, 10, 210, 250, 34); };
    kit::Fill(c.cr(), body, pal::outline, 0.45);
    // The inset of 10 plus the corner radius of 34 gives 44, so a 50 px border holds the whole
    // corner.
    w.Save("UI/Daily/dailyClaimed", c, "overlay on a claimed day cell (9-sliced)", Sliced(50));
  }
  {
    kit::Canvas c(150, 140);
    ui::DrawGlyph(c.cr(), Glyph::Done, 75, 66, 130, ui::Green(), 7);
    w.Save("UI/Daily/dailyTick", c, "big tick inside the claimed overlay");
  }
  {
    kit::Canvas c(150, 150);
    Gift(c.cr(), 75, 140, 130, pal::pink, pal::lemon);
    w.Save("UI/Daily/dailyGift", c, "gift on a day cell");
  }
  {
    kit::Canvas c(300, 260);
    Gift(c.cr(), 110, 250, 170, pal::lilacDeep, pal::gold);
    Gift(c.cr(), 220, 250, 130, pal::pink, pal::white);
    // Its floor line at y 130 falls within the left gift's lid, which starts at y 114. Drawing it
    // last makes it stand in front of the pile.
    Gift(c.cr(), 160, 130, 100, pal::sky, pal::pinkDeep);
    ui::Sparkle(c.cr(), 40, 60, 20, pal::lemon);
    ui::Sparkle(c.cr(), 270, 50, 16, pal::white);
    w.Save("UI/Daily/dailyGiftBig", c, "pile of gifts on the day-7 cell");
  }
}

void Photo(SpriteWriter& w) {
  {
    kit::Canvas c(600, 600);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 4; ++i) {
      // i % 2 chooses left or right and i / 2 top or bottom; sx and sy point from the corner
      // inwards. For i = 3 the corner is 570, 570 and both arms run back to 460.
      const double sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
      const double x = i % 2 ? 570 : 30, y = i / 2 ? 570 : 30;
      auto corner = [=](cairo_t* k) {
        cairo_move_to(k, x, y + sy * 110);
        cairo_line_to(k, x, y + sy * 20);
        cairo_curve_to(k, x, y, x, y, x + sx * 20, y);
        cairo_line_to(k, x + sx * 110, y);
      };
      // The same path is stroked twice; 28 under 16 leaves a 6 px dark rim on each side of the
      // white.
      kit::Stroke(cr, corner, 28, pal::outline);
      kit::Stroke(cr, corner, 16, pal::white);
    }
    kit::Stroke(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 280, 300);
          cairo_line_to(k, 320, 300);
          cairo_move_to(k, 300, 280);
          cairo_line_to(k, 300, 320);
        },
        6, pal::white, 0.8);
    w.Save("UI/Photo/captureFrame", c, "viewfinder corners shown while the photo is taken (9-sliced)",
           Sliced(150));
  }
  {
    kit::Canvas c(512, 512);
    ui::FlashBurst(c.cr(), 512);
    w.Save("UI/Photo/flash", c, "camera flash; stretch it over the screen");
  }
  {
    kit::Canvas c(720, 900);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    kit::RoundedRect(cr, 10, 10, 700, 880, 30);
    kit::RoundedRect(cr, 60, 60, 600, 620, 12);
    // With even-odd filling the inner rectangle becomes a transparent window for the photo. The
    // preserved path then lets one stroke outline both the card and the window.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    kit::SetRgb(cr, pal::white);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    kit::SetRgb(cr, pal::outline);
    cairo_stroke(cr);
    // Back to the default rule before the tape and hearts, which are ordinary filled shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (auto [x, a] : std::vector<std::pair<double, double>>{{110, -0.5}, {610, 0.5}}) {
      cairo_save(cr);
      cairo_translate(cr, x, 40);
      cairo_rotate(cr, a);
      kit::Fill(
          cr, [](cairo_t* k) { cairo_rectangle(k, -70, -24, 140, 48); }, pal::pinkPale, 0.85);
      cairo_restore(cr);
    }
    for (double x : {200.0, 360.0, 520.0})
      kit::Fill(
          cr, [=](cairo_t* k) { kit::Heart(k, x, 790, 48); }, pal::pink);
    // The bottom border of 240 starts at y 660, above the window's lower edge at 680. It therefore
    // keeps the window's lower corners, the wide strip and the height of the hearts unstretched.
    w.Save("UI/Photo/photoFrame", c, "instant-photo frame around the finished photo (9-sliced)",
           Sliced(80, 240, 80, 80));
  }
  {
    kit::Canvas c(380, 240);
    cairo_t* cr = c.cr();
    auto burst = [](cairo_t* k) { kit::Star(k, 190, 120, 118, 96, 16); };
    kit::FillShaded(cr, burst, pal::lemon, Outlined(6, 0.3));
    kit::Fill(
        cr, [](cairo_t* k) { kit::Ellipse(k, 190, 120, 84, 76); }, pal::white);
    kit::Stroke(
        cr, [](cairo_t* k) { kit::Ellipse(k, 190, 120, 84, 76); }, 5, pal::gold);
    ui::Sparkle(cr, 60, 40, 22, pal::white);
    ui::Sparkle(cr, 330, 200, 18, pal::white);
    w.Save("UI/Photo/scoreBadge", c, "badge behind the photo score count-up");
  }
  // Draws a pill with a white disc and a glyph in the pill's own colour. The left border of 140
  // takes in the disc, which spans x 28 to 124, so only the text area to its right widens.
  auto notice = [&](const std::string& name, Rgb base, Glyph g, const std::string& purpose) {
    kit::Canvas c(560, 150);
    ui::SoftShadow(c.cr(), 8, 8, 544, 128, 64, 0.15);
    ui::ButtonFace(c.cr(), 8, 8, 544, 128, 64, base, 5);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 76, 68, 48, 48); }, pal::white, Outlined(5, 0));
    ui::DrawGlyph(c.cr(), g, 76, 68, 62, base, 4);
    w.Save("UI/Photo/" + name, c, purpose, Sliced(140, 50, 70, 50));
  };
  notice("savedNotice", ui::Green(), Glyph::Done,
         "\"saved\" notice (9-sliced; text to the right of the tick)");
  notice("dailyUnlockNotice", pal::lilacDeep, Glyph::Gift,
         "notice that the item comes with the daily reward (9-sliced; text to the right of the gift)");
  {
    kit::Canvas c(380, 160);
    ui::SoftShadow(c.cr(), 8, 8, 364, 136, 68, 0.15);
    ui::ButtonFace(c.cr(), 8, 8, 364, 136, 68, ui::Green(), 5);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Heart(k, 300, 72, 86); }, pal::pinkDeep, Outlined(5));
    w.Save("UI/Photo/btnNextHeart", c,
           "end-screen button: take the hearts (score text to the left of the heart)");
  }
  {
    kit::Canvas c(420, 160);
    ui::SoftShadow(c.cr(), 8, 8, 404, 136, 68, 0.15);
    ui::ButtonFace(c.cr(), 8, 8, 404, 136, 68, pal::pumpkin, 5);
    // A white plate centred on the glyph at 84, 73, so the pumpkin-coloured mark stands out from
    // the pumpkin button.
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 38, 40, 92, 66, 18); }, pal::white, Outlined(4, 0));
    ui::DrawGlyph(c.cr(), Glyph::Video, 84, 73, 58, pal::pumpkin, 3.5, pal::outline, pal::white);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Heart(k, 344, 72, 86); }, pal::pinkDeep, Outlined(5));
    w.Save("UI/Photo/btnNextAds", c,
           "end-screen button: watch a video for double hearts (score text between the video mark and the "
           "heart)");
  }
}

void Settings(SpriteWriter& w) {
  for (bool on : {false, true}) {
    kit::Canvas c(200, 104);
    cairo_t* cr = c.cr();
    auto track = [](cairo_t* k) { kit::RoundedRect(k, 8, 12, 184, 80, 40); };
    kit::Fill(cr, track, on ? ui::Green() : pal::grey);
    kit::Fill(
        cr, [](cairo_t* k) { kit::RoundedRect(k, 8, 12, 184, 26, 13); }, pal::outline, 0.15);
    kit::Stroke(cr, track, 5);
    // The knob has a radius of 36 and the track runs from x 8 to 192, so both positions leave the
    // same 6 px gap at the end.
    const double kx = on ? 150 : 50;
    kit::FillShaded(
        cr, [=](cairo_t* k) { kit::Ellipse(k, kx, 52, 36, 36); }, pal::white, Outlined(5, 0.4));
    // The tick fills the part of the track that the knob leaves free when it is on the right.
    if (on) ui::DrawGlyph(cr, Glyph::Done, 70, 53, 40, pal::white, 3);
    w.Save(std::string("UI/Settings/toggle") + (on ? "On" : "Off"), c,
           on ? "switch on (music or sound)" : "switch off (music or sound)");
  }
  {
    kit::Canvas c(640, 140);
    auto row = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 628, 128, 40); };
    kit::Fill(c.cr(), row, pal::white);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 6, 118, 628, 16, 8); }, Shade(pal::cream, -0.1));
    kit::Stroke(c.cr(), row, 4, pal::outlineSoft);
    w.Save("UI/Settings/settingsRow", c, "row background of the settings popup (9-sliced)", Sliced(60));
  }
  {
    kit::Canvas c(580, 130);
    // Star centres run from x 66 to 514 in steps of 112; with a radius of 52 the last one ends at
    // 566, inside the 580 px canvas.
    for (int i = 0; i < 5; ++i)
      kit::FillShaded(
          c.cr(), [=](cairo_t* k) { kit::Star(k, 66 + i * 112, 68, 52, 25, 5); }, pal::gold, Outlined(5));
    w.Save("UI/Settings/rateStars", c, "five stars of the rating popup");
  }
}

}  // namespace

// Each call draws on canvases of its own and shares just the writer, so no section relies on
// another's pixels. The order fixes the order in which sprites are saved.
void ScreenArt(SpriteWriter& w) {
  LoadingBackground(w);
  Logo(w);
  LoadingBar(w);
  Daily(w);
  Photo(w);
  Settings(w);
}

}  // namespace assetgen::iface
