// The photo backdrops: one drawing per background id, on a 1080 x 1920 pixel
// wall (the whole screen at 100 px per world unit). The customer stands in
// front of the middle, head near (540, 590), so the scenery keeps to the top,
// the sides and the floor, and the middle stays calm.
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "draw_kit.h"

namespace assetgen::backdrop {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
/// Ground shapes reach this far down so they still fill the bottom when lifted.
constexpr double kDeep = kHeight + 800;

/// Draws one backdrop onto a kWidth x kHeight area at the origin of cr.
using Scene = std::function<void(cairo_t*)>;

/// Eighteen scenes, index = background id.
std::vector<Scene> Scenes();

// Pieces shared by the scene files (outlined in the soft plum so the customer stands out).
void Wall(cairo_t* cr, Rgb top, Rgb bottom);
void Soft(cairo_t* cr, const kit::PathFn& path, Rgb c, double highlight = 0.3);
void CloudPuff(cairo_t* cr, double x, double y, double s, Rgb c = pal::white);
void Sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 1.0);
void StarDot(cairo_t* cr, double x, double y, double r, Rgb c);
void Bunting(cairo_t* cr, double y, double sag, const std::vector<Rgb>& colours);
void Floor(cairo_t* cr, double y, Rgb c);
/// A floor of tiles in two colours running away from the viewer (rows get shorter towards the wall).
void TiledFloor(cairo_t* cr, double y, Rgb a, Rgb b);
/// A floor of planks seen in perspective, with their seams meeting far behind the customer.
void PlankFloor(cairo_t* cr, double y, Rgb c);
/// An oval rug lying on the floor, with a border and a pattern of dots.
void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, Rgb border);
/// Draws the ground group lift pixels higher: the photo shows the wall down to about y 1330 only.
void Lifted(cairo_t* cr, double lift, const std::function<void()>& draw);
void Blossom(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre);
void Scatter(cairo_t* cr, std::uint64_t seed, int count,
             const std::function<void(double x, double y, double s, int i)>& draw);

std::vector<Scene> ScenesA();  // ids 0-8
std::vector<Scene> ScenesB();  // ids 9-17

}  // namespace assetgen::backdrop
