/*
 * Turns a string into a block of measured lines, cuts that block to a height and draws it into a
 * surface. Break splits at newlines and hands each paragraph to the wrapping helpers, which fill
 * the block's lines. Truncate is an optional step between Break and Render. Render must get the
 * font that Break measured with, because it sizes the surface from the block's stored numbers.
 */
#include "engine/ui/internal/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// UTF-8 continuation bytes look like 10xxxxxx, so skipping them lands on the next character: from
// 0 in "é" (C3 A9) the result is 2.
size_t NextCodepoint(const std::string& s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Runs of spaces and tabs yield no empty words, so wrapped text loses repeated and leading blanks.
std::vector<std::string> SplitWords(const std::string& para) {
  std::vector<std::string> words;
  std::string cur;
  for (char c : para) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) words.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) words.push_back(std::move(cur));
  return words;
}

// breaks one over-long word into pieces that fit, at least one character each
void BreakWord(TTF_Font* font, const std::string& word, int wrap, std::vector<TextLine>& out,
               std::string& rest) {
  // With 30-pixel glyphs and wrap 100, "abcdefgh" puts "abc" and "def" in out and leaves "gh" in
  // rest, where following words can join it.
  size_t start = 0;
  while (start < word.size()) {
    // The first character is taken unmeasured, so the loop advances even when wrap is narrower
    // than one glyph.
    size_t end = NextCodepoint(word, start);
    while (end < word.size()) {
      size_t next = NextCodepoint(word, end);
      if (TextLayout::Measure(font, word.substr(start, next - start)) > wrap) break;
      end = next;
    }
    std::string piece = word.substr(start, end - start);
    start = end;
    if (start < word.size())
      out.push_back({piece, TextLayout::Measure(font, piece)});
    else
      rest = piece;
  }
}

void BreakParagraph(TTF_Font* font, const std::string& para, int wrap, std::vector<TextLine>& out) {
  // Zero or negative wrap means no wrapping, and the paragraph keeps its spacing.
  if (wrap <= 0) {
    out.push_back({para, TextLayout::Measure(font, para)});
    return;
  }
  std::string line;
  for (const std::string& word : SplitWords(para)) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (TextLayout::Measure(font, candidate) <= wrap) {
      line = std::move(candidate);
      continue;
    }
    // An empty line here means the paragraph's first word is too wide; pushing it would add a
    // blank row.
    if (!line.empty()) out.push_back({line, TextLayout::Measure(font, line)});
    line.clear();
    if (TextLayout::Measure(font, word) <= wrap)
      line = word;
    else
      BreakWord(font, word, wrap, out, line);
  }
  // A paragraph without words still adds one empty line, which preserves blank rows.
  out.push_back({line, TextLayout::Measure(font, line)});
}

}  // namespace

int TextLayout::Measure(TTF_Font* font, const std::string& line) {
  if (!font || line.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextBlock TextLayout::Break(TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing) {
  TextBlock b;
  if (!font || text.empty()) return b;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    BreakParagraph(font, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start),
                   wrapWidth, b.lines);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  b.lineHeight = TTF_FontHeight(font);
  // At least 1 pixel, so lines advance even with zero spacing.
  b.lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
  for (auto& l : b.lines) b.width = std::max(b.width, l.width);
  // Three lines of height 18 and step 24 give 18 + 24 * 2 = 66.
  b.height = b.lineHeight + b.lineStep * (static_cast<int>(b.lines.size()) - 1);
  return b;
}

// With height 18, step 24 and maxHeight 50, line bottoms fall at 18, 42 and 66, so two lines stay
// and the height becomes 42.
void TextLayout::Truncate(TextBlock& block, int maxHeight) {
  size_t keep = 0;
  while (keep < block.lines.size() && block.lineHeight + block.lineStep * static_cast<int>(keep) <= maxHeight)
    ++keep;
  if (keep == block.lines.size()) return;
  block.lines.resize(keep);
  block.width = 0;
  for (auto& l : block.lines) block.width = std::max(block.width, l.width);
  block.height = keep ? block.lineHeight + block.lineStep * (static_cast<int>(keep) - 1) : 0;
}

// Returns null when there is nothing to draw; otherwise the caller must free the surface.
SDL_Surface* TextLayout::Render(TTF_Font* font, const TextBlock& block, float alignX) {
  if (!font || block.width <= 0 || block.height <= 0) return nullptr;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!dst) return nullptr;
  // transparent white, so filtering at glyph edges does not pull in black
  SDL_FillRect(dst, nullptr, SDL_MapRGBA(dst->format, 255, 255, 255, 0));
  auto* dp = static_cast<Uint8*>(dst->pixels);
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    if (line.text.empty()) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    // RGBA32 fixes the byte order, so alpha is at offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) continue;
    // A 60-pixel line in a 100-pixel block at alignX 0.5 starts at 20.
    int ox = static_cast<int>(std::lround((block.width - rgba->w) * alignX));
    int oy = block.lineStep * static_cast<int>(i);
    auto* sp = static_cast<const Uint8*>(rgba->pixels);
    // white glyphs: keep the strongest coverage where lines overlap
    for (int y = 0; y < rgba->h; ++y) {
      int ty = oy + y;
      if (ty < 0 || ty >= dst->h) continue;
      for (int x = 0; x < rgba->w; ++x) {
        int tx = ox + x;
        if (tx < 0 || tx >= dst->w) continue;
        Uint8 a = sp[y * rgba->pitch + x * 4 + 3];
        Uint8* d = dp + ty * dst->pitch + tx * 4;
        d[0] = d[1] = d[2] = 255;
        d[3] = std::max(d[3], a);
      }
    }
    SDL_FreeSurface(rgba);
  }
  return dst;
}

}  // namespace engine
