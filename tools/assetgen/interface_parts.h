// The sections of the interface art; GenerateInterface runs them in order.
// Each section saves its pictures through one SpriteWriter, which also
// collects the catalogue lines.
#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "draw_kit.h"
#include "sprite_writer.h"

namespace assetgen::iface {

/// Seasonal salon backgrounds (main, blurred, photo room), snow and leaf sheets; returns the theme table.
nlohmann::ordered_json SalonBackgrounds(SpriteWriter& w);
/// The swap groups and visibility sprites of the three interface sets; returns the group table.
nlohmann::ordered_json ThemeSets(SpriteWriter& w);
/// Christmas-only and Halloween-only decorations; adds their lists to table.
void ThemeOnlySprites(SpriteWriter& w, nlohmann::ordered_json& table);
/// Buttons, panels, hearts, badges, icons and other shared widgets.
void CommonWidgets(SpriteWriter& w);
/// Screen-specific art: loading, daily reward, photo and end screen, settings.
void ScreenArt(SpriteWriter& w);
/// Picker pages and bags, the decoration screen and the theme shop.
void ShopArt(SpriteWriter& w);

/// 9-slice meta with the same border on all four sides.
inline SpriteMeta Sliced(int l, int b, int r, int t) {
  SpriteMeta m;
  m.border = std::array<int, 4>{l, b, r, t};
  return m;
}
inline SpriteMeta Sliced(int all) {
  return Sliced(all, all, all, all);
}

}  // namespace assetgen::iface
