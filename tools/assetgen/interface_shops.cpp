// Art of the choosing screens: the picker panel and its bags, the
// decoration screen's tabs, cells and price bubbles, and the theme shop.
#include <cmath>
#include <string>
#include <vector>

#include "interface_parts.h"
#include "palette.h"
#include "room_art.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::iface {

using kit::Mix;
using ui::Glyph;

namespace {

// Lives in the unnamed namespace, so it does not clash at link time with the helper of the same
// name used for the screen art.
kit::ShadeStyle Outlined(double lw = 5, double hi = 0.5) {
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = hi;
  return st;
}
// Style for raised boxes: no highlight, and a shading offset that points practically straight down
// by dy, which reads as a thicker lower edge.
kit::ShadeStyle Lip(double lw, double dy) {
  kit::ShadeStyle st;
  st.outlineWidth = lw;
  st.highlightAlpha = 0;
  st.shadowDx = 0.001;
  st.shadowDy = dy;
  return st;
}

// A shopping bag with a glyph on it.
void Bag(cairo_t* cr, double w, double h, Rgb c, Glyph g) {
  // The body starts at 30 percent of the height and the handle rises above it. For a 200 x 210 bag
  // that is y 63, with the handle's arc centred at y 69 and a radius of 40.
  const double top = h * 0.3;
  // With y growing downwards, the angles from pi to 2 pi trace the upper half circle. The arc's
  // feet end 6 px below the bag's top edge, so the body drawn later hides them.
  kit::Stroke(
      cr, [=](cairo_t* k) { cairo_arc(k, w / 2, top + 6, w * 0.2, M_PI, 2 * M_PI); }, 20, pal::outline);
  // Same arc at half the width, leaving a 5 px dark rim on each side.
  kit::Stroke(
      cr, [=](cairo_t* k) { cairo_arc(k, w / 2, top + 6, w * 0.2, M_PI, 2 * M_PI); }, 10, Shade(c, -0.25));
  // The sides flare from 14 to 86 percent of the width at the top to 8 and 92 percent at the
  // bottom; the two curves round off the lower corners.
  auto body = [=](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, w * 0.14, top);
    cairo_line_to(k, w * 0.86, top);
    cairo_line_to(k, w * 0.92, h - 14);
    cairo_curve_to(k, w * 0.92, h - 6, w * 0.92, h - 6, w * 0.84, h - 6);
    cairo_line_to(k, w * 0.16, h - 6);
    cairo_curve_to(k, w * 0.08, h - 6, w * 0.08, h - 6, w * 0.08, h - 14);
    cairo_close_path(k);
  };
  kit::FillShaded(cr, body, c, Outlined(5, 0.4));
  kit::Fill(
      cr, [=](cairo_t* k) { kit::RoundedRect(k, w * 0.14, top, w * 0.72, 16, 4); }, Shade(c, -0.2));
  ui::DrawGlyph(cr, g, w / 2, top + (h - top) * 0.55, w * 0.5, pal::white, 4, pal::outline, Shade(c, -0.15));
}

