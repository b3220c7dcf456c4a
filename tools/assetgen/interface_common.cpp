// Widgets shared by every screen: buttons in several colours and shapes,
// panels, hearts, badges, marks, the tutorial hand and the plain glyphs.
#include <cmath>
#include <string>
#include <vector>

#include "interface_parts.h"
#include "palette.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::iface {

using kit::Mix;
using ui::Glyph;

namespace {

// The name becomes the end of the picture's path, as in UI/Common/btnPillGreen, so renaming a
// colour here renames its files.
struct Colour {
  const char* name;
  Rgb c;
};

// Each row yields three pictures in Buttons: a pill, a round and a square base. Nine colours
// therefore make 27 files.
std::vector<Colour> ButtonColours() {
  return {{"Green", ui::Green()}, {"Pink", pal::pinkDeep},    {"Blue", pal::skyDeep},
          {"Yellow", pal::gold},  {"Purple", pal::lilacDeep}, {"Orange", pal::pumpkin},
          {"Red", pal::santaRed}, {"Grey", pal::greyDeep},    {"White", pal::white}};
}

// The shadow and the face of a button share one rectangle and one corner radius, so a change to
// either must be made in both calls. A radius of half the height gives the round shapes: 65 for
// the 130 high pill and 77 for the 154 wide circle.
void Buttons(SpriteWriter& w) {
  for (const Colour& col : ButtonColours()) {
    const std::string n = col.name;
    {
      kit::Canvas c(320, 150);
      ui::SoftShadow(c.cr(), 8, 6, 304, 130, 65, 0.12);
      ui::ButtonFace(c.cr(), 8, 6, 304, 130, 65, col.c, 5);
      // sliced across only: the round ends keep their whole height, so a pill of any height has no step
      w.Save("UI/Common/btnPill" + n, c, n + " pill button (sliced across; text is drawn by the game)",
             Sliced(76, 0, 76, 0));
    }
    {
      // The canvas is 10 pixels taller than it is wide, which leaves 18 below the face against 8
      // above it.
      kit::Canvas c(170, 180);
      ui::SoftShadow(c.cr(), 8, 8, 154, 154, 77, 0.12);
      ui::ButtonFace(c.cr(), 8, 8, 154, 154, 77, col.c, 5);
      w.Save("UI/Common/btnRound" + n, c, n + " round button base");
    }
    {
      kit::Canvas c(170, 180);
      ui::SoftShadow(c.cr(), 8, 8, 154, 154, 40, 0.12);
      ui::ButtonFace(c.cr(), 8, 8, 154, 154, 40, col.c, 5);
      // The side borders of 50 clear the rounded corners, which end 8 + 40 = 48 pixels in. Raising
      // the radius means raising these borders, or the stretched middle would cut into the curve.
      w.Save("UI/Common/btnSquare" + n, c, n + " rounded square button (9-sliced)", Sliced(50, 56, 50, 50));
    }
  }
}

void Panels(SpriteWriter& w) {
  struct P {
    const char* name;
    Rgb rim, fill;
    const char* purpose;
  };
  const P panels[] = {{"panelCream", pal::pink, pal::cream, "cream panel with a pink rim (9-sliced)"},
                      {"panelWhite", pal::lilac, pal::white, "white panel with a lilac rim (9-sliced)"},
                      {"panelMint", pal::mintDeep, Mix(pal::mint, pal::white, 0.7), "mint panel (9-sliced)"}};
  // The three panels differ in colours alone. The border of 90 has to clear the inner frame's
  // corners as well as the outer ones: at the sides they end 28 + 44 = 72 pixels in, at the bottom
  // 32 + 44 = 76. That leaves a 120 pixel middle to stretch.
  for (const P& p : panels) {
    kit::Canvas c(300, 300);
    auto outer = [](cairo_t* k) { kit::RoundedRect(k, 8, 8, 284, 284, 60); };
    kit::FillLinear(c.cr(), outer, 0, 8, 0, 292, Shade(p.rim, 0.15), Shade(p.rim, -0.1));
    kit::Stroke(c.cr(), outer, 5);
    // The inner frame is 4 pixels shorter than it is wide, so the rim is 20 thick at the top and
    // sides but 24 at the bottom, like a lower lip.
    auto inner = [](cairo_t* k) { kit::RoundedRect(k, 28, 28, 244, 240, 44); };
    kit::Fill(c.cr(), inner, p.fill);
    kit::Stroke(c.cr(), inner, 4, Shade(p.rim, -0.3));
    w.Save(std::string("UI/Common/") + p.name, c, p.purpose, Sliced(90));
  }
  {
    kit::Canvas c(200, 200);
    auto inset = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 188, 188, 40); };
    // The darker shape is laid down first and the white one starts 8 pixels lower, while both end
    // at y = 194. The strip left at the top reads as the shadow of a sunken edge.
    kit::Fill(c.cr(), inset, Shade(pal::cream, -0.08));
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 6, 14, 188, 180, 38); }, pal::white);
    kit::Stroke(c.cr(), inset, 4, pal::outlineSoft);
    w.Save("UI/Common/panelInset", c, "white inset well inside a panel (9-sliced)", Sliced(60));
  }
  {
    kit::Canvas c(440, 120);
    // The radius is half the height, so the ends are full half circles. They finish 6 + 54 = 60
    // pixels in, exactly where the side borders cut.
    auto body = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 428, 108, 54); };
    kit::Fill(c.cr(), body, pal::outline, 0.88);
    kit::Stroke(c.cr(), body, 4, pal::outlineSoft);
    w.Save("UI/Common/toastBg", c, "toast message background (9-sliced, white text on it)",
           Sliced(60, 48, 60, 48));
  }
  {
    // With a border of 2, a 4 by 4 middle remains to stretch, and since every pixel is the same
    // white the scaling cannot show.
    kit::Canvas c(8, 8);
    kit::SetRgb(c.cr(), pal::white);
    cairo_paint(c.cr());
    w.Save("UI/Common/pixelWhite", c, "plain white; tint it for the popup dimmer, blocker or flash",
           Sliced(2));
  }
}

