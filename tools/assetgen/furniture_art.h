// Salon furniture bought in the decoration screen: the styling chair behind
// the customer and the counter the tools stand on.
#pragma once
#include <cairo.h>

namespace assetgen::furniture {

/// Chair picture size (100 px per world unit); the customer sits in front of it.
constexpr int kChairW = 700, kChairH = 1100;
/// Counter picture size; its top edge is the back of the surface the tools stand on.
constexpr int kTableW = 1500, kTableH = 560;
constexpr int kChairCount = 8, kTableCount = 8;

/// Paints chair id (0-based) on a kChairW x kChairH canvas.
void DrawChair(cairo_t* cr, int id);
/// Paints table id (0-based) on a kTableW x kTableH canvas.
void DrawTable(cairo_t* cr, int id);

}  // namespace assetgen::furniture
