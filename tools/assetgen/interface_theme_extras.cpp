// Decorations that belong to one interface set only: the switch shows the
// snow caps and Christmas ornaments in the Christmas set and the Halloween
// popup header in the Halloween set, and hides them otherwise.
#include <cmath>
#include <string>

#include "interface_parts.h"
#include "palette.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::iface {

// Christmas-only and Halloween-only decorations shown or hidden by the switch.
void ThemeOnlySprites(SpriteWriter& w, nlohmann::ordered_json& table) {
  // Collects the path of each Christmas sprite in the order it is saved. Every Save into the
  // Christmas folder is paired with a push here, so the list handed to the table matches the files
  // drawn.
  nlohmann::ordered_json xmas = nlohmann::ordered_json::array();
  struct Snow {
    const char* name;
    int w, h;
    std::uint64_t seed;
    const char* purpose;
  };
  // The plain and B versions share a size and differ only in their seed, so either can stand in
  // for the other without moving anything.
  const Snow snows[] = {{"SnowCap1", 180, 70, 101, "snow on a round button"},
                        {"SnowCap2", 380, 80, 102, "snow on a long button"},
                        {"SnowCap2B", 380, 80, 103, "snow on a long button (other drift)"},
                        {"SnowCap3", 720, 100, 104, "snow along a popup top"},
                        {"SnowCap3B", 720, 100, 105, "snow along a popup top (other drift)"}};
  for (const Snow& sn : snows) {
    kit::Canvas c(sn.w, sn.h);
    // The cap keeps 10 pixels clear at each side and starts just below the middle. For SnowCap1
    // (180 by 70) that is x 10, y 38.5, width 160 and height 29.4.
    ui::SnowCap(c.cr(), 10, sn.h * 0.55, sn.w - 20, sn.h * 0.42, sn.seed, 4);
    const std::string rel = std::string("UI/Theme/Christmas/") + sn.name;
    w.Save(rel, c, std::string(sn.purpose) + "; shown only in the Christmas set");
    xmas.push_back(rel);
  }
  // Adds the folder, saves and records the path in one step for the ornaments below. It holds w
  // and xmas by reference, so it must not outlive this function.
  auto save = [&](const std::string& name, kit::Canvas& c, const std::string& purpose) {
    const std::string rel = "UI/Theme/Christmas/" + name;
    w.Save(rel, c, purpose + "; shown only in the Christmas set");
    xmas.push_back(rel);
  };
  {
    kit::Canvas c(180, 130);
    ui::Holly(c.cr(), 90, 70, 160, 5);
    save("XmasDecor1", c, "holly sprig");
  }
  {
    kit::Canvas c(170, 180);
    cairo_t* cr = c.cr();
    // The bells are centred at x 51 and 119 and each is 88 wide, so they overlap between 75 and
    // 95, and the right one, drawn second, lies in front.
    for (int side : {-1, 1}) {
      double x = 85 + side * 34;
      auto bell = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, x - 44, 150);
        cairo_curve_to(k, x - 30, 120, x - 40, 50, x, 46);
        cairo_curve_to(k, x + 40, 50, x + 30, 120, x + 44, 150);
        cairo_close_path(k);
      };
      kit::ShadeStyle st;
      st.outlineWidth = 5;
      kit::FillShaded(cr, bell, pal::gold, st);
      kit::FillOutlined(
          cr, [=](cairo_t* k) { kit::Ellipse(k, x, 156, 12, 12); }, Shade(pal::gold, -0.2), 4);
    }
    ui::Holly(cr, 85, 42, 110, 4);
    save("XmasDecor2", c, "pair of golden bells");
  }
  {
    kit::Canvas c(110, 200);
    auto cane = [](cairo_t* k) {
      cairo_move_to(k, 40, 190);
      cairo_line_to(k, 40, 60);
      // With y pointing down, the arc from pi to 2 pi passes over the top. It starts at (40, 60),
      // where the shaft ends, and finishes at (84, 60), where the short end drops.
      cairo_arc(k, 62, 60, 22, M_PI, 2 * M_PI);
      cairo_line_to(k, 84, 84);
    };
    // The same path is stroked from widest to narrowest: 30 under 20 leaves a 5 pixel outline on
    // each side.
    kit::Stroke(c.cr(), cane, 30, pal::outline);
    kit::Stroke(c.cr(), cane, 20, pal::white);
    // The dash is part of the cairo state, so save and restore confine it to the red stroke. White
    // shows through the 14 pixel gaps as the stripes.
    cairo_save(c.cr());
    const double dash[] = {14, 14};
    cairo_set_dash(c.cr(), dash, 2, 0);
    kit::Stroke(c.cr(), cane, 20, pal::santaRed);
    cairo_restore(c.cr());
    save("XmasDecor3", c, "candy cane");
  }
  {
    kit::Canvas c(130, 160);
    kit::FillOutlined(
        c.cr(), [](cairo_t* k) { kit::RoundedRect(k, 50, 16, 30, 26, 6); }, pal::gold, 4);
    kit::ShadeStyle st;
    st.outlineWidth = 5;
    kit::FillShaded(
        c.cr(), [](cairo_t* k) { kit::Ellipse(k, 65, 96, 54, 54); }, pal::santaRed, st);
    kit::Stroke(
        c.cr(),
        [](cairo_t* k) {
          cairo_move_to(k, 16, 90);
          cairo_curve_to(k, 40, 110, 90, 110, 114, 90);
        },
        8, pal::gold);
    for (double x : {36.0, 65.0, 94.0}) ui::Sparkle(c.cr(), x, 78, 6, pal::white);
    save("XmasDecor4", c, "hanging bauble");
  }
  {
    kit::Canvas c(620, 130);
    auto wire = [](cairo_t* k) {
      cairo_move_to(k, 10, 30);
      cairo_curve_to(k, 200, 110, 420, 110, 610, 30);
    };
    kit::Stroke(c.cr(), wire, 5, pal::pine);
    const Rgb bulbs[] = {pal::santaRed, pal::lemon, pal::sky, pal::pink, pal::mint};
    // Runs from 1 to 11 so that no bulb hangs on the very ends of the wire.
    for (int i = 1; i < 12; ++i) {
      double t = i / 12.0;
      // Follows the wire's curve: the factors reduce to 30 + 240 * t * (1 - t), plus 14 to hang
      // below it. At t = 0.5 the wire is at y 90 and this gives 104. A change to the wire's
      // control points needs a matching change here.
      double x = 10 + 600 * t, y = 30 + 80 * 3 * t * (1 - t) * 4 / 3.0 * 0.75 + 14;
      kit::FillRadial(
          c.cr(), [=](cairo_t* k) { kit::Ellipse(k, x, y + 10, 26, 26); }, x, y + 10, 26, bulbs[i % 5],
          bulbs[i % 5], 0.6, 0.0);
      kit::ShadeStyle st;
      st.outlineWidth = 3.5;
      kit::FillShaded(
          c.cr(), [=](cairo_t* k) { kit::Ellipse(k, x, y + 12, 10, 15); }, bulbs[i % 5], st);
    }
    save("XmasDecor5", c, "string of fairy lights");
  }
  table["christmasOnly"] = xmas;
  kit::Canvas c(660, 230);
  cairo_t* cr = c.cr();
  ui::Pumpkin(cr, 330, 150, 150, true, 5);
  ui::Pumpkin(cr, 200, 180, 90, false, 4);
  ui::Pumpkin(cr, 460, 180, 96, true, 4);
  ui::Bat(cr, 120, 70, 110, pal::night);
  ui::Bat(cr, 540, 60, 120, pal::night);
  ui::Bat(cr, 400, 40, 70, pal::night);
  const std::string rel = "UI/Theme/Halloween/DecorHeaderPopupHalloween";
  w.Save(rel, c, "pumpkins and bats over a popup header; shown only in the Halloween set");
  // The explicit array keeps this entry a list even with one path, the same shape as the Christmas
  // entry.
  table["halloweenOnly"] = nlohmann::ordered_json::array({rel});
}

}  // namespace assetgen::iface
