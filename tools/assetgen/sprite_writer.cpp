/*
 * Queues pictures for encoding, writes their optional settings and builds a JSON catalogue of
 * them. Save hands the pixels to the pool but writes the settings directly, so a picture may still
 * be pending until Finish returns. WriteCatalog lists what Save and Note recorded before it, in
 * call order.
 */
#include "sprite_writer.h"

#include <nlohmann/json.hpp>

namespace assetgen {

using nlohmann::ordered_json;

void SpriteWriter::Save(const std::string& rel, const kit::Canvas& canvas, const std::string& purpose,
                        const SpriteMeta& meta) {
  _pool.Submit(rel, canvas.surface());
  ordered_json m = ordered_json::object();
  if (meta.ppu) m["ppu"] = *meta.ppu;
  if (meta.pivot) m["pivot"] = *meta.pivot;
  if (meta.border) m["border"] = *meta.border;
  if (meta.tiles) m["tiles"] = *meta.tiles;
  if (!m.empty()) _out.WriteText(rel + ".meta.json", m.dump(2) + "\n");
  // Of the settings, only the border is repeated in the catalogue.
  _entries.push_back({rel, purpose, canvas.width(), canvas.height(), meta.border});
}

void SpriteWriter::Note(const std::string& rel, int w, int h, const std::string& purpose) {
  _entries.push_back({rel, purpose, w, h, std::nullopt});
}

void SpriteWriter::WriteCatalog(const std::string& rel, const ordered_json& extra) const {
  ordered_json doc = ordered_json::object();
  doc["about"] =
      "Every interface and salon picture the asset generator draws: resource path, size in pixels, "
      "9-slice border (left, bottom, right, top) where it has one, and what it is for.";
  ordered_json list = ordered_json::array();
  for (const Entry& e : _entries) {
    ordered_json row = ordered_json::object();
    row["path"] = e.path;
    row["size"] = {e.w, e.h};
    if (e.border) row["border"] = *e.border;
    row["purpose"] = e.purpose;
    list.push_back(std::move(row));
  }
  doc["sprites"] = std::move(list);
  // A member of extra called "about" or "sprites" would replace the one set above.
  for (auto& [k, v] : extra.items()) doc[k] = v;
  _out.WriteText(rel, doc.dump(1) + "\n");
}

}  // namespace assetgen