void Marks(SpriteWriter& w) {
  // The marks below share this style. A block that needs other values changes its own copy, s2, so
  // that its settings do not leak into the marks drawn after it.
  kit::ShadeStyle st;
  st.outlineWidth = 5;
  {
    kit::Canvas c(110, 100);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Heart(k, 55, 52, 96); }, pal::pinkDeep, st);
    ui::Sparkle(c.cr(), 34, 32, 10, pal::white);
    w.Save("UI/Common/heart", c, "heart (the currency); also the heart bar's flight target");
  }
  {
    kit::Canvas c(56, 52);
    kit::ShadeStyle s2 = st;
    // This heart is half the size of the one above, 48 against 96, so its outline is thinned as
    // well; at 5 it would look heavy.
    s2.outlineWidth = 3.5;
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Heart(k, 28, 27, 48); }, pal::pinkDeep, s2);
    w.Save("UI/Common/heartSmall", c, "small flying heart of the payout burst");
  }
  {
    kit::Canvas c(340, 110);
    // The bar starts at x = 40 to leave room for the heart that hangs over its left end. That is
    // why the side borders are uneven: the left curve ends at 40 + 35 = 75, inside 80, and the
    // right one 8 + 35 = 43 from the edge, inside 50.
    auto bar = [](cairo_t* k) { kit::RoundedRect(k, 40, 22, 292, 70, 35); };
    kit::Fill(c.cr(), bar, pal::outline, 0.75);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 48, 28, 276, 24, 12); }, pal::white, 0.12);
    kit::Stroke(c.cr(), bar, 5, pal::white);
    w.Save("UI/Common/heartBar", c,
           "heart bar background (9-sliced): put UI/Common/heart over its left end and the count on it",
           Sliced(80, 30, 50, 30));
  }
  {
    kit::Canvas c(100, 120);
    ui::DrawGlyph(c.cr(), Glyph::Lock, 50, 62, 96, pal::gold, 5, pal::outline, Shade(pal::gold, -0.4));
    w.Save("UI/Common/lock", c, "lock mark");
  }
  {
    kit::Canvas c(130, 130);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 65, 65, 58, 58); }, pal::lilacDeep, st);
    ui::DrawGlyph(c.cr(), Glyph::Lock, 65, 64, 68, pal::gold, 4, pal::outline, Shade(pal::gold, -0.4));
    w.Save("UI/Common/lockBubble", c, "lock in a bubble, over a held-back daily item");
  }
  {
    kit::Canvas c(140, 74);
    auto badge = [](cairo_t* k) { kit::RoundedRect(k, 6, 8, 128, 58, 29); };
    kit::ShadeStyle s2 = st;
    s2.shadowDx = 0.001;
    s2.shadowDy = 8;
    s2.highlightAlpha = 0;
    kit::FillShaded(c.cr(), badge, pal::coral, s2);
    ui::Title(c.cr(), "NEW", 32, 70, 35, pal::white, 3);
    w.Save("UI/Common/badgeNew", c, "\"new\" badge");
  }
  {
    kit::Canvas c(120, 110);
    ui::DrawGlyph(c.cr(), Glyph::Done, 60, 52, 104, ui::Green(), 6);
    w.Save("UI/Common/tick", c, "green tick");
  }
  {
    kit::Canvas c(120, 120);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 60, 60, 54, 54); }, ui::Green(), st);
    ui::DrawGlyph(c.cr(), Glyph::Done, 60, 60, 70, pal::white, 4);
    w.Save("UI/Common/tickCircle", c, "tick in a green circle (item in use)");
  }
  // The star's measures scale with the canvas, apart from the outline's floor of 3. Size 110 gets
  // 110 * 0.045 = 4.95, while size 56 would get 2.52 and is raised to 3. The capture size = size
  // makes a plain copy, since structured bindings cannot be captured directly before C++20.
  for (auto [name, size] : std::vector<std::pair<const char*, int>>{{"star", 110}, {"starSmall", 56}}) {
    kit::Canvas c(size, size);
    const double r = size * 0.46;
    kit::ShadeStyle s2 = st;
    s2.outlineWidth = std::max(3.0, size * 0.045);
    kit::FillShaded(
        c.cr(), [=, size = size](cairo_t* k) { kit::Star(k, size / 2.0, size / 2.0 + 2, r, r * 0.5, 5); },
        pal::gold, s2);
    w.Save(std::string("UI/Common/") + name, c, "gold star");
  }
  {
    kit::Canvas c(100, 100);
    ui::Sparkle(c.cr(), 50, 50, 46, pal::white);
    ui::Sparkle(c.cr(), 50, 50, 24, pal::lemon);
    w.Save("UI/Common/sparkle", c, "white sparkle for twinkles");
  }
  {
    kit::Canvas c(60, 60);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 30, 30, 24, 24); }, pal::santaRed, st);
    ui::Title(c.cr(), "!", 30, 30, 30, pal::white, 0);
    w.Save("UI/Common/noticeDot", c, "red notice dot (something can be bought)");
  }
  {
    kit::Canvas c(280, 280);
    cairo_t* cr = c.cr();
    // Three strokes follow the same circle from widest to narrowest, so each leaves the edges of
    // the one before it showing: a faint lemon glow, a white band and a gold core. In the reverse
    // order the wide strokes would cover the core.
    kit::Stroke(
        cr, [](cairo_t* k) { kit::Ellipse(k, 140, 140, 112, 112); }, 26, pal::lemon, 0.35);
    kit::Stroke(
        cr, [](cairo_t* k) { kit::Ellipse(k, 140, 140, 112, 112); }, 12, pal::white, 0.95);
    kit::Stroke(
        cr, [](cairo_t* k) { kit::Ellipse(k, 140, 140, 112, 112); }, 4, pal::gold);
    for (int i = 0; i < 4; ++i) {
      // The sparkles sit on the diagonals, 126 from the centre, where the glow ends at 112 + 13 =
      // 125. The first lands at about (229, 229). With a size of 14 they reach 140 from the centre
      // at most, so a larger ring needs a larger canvas.
      double a = M_PI / 4 + i * M_PI / 2;
      ui::Sparkle(cr, 140 + 126 * std::cos(a), 140 + 126 * std::sin(a), 14, pal::white);
    }
    w.Save("UI/Common/highlightRing", c, "tutorial highlight ring around the tool to tap");
  }
  {
    kit::Canvas c(90, 70);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 78, 58, 18); }, pal::pumpkin, st);
    ui::DrawGlyph(c.cr(), Glyph::Video, 45, 35, 52, pal::white, 3.5, pal::outline, pal::pumpkin);
    w.Save("UI/Common/videoBadge", c, "video badge: the item is unlocked by a rewarded video");
  }
  {
    kit::Canvas c(140, 140);
    kit::FillShaded(
        c.cr(),
        [](cairo_t* k) {
          cairo_move_to(k, 70, 12);
          cairo_line_to(k, 130, 124);
          cairo_line_to(k, 10, 124);
          cairo_close_path(k);
        },
        pal::gold, st);
    // The mark sits at y = 84 instead of the canvas middle, because a triangle's weight lies low:
    // the centroid is at (12 + 124 + 124) / 3, about 87.
    ui::Title(c.cr(), "!", 60, 70, 84, pal::white, 4);
    w.Save("UI/Common/warning", c, "warning sign of the confirmation popup");
  }
}

