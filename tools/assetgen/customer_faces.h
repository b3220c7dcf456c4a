// Face, eyeball and face-mask pictures of a customer. Open eyes are holes in
// the face picture: the eyeballs are their own pictures drawn under the face,
// so the game can move them and a face with closed lids simply covers them.
#pragma once
#include <cairo.h>

#include <array>

#include "customer_catalog.h"
#include "draw_kit.h"

namespace assetgen {

enum class FaceExpr { kNormal, kSmile, kFun, kSurprise, kClosed, kWinkLeft, kHappyClosed, kWinkRight };

struct FaceVariant {
  const char* suffix;  ///< picture suffix after "head{kk}_"
  FaceExpr expr;
};

/// The eight face pictures in FACE_TYPE order of their suffixes: a, b, c, d, aa, bb, cc, dd.
inline constexpr std::array<FaceVariant, 8> kFaceVariants = {{{"a", FaceExpr::kNormal},
                                                              {"b", FaceExpr::kSmile},
                                                              {"c", FaceExpr::kFun},
                                                              {"d", FaceExpr::kSurprise},
                                                              {"aa", FaceExpr::kClosed},
                                                              {"bb", FaceExpr::kWinkLeft},
                                                              {"cc", FaceExpr::kHappyClosed},
                                                              {"dd", FaceExpr::kWinkRight}}};

/// Draws the face picture (layout::kFaceW x kFaceH, centred on the face centre) for one expression.
void DrawFace(cairo_t* cr, const CustomerLook& look, FaceExpr expr);
/// Draws one eyeball (layout::kEyeW x kEyeH, centred on the eye's rest point).
void DrawEyeball(cairo_t* cr, const CustomerLook& look);
/// Draws the face mask (same frame as the face): opaque white where the selfie picture may show.
void DrawFaceMask(cairo_t* cr, const CustomerLook& look);
/// Draws the stock selfie face, size x size pixels, shown when no camera picture exists.
void DrawStockSelfieFace(cairo_t* cr, int size);

/// A point on the skull outline of look: angle in degrees from straight up (positive to her left,
/// screen right), k = 1 on the outline, < 1 inside. World units.
kit::Pt SkullPoint(const CustomerLook& look, double angleDeg, double k);

}  // namespace assetgen