void Picker(SpriteWriter& w) {
  {
    kit::Canvas c(1080, 540);
    // The panel is 620 px high on a 540 px canvas, so its lower edge and corners are cut off and
    // it seems to continue past the bottom of the sprite.
    auto panel = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 1068, 620, 80); };
    kit::Fill(c.cr(), panel, pal::white, 0.55);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 1068, 40, 20); }, pal::white, 0.5);
    kit::Stroke(c.cr(), panel, 6, pal::pink);
    // Left, right and top borders of 100 hold the corners, which end at 6 + 80 = 86. The bottom
    // needs only 10 because no corner is visible there.
    w.Save("UI/Picker/pickerPanel", c, "frosted panel behind the picker pages (9-sliced)",
           Sliced(100, 10, 100, 100));
  }
  // Both dots use the same canvas, so swapping them changes the drawn radius from 12 to 16 without
  // moving the neighbours.
  for (bool on : {false, true}) {
    kit::Canvas c(44, 44);
    kit::FillOutlined(
        c.cr(), [=](cairo_t* k) { kit::Ellipse(k, 22, 22, on ? 16 : 12, on ? 16 : 12); },
        on ? pal::pinkDeep : pal::white, 4);
    w.Save(std::string("UI/Picker/pageDot") + (on ? "On" : "Off"), c,
           on ? "page indicator: this page" : "page indicator");
  }
  struct B {
    const char* name;
    Rgb c;
    Glyph g;
  };
  // The name becomes part of the sprite path, as in UI/Picker/bagGlasses, so renaming a row
  // renames the file. The purpose text below also tests for Background by name.
  const B bags[] = {{"Glasses", pal::skyDeep, Glyph::Glasses},  {"Necklace", pal::gold, Glyph::Necklace},
                    {"Hat", pal::lilacDeep, Glyph::Hat},        {"Clothes", pal::pinkDeep, Glyph::Clothes},
                    {"Earring", pal::mintDeep, Glyph::Earring}, {"Background", pal::coral, Glyph::Picture}};
  for (const B& b : bags) {
    kit::Canvas c(200, 210);
    Bag(c.cr(), 200, 210, b.c, b.g);
    const std::string n = b.name;
    w.Save("UI/Picker/bag" + n, c,
           n == "Background" ? "button of the photo backdrop chooser" : "bag button: " + n);
  }
  {
    kit::Canvas c(260, 260);
    // The glow fades to nothing at radius 128, which is 2 px inside the canvas edge, so no square
    // border shows.
    kit::FillRadial(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 130, 130, 128, 128); }, 130, 130, 128, pal::lemon,
        pal::lemon, 0.9, 0.0);
    kit::Stroke(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 130, 130, 100, 100); }, 10, pal::white, 0.9);
    w.Save("UI/Picker/bagHighlight", c, "highlight on the button of the open bag");
  }
  {
    // Speech-bubble frame of the open bag; the tail points down-left (mirror it for the right-hand bags).
    kit::Canvas c(760, 560);
    // Bubble and tail are separate subpaths that overlap between y 460 and 470. Starting a new
    // subpath keeps a stray line from joining them.
    auto frame = [](cairo_t* k) {
      cairo_new_sub_path(k);
      kit::RoundedRect(k, 10, 10, 740, 460, 60);
      cairo_new_sub_path(k);
      cairo_move_to(k, 110, 460);
      cairo_line_to(k, 90, 548);
      cairo_line_to(k, 210, 460);
      cairo_close_path(k);
    };
    kit::Fill(c.cr(), frame, pal::pink);
    kit::Stroke(c.cr(), frame, 6);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 34, 34, 692, 412, 40); }, pal::cream);
    // The stroke also ran along the bubble's lower edge and the tail's top, across the joint. This
    // patch covers those lines, so it must come after the stroke.
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 80, 452, 150, 30, 0); }, pal::pink);
    kit::Stroke(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 34, 34, 692, 412, 40); }, 4, Shade(pal::pink, -0.3));
    // The tail lies between x 90 and 210 and ends at y 548. A left border of 230 and a bottom
    // border of 140, which begins at y 420, keep it from being stretched.
    w.Save("UI/Picker/bagFrame", c, "frame of an open bag (9-sliced; tail bottom-left)",
           Sliced(230, 140, 100, 80));
  }
  {
    kit::Canvas c(190, 190);
    auto box = [](cairo_t* k) { kit::RoundedRect(k, 8, 8, 174, 174, 36); };
    kit::FillShaded(c.cr(), box, pal::white, Lip(5, 10));
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 95, 150, 56, 12); }, Shade(pal::cream, -0.06));
    // The 50 px border clears the corners, which end at 8 + 36 = 44.
    w.Save("UI/Picker/bagBox", c, "box of one item in a bag (9-sliced)", Sliced(50));
  }
  {
    kit::Canvas c(1040, 440);
    auto frame = [](cairo_t* k) { kit::RoundedRect(k, 8, 8, 1024, 424, 60); };
    kit::Fill(c.cr(), frame, pal::coral);
    kit::Stroke(c.cr(), frame, 6);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 32, 32, 976, 376, 40); }, pal::cream);
    kit::Stroke(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 32, 32, 976, 376, 40); }, 4, Shade(pal::coral, -0.3));
    w.Save("UI/Picker/bgChooserFrame", c, "frame of the open backdrop chooser (9-sliced)", Sliced(90));
  }
  {
    kit::Canvas c(230, 240);
    // The halo goes down first, from white in the middle to transparent pink at its rim, and shows
    // as a ring around the button.
    kit::FillRadial(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 115, 115, 114, 114); }, 115, 115, 114, pal::white, pal::pink,
        0.9, 0.0);
    ui::SoftShadow(c.cr(), 25, 25, 180, 180, 90, 0.14);
    ui::RoundIconButton(c.cr(), 115, 115, 180, pal::pinkDeep, Glyph::Camera, 0.58);
    ui::Sparkle(c.cr(), 200, 30, 18, pal::white);
    w.Save("UI/Picker/btnCapture", c, "take-the-photo button of the backdrop chooser");
  }
  {
    // Plain frosted cover (9-sliced); put UI/Common/lock and UI/Common/videoBadge on it.
    kit::Canvas c(500, 440);
    auto cover = [](cairo_t* k) { kit::RoundedRect(k, 8, 8, 484, 424, 60); };
    // At 0.82 opacity the items underneath stay faintly visible through the cover.
    kit::Fill(c.cr(), cover, pal::lilac, 0.82);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 40, 24, 420, 20, 10); }, pal::white, 0.35);
    kit::Stroke(c.cr(), cover, 5, pal::white);
    w.Save(
        "UI/Picker/pageCover", c,
        "locked cover over picker items, tapped to watch a video (9-sliced; lock and video badge go on top)",
        Sliced(80));
  }
}

