// One hair lock picture: a piece of hair that hangs from the middle of its
// top edge (the pivot on the scalp) and ends in a tip at the bottom.
#pragma once
#include <cairo.h>

#include "hair_catalog.h"

namespace assetgen {

struct LockSize {
  int w, h;  ///< pixels at kHairPpu
};

/// Picture size of a lock of family f and length class l.
LockSize HairLockSize(HairFamily f, HairLength l);

/// Draws the lock into cr, whose origin is the picture's top-left; size from HairLockSize.
/// The top edge is left open (no outline) because the lock continues into the scalp.
void DrawHairLock(cairo_t* cr, HairFamily f, HairLength l, Rgb color);

/// Darker and lighter tones used for a hair colour's strands and shading.
struct HairTones {
  Rgb base, shadow, deep, strand, shine;
};
/// Tones of a dye colour, tuned so very dark and very light hair both keep visible strands.
HairTones ToneHair(Rgb base);

}  // namespace assetgen
