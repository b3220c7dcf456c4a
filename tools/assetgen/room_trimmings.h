// Seasonal trimmings hung on the salon wall (used by the salon painter).
#pragma once
#include <cairo.h>

#include <cstdint>

#include "palette.h"
#include "room_art.h"

namespace assetgen::room {

/// Swags of garland with fairy lights (Christmas, red Santa) or pennant bunting (Halloween) along y0.
void Garland(cairo_t* cr, double W, double y0, Season s, std::uint64_t seed);
/// Evergreen wreath of radius r with berries and a red bow.
void Wreath(cairo_t* cr, double cx, double cy, double r);
/// Decorated Christmas tree of height h standing on baseY.
void Tree(cairo_t* cr, double cx, double baseY, double h, std::uint64_t seed);
/// Wrapped present standing on baseY.
void Present(cairo_t* cr, double x, double baseY, double w, double h, Rgb box, Rgb ribbon);
/// Quarter cobweb in a corner at (x, y), opening towards dirX (+1 right, -1 left) and down.
void Cobweb(cairo_t* cr, double x, double y, double r, int dirX);
/// Striped candy cane standing on baseY.
void CandyCane(cairo_t* cr, double x, double baseY, double h);
/// Santa hat of width w at (cx, cy), rotated by tilt radians.
void SantaHat(cairo_t* cr, double cx, double cy, double w, double tilt);
/// Glowing candle standing on baseY.
void Candle(cairo_t* cr, double x, double baseY, double h);

}  // namespace assetgen::room
