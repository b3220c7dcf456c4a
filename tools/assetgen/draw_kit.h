// Shared drawing kit for every asset helper: paths for rounded shapes and
// smooth blobs, outlined two-tone fills with a highlight, gradients, and a
// seeded random source. Keeping these in one place keeps the art one style.
// Coordinates are cairo user units (pixels unless the caller scaled).
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "palette.h"

namespace assetgen::kit {

struct Pt {
  double x, y;
};

/// Adds a path to cr; the kit's fill helpers call it (possibly more than once), so it must not draw.
using PathFn = std::function<void(cairo_t*)>;

/// Owns a fresh transparent ARGB32 surface and a cairo context on it; both are released on destruction.
class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return _cr; }
  cairo_surface_t* surface() const { return _surface; }
  int width() const { return _w; }
  int height() const { return _h; }

 private:
  int _w, _h;
  cairo_surface_t* _surface;
  cairo_t* _cr;
};

/// Deterministic xorshift random source; the same seed gives the same numbers on every run.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : _s(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  std::uint64_t Next();
  /// Uniform in [lo, hi).
  double Range(double lo, double hi);
  /// Uniform integer in [lo, hi] inclusive.
  int Int(int lo, int hi);

 private:
  std::uint64_t _s;
};

/// Sets the source colour with alpha a (0-1).
void SetRgb(cairo_t* cr, Rgb c, double a = 1.0);
/// Linear blend of a and b, t in [0, 1].
Rgb Mix(Rgb a, Rgb b, double t);

// ---- paths (add to the current path, draw nothing) ----
/// Rectangle with corner radius r (clamped to half the smaller side).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Axis-aligned ellipse centred at (cx, cy).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Smooth curve through pts (Catmull-Rom turned into Bezier segments); closed joins the end to the start.
void SmoothPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed, double tension = 1.0);
/// Closed smooth blob through pts.
inline void Blob(cairo_t* cr, const std::vector<Pt>& pts) {
  SmoothPath(cr, pts, true);
}
/// Closed wobbly round blob of n lobes around (cx, cy), radius r, lobe depth wobble (fraction of r).
void Cloud(cairo_t* cr, double cx, double cy, double r, int n, double wobble, double phase = 0);
/// Five-or-more pointed star with rounded look left to the caller's line join.
void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation = 0);
/// Heart of overall width w centred at (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double w);

// ---- fills ----
struct ShadeStyle {
  double shadow = -0.2;  ///< Shade() amount of the shadow side
  /// Shadow crescent: the lit copy is shifted by (-dx, -dy) pixels; both 0 picks a shift from the size.
  double shadowDx = 0.0;
  double shadowDy = 0.0;
  double highlightAlpha = 0.55;  ///< white highlight strength, 0 for none
  double outlineWidth = 4.0;     ///< pixels; 0 for no outline
  Rgb outline = pal::outline;
};

/// Fills path with base. Nothing else.
void Fill(cairo_t* cr, const PathFn& path, Rgb base, double alpha = 1.0);
/// Strokes path with the plum outline (round joins and caps).
void Stroke(cairo_t* cr, const PathFn& path, double width, Rgb color = pal::outline, double alpha = 1.0);
/// The house look: base fill, a shadow crescent on the side away from the light (shadowDx/Dy point to
/// the shadow side), a soft white highlight near the lit top-left, then the outline.
void FillShaded(cairo_t* cr, const PathFn& path, Rgb base, const ShadeStyle& style = {});
/// Base fill plus outline, no shading.
void FillOutlined(cairo_t* cr, const PathFn& path, Rgb base, double outlineWidth = 4.0,
                  Rgb outline = pal::outline);
/// Soft highlight: a white ellipse of alpha a inside path (clipped to it).
void Highlight(cairo_t* cr, const PathFn& path, double cx, double cy, double rx, double ry, double a = 0.5);
/// Fills path with a vertical linear gradient from top colour to bottom colour between y0 and y1.
void FillLinear(cairo_t* cr, const PathFn& path, double x0, double y0, double x1, double y1, Rgb from,
                Rgb to);
/// Fills path with a radial gradient from inner (at centre) to outer (at radius r).
void FillRadial(cairo_t* cr, const PathFn& path, double cx, double cy, double r, Rgb inner, Rgb outer,
                double innerAlpha = 1.0, double outerAlpha = 1.0);

/// Soft drop shadow: path filled in plum at alpha a, offset by (dx, dy), drawn before the shape itself.
void DropShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double a = 0.18);

}  // namespace assetgen::kit
