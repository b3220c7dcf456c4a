// Decoration catalogues and their pictures: backgrounds (photo rooms),
// tables, chairs and tool sets, each with the preview shown in its shop
// cell and the pictures used in the salon. Every sprite is numbered Id + 1.
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "draw_kit.h"
#include "furniture_art.h"
#include "generators.h"
#include "room_art.h"
#include "sprite_writer.h"
#include "tool_art.h"

namespace assetgen {

namespace {

// ItemStatus values of the catalogue rows.
constexpr int kUnlock = 0, kReward = 1, kDaily = 2, kCoin = 3;

// The id is not stored: a row's position in its table becomes its Id, and the pictures are
// numbered position + 1. Inserting or removing a row in the middle therefore renumbers every later
// item, so new rows belong at the end.
struct Row {
  int status, cost;
  bool isNew;
};

// Backgrounds 0-3 are the four theme photo rooms (a fresh player starts on the one of the stored theme).
// Only one Daily row: nothing hands decoration out as a daily reward, so a Daily row stays closed.
const std::vector<Row> kBackgroundRows = {{kUnlock, 0, false}, {kUnlock, 0, false}, {kReward, 150, false},
                                          {kCoin, 200, false}, {kCoin, 300, false}, {kReward, 150, true},
                                          {kCoin, 400, true},  {kCoin, 500, false}, {kCoin, 600, true},
                                          {kDaily, 0, true}};
// The row count also sets how many pictures are drawn: these eight rows give Ids 0 to 7 and the
// sprites table1 to table8.
const std::vector<Row> kTableRows = {{kUnlock, 0, false}, {kCoin, 100, false}, {kReward, 150, false},
                                     {kCoin, 200, false}, {kCoin, 250, true},  {kReward, 150, true},
                                     {kCoin, 350, false}, {kCoin, 450, true}};
const std::vector<Row> kChairRows = {{kUnlock, 0, false},   {kCoin, 100, false}, {kCoin, 300, false},
                                     {kReward, 150, false}, {kCoin, 200, true},  {kCoin, 250, false},
                                     {kReward, 150, true},  {kCoin, 400, true}};
// Each row makes ToolSets ask tools::LookOf for that id, so a new row needs a look to go with it.
const std::vector<Row> kToolRows = {{kUnlock, 0, false}, {kReward, 150, false}, {kCoin, 200, false},
                                    {kCoin, 250, true},  {kReward, 150, true},  {kCoin, 350, true}};

// rel is the path without its extension. The ordered JSON type keeps the keys in the order they
// are assigned here, so the written rows stay stable between runs.
void WriteCatalogue(AssetOut& out, const std::string& rel, const std::vector<Row>& rows) {
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  for (size_t i = 0; i < rows.size(); ++i) {
    nlohmann::ordered_json r;
    r["Id"] = static_cast<int>(i);
    r["Status"] = rows[i].status;
    r["Cost"] = rows[i].cost;
    r["IsNew"] = rows[i].isNew;
    arr.push_back(std::move(r));
  }
  out.WriteText(rel + ".json", arr.dump(2) + "\n");
}

// Paints src scaled by k onto dst at (x, y).
void Blit(cairo_t* dst, cairo_surface_t* src, double x, double y, double k) {
  // Save and restore keep the move, the scale and the source from leaking into the caller's later
  // drawing on dst.
  cairo_save(dst);
  // Moving before scaling keeps x and y in dst's own units: with x = 8 and k = 0.42 the picture
  // starts at 8, not at 3.36.
  cairo_translate(dst, x, y);
  cairo_scale(dst, k, k);
  cairo_set_source_surface(dst, src, 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the surface becomes the
  // source; setting another source would drop it.
  cairo_pattern_set_filter(cairo_get_source(dst), CAIRO_FILTER_GOOD);
  cairo_paint(dst);
  cairo_restore(dst);
}

void Backgrounds(SpriteWriter& w) {
  for (int id = 0; id < static_cast<int>(kBackgroundRows.size()); ++id) {
    const std::string n = std::to_string(id + 1);
    kit::Canvas room(room::kScreenW, room::kScreenH);
    // The look wraps around, so a table with more rows than there are looks repeats them from the
    // first instead of running past the enum.
    room::DrawPhotoRoom(room.cr(), static_cast<room::PhotoLook>(id % room::kPhotoLookCount));
    w.Save("DecorLayer/BackgroundPhoto/bgPhotoRoom" + n, room, "photo-room backdrop of background " + n);
    // Preview: the room in miniature with rounded corners and an outline.
    constexpr double k = 1.0 / 6;
    // The extra 8 pixels leave a margin of 4 on each side, matching the shape's offset, so the
    // outline has room outside the miniature.
    kit::Canvas pv(static_cast<int>(room::kScreenW * k) + 8, static_cast<int>(room::kScreenH * k) + 8);
    // One path serves both the clip and the outline, so the picture's cut edge and its border
    // coincide.
    auto shape = [&](cairo_t* c) { kit::RoundedRect(c, 4, 4, room::kScreenW * k, room::kScreenH * k, 18); };
    cairo_save(pv.cr());
    cairo_new_path(pv.cr());
    shape(pv.cr());
    cairo_clip(pv.cr());
    Blit(pv.cr(), room.surface(), 4, 4, k);
    // Restoring removes the clip before the outline is stroked; otherwise any part of the line
    // outside the shape would be cut off.
    cairo_restore(pv.cr());
    kit::Stroke(pv.cr(), shape, 5);
    w.Save("DecorLayer/BackgroundPreview/uiBg" + n, pv, "decoration cell preview of background " + n);
  }
}

void Furniture(SpriteWriter& w) {
  for (int id = 0; id < static_cast<int>(kChairRows.size()); ++id) {
    const std::string n = std::to_string(id + 1);
    kit::Canvas chair(furniture::kChairW, furniture::kChairH);
    furniture::DrawChair(chair.cr(), id);
    w.Save("DecorLayer/Chair/chair" + n, chair, "salon chair " + n);
    constexpr double k = 0.2;
    // The preview is scaled down from the full-size chair already in memory, so the two can't
    // differ; fractional sizes are truncated to whole pixels.
    kit::Canvas pv(static_cast<int>(furniture::kChairW * k), static_cast<int>(furniture::kChairH * k));
    Blit(pv.cr(), chair.surface(), 0, 0, k);
    w.Save("DecorLayer/ChairPreview/uiChair" + n, pv, "decoration cell preview of chair " + n);
  }
  SpriteMeta tableMeta;
  // Shared by all the full-size tables; chairs and previews are saved without a pivot of their
  // own.
  tableMeta.pivot = std::array<double, 2>{0.5, 1.0};
  for (int id = 0; id < static_cast<int>(kTableRows.size()); ++id) {
    const std::string n = std::to_string(id + 1);
    kit::Canvas table(furniture::kTableW, furniture::kTableH);
    furniture::DrawTable(table.cr(), id);
    w.Save("DecorLayer/Table/table" + n, table, "salon counter " + n, tableMeta);
    constexpr double k = 0.16;
    kit::Canvas pv(static_cast<int>(furniture::kTableW * k), static_cast<int>(furniture::kTableH * k));
    Blit(pv.cr(), table.surface(), 0, 0, k);
    w.Save("DecorLayer/TablePreview/uiTable" + n, pv, "decoration cell preview of table " + n);
  }
}

// The accessory-box frame of the box layout, tinted by the tool set; 9-sliced.
void BoxItem(SpriteWriter& w, const std::string& dir, const tools::ToolLook& L) {
  kit::Canvas c(520, 260);
  cairo_t* cr = c.cr();
  // The outer corners curve until 6 + 56 = 62 pixels from the picture's edge, inside the 72-pixel
  // slice border, so stretching the middle leaves them undistorted.
  auto outer = [](cairo_t* k) { kit::RoundedRect(k, 6, 6, 508, 244, 56); };
  kit::ShadeStyle st;
  st.outlineWidth = 6;
  st.shadowDx = 0.001;
  st.shadowDy = 12;
  st.highlightAlpha = 0;
  kit::FillShaded(cr, outer, L.body, st);
  auto inner = [](cairo_t* k) { kit::RoundedRect(k, 34, 32, 452, 188, 34); };
  kit::Fill(cr, inner, pal::cream);
  kit::Fill(
      cr, [](cairo_t* k) { kit::RoundedRect(k, 34, 32, 452, 22, 11); }, Shade(pal::cream, -0.08));
  // Stroked after both cream fills, so neither the panel nor the darker strip along its top covers
  // the line.
  kit::Stroke(cr, inner, 5);
  // Four studs, one per corner. Each reaches 20 + 9 = 29 pixels in from the side before its
  // outline, so they too stay within the unstretched corners.
  for (double x : {20.0, 500.0})
    for (double y : {20.0, 236.0})
      kit::FillOutlined(
          cr, [=](cairo_t* k) { kit::Ellipse(k, x, y, 9, 9); }, L.accent, 3);
  SpriteMeta m;
  m.border = std::array<int, 4>{72, 72, 72, 72};
  w.Save(dir + "boxItem", c, "accessory box frame of the tool set", m);
}

void ToolSets(SpriteWriter& w) {
  for (int id = 0; id < static_cast<int>(kToolRows.size()); ++id) {
    const int n = id + 1;
    const tools::ToolLook& L = tools::LookOf(id);
    const std::string dir = "DecorLayer/Tool/Tool" + std::to_string(n) + "/";
    // Keeps every tool picture of the set alive until the preview below is composed from them.
    // Pictures are added in enum order, so a Tool value is also its index here.
    std::vector<std::unique_ptr<kit::Canvas>> pics;
    for (int t = 0; t < tools::kToolCount; ++t) {
      int tw, th;
      tools::ToolSize(static_cast<tools::Tool>(t), &tw, &th);
      auto pic = std::make_unique<kit::Canvas>(tw, th);
      tools::DrawTool(pic->cr(), static_cast<tools::Tool>(t), L);
      const std::string name = tools::ToolName(static_cast<tools::Tool>(t), n);
      w.Save(dir + name, *pic, "tool button picture");
      kit::Canvas sh(static_cast<int>(tw * 0.9), 48);
      tools::DrawShadow(sh.cr(), sh.width(), sh.height());
      w.Save(dir + name + "-shadow", sh, "shadow under the tool button picture");
      // Ownership moves only after the last use of pic, which is null from here on.
      pics.push_back(std::move(pic));
    }
    // The twelve sprays differ by the index handed to DrawSpray; files count from 1, so set 2 gets
    // hairspray_2-1 to hairspray_2-12, and all share the single shadow saved after the loop.
    for (int k = 0; k < 12; ++k) {
      kit::Canvas can(tools::kSprayW, tools::kSprayH);
      tools::DrawSpray(can.cr(), k, L);
      w.Save(dir + "hairspray_" + std::to_string(n) + "-" + std::to_string(k + 1), can, "colour spray");
    }
    kit::Canvas sh(136, 44);
    tools::DrawShadow(sh.cr(), sh.width(), sh.height());
    w.Save(dir + "hairspray_" + std::to_string(n) + "-shadow", sh, "shadow under every colour spray");
    BoxItem(w, dir, L);
    // Preview: four tools of the set standing together on a soft disc.
    kit::Canvas pv(240, 240);
    kit::Fill(
        pv.cr(), [](cairo_t* k) { kit::Ellipse(k, 120, 200, 104, 26); }, pal::outline, 0.14);
    // Later pictures cover earlier ones where they overlap, so the dryer, drawn last, ends up in
    // front.
    Blit(pv.cr(), pics[static_cast<int>(tools::Tool::Shampoo)]->surface(), 8, 70, 0.42);
    Blit(pv.cr(), pics[static_cast<int>(tools::Tool::Comb)]->surface(), 168, 66, 0.42);
    Blit(pv.cr(), pics[static_cast<int>(tools::Tool::Scissors)]->surface(), 118, 84, 0.42);
    Blit(pv.cr(), pics[static_cast<int>(tools::Tool::Dryer)]->surface(), 44, 10, 0.5);
    w.Save("DecorLayer/ToolPreview/ToolPreview" + std::to_string(n), pv,
           "decoration cell preview of a tool set");
  }
}

}  // namespace

// Catalogues and pictures are driven by the same row tables, so each catalogue Id has its sprites.
// One writer collects the pictures of all three groups, and Finish comes after the last Save.
void GenerateDecor(AssetOut& out) {
  WriteCatalogue(out, "Json/BackgroundConfig", kBackgroundRows);
  WriteCatalogue(out, "Json/TableConfig", kTableRows);
  WriteCatalogue(out, "Json/ChairConfig", kChairRows);
  WriteCatalogue(out, "Json/ToolConfig", kToolRows);
  SpriteWriter w(out);
  Backgrounds(w);
  Furniture(w);
  ToolSets(w);
  w.Finish();
}

}  // namespace assetgen
