// Interface art and the seasonal themes: the salon backgrounds, the three
// interface sets the theme switch swaps between, the shared widgets and the
// pictures of each screen. UI/Catalog.json lists every picture drawn here.
#include "generators.h"
#include "interface_parts.h"

namespace assetgen {

void GenerateInterface(AssetOut& out) {
  SpriteWriter w(out);
  nlohmann::ordered_json extra;
  extra["salonThemes"] = iface::SalonBackgrounds(w);
  nlohmann::ordered_json themes = iface::ThemeSets(w);
  for (auto& [k, v] : themes.items()) extra[k] = v;
  iface::CommonWidgets(w);
  iface::ScreenArt(w);
  iface::ShopArt(w);
  w.Finish();
  w.WriteCatalog("UI/Catalog.json", extra);
}

}  // namespace assetgen
