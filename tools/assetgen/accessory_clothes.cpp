// The fifty-one outfits, in clothes id order. Customers wear clothes ids as
// their own outfits, so the first ones are everyday clothes and the seasonal
// ones come last.
#include "accessory_outfit.h"

namespace assetgen::acc {

namespace outfit {
namespace {

// Builds the outfit rows from scratch on each call and hands them over by value. The position of a
// row is what ties it to a clothes id, so inserting, removing or sorting rows gives other ids a
// different picture; a new outfit belongs at the end.
std::vector<Outfit> Table() {
  using S = Sleeve;
  using N = Neck;
  using P = Pattern;
  // Named once because three rows share it: it is the second colour of the lemon overalls and the
  // main colour of two jackets. Changing it here keeps the three in step.
  const Rgb denim = Shade(pal::skyDeep, -0.15);
  // Values are matched by position: sleeve, neck, main colour, second colour, pattern, pattern
  // colour, extras. A row with extras but no pattern still spells out P::None and a pattern
  // colour, since nothing can be skipped on the way to the seventh value. Extras are combined with
  // |, as in kFur | kSkirt | kBelt. The coral turtleneck stops after four values and leaves the
  // rest to the defaults of Outfit. The mint row with vertical stripes derives its pattern colour
  // from mint itself, so both have to be changed together to keep that match.
  const std::vector<Outfit> table = {
      {S::Short, N::Crew, pal::pink, pal::white, P::None, pal::white, kHeartBadge},
      {S::Short, N::V, pal::sky, pal::white, P::StripesH, pal::white},
      {S::Long, N::Hood, pal::lilac, pal::white, P::None, pal::white, kKangaroo},
      {S::Long, N::Collar, pal::white, pal::skyDeep, P::None, pal::white, kButtons | kPocket},
      {S::Straps, N::Sweetheart, pal::mint, pal::pinkPale, P::Flowers, pal::pinkPale, kSkirt},
      {S::Long, N::Crew, pal::peach, pal::cream, P::Hearts, pal::cream},
      {S::Short, N::Sailor, pal::white, pal::skyDeep, P::None, pal::white},
      {S::Short, N::Crew, pal::lemon, denim, P::None, pal::white, kOveralls},
      {S::Long, N::Turtle, pal::coral, pal::white},
      {S::Short, N::Collar, pal::mint, pal::white, P::None, pal::white, kButtons},
      {S::Puff, N::Crew, pal::pinkPale, pal::pinkDeep, P::None, pal::white, kRuffle | kBow},
      {S::Long, N::Crew, denim, pal::white, P::None, pal::white, kJacket | kButtons},
      {S::Short, N::Crew, pal::lemon, pal::white, P::Dots, pal::white},
      {S::Puff, N::Square, pal::lilac, pal::lilacDeep, P::None, pal::white, kSkirt | kBelt},
      {S::Straps, N::Sweetheart, pal::sky, pal::white, P::Rainbow, pal::white},
      {S::Long, N::V, pal::pink, pal::lemon, P::None, pal::white, kCardigan},
      {S::Long, N::Collar, pal::night, pal::white, P::None, pal::white, kJacket | kBowTie},
      {S::Long, N::Crew, pal::mint, pal::white, P::Stars, pal::lemon},
      {S::Long, N::Crew, pal::santaRed, pal::white, P::Snow, pal::white},
      {S::Short, N::Crew, pal::night, pal::pumpkin, P::Pumpkins, pal::pumpkin},
      {S::Straps, N::Sweetheart, pal::sky, pal::white, P::Gingham, pal::white, kSkirt},
      {S::Long, N::Crew, pal::white, pal::white, P::Rainbow, pal::white},
      {S::Long, N::Collar, pal::lemon, pal::white, P::None, pal::white, kButtons | kPocket},
      {S::Puff, N::Square, pal::pinkDeep, pal::gold, P::Stars, pal::lemon, kSkirt | kBelt},
      {S::Short, N::V, pal::mint, pal::white, P::StripesV, Shade(pal::mint, 0.4), kSleeveBands},
      {S::Short, N::Scoop, pal::lilac, pal::white, P::Dots, pal::white},
      {S::Long, N::Collar, pal::white, pal::skyDeep, P::None, pal::white, kTie},
      {S::Long, N::Hood, pal::pink, pal::white, P::Hearts, pal::white, kKangaroo},
      {S::Straps, N::Sweetheart, pal::peach, pal::white, P::Flowers, pal::white, kSkirt | kBow},
      {S::Long, N::Crew, pal::cream, pal::pink, P::None, pal::white, kHeartBadge},
      {S::Long, N::Crew, pal::white, pal::skyDeep, P::StripesH, pal::skyDeep},
      {S::Long, N::V, pal::mint, pal::mintDeep, P::None, pal::white, kBelt},
      {S::Long, N::Crew, denim, pal::pink, P::None, pal::white, kJacket},
      {S::Long, N::Collar, pal::white, pal::wood, P::None, pal::white, kVest | kButtons},
      {S::Puff, N::Crew, pal::santaRed, pal::night, P::None, pal::white, kFur | kSkirt | kBelt},
      {S::Straps, N::Sweetheart, pal::lemon, pal::white, P::Flowers, pal::white, kSkirt},
      {S::Short, N::Crew, pal::coral, pal::lemon, P::None, pal::white, kStarBadge},
      {S::Long, N::Crew, pal::skyDeep, pal::white, P::Snow, pal::white},
      {S::Long, N::Crew, pal::pinkPale, pal::white, P::StripesH, pal::pink},
      {S::Short, N::Crew, pal::white, pal::coral, P::None, pal::white, kOveralls},
      {S::Long, N::Turtle, pal::lilacDeep, pal::white, P::Stars, pal::lilac},
      {S::Short, N::Collar, pal::peach, pal::white, P::StripesH, pal::white, kButtons},
      {S::Long, N::Hood, pal::mint, pal::white, P::Stars, pal::white, kZip},
      {S::Puff, N::Crew, pal::white, pal::pink, P::Dots, pal::pink, kBow},
      {S::Long, N::Collar, pal::santaRed, pal::white, P::Gingham, pal::white, kButtons},
      {S::Long, N::Crew, pal::mint, pal::white, P::Hearts, pal::white, kCardigan},
      {S::Straps, N::Sweetheart, pal::gold, pal::white, P::Stars, pal::lemon, kSkirt},
      {S::Long, N::Crew, pal::pine, pal::white, P::Snow, pal::white},
      {S::Short, N::Crew, pal::pumpkin, pal::night, P::Zigzag, pal::night},
      {S::Straps, N::Sweetheart, Shade(pal::lilacDeep, -0.2), pal::lemon, P::Stars, pal::lemon, kSkirt},
      {S::Long, N::Collar, pal::sky, pal::white, P::None, pal::white, kButtons | kFur},
  };
  return table;
}

}  // namespace
}  // namespace outfit

// Wraps each row in a drawing function without drawing anything yet; cairo is touched only when a
// caller runs a design with an Art. The result has one entry per row in the same order, so an
// index means the same outfit in both lists.
std::vector<Design> ClothesDesigns() {
  std::vector<Design> out;
  // The temporary table lives until the loop ends and is then destroyed, while the designs go on
  // to the caller. A design therefore must not depend on a reference to o once this function has
  // returned.
  for (const outfit::Outfit& o : outfit::Table()) out.push_back(outfit::OutfitDesign(o));
  return out;
}

}  // namespace assetgen::acc
