/*
 * Breaks a string into lines at the canvas's pixel scale, renders them into one texture and emits
 * the quads that show it. Size queries, best fit and drawing share Layout, which caches its two
 * latest results by everything that affects line breaking. PopulateMesh keeps a similar key for
 * the texture and renders again only when that key, the horizontal alignment or the line count
 * differs. Pixel measures are divided by the canvas scale before they are used as canvas units.
 */
#include "engine/ui/text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/internal/device_texture.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/internal/font_library.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Changed() {
  SetLayoutDirty();
}

void Text::SetText(std::string t) {
  if (t == _text) return;
  _text = std::move(t);
  Changed();
}

void Text::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == _fontSize) return;
  _fontSize = size;
  Changed();
}

void Text::SetAlignment(TextAnchor a) {
  // Alignment does not alter the measured size, so no layout pass is requested; PopulateMesh
  // compares the horizontal part itself.
  _alignment = a;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (m == _hWrap) return;
  _hWrap = m;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
  _vWrap = m;
}

void Text::SetLineSpacing(float s) {
  s = std::max(s, 0.f);
  if (s == _lineSpacing) return;
  _lineSpacing = s;
  Changed();
}

void Text::SetResizeTextForBestFit(bool on) {
  if (on == _bestFit) return;
  _bestFit = on;
  Changed();
}

void Text::SetResizeTextMinSize(int size) {
  _minSize = std::max(size, 1);
}
void Text::SetResizeTextMaxSize(int size) {
  _maxSize = std::max(size, 1);
}

void Text::SetFont(std::string path) {
  if (path == _font) return;
  _font = std::move(path);
  Changed();
}

void Text::SetOutline(Color color, float distance) {
  _outlineColor = color;
  _outlineDistance = std::max(distance, 0.f);
}

void Text::SetShadow(Color color, Vector2 offset) {
  _shadowColor = color;
  _shadowOffset = offset;
}

float Text::RenderScale() const {
  Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.f;
}

std::string Text::FontFile() const {
  return _font.empty() ? FontLibrary::Get().fontPath() : _font;
}

int Text::PixelSize(int canvasSize) const {
  // Rounds to whole pixels: size 14 at a scale of 1.5 gives 21. The floor of 1 keeps small scales
  // from producing size 0.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(canvasSize) * RenderScale())));
}

int Text::WrapPixels() const {
  // Zero means no wrapping, here and in Layout and BestFitSize.
  if (_hWrap != HorizontalWrapMode::Wrap) return 0;
  RectTransform* rt = rectTransform();
  float w = rt ? rt->rect().width : 0;
  // a rect with no width cannot wrap anything: keep lines whole instead of one letter a line
  return w > 0 ? std::max(1, static_cast<int>(std::floor(w * RenderScale() + 0.01f))) : 0;
}

// The returned reference points into the cache, and a later call with another key may overwrite
// it, so copy the block to keep it. Two slots let the unwrapped layout for preferredWidth and the
// wrapped one for preferredHeight stay cached side by side.
const TextBlock& Text::Layout(int canvasSize, int wrapPixels) const {
  LayoutKey key{_text, FontFile(), PixelSize(canvasSize), wrapPixels, _lineSpacing};
  for (auto& e : _layouts)
    if (e.valid && e.key == key) return e.block;
  LayoutEntry& slot = _layouts[static_cast<size_t>(_nextLayoutSlot)];
  _nextLayoutSlot = 1 - _nextLayoutSlot;
  TTF_Font* f = FontLibrary::Get().GetFont(key.font, key.pixelSize);
  slot.block = TextLayout::Break(f, _text, wrapPixels, _lineSpacing);
  slot.key = std::move(key);
  slot.valid = true;
  return slot.block;
}

