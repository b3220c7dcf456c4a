// Shapes shared by the hat designs. Hat coordinates: origin at the brim line
// centre, pixels at 100 px per world unit, y down.
#pragma once
#include <cairo.h>

#include <vector>

#include "accessory_art.h"

namespace assetgen::acc {

/// Rounded crown of width w rising h above the line y0, whose lower edge sags by sag at the centre.
void Dome(cairo_t* cr, double w, double h, double y0, double sag);
/// Point on the headband line over the top of the hair; deg 180 is the wearer's right side, 270 the top.
kit::Pt OnHeadband(double deg);
/// Path of the headband line from deg0 to deg1 (open).
void HeadbandPath(cairo_t* cr, double deg0 = 200, double deg1 = 340);
/// Fills the headbands, crowns and other pieces worn on top of the hair into their ids.
void AddHeadwear(std::vector<Design>& designs);

}  // namespace assetgen::acc
