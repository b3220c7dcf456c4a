// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale,
// a name and an optional 9-slice border. A texture sheet ("tiles" in the
// sidecar) also gives one sprite per tile for particle animation.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture2d.h"

namespace engine {

/// 9-slice border in texture pixels.
struct SpriteBorder {
  /// Widths of the four edges that keep their size when the sprite is sliced.
  float left = 0, bottom = 0, right = 0, top = 0;
  /// True when there is no border: slicing then simply stretches.
  bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  /// The file's name without extension, or what the creator gave.
  std::string name;
  /// The picture the rect is taken from; shared with other sprites of the same sheet.
  std::shared_ptr<Texture2D> texture;
  /// Texture pixels covered, origin bottom-left.
  Rect rect;
  /// Fractions of the rect from its bottom-left corner.
  Vector2 pivot{0.5f, 0.5f};
  /// Texture pixels per world unit.
  float pixelsPerUnit = 100;
  /// 9-slice border in texture pixels (zero: none).
  SpriteBorder border;
  /// Texture-sheet columns and rows (1 x 1 for a plain sprite).
  int tilesX = 1, tilesY = 1;

  /// A sprite over `rect` of `texture`; a rect of zero size means the whole texture. Null without a texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        SpriteBorder border = {}, std::string name = {});
  /// Loads a PNG and its "<name>.meta.json" sidecar ({"ppu", "contentScale", "pivot", "border", "tiles"};
  /// every key optional; "ppu" counts texture pixels, "contentScale" goes to the texture). Null and a log
  /// line when the picture is missing; a bad sidecar is logged and its defaults used.
  static std::shared_ptr<Sprite> LoadFromFile(const std::string& pngPath);
  /// The same from pixels already decoded from `pngPath` (PictureDecoder); its error is logged when it has
  /// one. Pixels a reshape resized keep the sidecar's sizes: pixels per unit and border follow
  /// `picture.scale`.
  static std::shared_ptr<Sprite> FromPicture(const std::string& pngPath, DecodedPicture picture);
  /// As LoadFromFile, with the size taken from the file's header and the pixels decoded only when the
  /// sprite is first drawn or read (Texture2D::FromFileLater); a header it cannot read decodes now.
  static std::shared_ptr<Sprite> LoadFromFileLater(const std::string& pngPath);

  /// Size in world units (rect / pixels per unit).
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  /// Local bounds in world units around the pivot (x, y is the lower-left corner).
  Rect bounds() const;
  /// Texture-sheet frames, left to right and top row first; 1 when there is no sheet.
  int tileCount() const { return tilesX * tilesY; }
  /// Frame i of the sheet (wrapped into range); the sprite itself when there is no sheet.
  const Sprite& GetTile(int i) const;
  /// Texture coordinates of the rect for SDL (v down): u0, v0 (top-left), u1, v1 (bottom-right).
  void UvRect(float& u0, float& v0, float& u1, float& v1) const;

  /// Splits the sheet into tiles (columns x rows); called by LoadFromFile, callable for hand-made sheets.
  void SetTiles(int columns, int rows);

  /// Rectangles of the rect (texture pixels, origin bottom-left, not overlapping) that hold every pixel with
  /// some alpha, plus a one-pixel margin for filtering. Drawing only these skips the transparent margins of
  /// strand-like art. Cached until the texture is applied again or the rect changes.
  const std::vector<Rect>& OpaqueStrips() const;
  /// True when every pixel of the rect is fully opaque. Known from the pixels read for OpaqueStrips (read now
  /// when the CPU copy is still there); false when it cannot be known.
  bool IsOpaque() const;
  /// Uploads the texture now, so its first draw does not: for a frame with time to spare before the one that
  /// shows it. Its opacity is read first, while the pixels are still held.
  void UploadAhead() const;

 private:
  struct StripCache {
    const Texture2D* texture = nullptr;
    unsigned version = 0;
    Rect rect;
    bool valid = false;
    std::vector<Rect> rects;
    bool opaque = false;
  };
  std::vector<std::shared_ptr<Sprite>> _tiles;
  mutable StripCache _strips;
};

}  // namespace engine
