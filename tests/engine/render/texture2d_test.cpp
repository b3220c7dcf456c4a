/*
 * Checks pixel access, PNG and JPEG conversion and the handling of bad input on textures held in
 * memory. Pixel coordinates count rows from the bottom while the raw bytes start with the top row,
 * and several tests depend on that difference. Bad input is expected to give false or null with a
 * log line and to leave existing pixels alone.
 */
#include "engine/render/texture2d.h"

#include <turbojpeg.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/debug_log.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// A smooth picture with some detail, like a photo.
std::shared_ptr<Texture2D> Gradient(int w, int h) {
  // Blue stays between 0.1 and 0.9, so the sine wave is never clipped.
  auto tex = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      tex->SetPixel(x, y, Color(x / float(w), y / float(h), 0.5f + 0.4f * std::sin(x * 0.05f + y * 0.03f)));
  return tex;
}

// Only builds a name, with the process id in it; the caller creates and removes the file.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace

TEST(RenderTexture2D, PixelsCountRowsFromTheBottom) {
  Texture2D tex(3, 2);
  EXPECT_EQ(tex.GetPixel(1, 1), Color::clear());
  tex.SetPixel(0, 0, Color(1, 0, 0));
  tex.SetPixel(2, 1, Color(0, 0, 1));
  tex.SetPixel(5, 5, Color(0, 1, 0));  // outside: ignored
  // Bytes are kept top row first: (2, 1) is in the first row, (0, 0) starts the second.
  const auto& raw = tex.rawData();
  // Four bytes per pixel: (2, 1) is pixel 2 of the top row, with blue at byte 10. (0, 0) is pixel
  // 3, with red at byte 12.
  EXPECT_EQ(raw[2 * 4 + 2], 255);
  EXPECT_EQ(raw[3 * 4 + 0], 255);
  // GetPixels goes bottom row first, unlike the raw bytes, so (2, 1) is at 1 * 3 + 2 = 5.
  const std::vector<Color> px = tex.GetPixels();
  ASSERT_EQ(px.size(), 6u);
  EXPECT_EQ(px[0], Color(1, 0, 0));
  EXPECT_EQ(px[5], Color(0, 0, 1));
  EXPECT_EQ(tex.GetPixel(-1, 0), Color::clear());
}

TEST(RenderTexture2D, SetPixelsRefusesAWrongSizeAndKeepsThePixels) {
  Texture2D tex(2, 2);
  tex.SetPixel(1, 1, Color::white());
  Debug::BeginCapture();
  EXPECT_FALSE(tex.SetPixels(std::vector<Color>(3, Color::black())));
  EXPECT_EQ(Debug::CapturedTexts(), std::vector<std::string>{"Texture: SetPixels got 3 pixels for 2x2"});
  Debug::EndCapture();
  EXPECT_EQ(tex.GetPixel(1, 1), Color::white());
  EXPECT_TRUE(tex.SetPixels(std::vector<Color>(4, Color::black())));
  EXPECT_EQ(tex.GetPixel(1, 1), Color::black());
}

TEST(RenderTexture2D, JpegAtQuality75DecodesCloseToTheOriginal) {
  auto tex = Gradient(160, 120);
  // With 4:2:0 sampling a JPEG codes colour in 16 x 16 blocks, so this square fills exactly one
  // and its red is not averaged with the gradient.
  for (int y = 104; y < 120; ++y)  // a red block at the top-left, the first thing in the file
    for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, Color(1, 0, 0));
  const std::vector<uint8_t> jpg = tex->EncodeToJPG();
  ASSERT_GT(jpg.size(), 100u);
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  // Decoding with libjpeg-turbo directly keeps a mistake shared by the engine's encoder and
  // decoder from hiding itself.
  tjhandle tj = tjInitDecompress();
  int w = 0, h = 0, sub = 0, space = 0;
  ASSERT_EQ(tjDecompressHeader3(tj, jpg.data(), jpg.size(), &w, &h, &sub, &space), 0);
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 120);
  EXPECT_EQ(sub, TJSAMP_420);
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  ASSERT_EQ(tjDecompress2(tj, jpg.data(), jpg.size(), rgb.data(), w, 0, h, TJPF_RGB, 0), 0);
  tjDestroy(tj);
  double err = 0;
  const auto& src = tex->rawData();
  // The source has four bytes per pixel and the decoded picture three, so the two indexes step
  // apart and alpha is left out.
  for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3)
    for (int c = 0; c < 3; ++c) err += std::abs(src[i + c] - rgb[j + c]);
  EXPECT_LT(err / rgb.size(), 3.0) << "mean error per channel, 0-255";
  // Row 4, column 4 lies inside the red block; in a flipped picture it would show the gradient's
  // left edge, where red is near 0.
  EXPECT_GT(rgb[(4 * 160 + 4) * 3], 200) << "top-left red survives: the picture is not upside down";
  // A lower quality gives a smaller file.
  EXPECT_LT(tex->EncodeToJPG(20).size(), jpg.size());
}

TEST(RenderTexture2D, PngSavesAndLoadsBackExactlyWithAlpha) {
  auto tex = Gradient(17, 9);
  tex->SetPixel(3, 4, Color(0.2f, 0.4f, 0.6f, 0.5f));
  const auto path = TempFile("roundtrip.png");
  ASSERT_TRUE(tex->SavePng(path.string()));
  auto back = Texture2D::LoadPng(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 17);
  EXPECT_EQ(back->height(), 9);
  // PNG is lossless, so the bytes must match exactly, including the colour under the
  // half-transparent pixel.
  EXPECT_EQ(back->rawData(), tex->rawData());
}

TEST(RenderTexture2D, MissingOrBrokenImagesGiveNullAndALogLine) {
  Debug::BeginCapture();
  EXPECT_EQ(Texture2D::LoadPng("/nonexistent/picture.png"), nullptr);
  EXPECT_EQ(Texture2D::LoadImage({1, 2, 3, 4}), nullptr);
  // A 2 x 2 RGBA picture needs 16 bytes, so 15 is one short.
  EXPECT_EQ(Texture2D::FromRgba(2, 2, std::vector<uint8_t>(15)), nullptr);
  EXPECT_EQ(Debug::Captured().size(), 3u);
  Debug::EndCapture();
  auto jpg = Gradient(8, 8)->EncodeToJPG();
  auto decoded = Texture2D::LoadImage(jpg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 8);
}