void Decor(SpriteWriter& w) {
  {
    kit::Canvas c(1080, 1000);
    // Here too the shape is higher than its canvas, 1100 px against 1000, so the panel runs off
    // the bottom without a lower edge. The cream area inside it does the same.
    auto panel = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 1068, 1100, 90); };
    kit::Fill(c.cr(), panel, pal::lilac);
    kit::Stroke(c.cr(), panel, 6);
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 30, 130, 1020, 1000, 60); }, pal::cream);
    kit::Stroke(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 30, 130, 1020, 1000, 60); }, 4,
        Shade(pal::lilac, -0.35));
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 60, 20, 960, 14, 7); }, pal::white, 0.45);
    // The top border of 200 covers the tab strip down to y 130 and the cream area's 60 px corners,
    // which end at y 190, so none of that stretches in height.
    w.Save("UI/Decor/decorPanel", c,
           "decoration screen panel rising from the bottom (tab strip on top; 9-sliced)",
           Sliced(110, 20, 110, 200));
  }
  for (bool on : {true, false}) {
    kit::Canvas c(230, 160);
    const Rgb face = on ? pal::pinkDeep : pal::white;
    ui::ButtonFace(c.cr(), 8, 8, 214, 140, 40, face, 5);
    // The file names carry the state: decorTabBuild is the selected face and decorTabNotBuild the
    // unselected one.
    w.Save(std::string("UI/Decor/decorTab") + (on ? "Build" : "NotBuild"), c,
           on ? "face of the selected category tab" : "face of an unselected category tab");
  }
  for (auto [name, colour] :
       std::vector<std::pair<const char*, Rgb>>{{"Green", ui::Green()}, {"Blue", pal::skyDeep}}) {
    kit::Canvas c(220, 20);
    kit::FillOutlined(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 4, 3, 212, 14, 7); }, colour, 3);
    // The name is turned into a std::string because comparing a const char* with a literal would
    // compare addresses. Only the left and right borders are set, so the line grows in length.
    w.Save(
        std::string("UI/Decor/decorLine") + name, c,
        std::string("underline of a ") + (std::string(name) == "Green" ? "selected" : "unselected") + " tab",
        Sliced(10, 0, 10, 0));
  }
  struct T {
    const char* name;
    Glyph g;
    Rgb c;
  };
  for (const T& t : {T{"Background", Glyph::Picture, pal::skyDeep}, T{"Table", Glyph::Table, pal::coral},
                     T{"Chair", Glyph::Chair, pal::lilacDeep}, T{"Tool", Glyph::Scissors, pal::mintDeep}}) {
    kit::Canvas c(110, 110);
    ui::DrawGlyph(c.cr(), t.g, 55, 53, 92, t.c, 5, pal::outline, pal::white);
    w.Save(std::string("UI/Decor/decorTabIcon") + t.name, c, std::string("tab icon: ") + t.name);
  }
  {
    kit::Canvas c(250, 290);
    auto cell = [](cairo_t* k) { kit::RoundedRect(k, 8, 8, 234, 274, 40); };
    kit::FillShaded(c.cr(), cell, pal::white, Lip(5, 12));
    kit::Fill(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 125, 220, 90, 18); }, Shade(pal::cream, -0.06));
    w.Save("UI/Decor/decorCell", c, "background of a decoration item cell (9-sliced)", Sliced(60));
  }
  // Both price faces share one pill and differ in the mark on the left. The 90 px left border
  // contains the video plate, which ends at x 82, so the mark keeps its shape when the price text
  // needs more room.
  auto bubble = [&](const std::string& name, Rgb base, bool heart, const std::string& purpose) {
    kit::Canvas c(220, 90);
    ui::ButtonFace(c.cr(), 6, 6, 208, 78, 39, base, 4);
    if (heart) {
      kit::FillShaded(
          c.cr(), [](cairo_t* k) { kit::Heart(k, 46, 44, 56); }, pal::pinkDeep, Outlined(4));
    } else {
      kit::FillShaded(
          c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 18, 18, 64, 50, 14); }, pal::white, Outlined(4, 0));
      // The video mark takes the pill's colour, which ties it to the button around the white
      // plate.
      ui::DrawGlyph(c.cr(), Glyph::Video, 50, 43, 44, base, 3, pal::outline, pal::white);
    }
    w.Save("UI/Decor/" + name, c, purpose, Sliced(90, 30, 44, 30));
  };
  bubble("decorPriceHeart", pal::white, true,
         "price bubble, heart face (price text right of the heart; 9-sliced)");
  bubble("decorPriceVideo", pal::pumpkin, false, "price bubble, video face (9-sliced)");
  {
    kit::Canvas c(96, 96);
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 48, 48, 42, 42); }, ui::Green(), Outlined(5));
    ui::DrawGlyph(c.cr(), Glyph::Done, 48, 48, 56, pal::white, 3.5);
    w.Save("UI/Decor/decorTick", c, "tick on the decoration item in use");
  }
}

