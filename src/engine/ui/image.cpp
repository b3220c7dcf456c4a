/*
 * Turns a sprite and its display settings into a call to one of the ImageMesh shapes. PopulateMesh
 * gathers the rectangle, texture coordinates and tint, fits the aspect where asked, and then takes
 * the 9-slice, plain or fill branch. Sprite and type changes mark layout dirty because
 * PreferredSize depends on both, while the fill amount affects only the drawn quads.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// canvas units per sprite pixel: one reference pixel per texel at 100 pixels per unit
constexpr float kReferencePixelsPerUnit = 100;

// Converts the sprite's pixel rectangle to texture fractions: x 64 in a texture 256 wide becomes
// 0.25. Without a texture the full 0 to 1 range is used.
Rect SpriteUv(const Sprite* s) {
  if (!s || !s->texture) return {0, 0, 1, 1};
  float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
  return {s->rect.x / tw, s->rect.y / th, s->rect.width / tw, s->rect.height / th};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  if (s == _sprite) return;
  _sprite = std::move(s);
  SetLayoutDirty();
}

void Image::SetType(Type t) {
  if (t == _type) return;
  _type = t;
  SetLayoutDirty();
}

void Image::SetFillAmount(float a) {
  _fillAmount = std::clamp(a, 0.f, 1.f);
}

void Image::SetPixelsPerUnitMultiplier(float m) {
  _ppuMultiplier = std::max(m, 0.01f);
}

Vector2 Image::nativeSize() const {
  if (!_sprite) return {};
  // The lower bound prevents division by zero. A sprite 64 pixels wide at 50 pixels per unit has k
  // = 2 and a native width of 128.
  float k = kReferencePixelsPerUnit / std::max(_sprite->pixelsPerUnit, 0.001f);
  return {_sprite->rect.width * k, _sprite->rect.height * k};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !_sprite) return;
  // Anchors must meet in one point before sizing, since the size delta is otherwise added to the
  // distance between them.
  rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
  rt->SetSizeDelta(nativeSize());
}

Vector2 Image::PreferredSize() const {
  if (!_sprite) return {};
  // A sliced image asks only for room for its borders, as the centre can stretch: borders of 20
  // and 20 at 100 pixels per unit and multiplier 2 give 20.
  if (_type == Type::Sliced) {
    const SpriteBorder& b = _sprite->border;
    float k = kReferencePixelsPerUnit / std::max(_sprite->pixelsPerUnit, 0.001f) / _ppuMultiplier;
    return {(b.left + b.right) * k, (b.bottom + b.top) * k};
  }
  return nativeSize();
}

void Image::PopulateMesh(std::vector<UiQuad>& out) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Texture2D* tex = _sprite ? _sprite->texture.get() : nullptr;
  Rect uv = SpriteUv(_sprite.get());
  Color c = drawColor();
  // A sliced image whose border is zero falls through to the plain quad below.
  bool slice = _type == Type::Sliced && _sprite && !_sprite->border.IsZero();
  if (_preserveAspect && _sprite && _type != Type::Sliced)
    r = ImageMesh::PreserveAspect(r, nativeSize(), rt->pivot());
  if (slice) {
    const SpriteBorder& b = _sprite->border;
    float k = kReferencePixelsPerUnit / std::max(_sprite->pixelsPerUnit, 0.001f) / _ppuMultiplier;
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // The multiplier scales only the drawn border; the texture border stays a plain share of the
    // texture, so the same pixels are shown thinner or thicker.
    ImageMesh::Sliced(r, uv, {b.left * k, b.bottom * k, b.right * k, b.top * k},
                      {b.left / tw, b.bottom / th, b.right / tw, b.top / th}, _fillCenter, c, tex, out);
    return;
  }
  if (_type != Type::Filled) {
    ImageMesh::Simple(r, uv, c, tex, out);
    return;
  }
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      ImageMesh::FilledLinear(
          r, uv, _fillOrigin == 1 ? ImageMesh::LinearOrigin::Right : ImageMesh::LinearOrigin::Left,
          _fillAmount, c, tex, out);
      break;
    case FillMethod::Vertical:
      ImageMesh::FilledLinear(
          r, uv, _fillOrigin == 1 ? ImageMesh::LinearOrigin::Top : ImageMesh::LinearOrigin::Bottom,
          _fillAmount, c, tex, out);
      break;
    case FillMethod::Radial360:
      // The clamp keeps the int within the four RadialOrigin values before the cast.
      ImageMesh::FilledRadial360(r, uv, static_cast<ImageMesh::RadialOrigin>(std::clamp(_fillOrigin, 0, 3)),
                                 _fillClockwise, _fillAmount, c, tex, out);
      break;
  }
}

}  // namespace engine
