// The hair pictures as the game loads them: drawn at twice the resolution,
// they must still report the size the hair collider rule is written for
// (50 px per world unit), and every drawing must stay inside its canvas so
// no lock ends in a straight cut.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite.h"

namespace {

using engine::Sprite;
using engine::Vector2;

const std::string kHairAssets = SALON_ASSET_DIR;

const char* const kStyles[] = {"bigCurlyL2",     "bigCurlyM2",   "bigCurlyS2",     "smallCurlyL2",
                               "smallCurlyM2",   "smallCurlyS2", "straightHairL2", "straightHairM2",
                               "straightHairS2", "braidL",       "braidM",         "braidS",
                               "twistL",         "twistM",       "twistS"};

// Collider size in world units by length class (long, medium, short), as the hair rule gives it from
// a 100-pixel-wide picture of 260, 180 or 104 pixels at 50 px per unit.
const Vector2 kColliderSize[3] = {{2.0f, 5.2f}, {2.0f, 3.6f}, {2.0f, 2.08f}};

std::shared_ptr<Sprite> LoadHair(int colour, int style) {
  return Sprite::LoadFromFile(kHairAssets + "/Hair/Color" + std::to_string(colour + 1) + "/" +
                              kStyles[style] + ".png");
}

// The hair rule: size (width / 50, height / 50), offset (0, -0.7 x height / 50) from the picture's size.
struct Collider {
  Vector2 size, offset;
};
Collider HairCollider(const Sprite& s) {
  const float w = s.texture->contentWidth(), h = s.texture->contentHeight();
  return {{w / 50, h / 50}, {0, -0.7f * h / 50}};
}

TEST(HairPictures, ReportedSizeGivesTheColliderAndMatchesTheDrawing) {
  for (int c = 0; c < 12; ++c) {
    for (int st = 0; st < 15; ++st) {
      SCOPED_TRACE("Color" + std::to_string(c + 1) + "/" + kStyles[st]);
      auto s = LoadHair(c, st);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->texture->contentScale, 2);
      EXPECT_EQ(s->texture->width(), 2 * static_cast<int>(s->texture->contentWidth()));
      const Collider col = HairCollider(*s);
      const Vector2 want = kColliderSize[st % 3];
      EXPECT_NEAR(col.size.x, want.x, 1e-5f);
      EXPECT_NEAR(col.size.y, want.y, 1e-5f);
      EXPECT_NEAR(col.offset.y, -0.7f * want.y, 1e-5f);
      // the touch area covers what is drawn: the sprite's world size is the collider's
      EXPECT_NEAR(s->size().x, col.size.x, 1e-5f);
      EXPECT_NEAR(s->size().y, col.size.y, 1e-5f);
      EXPECT_EQ(s->pivot, Vector2(0.5f, 1.0f)) << "hangs from the middle of its top edge";
    }
  }
}

TEST(HairPictures, EveryDrawingStaysInsideItsCanvas) {
  for (int c = 0; c < 12; ++c) {
    for (int st = 0; st < 15; ++st) {
      SCOPED_TRACE("Color" + std::to_string(c + 1) + "/" + kStyles[st]);
      auto s = LoadHair(c, st);
      ASSERT_TRUE(s);
      const engine::Texture2D& t = *s->texture;
      const int w = t.width(), h = t.height();
      int touching = 0, firstX = -1, firstY = -1;
      auto check = [&](int x, int y) {
        if (t.GetPixel(x, y).a > 0 && touching++ == 0) firstX = x, firstY = y;
      };
      for (int x = 0; x < w; ++x) check(x, 0), check(x, h - 1);
      for (int y = 0; y < h; ++y) check(0, y), check(w - 1, y);
      EXPECT_EQ(touching, 0) << "first visible edge pixel at (" << firstX << ", " << firstY
                             << ") from the bottom left";
    }
  }
}

}  // namespace
