// Seasonal trimmings shared by the salon rooms and the themed interface:
// snow caps, slime drips, holly, bats, snowflakes, pumpkins and sparkles.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "palette.h"

namespace assetgen::ui {

/// Snow lying along the top edge of a shape: bumpy white drift from x to x + w, resting on y, about h tall.
void SnowCap(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, double lw = 4);
/// Slime drips hanging from y between x and x + w (Halloween trim), in colour c.
void SlimeDrips(cairo_t* cr, double x, double y, double w, double h, Rgb c, std::uint64_t seed,
                double lw = 4);
/// A sprig of two holly leaves and three berries centred at (cx, cy), about s across.
void Holly(cairo_t* cr, double cx, double cy, double s, double lw = 4);
/// Small bat silhouette centred at (cx, cy), wingspan s.
void Bat(cairo_t* cr, double cx, double cy, double s, Rgb c);
/// Six-armed snowflake of radius r.
void Snowflake(cairo_t* cr, double cx, double cy, double r, double lineW, Rgb c, double alpha = 1.0);
/// Pumpkin of width w centred at (cx, cy), with or without a carved face.
void Pumpkin(cairo_t* cr, double cx, double cy, double w, bool face, double lw = 4);
/// Four-pointed sparkle of radius r.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

}  // namespace assetgen::ui
