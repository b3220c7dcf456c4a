// The building blocks of hair pictures: tones of a dye colour that keep its
// hue, tapered strand clumps along a curve, ringlet coils and plait segments,
// and the layered way a lock is painted (outline, root-to-tip gradient, inner
// shadow, strand lines, shine).
#pragma once
#include <cairo.h>

#include <vector>

#include "draw_kit.h"
#include "palette.h"

namespace assetgen::hair {

using kit::PathFn;
using kit::Pt;

/// Tones of one dye colour, all of the same hue: root (darker) to tip (lighter), the shadow in the gaps,
/// strand lines and the shine.
struct Tones {
  Rgb root, base, tip, shadow, deep, strand, shine;
};
/// Tones of a dye colour; dark and light dyes both keep visible strands and shine.
Tones ToneOf(Rgb dye);
/// The same tones one step darker, for parts that lie behind others.
Tones Behind(const Tones& t, double amount);

/// A cubic curve: the centre line of a clump.
struct Curve {
  Pt p0, p1, p2, p3;
  Pt At(double t) const;
  Pt Tangent(double t) const;
};

/// Width profile of a clump: half width w0 at the start, tapering to a point (taper > 0 bends the profile:
/// below 1 it stays full longer) with a soft swell of `swell` x w0 around the middle.
struct Profile {
  double w0, taper = 0.9, swell = 0.2, tip = 0.0;
  double At(double t) const;
};

/// A tapered clump of hair along c.
PathFn Clump(const Curve& c, const Profile& w);
/// A leaf-shaped band from a to b bowing sideways by bow (positive: to the left of a->b), thickness th
/// at its middle and thinner ends; ringlet coils and plait segments are made of these.
PathFn Band(Pt a, Pt b, double bow, double th);
/// The rounded root of a lock: apex at (cx, top), half width hw at its shoulders, narrowing to half width
/// neck at y bottom.
PathFn RootCap(double cx, double top, double hw, double bottom, double neck);

/// One painted part of a lock.
struct Part {
  PathFn path;
  Tones tones;
  /// Centre line the strand lines follow (from root to tip), and the strands' half spread.
  Curve flow;
  double spread;
  int strands = 3;
  bool shine = true;  ///< the shine band crosses this part
  /// Fades out towards its lower end instead of ending in an edge (a root laid over the clumps it feeds).
  bool fade = false;
};

/// Paints a lock: one outline around all parts, then every part in order (back to front) with its gradient
/// from y0 (root) to y1 (tip), inner shadow, strand lines and the seam to the part under it, then the shine
/// band (an arc at shineY bowing up like the head's curve) across the parts that take it.
void PaintLock(cairo_t* cr, const std::vector<Part>& parts, double y0, double y1, double shineY,
               double width);

/// Outline width of hair pictures (content pixels).
inline constexpr double kOutline = 2.3;

}  // namespace assetgen::hair
