// Salon backgrounds per theme (main wall, blurred home backdrop, photo room)
// and the seasonal particle sheets. Each background group has one sprite per
// theme with a unique name, as the background switch matches by name.
#include <cmath>
#include <string>

#include "interface_parts.h"
#include "palette.h"
#include "room_art.h"
#include "season_art.h"
#include "ui_art.h"

namespace assetgen::iface {

namespace {

// One row per theme: season picks the drawing, key names the entry in the returned table, and
// folder, sprite name and suffix joined together give the save path.
struct ThemeFolder {
  room::Season season;
  const char* key;
  const char* folder;
  const char* suffix;
};

// The suffixes all differ, which keeps each name unique inside its group: the last row gives
// Salon/RedSanta/salonBgRedSanta. A repeated key would overwrite the earlier theme's path in the
// table.
const ThemeFolder kThemes[] = {{room::Season::Default, "default", "Salon/Default/", "Old"},
                               {room::Season::Christmas, "christmas", "Salon/Christmas/", ""},
                               {room::Season::Halloween, "halloween", "Salon/Halloween/", "Halloween"},
                               {room::Season::RedSanta, "redSanta", "Salon/RedSanta/", "RedSanta"}};

void Snowflakes(SpriteWriter& w) {
  constexpr int kTile = 64;
  kit::Canvas c(kTile * 4, kTile);
  for (int i = 0; i < 4; ++i) {
    const double cx = kTile * (i + 0.5), cy = kTile / 2.0;
    // Centres fall at x 32, 96, 160 and 224, so a radius of 30 stops 2 px short of the tile edge
    // and no glow leaks into the next flake.
    kit::FillRadial(
        c.cr(), [=](cairo_t* k) { kit::Ellipse(k, cx, cy, 30, 30); }, cx, cy, 30, pal::white, pal::white, 0.5,
        0.0);
    if (i == 0) {
      kit::Fill(
          c.cr(), [=](cairo_t* k) { kit::Ellipse(k, cx, cy, 12, 12); }, pal::white);
    } else {
      // Tiles 1 to 3 get here, with sizes 22, 20 and 18, so the particles vary within one sheet.
      ui::Snowflake(c.cr(), cx, cy, 24 - i * 2, 5 - i * 0.6, pal::white);
    }
  }
  SpriteMeta m;
  // Columns and rows of the sheet; they must agree with the canvas, which is four tiles wide and
  // one high.
  m.tiles = std::array<int, 2>{4, 1};
  w.Save("Salon/Effects/snowflakes", c, "snow particle sheet: a soft flake and three star flakes", m);
}

void Leaves(SpriteWriter& w) {
  constexpr int kTile = 80;
  kit::Canvas c(kTile * 4, kTile);
  const Rgb colours[] = {pal::pumpkin, pal::coral, pal::gold, pal::lilacDeep};
  for (int i = 0; i < 4; ++i) {
    const double cx = kTile * (i + 0.5), cy = kTile / 2.0;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turns about the tile centre because the origin was moved there first; the angles are 0.5,
    // 1.2, 1.9 and 2.6 radians.
    cairo_rotate(cr, 0.5 + i * 0.7);
    auto leaf = [i](cairo_t* k) {
      if (i % 2 == 0) {
        // Maple-like leaf: a star with rounded points.
        kit::Star(k, 0, 0, 30, 16, 5);
      } else {
        cairo_new_sub_path(k);
        cairo_move_to(k, 0, -32);
        // Two mirrored curves run from the top tip at y -32 to the bottom tip at y 32 and back.
        cairo_curve_to(k, 26, -16, 22, 18, 0, 32);
        cairo_curve_to(k, -22, 18, -26, -16, 0, -32);
        cairo_close_path(k);
      }
    };
    kit::ShadeStyle st;
    st.outlineWidth = 3.5;
    st.highlightAlpha = 0.25;
    kit::FillShaded(cr, leaf, colours[i], st);
    kit::Stroke(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 0, 26);
          cairo_line_to(k, 0, -18);
        },
        3, Shade(colours[i], -0.35));
    // Drops this tile's shift and turn; without it the next translate would start from the rotated
    // origin.
    cairo_restore(cr);
  }
  SpriteMeta m;
  m.tiles = std::array<int, 2>{4, 1};
  w.Save("Salon/Effects/leaves", c, "Halloween falling-leaf particle sheet", m);
}

}  // namespace

nlohmann::ordered_json SalonBackgrounds(SpriteWriter& w) {
  nlohmann::ordered_json mainG, blurG, photoG;
  for (const ThemeFolder& t : kThemes) {
    const std::string sfx = t.suffix;
    {
      kit::Canvas c(room::kSalonW, room::kSalonH);
      room::DrawSalon(c.cr(), t.season);
      const std::string rel = std::string(t.folder) + "salonBg" + sfx;
      w.Save(
          rel, c,
          "salon wall behind the customer, 32.4 x 19.2 units: set it at x 10.5 on page 1 (8.5 on tablets); "
          "it slides left with each picker page");
      mainG[t.key] = rel;
    }
    {
      kit::Canvas c(room::kScreenW, room::kScreenH);
      room::DrawSalonBlur(c.cr(), t.season);
      const std::string rel = std::string(t.folder) + "salonBgBlur" + sfx;
      w.Save(rel, c, "blurred salon behind the home screen (full screen)");
      blurG[t.key] = rel;
    }
    {
      kit::Canvas c(room::kScreenW, room::kScreenH);
      // The cast goes by numeric value, so PhotoLook must give these four themes the same numbers
      // as Season.
      room::DrawPhotoRoom(c.cr(), static_cast<room::PhotoLook>(static_cast<int>(t.season)));
      const std::string rel = std::string(t.folder) + "salonPhotoRoom" + sfx;
      w.Save(rel, c,
             "photo room of the theme (full screen; the backdrop window is x 90-990, y 200-1480 px from the "
             "top-left)");
      photoG[t.key] = rel;
    }
  }
  Snowflakes(w);
  Leaves(w);
  nlohmann::ordered_json table;
  table["main"] = mainG;
  table["blur"] = blurG;
  table["photoRoom"] = photoG;
  // These two paths repeat the literals saved in Snowflakes and Leaves, so a rename has to be made
  // in both places.
  table["snowParticles"] = "Salon/Effects/snowflakes";
  table["leafParticles"] = "Salon/Effects/leaves";
  return table;
}

}  // namespace assetgen::iface
