// Default hair of a customer: where each hair piece hangs from, how it is
// turned, its style, colour and starting length, and whether it is drawn
// behind the face or in front of it.
#pragma once
#include <string>
#include <vector>

#include "customer_catalog.h"

namespace assetgen {

struct HairPiece {
  double x, y;      ///< pivot, world units (customer root at the origin)
  double rotation;  ///< degrees, counter-clockwise; 0 hangs straight down
  int style;        ///< HairStyle index 0-14
  int color;        ///< dye id 0-11
  double length;    ///< starting length (local scale y)
  bool front;       ///< "Front Hair" layer, otherwise "Back Hair"
  int order;        ///< order in its layer
};

/// The hair pieces of look's default hairdo, back pieces first.
std::vector<HairPiece> HairdoPieces(const CustomerLook& look);

}  // namespace assetgen
