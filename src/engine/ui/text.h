// A text label. The lines are laid out and drawn into one white texture at
// the canvas's pixel scale, then tinted by the colour when drawn; the
// texture is re-rendered only when the text, the size, the wrap width, the
// font or the alignment changes, so colour fades cost nothing. Outline and
// shadow draw the same texture offset in their own colours.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_block.h"

namespace engine {

class Texture2D;

class Text : public Graphic {
 public:
  /// Whether lines break at the rectangle's width.
  enum class HorizontalWrapMode { Wrap, Overflow };
  /// Whether lines below the rectangle are dropped.
  enum class VerticalWrapMode { Truncate, Overflow };

  /// UTF-8 text; '\n' breaks lines.
  const std::string& text() const { return _text; }
  void SetText(std::string t);
  /// Font size in canvas units (reference pixels); at least 1.
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size);
  /// Where the lines sit in the rectangle (nine ways).
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a);
  /// Wrap breaks lines at the rectangle's width; Overflow keeps each paragraph on one line.
  HorizontalWrapMode horizontalOverflow() const { return _hWrap; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  /// Truncate drops lines below the rectangle; Overflow (the default) lets them show.
  VerticalWrapMode verticalOverflow() const { return _vWrap; }
  void SetVerticalOverflow(VerticalWrapMode m);
  /// Line distance as a multiple of the font's line height.
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s);
  /// Shrinks or grows the size within [min, max] so the text fits the rectangle.
  bool resizeTextForBestFit() const { return _bestFit; }
  void SetResizeTextForBestFit(bool on);
  void SetResizeTextMinSize(int size);
  void SetResizeTextMaxSize(int size);
  /// Font file for this text only; empty uses FontLibrary's.
  const std::string& font() const { return _font; }
  void SetFont(std::string path);
  /// Outline drawn around the glyphs, `distance` canvas units wide; 0 turns it off.
  void SetOutline(Color color, float distance);
  /// Shadow drawn at `offset` canvas units (zero turns it off).
  void SetShadow(Color color, Vector2 offset);

  /// Font size in canvas units actually used (differs from fontSize with best fit).
  int appliedFontSize();
  /// Texture renders so far (tests check the cache with it).
  int renderCount() const { return _renderCount; }
  /// The current text texture (may be null before the first draw or for empty text).
  const std::shared_ptr<Texture2D>& texture() const { return _texture; }

  void PopulateMesh(std::vector<UiQuad>& out) override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  struct LayoutKey {
    std::string text, font;
    int pixelSize = 0, wrap = 0;
    float lineSpacing = 1;
    bool operator==(const LayoutKey&) const = default;
  };
  struct LayoutEntry {
    LayoutKey key;
    TextBlock block;
    bool valid = false;
  };
  float RenderScale() const;
  std::string FontFile() const;
  int PixelSize(int canvasSize) const;
  int WrapPixels() const;
  const TextBlock& Layout(int canvasSize, int wrapPixels) const;
  int BestFitSize() const;
  void Changed();

  std::string _text;
  std::string _font;
  int _fontSize = 14;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode _hWrap = HorizontalWrapMode::Wrap;
  VerticalWrapMode _vWrap = VerticalWrapMode::Overflow;
  float _lineSpacing = 1;
  bool _bestFit = false;
  int _minSize = 10, _maxSize = 40;
  Color _outlineColor = Color::black();
  float _outlineDistance = 0;
  Color _shadowColor{0, 0, 0, 0.5f};
  Vector2 _shadowOffset;

  mutable std::array<LayoutEntry, 2> _layouts;
  mutable int _nextLayoutSlot = 0;
  LayoutKey _textureKey;
  float _textureAlign = -1;
  int _textureLines = -1;
  std::shared_ptr<Texture2D> _texture;
  Vector2 _textureSize;  // canvas units
  int _renderCount = 0;
};

}  // namespace engine
