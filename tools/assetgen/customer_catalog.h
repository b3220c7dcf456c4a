// The seventeen customers: how each one looks (skin, face shape, eyes,
// default hair and clothes) and the seated layout they all share, in world
// units with the customer root at the world origin.
#pragma once
#include <string>
#include <vector>

#include "hair_catalog.h"
#include "palette.h"

namespace assetgen {

/// How the default hair is arranged on the head (the pieces' pivots and lengths).
enum class Hairdo { kLong, kBob, kShort, kPigtails, kSidePart, kVolume, kPixie };

struct CustomerLook {
  int id;            ///< customer id (0-5, 12-22)
  const char* name;  ///< display name
  bool male;
  Rgb skin;
  Rgb eyes;  ///< iris colour
  Rgb brows;
  Rgb lips;
  Rgb top;              ///< undershirt colour of the body picture
  double halfWidth;     ///< face half width at the eyes, world units
  double chinY;         ///< lowest point of the chin, world units
  double jaw;           ///< 0 round .. 1 square jaw
  double eyeX;          ///< eye centre distance from the middle
  double eyeRx, eyeRy;  ///< open eye socket radii
  double lobeX, lobeY;  ///< ear lobe (earring point), world units
  bool freckles;
  bool beautyMark;
  HairFamily family;
  int hairColor;  ///< dye id 0-11
  Hairdo hairdo;
  int clothesId;  ///< default clothes accessory id
};

// Feature shapes that give each face its own character (drawn by customer_faces.cpp).
enum class EyeShape { kRound, kAlmond, kCat, kSoft, kHooded };
enum class BrowShape { kArched, kStraight, kRounded, kAngled, kThin };
enum class MouthShape { kClassic, kBow, kWide, kFull, kSmirk };
enum class NoseShape { kCurve, kButton, kNostrils, kLine, kSnub };
enum class HeadShape { kRound, kHeart, kSquare, kOval, kWide };

struct FaceShapes {
  EyeShape eye;
  BrowShape brow;
  MouthShape mouth;
  NoseShape nose;
  HeadShape head;
};

/// The feature shapes of customer id (a fixed table; unknown ids get the first row).
FaceShapes ShapesOf(int id);

/// All seventeen customers in id order.
const std::vector<CustomerLook>& Customers();

/// "Head/char{k+1}" for customer id k.
std::string HeadFolder(int id);
/// "Head/char{k+1}/head{kk}_" for customer id k (kk is k+1 in at least two digits).
std::string FaceBase(int id);

/// Worn sprite number of a clothes id ("clothes" + two digits), as the game's clothes table maps it.
int ClothesSpriteNumber(int clothesId);

// ---- the seated layout shared by every customer (world units, root at the origin) ----
namespace layout {
constexpr double kPpu = 100.0;             ///< face, eyes, body pictures
constexpr double kHeadPivotY = 1.0;        ///< the head tilts about the neck
constexpr double kFaceCenterY = 3.5;       ///< centre of the face picture
constexpr int kFaceW = 640, kFaceH = 680;  ///< face picture pixels
constexpr double kSkullCenterY = 3.55;
constexpr double kCrownY = 6.35;                      ///< top of the skull
constexpr double kEyeY = 3.6;                         ///< eye centres at rest
constexpr double kEyeSocketLift = 0.24;               ///< eye object rests 0.24 below its socket object
constexpr double kEyeTravel = 0.3;                    ///< farthest an eyeball is drawn to move from rest
constexpr int kEyeW = 150, kEyeH = 184;               ///< eyeball picture pixels
constexpr double kBodyTop = 1.9, kBodyBottom = -7.0;  ///< body picture extent in y
constexpr int kBodyW = 700;                           ///< body picture width, pixels (x -3.5 .. 3.5)
constexpr double kNeckHalfW = 0.62;
constexpr double kNeckHoleY = -0.2;  ///< where the neck meets the shoulders: the clothes pictures' origin
constexpr double kShoulderY = -0.9;
constexpr double kHatY = 5.5, kGlassesY = 3.6, kEarringY = 1.75, kNecklaceY = -0.6;
constexpr double kScoreY = 7.6;
constexpr double kCaptureCenterY = 2.2, kCaptureW = 9.6, kCaptureH = 12.4;
constexpr double kBubbleScale = 1.2;               ///< bubbles spawn at 0.833 x finger position in the holder
constexpr int kPortraitW = 800, kPortraitH = 800;  ///< portrait layers, centred on the face centre
}  // namespace layout

/// Converts world coordinates to pixel coordinates of a picture of w x h pixels centred at (cx, cy).
struct PicFrame {
  double cx, cy;
  int w, h;
  double ppu = layout::kPpu;
  double X(double wx) const { return w / 2.0 + (wx - cx) * ppu; }
  double Y(double wy) const { return h / 2.0 - (wy - cy) * ppu; }
  double L(double units) const { return units * ppu; }
};

/// The frame of the face picture.
inline PicFrame FaceFrame() {
  return {0.0, layout::kFaceCenterY, layout::kFaceW, layout::kFaceH};
}

}  // namespace assetgen
