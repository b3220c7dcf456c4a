// Hairdos are tables of pieces placed on the skull outline by angle (0 is
// the crown, positive towards screen right), so one table fits every face
// width. Back pieces make the silhouette and hang behind the shoulders;
// front pieces cover the scalp and frame the face but stop above the brows
// and outside the eyes at their starting lengths.
#include "customer_hairdo.h"

#include <cmath>
#include <cstdlib>

#include "customer_faces.h"

namespace assetgen {

namespace {

using L = HairLength;

struct Slot {
  double angle;     ///< degrees from the crown on the skull outline
  double k;         ///< 1 on the outline, more is outside it
  double rotation;  ///< degrees; mirrored for pieces on the left
  L length;
  double scale;  ///< starting length
  bool front;
  bool mirror;  ///< also place the mirrored piece (angle and rotation negated)
};

const std::vector<Slot> kFringe = {
    {0, 1.03, 0, L::kShort, 0.86, true, false},
    {24, 1.02, 16, L::kShort, 0.86, true, true},
    {48, 1.0, 40, L::kShort, 0.9, true, true},
};

const std::vector<Slot> kLong = {
    {0, 1.05, 0, L::kMedium, 1.0, false, false}, {22, 1.04, 8, L::kMedium, 1.0, false, true},
    {50, 1.0, 14, L::kLong, 1.0, false, true},   {78, 0.98, 8, L::kLong, 1.0, false, true},
    {102, 0.94, 4, L::kLong, 0.95, false, true}, {62, 1.0, 25, L::kMedium, 0.95, true, true},
};

const std::vector<Slot> kBob = {
    {0, 1.05, 0, L::kMedium, 0.9, false, false},  {26, 1.04, 10, L::kMedium, 0.9, false, true},
    {56, 1.0, 16, L::kMedium, 0.88, false, true}, {86, 0.97, 10, L::kMedium, 0.82, false, true},
    {64, 1.0, 23, L::kShort, 1.0, true, true},
};

const std::vector<Slot> kShort = {
    {0, 1.05, 0, L::kShort, 0.9, false, false},
    {36, 1.04, 22, L::kShort, 0.85, false, true},
    {70, 1.0, 26, L::kShort, 0.75, false, true},
    {98, 0.96, 14, L::kShort, 0.62, false, true},
};

const std::vector<Slot> kPigtails = {
    {0, 1.05, 0, L::kMedium, 0.9, false, false},
    {30, 1.04, 10, L::kMedium, 0.85, false, true},
    {72, 1.06, 28, L::kLong, 0.95, false, true},
    {60, 1.0, 21, L::kShort, 0.95, true, true},
};

const std::vector<Slot> kVolume = {
    {0, 1.07, 0, L::kMedium, 0.8, false, false},   {26, 1.07, 20, L::kMedium, 0.8, false, true},
    {52, 1.06, 40, L::kMedium, 0.8, false, true},  {80, 1.04, 50, L::kMedium, 0.78, false, true},
    {108, 0.98, 40, L::kMedium, 0.7, false, true}, {66, 1.03, 28, L::kShort, 1.0, true, true},
};

std::vector<Slot> Slots(Hairdo h) {
  std::vector<Slot> s;
  switch (h) {
    case Hairdo::kLong:
      s = kLong;
      break;
    case Hairdo::kBob:
      s = kBob;
      break;
    case Hairdo::kShort:
      s = kShort;
      break;
    case Hairdo::kPixie:
      s = kShort;
      break;
    case Hairdo::kPigtails:
      s = kPigtails;
      break;
    case Hairdo::kVolume:
      s = kVolume;
      break;
    case Hairdo::kSidePart:
      s = kLong;
      break;
  }
  std::vector<Slot> fringe = kFringe;
  const double fringeScale = h == Hairdo::kShort      ? 0.72
                             : h == Hairdo::kPixie    ? 0.9
                             : h == Hairdo::kSidePart ? 0.84
                                                      : 1.0;
  for (Slot& f : fringe) f.scale *= fringeScale;
  s.insert(s.end(), fringe.begin(), fringe.end());
  return s;
}

// Side-swept fringe: every front piece leans towards screen right.
double Sweep(Hairdo h, bool front) {
  if (!front) return 0.0;
  return h == Hairdo::kSidePart ? 10.0 : h == Hairdo::kPixie ? 8.0 : 0.0;
}

}  // namespace

std::vector<HairPiece> HairdoPieces(const CustomerLook& look) {
  std::vector<HairPiece> back, front;
  for (const Slot& s : Slots(look.hairdo)) {
    for (int side : {1, -1}) {
      if (side < 0 && !s.mirror) continue;
      const kit::Pt p = SkullPoint(look, side * s.angle, s.k);
      HairPiece piece{p.x,
                      p.y,
                      side * s.rotation + Sweep(look.hairdo, s.front),
                      HairStyleIndex(look.family, s.length),
                      look.hairColor,
                      s.scale,
                      s.front,
                      0};
      // pieces nearer the middle of the face draw on top of their neighbours
      piece.order = s.front ? 100 - static_cast<int>(std::lround(std::abs(s.angle)))
                            : static_cast<int>(std::lround(s.angle));
      (s.front ? front : back).push_back(piece);
    }
  }
  back.insert(back.end(), front.begin(), front.end());
  return back;
}

}  // namespace assetgen
