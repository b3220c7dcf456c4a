// Breaks text into lines that fit a width and draws them into one white
// picture (tinted when drawn, so a colour change needs no new picture).
// Lines break at spaces; a word longer than the width breaks between
// characters; '\n' always starts a new line.
#pragma once
#include <string>

#include "engine/ui/text_block.h"

struct SDL_Surface;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextLayout {
 public:
  /// Lines of `text` no wider than wrapWidth pixels (0 or less: break only at '\n').
  static TextBlock Break(TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing);
  /// Keeps the lines that fit in maxHeight pixels.
  static void Truncate(TextBlock& block, int maxHeight);
  /// Width of one line in pixels.
  static int Measure(TTF_Font* font, const std::string& line);
  /// The lines in white on transparent (RGBA32), each placed by alignX (0 left, 0.5 centre, 1 right).
  /// Caller frees the surface. Null when there is nothing to draw.
  static SDL_Surface* Render(TTF_Font* font, const TextBlock& block, float alignX);
};

}  // namespace engine
