// Shared pieces of the accessory art: a small drawing context that carries the
// outline width of one rendering (worn pictures use the house width, bag
// pictures a thicker one so they still read at box size) and the motifs that
// many items reuse (gems, pearls, flowers, bows, leaves).
//
// Designs draw in pixels at 100 px per world unit with cairo's y axis pointing
// down and the origin at the item's anchor point (its pivot).
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "draw_kit.h"
#include "palette.h"

namespace assetgen::acc {

/// Drawing context for one item picture; lineWidth is the outline width in design pixels.
class Art {
 public:
  Art(cairo_t* cr, double lineWidth) : _cr(cr), _line(lineWidth) {}
  cairo_t* cr() const { return _cr; }
  /// Outline width of this rendering, in design pixels.
  double line() const { return _line; }

  /// House look: base colour, shadow crescent shifted by (dx, dy) (0, 0 picks one from the size), highlight.
  void Shaded(const kit::PathFn& path, Rgb base, double highlight = 0.45, double dx = 0, double dy = 0) const;
  /// Fill only.
  void Flat(const kit::PathFn& path, Rgb c, double alpha = 1.0) const;
  /// Fill plus outline, no shading.
  void Plain(const kit::PathFn& path, Rgb c) const;
  /// Plum outline; scale multiplies the rendering's outline width.
  void Outline(const kit::PathFn& path, double scale = 1.0) const;
  /// Stroke in any colour; width is a multiple of the outline width.
  void Line(const kit::PathFn& path, Rgb c, double scale, double alpha = 1.0) const;
  /// Thick coloured band (a cord, a strap) with an outline on both sides: width in design pixels.
  void Band(const kit::PathFn& path, Rgb c, double width) const;
  /// Runs draw with drawing clipped to path (patterns on a garment), then outlines path again.
  void Within(const kit::PathFn& path, const std::function<void()>& draw) const;
  /// White gloss ellipse, not clipped.
  void Gloss(double x, double y, double rx, double ry, double alpha = 0.7) const;

  /// Faceted round gem of radius r.
  void Gem(double x, double y, double r, Rgb c) const;
  /// Pearl or bead of radius r.
  void Pearl(double x, double y, double r, Rgb c = pal::cream) const;
  /// Flower of n round petals, radius r.
  void Flower(double x, double y, double r, Rgb petal, Rgb centre, int petals = 5, double rot = 0) const;
  /// Bow of total width w, turned by rot radians.
  void Bow(double x, double y, double w, Rgb c, double rot = 0) const;
  /// Leaf of length len starting at (x, y) pointing along angle (radians, 0 = right).
  void Leaf(double x, double y, double len, double angle, Rgb c) const;
  /// Heart of width w.
  void HeartShape(double x, double y, double w, Rgb c) const;
  /// Five-pointed star of outer radius r.
  void StarShape(double x, double y, double r, Rgb c, double rot = 0) const;

 private:
  cairo_t* _cr;
  double _line;
};

/// Crescent moon path: the circle (cx, cy, r) minus the circle of radius r2 centred (dx, dy) away from it.
void Crescent(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double r2);

/// Draws one item around its anchor point.
using Design = std::function<void(const Art&)>;

/// One design per accessory id, in id order.
std::vector<Design> GlassesDesigns();
std::vector<Design> NecklaceDesigns();
std::vector<Design> HatDesigns();
std::vector<Design> ClothesDesigns();
/// One earring hung from its lobe point (0, 0); the pair picture mirrors it for the other ear.
std::vector<Design> EarringDesigns();

}  // namespace assetgen::acc
