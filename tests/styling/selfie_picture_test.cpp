// Turning the camera picture upright: every quarter, with and without the
// camera's upside-down flag, on a small picture whose pixels say where they
// came from; and the pixel density that makes the picture cover the face.
#include "styling/selfie_picture.h"

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/render/texture2d.h"

using namespace engine;

namespace {

// 3 x 2, each pixel's red and green are its own x and y (tenths).
std::shared_ptr<Texture2D> Marked() {
  auto t = std::make_shared<Texture2D>(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) t->SetPixel(x, y, Color(x / 10.0f, y / 10.0f, 0, 1));
  return t;
}

struct At {
  int x, y;
};

TEST(SelfiePictureTest, TurnsAndFlipsAsTheLiveViewShowsThePicture) {
  const auto src = Marked();
  struct Case {
    int degrees;
    bool mirrored;
    int w, h;
    // where source (x, y) lands
    At (*to)(int x, int y);
  } cases[] = {
      {0, false, 3, 2,
       [](int x, int y) {
         return At{x, y};
       }},
      {360, false, 3, 2,
       [](int x, int y) {
         return At{x, y};
       }},
      {90, false, 2, 3,
       [](int x, int y) {
         return At{y, 2 - x};
       }},  // clockwise
      {270, false, 2, 3,
       [](int x, int y) {
         return At{1 - y, x};
       }},  // counter-clockwise: (H-1-y, x)
      {-90, false, 2, 3,
       [](int x, int y) {
         return At{1 - y, x};
       }},
      {180, false, 3, 2,
       [](int x, int y) {
         return At{2 - x, 1 - y};
       }},
      {0, true, 3, 2,
       [](int x, int y) {
         return At{x, 1 - y};
       }},
      {270, true, 2, 3,
       [](int x, int y) {
         return At{y, x};
       }},  // flipped, then the quarter turn
      {88, false, 2, 3,
       [](int x, int y) {
         return At{y, 2 - x};
       }},  // rounded to the nearest quarter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << (c.mirrored ? " mirrored" : ""));
    const auto out = SelfiePicture::Upright(*src, c.degrees, c.mirrored);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->width(), c.w);
    ASSERT_EQ(out->height(), c.h);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        const At a = c.to(x, y);
        const Color got = out->GetPixel(a.x, a.y);
        EXPECT_NEAR(got.r, x / 10.0f, 0.01f) << x << "," << y;
        EXPECT_NEAR(got.g, y / 10.0f, 0.01f) << x << "," << y;
      }
  }
}

TEST(SelfiePictureTest, PixelDensityCoversTheFaceFrame) {
  struct Case {
    int w, h;
    float scale, frameW, frameH, ppu;
  } cases[] = {
      {480, 640, 1.333333f, 6.4f, 6.8f, 100},        // a turned 640x480 camera: the width fills the frame
      {1080, 1920, 0.5625f, 6.4f, 6.8f, 94.92f},     // a tall picture: the width fills, the height overflows
      {1920, 1080, 1.777778f, 6.4f, 6.8f, 282.35f},  // a wide one: the height fills
      {640, 480, 1.333333f, 0, 6.8f, 100},           // no frame: the plain density
      {0, 480, 1, 6.4f, 6.8f, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const float ppu = SelfiePicture::CoverPixelsPerUnit(c.w, c.h, c.scale, c.frameW, c.frameH);
    EXPECT_NEAR(ppu, c.ppu, 0.01f);
  }
}

}  // namespace
