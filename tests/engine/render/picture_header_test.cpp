/*
 * Checks that a picture's size can be read from its first bytes, and that a picture with too long
 * a side is refused on that size alone. Two builders make PNG and JPEG headers with no pixel data
 * behind them, and both tests feed on these. The first test passes the bytes straight to the size
 * reader. The second sends them through the texture loaders, from disk and from memory, and tells
 * the reason for a refusal by the captured log line.
 */
#include "engine/render/picture_header.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/render/texture2d.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // PNG stores each side in four bytes, highest first: 640 becomes 0, 0, 2, 128.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
  for (std::uint8_t x : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(x);  // depth, colour, methods, crc
  return b;
}

// JPEG puts the height before the width, in 16 bits each. Segment lengths count their own two
// bytes, so the 4 covers two bytes of content, which a reader must skip to reach the size.
std::vector<std::uint8_t> JpegHeader(int w, int h) {
  return {0xff,
          0xd8,  // start
          0xff,
          0xe0,
          0,
          4,
          0,
          0,  // an application segment
          0xff,
          0xc0,
          0,
          11,
          8,
          static_cast<std::uint8_t>(h >> 8),
          static_cast<std::uint8_t>(h),
          static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w),
          1,
          1,
          0x11,
          0};
}

TEST(PictureHeaderTest, SizesComeFromTheHeaderAlone) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool known;
    int w, h;
  };
  std::vector<std::uint8_t> cutPng = PngHeader(1, 1);
  // Twenty bytes hold the whole width but none of the height.
  cutPng.resize(20);
  // A side too big for an int is expected to give the largest int for both sides, so it cannot
  // turn negative and slip under a limit.
  const Case cases[] = {
      {"png", PngHeader(640, 680), true, 640, 680},
      {"png claiming gigapixels", PngHeader(100000, 100000), true, 100000, 100000},
      {"png with a huge unsigned side", PngHeader(0xffffffffu, 1), true, 0x7fffffff, 0x7fffffff},
      {"jpeg", JpegHeader(1080, 1920), true, 1080, 1920},
      {"cut png", cutPng, false, 0, 0},
      {"cut jpeg", {0xff, 0xd8, 0xff, 0xc0, 0, 11, 8}, false, 0, 0},
      {"jpeg segment running past the end", {0xff, 0xd8, 0xff, 0xe0, 0xff, 0xff, 0}, false, 0, 0},
      {"text", {'{', '}'}, false, 0, 0},
      {"nothing", {}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto size = ReadPictureSize(c.bytes.data(), c.bytes.size());
    ASSERT_EQ(size.has_value(), c.known);
    if (!size) continue;
    EXPECT_EQ(size->width, c.w);
    EXPECT_EQ(size->height, c.h);
  }
}

TEST(PictureHeaderTest, APictureOverTheSideLimitIsRefusedBeforeDecoding) {
  fs::path dir = fs::temp_directory_path() / ("picture_header_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Debug::SetEcho(false);
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* line;
  };
  // With no pixel data a decode would fail anyway, so only the message shows that the size check
  // came first.
  const Case cases[] = {
      {PngHeader(8193, 10), "claims 8193x10 pixels, over the limit of 8192 a side; not decoded"},
      {PngHeader(10, 100000), "claims 10x100000 pixels, over the limit of 8192 a side; not decoded"},
      {JpegHeader(9000, 9000), "claims 9000x9000 pixels, over the limit of 8192 a side; not decoded"},
      {{'G', 'I', 'F', '8', '9', 'a'}, "is not a PNG or JPEG picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string file = (dir / "big.png").string();
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<long>(c.bytes.size()));
    Debug::BeginCapture();
    EXPECT_EQ(Texture2D::LoadPng(file), nullptr);
    EXPECT_EQ(Texture2D::LoadImage(c.bytes), nullptr);
    auto lines = Debug::CapturedTexts();
    // One line from each loader, the file's first.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    Debug::EndCapture();
  }
  // something that is not a file at all is refused before any read
  Debug::BeginCapture();
  // Reading this device never reaches an end.
  EXPECT_EQ(Texture2D::LoadPng("/dev/zero"), nullptr);
  EXPECT_NE(Debug::CapturedTexts().at(0).find("is a device"), std::string::npos);
  Debug::EndCapture();
  Debug::SetEcho(true);
  fs::remove_all(dir);
}

}  // namespace
