// The salon tools as they stand on the picker pages, one picture per tool
// and per tool set. A tool set only changes the colours and the little
// motif printed on the tools, so the shapes stay recognisable.
#pragma once
#include <cairo.h>

#include <string>

#include "palette.h"

namespace assetgen::tools {

/// The look of one tool set.
struct ToolLook {
  const char* name;
  Rgb body, accent, trim;
  int motif;  ///< 0 hearts, 1 dots, 2 stars, 3 bubbles, 4 stripes, 5 flowers
};

/// Number of tool sets and their looks, indexed by tool set id.
constexpr int kToolSetCount = 6;
const ToolLook& LookOf(int setId);

/// The tool pictures, in the order of the tool types shampoo to the second braiding machine.
enum class Tool {
  Shampoo,
  Shower,
  Towel,
  Dryer,
  Comb,
  Scissors,
  Growth,
  CurlBig,
  CurlSmall,
  Straightener,
  Braider1,
  Braider2
};
constexpr int kToolCount = 12;
/// File name stem of a tool picture for tool set number n (1-based): "shampoo_" + n and so on.
std::string ToolName(Tool t, int n);
/// Canvas size of a tool picture in pixels.
void ToolSize(Tool t, int* w, int* h);
/// Paints tool t on a canvas of ToolSize; the tool stands on the bottom edge.
void DrawTool(cairo_t* cr, Tool t, const ToolLook& look);

/// The twelve dye colours of the colour sprays: the hair dye table, in colour-id order.
Rgb SprayColour(int k);
constexpr int kSprayW = 150, kSprayH = 320;
/// Paints the colour spray can for colour k (0-11) in the set's look.
void DrawSpray(cairo_t* cr, int k, const ToolLook& look);

/// Paints a soft contact shadow ellipse filling a w x h canvas.
void DrawShadow(cairo_t* cr, double w, double h);

}  // namespace assetgen::tools