// Binary search for the largest size that fits, which relies on larger sizes never fitting where
// smaller ones fail. If even the smallest is too big, it is used anyway.
int Text::BestFitSize() const {
  RectTransform* rt = rectTransform();
  if (!rt) return _fontSize;
  Rect r = rt->rect();
  float s = RenderScale();
  int lo = std::min(_minSize, _maxSize), hi = std::max(_minSize, _maxSize);
  int wrap = WrapPixels();
  auto fits = [&](int size) {
    const TextBlock& b = Layout(size, wrap);
    // Width is tested only without wrapping, since wrapped lines are already broken to it. The
    // half pixel absorbs rounding.
    return b.height <= r.height * s + 0.5f && (wrap > 0 || b.width <= r.width * s + 0.5f);
  };
  if (!fits(lo)) return lo;
  while (lo < hi) {
    // Rounds up so the range shrinks on each pass: with lo 10 and hi 11 it tries 11, where
    // rounding down would pick 10 again without end.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

int Text::appliedFontSize() {
  return _bestFit ? BestFitSize() : _fontSize;
}

float Text::preferredWidth() const {
  return static_cast<float>(Layout(_fontSize, 0).width) / RenderScale();
}

float Text::preferredHeight() const {
  // Depends on the rectangle's current width, so the width must be settled before this height is
  // meaningful.
  return static_cast<float>(Layout(_fontSize, WrapPixels()).height) / RenderScale();
}

void Text::PopulateMesh(std::vector<UiQuad>& out) {
  RectTransform* rt = rectTransform();
  if (!rt || _text.empty()) return;
  Rect r = rt->rect();
  float s = RenderScale();
  int size = appliedFontSize();
  // A copy, because Truncate edits the block and the cached one must stay whole.
  TextBlock block = Layout(size, WrapPixels());
  if (_vWrap == VerticalWrapMode::Truncate)
    TextLayout::Truncate(block, static_cast<int>(std::floor(r.height * s + 0.5f)));
  LayoutKey key{_text, FontFile(), PixelSize(size), WrapPixels(), _lineSpacing};
  float alignX = AnchorFractionX(_alignment);
  int lines = static_cast<int>(block.lines.size());
  // The line count stands in for the rectangle's height, which the key lacks: a height change
  // matters only when truncation leaves a different number of lines.
  if (!(key == _textureKey) || alignX != _textureAlign || lines != _textureLines) {
    _textureKey = key;
    _textureAlign = alignX;
    _textureLines = lines;
    // Dropped before rendering, so a failed render leaves no outdated text to draw.
    _texture.reset();
    SDL_Surface* surf =
        TextLayout::Render(FontLibrary::Get().GetFont(key.font, key.pixelSize), block, alignX);
    if (surf) {
      _texture = TextureFromSurface(surf);
      SDL_FreeSurface(surf);
      ++_renderCount;
    }
    _textureSize = {static_cast<float>(block.width) / s, static_cast<float>(block.height) / s};
  }
  if (!_texture) return;
  Vector2 ts = _textureSize;
  // Shares out the free space: text 80 wide in a rectangle 200 wide starts 60 in when alignX is
  // 0.5. The next line does the same downwards from the top edge.
  float x0 = r.x + (r.width - ts.x) * alignX;
  float y1 = r.yMax() - (r.height - ts.y) * AnchorFractionFromTop(_alignment);
  Color main = drawColor();
  auto add = [&](Vector2 off, Color c) {
    out.push_back(ImageMesh::Box(x0 + off.x, y1 - ts.y + off.y, x0 + ts.x + off.x, y1 + off.y, 0, 0, 1, 1, c,
                                 _texture.get()));
  };
  // Scales the effect's alpha by the text's, so shadow and outline fade along with it: 0.5 under
  // text at 0.5 gives 0.25.
  auto effect = [&](Color c) { return Color{c.r, c.g, c.b, c.a * main.a}; };
  if (_shadowOffset != Vector2{}) add(_shadowOffset, effect(_shadowColor));
  if (_outlineDistance > 0) {
    float d = _outlineDistance;
    // Four diagonal copies of the same texture form the outline, so changing its colour or
    // distance needs no new render.
    for (Vector2 off : {Vector2{d, d}, Vector2{-d, d}, Vector2{d, -d}, Vector2{-d, -d}})
      add(off, effect(_outlineColor));
  }
  add({}, main);
}

}  // namespace engine
