// The seated body under the head: neck, shoulders and torso in a plain
// undershirt. Every customer shares the silhouette so any clothes picture,
// drawn on the same canvas, fits every customer.
#pragma once
#include <cairo.h>

#include "customer_catalog.h"

namespace assetgen {

/// Frame of the body picture: layout::kBodyW wide, from layout::kBodyTop down to kBodyBottom.
PicFrame BodyFrame();

/// Draws the body picture of look into cr (size from BodyFrame()).
void DrawBody(cairo_t* cr, const CustomerLook& look);

}  // namespace assetgen
