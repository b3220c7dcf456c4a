// The garment model shared by the clothes files: the kinds of sleeve,
// neckline, pattern and trim an outfit is made of, and the outline every
// garment shares. Pixels at 100 px per world unit, origin at the neck centre,
// y down.
#pragma once
#include <cairo.h>

#include "accessory_art.h"

namespace assetgen::acc::outfit {

enum class Sleeve { Cap, Short, Puff, Long, Straps };
enum class Neck { Crew, V, Scoop, Square, Collar, Turtle, Hood, Sailor, Sweetheart };
enum class Pattern {
  None,
  StripesH,
  StripesV,
  Dots,
  Hearts,
  Stars,
  Gingham,
  Flowers,
  Snow,
  Rainbow,
  Zigzag,
  Pumpkins
};

// Extras drawn over the garment.
enum Extra : unsigned {
  kButtons = 1u << 0,
  kPocket = 1u << 1,
  kHeartBadge = 1u << 2,
  kStarBadge = 1u << 3,
  kBow = 1u << 4,
  kBowTie = 1u << 5,
  kTie = 1u << 6,
  kRuffle = 1u << 7,
  kOveralls = 1u << 8,
  kJacket = 1u << 9,  // open front showing the second colour
  kCardigan = 1u << 10,
  kKangaroo = 1u << 11,
  kZip = 1u << 12,
  kBelt = 1u << 13,
  kSkirt = 1u << 14,  // dress: the hem flares
  kFur = 1u << 15,    // white fur collar and hem
  kSleeveBands = 1u << 16,
  kVest = 1u << 17,
};

struct Outfit {
  Sleeve sleeve;
  Neck neck;
  Rgb base;
  Rgb second;
  Pattern pattern = Pattern::None;
  Rgb patternColour = pal::white;
  unsigned extras = 0;
};

constexpr double kNeckHalf = 64;
constexpr double kBottom = 745;
constexpr double kArmX = 245;     // the body's arm line; the arms hang outside it
constexpr double kArmpitY = 200;  // where the sleeve seam meets the arm line

/// Adds the outline of the garment (body and sleeves) to the path.
void Silhouette(cairo_t* cr, const Outfit& o);
/// Continues the path from the right neck point along the neckline to the left one.
void Neckline(cairo_t* cr, Neck n, bool straps);
/// Pattern over the whole garment; the caller clips it to the outline.
void DrawPattern(const Art& a, const Outfit& o);
/// Sleeve seams and hems.
void Seams(const Art& a, const Outfit& o);
/// Collars, hoods and neck bands.
void NeckTrim(const Art& a, const Outfit& o);
/// Open fronts (jackets, cardigans, vests) and overalls.
void Fronts(const Art& a, const Outfit& o);
/// Buttons, pockets, badges, bows, ties, belts and fur.
void Extras(const Art& a, const Outfit& o);
/// The whole garment.
Design OutfitDesign(Outfit o);

}  // namespace assetgen::acc::outfit
