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
/// The whole drawing stays inside the picture; the rounded root's apex is the pivot.
void DrawHairLock(cairo_t* cr, HairFamily f, HairLength l, Rgb color);

/// Draws a pinch of cut hair centred on cr's origin: fine tapered strands about `length` pixels long,
/// turned by angle (radians).
void DrawHairSnippet(cairo_t* cr, Rgb color, double length, double angle);

}  // namespace assetgen