// Tutorial hand: a cartoon pointing hand, finger up, the fingertip at about (46, 14). The parts are
// outlined together and filled together, so the overlaps show no inner lines.
void Hand(SpriteWriter& w) {
  kit::Canvas c(200, 230);
  cairo_t* cr = c.cr();
  auto finger = [](cairo_t* k) { kit::RoundedRect(k, 26, 12, 42, 124, 21); };
  auto thumb = [](cairo_t* k) {
    cairo_save(k);
    // The thumb is built around its own origin, then turned and moved into place; the negative
    // angle leans its top to the left. Cairo transforms points as they are added, so the path
    // stays put after the restore and the later stroke keeps an even width.
    cairo_translate(k, 34, 150);
    cairo_rotate(k, -0.6);
    kit::RoundedRect(k, -20, -38, 40, 76, 20);
    cairo_restore(k);
  };
  auto palm = [](cairo_t* k) {
    cairo_new_sub_path(k);
    // The outline runs down the left side, along the bottom and up the right, then back over three
    // humps that form the curled fingers. The closing edge from (66, 92) to (30, 104) lies inside
    // the pointing finger, so it never shows.
    cairo_move_to(k, 30, 104);
    cairo_curve_to(k, 26, 156, 46, 196, 92, 200);
    cairo_line_to(k, 150, 200);
    cairo_curve_to(k, 180, 190, 186, 150, 180, 112);
    cairo_curve_to(k, 176, 86, 150, 84, 140, 96);
    cairo_curve_to(k, 130, 76, 104, 78, 100, 92);
    cairo_curve_to(k, 92, 74, 68, 76, 66, 92);
    cairo_close_path(k);
  };
  const kit::PathFn parts[] = {thumb, finger, palm};
  // Half of the 12 pixel stroke falls inside the shapes and is covered by the white fills, which
  // leaves a 6 pixel outline.
  for (const kit::PathFn& p : parts) kit::Stroke(cr, p, 12);
  for (const kit::PathFn& p : parts) kit::Fill(cr, p, pal::white);
  // Shadow side on the right and a soft highlight on the finger.
  cairo_save(cr);
  cairo_new_path(cr);
  palm(cr);
  cairo_clip(cr);
  // The ellipse is centred at x = 200, beyond the palm, so only its left part from x = 150 on
  // falls on the hand. The clip keeps the rest from spilling over the background.
  kit::Fill(
      cr, [](cairo_t* k) { kit::Ellipse(k, 200, 160, 50, 80); }, Shade(pal::white, -0.14));
  cairo_restore(cr);
  kit::Fill(
      cr, [](cairo_t* k) { kit::RoundedRect(k, 34, 22, 12, 60, 6); }, pal::sky, 0.35);
  // The two creases start just below the dips between the humps, at (100, 92) and (140, 96), and
  // so separate the curled fingers.
  for (double x : {100.0, 140.0})
    kit::Stroke(
        cr,
        [=](cairo_t* k) {
          cairo_move_to(k, x, 100);
          cairo_line_to(k, x + 2, 124);
        },
        4, pal::outlineSoft);
  kit::ShadeStyle st;
  st.outlineWidth = 6;
  st.highlightAlpha = 0.3;
  // The cuff comes last because it has to cover the palm's lower edge and outline at y = 200.
  kit::FillShaded(
      cr, [](cairo_t* k) { kit::RoundedRect(k, 72, 194, 100, 32, 10); }, pal::sky, st);
  SpriteMeta m;
  // The pivot is a fraction of the canvas with y counted from the bottom: 0.23 * 200 = 46 and (1 -
  // 0.94) * 230 = 13.8, which is the fingertip at about (46, 14). Moving the finger or resizing
  // the canvas means working these out again.
  m.pivot = std::array<double, 2>{0.23, 0.94};
  w.Save("UI/Common/handPointer", c,
         "pointing hand of the tutorial and the bag hints (pivot at the fingertip)", m);
}

