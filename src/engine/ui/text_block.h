// Text broken into lines that fit a width, measured in pixels.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct TextLine {
  /// UTF-8 text of the line.
  std::string text;
  /// Pixels.
  int width = 0;
};

struct TextBlock {
  /// Lines from the top.
  std::vector<TextLine> lines;
  /// Widest line and total height, pixels.
  int width = 0, height = 0;
  /// Distance between line tops and the height of one line, pixels.
  int lineStep = 0, lineHeight = 0;
};

}  // namespace engine
