/*
 * Checks the quads that images are drawn with, first from the ImageMesh functions directly and
 * then through an Image on a canvas. The fill cases judge a mesh by its total area and its centre
 * of mass, so they hold however the shape is cut into quads. The sliced and sprite cases also
 * compare single corners, and so rely on corner order: 0 is top-left, 1 top-right, 2 bottom-right
 * and 3 bottom-left.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/image_mesh.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Shoelace formula: the cross products around the outline add up to twice the signed area, and
// fabs makes the winding irrelevant. A triangle stored with a repeated corner works too, because
// the zero-length edge adds nothing.
float QuadArea(const UiQuad& q) {
  float a = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2& p = q.pos[i];
    const Vector2& n = q.pos[(i + 1) % 4];
    a += p.x * n.y - n.x * p.y;
  }
  return std::fabs(a) / 2;
}

// Overlaps count twice and holes not at all, so a total equal to the rectangle's area argues
// against either one.
float Area(const std::vector<UiQuad>& quads) {
  float a = 0;
  for (const UiQuad& q : quads) a += QuadArea(q);
  return a;
}

// area-weighted centre of the covered region
Vector2 Centroid(const std::vector<UiQuad>& quads) {
  Vector2 sum;
  float total = 0;
  for (const UiQuad& q : quads) {
    float a = QuadArea(q);
    // The corner average is the exact centre for a rectangle or parallelogram.
    Vector2 c = (q.pos[0] + q.pos[1] + q.pos[2] + q.pos[3]) / 4;
    // A repeated last corner marks a triangle; averaging all four would pull the centre towards
    // that corner.
    if (q.pos[2] == q.pos[3]) c = (q.pos[0] + q.pos[1] + q.pos[2]) / 3;
    sum += c * a;
    total += a;
  }
  // An empty mesh has no area to divide by.
  return total > 0 ? sum / total : Vector2{};
}

// Centred on the origin, x from -100 to 100 and y from -50 to 50, so the left half has its centre
// at (-50, 0) and the top half at (0, 25).
const Rect kRect{-100, -50, 200, 100};
const Rect kUv{0, 0, 1, 1};

struct FillCase {
  const char* what;
  Image::FillMethod method;
  // The meaning depends on the method: horizontal uses 0 for left and 1 for right, vertical 0 for
  // bottom and 1 for top, and radial is cast straight to RadialOrigin.
  int origin;
  float amount;
  float area;        // share of the rect covered
  Vector2 centroid;  // where the covered part lies
};

TEST(UiImageMeshTest, FilledGeometryAtNoneHalfAndFull) {
  const FillCase cases[] = {
      {"horizontal 0", Image::FillMethod::Horizontal, 0, 0, 0, {0, 0}},
      {"horizontal left 0.5", Image::FillMethod::Horizontal, 0, 0.5f, 0.5f, {-50, 0}},
      {"horizontal right 0.5", Image::FillMethod::Horizontal, 1, 0.5f, 0.5f, {50, 0}},
      {"horizontal 1", Image::FillMethod::Horizontal, 0, 1, 1, {0, 0}},
      {"vertical bottom 0.5", Image::FillMethod::Vertical, 0, 0.5f, 0.5f, {0, -25}},
      {"vertical top 0.5", Image::FillMethod::Vertical, 1, 0.5f, 0.5f, {0, 25}},
      {"radial 0", Image::FillMethod::Radial360, 0, 0, 0, {0, 0}},
      // from the bottom, clockwise: the left half fills first
      {"radial bottom 0.5", Image::FillMethod::Radial360, 0, 0.5f, 0.5f, {-50, 0}},
      {"radial top 0.5", Image::FillMethod::Radial360, 2, 0.5f, 0.5f, {50, 0}},
      {"radial left 0.25", Image::FillMethod::Radial360, 3, 0.25f, 0.25f, {-50, 25}},  // the upper-left
                                                                                       // quarter
      {"radial 1", Image::FillMethod::Radial360, 0, 1, 1, {0, 0}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UiQuad> quads;
    if (c.method == Image::FillMethod::Radial360) {
      ImageMesh::FilledRadial360(kRect, kUv, static_cast<ImageMesh::RadialOrigin>(c.origin), true, c.amount,
                                 Color::white(), nullptr, quads);
    } else {
      auto o = c.method == Image::FillMethod::Horizontal
                   ? (c.origin ? ImageMesh::LinearOrigin::Right : ImageMesh::LinearOrigin::Left)
                   : (c.origin ? ImageMesh::LinearOrigin::Top : ImageMesh::LinearOrigin::Bottom);
      ImageMesh::FilledLinear(kRect, kUv, o, c.amount, Color::white(), nullptr, quads);
    }
    // For "radial left 0.25" this expects 0.25 * 200 * 100 = 5000, the 100x50 upper-left quarter,
    // whose centre is (-50, 25).
    EXPECT_NEAR(Area(quads), c.area * kRect.width * kRect.height, 1e-2f);
    if (c.area > 0) {
      Vector2 centre = Centroid(quads);
      EXPECT_NEAR(centre.x, c.centroid.x, 1e-2f);
      EXPECT_NEAR(centre.y, c.centroid.y, 1e-2f);
    } else {
      // A fill of nothing must give no quads at all; zero-area ones would pass the area check
      // above.
      EXPECT_TRUE(quads.empty());
    }
    // texture coordinates follow the positions: u = 0 at the left edge, v = 0 at the bottom
    for (const UiQuad& q : quads)
      for (int i = 0; i < 4; ++i) {
        // For example, a corner at x = 0 needs u = (0 + 100) / 200 = 0.5, so a partial fill crops
        // the picture instead of squeezing it.
        EXPECT_NEAR(q.uv[i].x, (q.pos[i].x - kRect.x) / kRect.width, 1e-4f);
        EXPECT_NEAR(q.uv[i].y, (q.pos[i].y - kRect.y) / kRect.height, 1e-4f);
      }
  }
}

TEST(UiImageMeshTest, SlicedKeepsCornersAndShrinksThemWhenTooSmall) {
  std::vector<UiQuad> quads;
  // The borders run left, bottom, right, top: the bottom-left piece ends at (-100 + 10, -50 + 20)
  // = (-90, -30), and the top-right one starts at (100 - 30, 50 - 40) = (70, 10).
  ImageMesh::Sliced(kRect, kUv, {10, 20, 30, 40}, {0.1f, 0.2f, 0.3f, 0.4f}, true, Color::white(), nullptr,
                    quads);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].pos[3], (Vector2{-100, -50}));  // bottom-left corner piece
  EXPECT_EQ(quads[0].pos[1], (Vector2{-90, -30}));
  EXPECT_EQ(quads[0].uv[1], (Vector2{0.1f, 0.2f}));
  EXPECT_EQ(quads[8].pos[3], (Vector2{70, 10}));  // top-right piece starts 30 / 40 in
  EXPECT_NEAR(Area(quads), kRect.width * kRect.height, 1e-2f);
  quads.clear();
  ImageMesh::Sliced({0, 0, 20, 100}, kUv, {10, 0, 30, 0}, {0.1f, 0, 0.3f, 0}, false, Color::white(), nullptr,
                    quads);
  // 40 of border in 20 of width: both halve, the middle column vanishes, no hole and no overlap
  EXPECT_NEAR(Area(quads), 20 * 100, 1e-2f);
  // The shrink factor is 20 / 40 = 0.5, so the left border goes from 10 to 5 and the right from 30
  // to 15, which together fill the width.
  EXPECT_EQ(quads[0].pos[1].x, 5);
}

class UiImageTest : public UiTest {};

TEST_F(UiImageTest, ImageUsesTheSpriteRectNativeSizeAndFill) {
  auto tex = std::make_shared<Texture2D>(200, 100);
  // The sprite is the lower right quarter of the 200x100 texture, so mixing up sprite and texture
  // coordinates would show in the uv checks.
  auto sprite = Sprite::Create(tex, Rect{100, 0, 100, 50}, {0.5f, 0.5f}, 50);
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("img", canvas->node(), {0, 0}, {10, 10});
  img->SetSprite(sprite);
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->rect().size(), (Vector2{200, 100}));  // 50 px per unit draws at 2x
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Horizontal);
  img->SetFillAmount(0.5f);
  std::vector<UiQuad> quads;
  img->PopulateMesh(quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, tex.get());
  // The native rectangle spans -100 to 100 by -50 to 50, so half a fill from the left ends at x =
  // 0.
  EXPECT_EQ(quads[0].pos[1], (Vector2{0, 50}));
  EXPECT_EQ(quads[0].uv[0], (Vector2{0.5f, 0.5f}));  // the sprite's left half, from the texture's right half
  // The sprite covers u from 0.5 to 1, and half of that range ends at 0.75; its top edge is v = 50
  // / 100.
  EXPECT_EQ(quads[0].uv[1], (Vector2{0.75f, 0.5f}));
  // Amounts above 1 are clamped when read back.
  img->SetFillAmount(3);
  EXPECT_EQ(img->fillAmount(), 1);
  // preserveAspect fits the 2:1 sprite into a square, centred by the pivot
  img->SetType(Image::Type::Simple);
  img->rectTransform()->SetSizeDelta({100, 100});
  img->SetPreserveAspect(true);
  // Start from an empty list, so that index 0 cannot be the quad left from the filled mesh.
  quads.clear();
  img->PopulateMesh(quads);
  // A 2:1 picture in a 100x100 square keeps the width and gets a height of 50, so y runs from 25
  // down to -25.
  EXPECT_EQ(quads[0].pos[0], (Vector2{-50, 25}));
  EXPECT_EQ(quads[0].pos[2], (Vector2{50, -25}));
}

}  // namespace
