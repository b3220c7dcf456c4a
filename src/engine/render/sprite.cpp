/*
 * Builds sprites from decoded pixels, or from a picture's header with the pixels left for later,
 * then works out which parts of them are visible. Both file loaders create a sprite with defaults
 * first and then let the JSON sidecar override them, which may also cut the sprite into tiles. The
 * visible strips and the opacity answer come from one scan and share one cache, valid for a given
 * texture, texture version and rect. That scan needs the CPU pixels, so it has to run before an
 * upload that may free them.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/debug_log.h"
#include "engine/platform/internal/json_parse.h"
#include "engine/render/picture_header.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace {

// Swaps just the last extension, so "art/hair.front.png" looks for "art/hair.front.meta.json".
std::string SidecarPath(const std::string& pngPath) {
  std::filesystem::path p(pngPath);
  p.replace_extension(".meta.json");
  return p.string();
}

template <size_t N>
bool ReadNumbers(const nlohmann::json& j, const char* key, float (&out)[N], const std::string& file) {
  // A missing key is normal and stays silent, while a malformed one warns. Callers pass
  // uninitialised arrays, so they may read them only when this returns true.
  if (!j.contains(key)) return false;
  const auto& v = j[key];
  if (!v.is_array() || v.size() != N) {
    Debug::LogWarning(file + ": \"" + key + "\" needs " + std::to_string(N) + " numbers; ignored");
    return false;
  }
  // Filled first and copied once every element has passed, so a bad last number cannot leave `out`
  // half written.
  float tmp[N];
  for (size_t i = 0; i < N; ++i) {
    if (!v[i].is_number()) {
      Debug::LogWarning(file + ": \"" + key + "\" needs numbers; ignored");
      return false;
    }
    tmp[i] = v[i].get<float>();
  }
  for (size_t i = 0; i < N; ++i) out[i] = tmp[i];
  return true;
}

// Applies the sidecar's settings; every key is optional and a bad one keeps its default.
void ApplySidecar(Sprite& s, const std::string& file) {
  FileRead read = ReadWholeFile(file, kAssetJsonMaxBytes);
  if (read.missing()) return;  // no sidecar: defaults
  std::string why = read.ok() ? "is not a JSON object" : read.why;
  // A failed read leaves `j` null, so the single object test below catches unreadable files as
  // well as roots such as an array.
  nlohmann::json j = read.ok() ? ParseJsonLimited(read.text(), &why) : nlohmann::json();
  if (!j.is_object()) {
    Debug::LogWarning(file + ": " + why + "; sprite defaults used");
    return;
  }
  if (j.contains("ppu")) {
    if (j["ppu"].is_number() && j["ppu"].get<float>() > 0)
      s.pixelsPerUnit = j["ppu"].get<float>();
    else
      Debug::LogWarning(file + ": \"ppu\" must be a positive number; ignored");
  }
  if (j.contains("contentScale")) {
    if (j["contentScale"].is_number() && j["contentScale"].get<float>() > 0 && s.texture)
      s.texture->contentScale = j["contentScale"].get<float>();
    else
      Debug::LogWarning(file + ": \"contentScale\" must be a positive number; ignored");
  }
  float pivot[2];
  if (ReadNumbers(j, "pivot", pivot, file)) s.pivot = {pivot[0], pivot[1]};
  float border[4];
  if (ReadNumbers(j, "border", border, file)) {
    if (border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0)
      Debug::LogWarning(file + ": \"border\" must not be negative; ignored");
    else
      s.border = {border[0], border[1], border[2], border[3]};
  }
  // Overrides the false that both loaders set before calling here, so that assignment must stay
  // ahead of this call.
  if (j.contains("readable")) {
    if (j["readable"].is_boolean())
      s.texture->isReadable = j["readable"].get<bool>();
    else
      Debug::LogWarning(file + ": \"readable\" must be true or false; ignored");
  }
  // Read after "pivot" and "ppu" because SetTiles copies both into each tile. Fractions are cut
  // off: 4.9 columns become 4.
  float tiles[2];
  if (ReadNumbers(j, "tiles", tiles, file)) {
    if (tiles[0] >= 1 && tiles[1] >= 1)
      s.SetTiles(static_cast<int>(tiles[0]), static_cast<int>(tiles[1]));
    else
      Debug::LogWarning(file + ": \"tiles\" must be at least 1 x 1; ignored");
  }
}

// True when every pixel of the row has full alpha. ANDing whole pixels, two at a time, keeps each byte's
// own bits, so the alpha byte of the result is the AND of every alpha.
bool RowOpaque(const uint8_t* row, int w) {
  const size_t n = static_cast<size_t>(w);
  // Starts with all bits set, the neutral value for AND; a one-pixel row therefore depends on the
  // leftover pixel alone. With width 5 the loop takes pixels 0-3 and the tail takes pixel 4.
  uint64_t pairs = ~0ull;
  size_t x = 0;
  for (; x + 2 <= n; x += 2) {
    uint64_t p;
    std::memcpy(&p, row + x * 4, 8);
    pairs &= p;
  }
  uint32_t all = static_cast<uint32_t>(pairs) & static_cast<uint32_t>(pairs >> 32);
  if (x < n) {
    uint32_t p;
    std::memcpy(&p, row + x * 4, 4);
    all &= p;
  }
  // Copying back to bytes finds alpha at offset 3, as in memory, whatever the machine's byte
  // order. One alpha of 254 among 255s leaves 254 here and fails the test.
  uint8_t bytes[4];
  std::memcpy(bytes, &all, 4);
  return bytes[3] == 255;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border, std::string name) {
  if (!texture) {
    Debug::LogError("Sprite.Create: no texture");
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  // Has to run before the move below, which empties `texture`.
  if (rect.width <= 0 || rect.height <= 0)
    rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border = border;
  s->name = std::move(name);
  return s;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::string& pngPath) {
  return FromPicture(pngPath, PictureDecoder::DecodeNow(pngPath));
}

std::shared_ptr<Sprite> Sprite::FromPicture(const std::string& pngPath, DecodedPicture picture) {
  if (!picture.ok()) {
    Debug::LogError(picture.error.empty() ? "Texture: " + pngPath + " has no pixels" : picture.error);
    return nullptr;
  }
  // Ratio of the decoded size to the original; a missing or invalid scale counts as unchanged.
  const float k = picture.scale > 0 ? picture.scale : 1;
  auto tex = Texture2D::FromRgba(picture.width, picture.height, std::move(picture.rgba));
  if (!tex) return nullptr;
  tex->name = k == 1 ? pngPath : pngPath + " (shrunk)";
  tex->isReadable = false;  // pictures from files are only drawn unless their sidecar says otherwise
  auto s = Create(tex, {}, {0.5f, 0.5f}, 100, {}, std::filesystem::path(pngPath).stem().string());
  ApplySidecar(*s, SidecarPath(pngPath));
  if (k != 1) {
    // Keeps the world size: a 400 pixel wide picture at 100 pixels per unit, decoded at half size,
    // has 200 pixels at 50 per unit, still 4 units.
    s->pixelsPerUnit *= k;
    s->border = {s->border.left * k, s->border.bottom * k, s->border.right * k, s->border.top * k};
  }
  return s;
}

std::shared_ptr<Sprite> Sprite::LoadFromFileLater(const std::string& pngPath) {
  // a PNG names its size in its first 33 bytes; a JPEG may need to skip a little metadata first
  constexpr std::streamsize kHeadBytes = 64 * 1024;
  std::vector<uint8_t> head(static_cast<size_t>(kHeadBytes));
  std::ifstream in(pngPath, std::ios::binary);
  in.read(reinterpret_cast<char*>(head.data()), kHeadBytes);
  // A file shorter than the buffer sets the stream's fail state, but the count still tells how
  // many bytes arrived; a file that did not open gives 0.
  const auto got = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
  const std::optional<PictureSize> size = ReadPictureSize(head.data(), got);
  // Oversized pictures also decode now, because FromPicture is where pixels per unit and border
  // are corrected for a resize.
  if (!size || size->width > kPictureMaxSide || size->height > kPictureMaxSide) return LoadFromFile(pngPath);
  auto tex = Texture2D::FromFileLater(pngPath, size->width, size->height);
  if (!tex) return LoadFromFile(pngPath);
  tex->isReadable = false;
  auto s = Create(tex, {}, {0.5f, 0.5f}, 100, {}, std::filesystem::path(pngPath).stem().string());
  ApplySidecar(*s, SidecarPath(pngPath));
  return s;
}

// A 200 x 100 pixel sprite at 100 pixels per unit with pivot (0.5, 0) gives x -1, y 0, width 2,
// height 1.
Rect Sprite::bounds() const {
  const Vector2 sz = size();
  return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

// The second modulo handles negative indices: with 8 tiles, -1 becomes -1 + 8 = 7, the last frame.
// The reference is to a tile this sprite owns, so a later SetTiles call invalidates it.
const Sprite& Sprite::GetTile(int i) const {
  if (_tiles.empty()) return *this;
  const int n = static_cast<int>(_tiles.size());
  return *_tiles[static_cast<size_t>(((i % n) + n) % n)];
}

// Flips the vertical axis, since rects count up from the bottom. In a 256 pixel high texture, a
// rect with y 64 and height 64 gets v0 = 0.5 and v1 = 0.75.
void Sprite::UvRect(float& u0, float& v0, float& u1, float& v1) const {
  const float tw = texture ? static_cast<float>(texture->width()) : 1.f;
  const float th = texture ? static_cast<float>(texture->height()) : 1.f;
  u0 = rect.x / tw;
  u1 = (rect.x + rect.width) / tw;
  v0 = 1.f - (rect.y + rect.height) / th;
  v1 = 1.f - rect.y / th;
}

// Scans the alpha of each row, grows the result by one pixel and packs the rows into rectangles.
// The returned reference points into the cache, so its contents change when a later call rebuilds
// it.
const std::vector<Rect>& Sprite::OpaqueStrips() const {
  StripCache& c = _strips;
  if (c.valid && c.texture == texture.get() && texture && c.version == texture->version() && c.rect == rect)
    return c.rects;
  c = StripCache{texture.get(), texture ? texture->version() : 0, rect, true, {}, false};
  if (!texture) return c.rects;
  const int x0 = std::clamp(static_cast<int>(rect.x), 0, texture->width());
  const int y0 = std::clamp(static_cast<int>(rect.y), 0, texture->height());
  const int w = std::clamp(static_cast<int>(rect.width), 0, texture->width() - x0);
  const int h = std::clamp(static_cast<int>(rect.height), 0, texture->height() - y0);
  // Alpha extent of each row (y up from the rect's bottom), widened by a pixel for filtering.
  std::vector<std::pair<int, int>> rows(static_cast<size_t>(h), {w, -1});
  const auto& px = texture->rawData();
  bool opaque = w > 0 && h > 0;
  for (int y = 0; y < h; ++y) {
    // Pixels are stored top row first while y counts from the bottom: in a 100 pixel high texture,
    // bottom row 0 is stored row 99.
    const size_t rowStart =
        (static_cast<size_t>(texture->height() - 1 - (y0 + y)) * texture->width() + x0) * 4;
    const uint8_t* row = px.data() + rowStart;
    // big opaque pictures (the salon wall) come here on their first draw: find the ends from the outside
    // in, and check opacity a word at a time
    int lo = 0;
    while (lo < w && row[lo * 4 + 3] == 0) ++lo;
    // A fully transparent row keeps its {w, -1} extent, whose end lies before its start; that is
    // how the later passes recognise an empty row.
    if (lo == w) {
      opaque = false;
      continue;
    }
    // Needs no lower bound, because the scan from the left has already found a visible pixel.
    int hi = w - 1;
    while (row[hi * 4 + 3] == 0) --hi;
    if (opaque) opaque = RowOpaque(row, w);
    rows[y] = {std::max(0, lo - 1), std::min(w - 1, hi + 1)};
  }
  // A row next to a visible row is visible too (filtering reaches it).
  std::vector<std::pair<int, int>> grown = rows;
  // Reads `rows` but writes `grown`, so the growth stops after one row; reading `grown` would
  // spread visibility on up the picture. The {w, -1} of an empty row drops out of the min and max,
  // leaving its neighbour's extent.
  for (int y = 0; y < h; ++y)
    for (int n : {y - 1, y + 1})
      if (n >= 0 && n < h && rows[n].second >= rows[n].first)
        grown[y] = {std::min(grown[y].first, rows[n].first), std::max(grown[y].second, rows[n].second)};
  // Runs of visible rows cut into bands of up to 32 rows, each as wide as its widest row; equal neighbours
  // merge.
  constexpr int kBand = 32;
  auto visible = [&](int y) { return grown[y].second >= grown[y].first; };
  // Seventy visible rows give bands of 32, 32 and 6, which merge back into one rectangle if their
  // extents match. Bands let a shape that narrows get narrower rectangles.
  for (int y = 0; y < h;) {
    if (!visible(y)) {
      ++y;
      continue;
    }
    const int start = y;
    int lo = w, hi = -1;
    for (; y < h && y - start < kBand && visible(y); ++y) {
      lo = std::min(lo, grown[y].first);
      hi = std::max(hi, grown[y].second);
    }
    const Rect r(rect.x + lo, rect.y + start, static_cast<float>(hi - lo + 1), static_cast<float>(y - start));
    Rect* last = c.rects.empty() ? nullptr : &c.rects.back();
    if (last && last->x == r.x && last->width == r.width && last->yMax() == r.y)
      last->height += r.height;
    else
      c.rects.push_back(r);
  }
  // A rect that was clipped to the texture cannot count as opaque, even if all the pixels scanned
  // were.
  c.opaque = opaque && w == static_cast<int>(rect.width) && h == static_cast<int>(rect.height);
  return c.rects;
}

bool Sprite::IsOpaque() const {
  const StripCache& c = _strips;
  if (c.valid && c.texture == texture.get() && texture && c.version == texture->version() && c.rect == rect)
    return c.opaque;
  // False is the cautious answer, as drawing then blends instead of copying. A matching cache
  // entry above still answers after the CPU pixels are gone.
  if (!texture || !texture->hasCpuPixels()) return false;
  OpaqueStrips();
  return _strips.opaque;
}

void Sprite::UploadAhead() const {
  if (!texture) return;
  // Called for the cache it fills, not for its result. Tiles have caches of their own, so each is
  // asked too, before the upload.
  IsOpaque();
  for (const auto& tile : _tiles) tile->IsOpaque();
  texture->deviceTexture();
}

void Sprite::SetTiles(int columns, int rows) {
  _tiles.clear();
  tilesX = std::max(1, columns);
  tilesY = std::max(1, rows);
  // An empty list makes GetTile return the sprite itself.
  if (tilesX == 1 && tilesY == 1) return;
  const float cw = rect.width / tilesX, ch = rect.height / tilesY;
  for (int r = 0; r < tilesY; ++r)
    for (int c = 0; c < tilesX; ++c) {
      // On a 256 x 128 sheet of 4 x 2, tile 5 is row 1, column 1: x = 64, y = 128 - 2 * 64 = 0.
      // Tiles get no border.
      auto t = std::make_shared<Sprite>();
      t->name = name + "_" + std::to_string(r * tilesX + c);
      t->texture = texture;
      // Row 0 is the top row of the sheet; rects count from the bottom.
      t->rect = Rect(rect.x + c * cw, rect.y + rect.height - (r + 1) * ch, cw, ch);
      t->pivot = pivot;
      t->pixelsPerUnit = pixelsPerUnit;
      _tiles.push_back(std::move(t));
    }
}

}  // namespace engine