void ThemeShop(SpriteWriter& w) {
  struct C {
    room::Season s;
    const char* name;
    Rgb frame;
  };
  // The seasons are the same four as in kThemes of the salon backgrounds. A theme added there gets
  // no shop card until it has a row here as well.
  const C cards[] = {{room::Season::Default, "Default", pal::pink},
                     {room::Season::Christmas, "Christmas", pal::pine},
                     {room::Season::Halloween, "Halloween", pal::pumpkin},
                     {room::Season::RedSanta, "RedSanta", pal::santaRed}};
  for (const C& card : cards) {
    kit::Canvas c(320, 460);
    cairo_t* cr = c.cr();
    ui::SoftShadow(cr, 8, 8, 304, 440, 40, 0.14);
    kit::FillShaded(
        cr, [](cairo_t* k) { kit::RoundedRect(k, 8, 8, 304, 440, 40); }, card.frame, Lip(6, 12));
    auto window = [](cairo_t* k) { kit::RoundedRect(k, 28, 28, 264, 380, 26); };
    cairo_save(cr);
    cairo_new_path(cr);
    window(cr);
    // The clip is fixed in card pixels at this moment, so the shift and scale below move the salon
    // picture but not the window it shows through.
    cairo_clip(cr);
    // The first page's view of the salon in miniature.
    const double k = 380.0 / room::kSalonH;
    cairo_translate(cr, 28 + 132, 28);
    cairo_scale(cr, k, k);
    // Read from the last transform back: wall x kSalonW / 2 - 1050 moves to the origin, is scaled
    // so the wall's height fills the window's 380 px, and lands on the window's centre at x 160.
    // The 1050 agrees with the page 1 position of 10.5 units at 100 px per unit.
    cairo_translate(cr, -(room::kSalonW / 2.0 - 1050), 0);
    room::DrawSalon(cr, card.s);
    cairo_restore(cr);
    // Stroked after the restore, so the width is 5 card pixels and the clip no longer cuts off its
    // outer half.
    kit::Stroke(cr, window, 5);
    w.Save(std::string("UI/ThemeShop/themeCard") + card.name, c,
           std::string("theme shop card: ") + card.name);
  }
  // Draws one shop button: shadow, pill, then a white glyph on the left. The glyph is about 70 px
  // wide around x 74, so the left border of 130 keeps it whole while the text area stretches.
  auto pill = [&](const std::string& name, Rgb base, Glyph g, const std::string& purpose) {
    kit::Canvas c(320, 150);
    ui::SoftShadow(c.cr(), 8, 6, 304, 130, 65, 0.12);
    ui::ButtonFace(c.cr(), 8, 6, 304, 130, 65, base, 5);
    ui::DrawGlyph(c.cr(), g, 74, 66, 70, pal::white, 4, pal::outline, base);
    w.Save("UI/ThemeShop/" + name, c, purpose, Sliced(130, 40, 72, 60));
  };
  pill("btnUse", ui::Green(), Glyph::Theme, "use this theme (text right of the icon; 9-sliced)");
  pill("btnUsing", pal::greyDeep, Glyph::Done, "theme in use (text right of the tick; 9-sliced)");
  pill("btnWatchAds", pal::pumpkin, Glyph::Video,
       "watch videos to unlock Halloween (count text right of the icon)");
}

}  // namespace

// The three groups save under separate folders, UI/Picker, UI/Decor and UI/ThemeShop, and share
// nothing but the writer, so a new sprite can be added to one without touching the others.
void ShopArt(SpriteWriter& w) {
  Picker(w);
  Decor(w);
  ThemeShop(w);
}

}  // namespace assetgen::iface
