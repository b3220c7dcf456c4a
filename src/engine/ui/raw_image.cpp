/*
 * Draws a texture region into the node's rectangle and reports that region's pixel size as the
 * preferred size, or 0 without a texture.
 */
#include "engine/ui/raw_image.h"

#include <cmath>

#include "engine/render/texture2d.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> t) {
  if (t == _texture) return;
  _texture = std::move(t);
  SetLayoutDirty();
}

float RawImage::preferredWidth() const {
  // The absolute value keeps the size positive when a negative uv width is used.
  return _texture ? static_cast<float>(_texture->width()) * std::fabs(_uvRect.width) : 0;
}

float RawImage::preferredHeight() const {
  return _texture ? static_cast<float>(_texture->height()) * std::fabs(_uvRect.height) : 0;
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !_texture) return;
  // With both anchors at one point the parent adds nothing, so the size delta set next is the full
  // size.
  rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
  rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::PopulateMesh(std::vector<UiQuad>& out) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  ImageMesh::Simple(rt->rect(), _uvRect, drawColor(), _texture.get(), out);
}

}  // namespace engine