// One row describes two pictures, the bare glyph and the round button. The button colour goes into
// both drawings.
struct IconDef {
  const char* name;
  Glyph g;
  Rgb button;
  const char* purpose;
};

// The names must be unique, since they form the file names and a repeated one would produce the
// same two paths again. The off states of music and sound are separate rows in grey, not a tint of
// the on state. 35 rows give 70 pictures.
std::vector<IconDef> Icons() {
  return {{"Home", Glyph::Home, ui::Green(), "home"},
          {"Camera", Glyph::Camera, pal::pinkDeep, "camera / take photo / selfie"},
          {"Download", Glyph::Download, pal::skyDeep, "save the photo"},
          {"Share", Glyph::Share, pal::skyDeep, "share the photo"},
          {"Settings", Glyph::Settings, pal::lilacDeep, "settings"},
          {"Undo", Glyph::Undo, pal::gold, "undo"},
          {"Daily", Glyph::Daily, pal::pinkDeep, "daily reward"},
          {"Next", Glyph::Next, pal::pinkDeep, "next page / next customer"},
          {"Previous", Glyph::Previous, pal::pinkDeep, "previous page"},
          {"Done", Glyph::Done, ui::Green(), "done"},
          {"Replay", Glyph::Replay, pal::gold, "replay the customer"},
          {"Theme", Glyph::Theme, pal::lilacDeep, "theme switch / theme shop"},
          {"Decor", Glyph::Decor, pal::coral, "open the decoration screen"},
          {"Music", Glyph::Music, pal::skyDeep, "music on"},
          {"MusicOff", Glyph::MusicOff, pal::greyDeep, "music off"},
          {"Sound", Glyph::Sound, pal::skyDeep, "sound on"},
          {"SoundOff", Glyph::SoundOff, pal::greyDeep, "sound off"},
          {"Close", Glyph::Close, pal::santaRed, "close"},
          {"Video", Glyph::Video, pal::pumpkin, "watch a video"},
          {"Back", Glyph::Back, pal::skyDeep, "back"},
          {"Shop", Glyph::Shop, pal::pinkDeep, "shop"},
          {"Heart", Glyph::Heart, pal::pinkDeep, "hearts"},
          {"Gift", Glyph::Gift, pal::pinkDeep, "gift"},
          {"Lock", Glyph::Lock, pal::lilacDeep, "locked"},
          {"Star", Glyph::Star, pal::gold, "rating star"},
          {"Plus", Glyph::Plus, ui::Green(), "add"},
          {"Picture", Glyph::Picture, pal::skyDeep, "backdrop / picture"},
          {"Chair", Glyph::Chair, pal::coral, "chair"},
          {"Table", Glyph::Table, pal::coral, "table"},
          {"Scissors", Glyph::Scissors, pal::coral, "tool set"},
          {"Glasses", Glyph::Glasses, pal::skyDeep, "glasses"},
          {"Necklace", Glyph::Necklace, pal::gold, "necklace"},
          {"Hat", Glyph::Hat, pal::lilacDeep, "hat"},
          {"Clothes", Glyph::Clothes, pal::pinkDeep, "clothes"},
          {"Earring", Glyph::Earring, pal::mintDeep, "earring"}};
}

void IconsAndButtons(SpriteWriter& w) {
  for (const IconDef& d : Icons()) {
    const std::string n = d.name;
    {
      kit::Canvas c(128, 128);
      ui::DrawGlyph(c.cr(), d.g, 64, 62, 104, pal::white, 5, pal::outline, d.button);
      w.Save("UI/Icons/icon" + n, c, std::string("white glyph: ") + d.purpose);
    }
    {
      kit::Canvas c(170, 180);
      // The shadow's box has to match the button drawn over it: 8 + 154 / 2 = 85 is the centre
      // passed on the next line, and 154 is the size in both calls.
      ui::SoftShadow(c.cr(), 8, 8, 154, 154, 77, 0.12);
      ui::RoundIconButton(c.cr(), 85, 85, 154, d.button, d.g);
      w.Save("UI/Buttons/btn" + n, c, std::string("round button: ") + d.purpose);
    }
  }
}

}  // namespace

// The groups share nothing but w, so none depends on another having run. The writer is left open
// here; GenerateInterface finishes it once, after the screen and shop art has been added.
void CommonWidgets(SpriteWriter& w) {
  Buttons(w);
  Panels(w);
  Marks(w);
  Hand(w);
  IconsAndButtons(w);
}

}  // namespace assetgen::iface
