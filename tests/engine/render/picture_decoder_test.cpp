// Pictures decoded on the workers: the same pixels as a decode on the main
// thread, the reshape applied on the worker, errors handed back instead of
// logged, and a sprite made from reshaped pixels keeping its size.
#include "engine/render/picture_decoder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class PictureDecoderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("picture_decoder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  // A w x h picture whose every pixel differs, saved as PNG, with an optional sidecar.
  std::string Picture(const std::string& name, int w, int h, const std::string& sidecar = "") {
    Texture2D tex(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) tex.SetPixel(x, y, Color(x / float(w), y / float(h), 0.5f, 1));
    const std::string file = (dir / (name + ".png")).string();
    EXPECT_TRUE(tex.SavePng(file));
    if (!sidecar.empty()) std::ofstream(dir / (name + ".meta.json")) << sidecar;
    return file;
  }
  std::filesystem::path dir;
};

TEST_F(PictureDecoderTest, WorkersGiveTheSamePixelsAndHandBackErrors) {
  const std::string a = Picture("a", 64, 48), b = Picture("b", 30, 20);
  std::ofstream(dir / "text.png") << "not a picture";
  const std::vector<std::string> files = {a, b, (dir / "missing.png").string(), (dir / "text.png").string(),
                                          a};
  std::vector<std::shared_future<DecodedPicture>> jobs;
  for (const std::string& f : files) jobs.push_back(PictureDecoder::Decode(f));
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    const DecodedPicture& got = jobs[i].get();
    const DecodedPicture now = PictureDecoder::DecodeNow(files[i]);
    EXPECT_EQ(got.ok(), now.ok());
    EXPECT_EQ(got.error, now.error);
    EXPECT_EQ(got.width, now.width);
    EXPECT_EQ(got.rgba, now.rgba);
  }
  EXPECT_EQ(jobs[0].get().width, 64);
  EXPECT_NE(jobs[2].get().error.find("cannot read"), std::string::npos);
  EXPECT_NE(jobs[3].get().error.find("is not a PNG or JPEG picture"), std::string::npos);
}

TEST_F(PictureDecoderTest, AReshapedPictureMakesASpriteOfTheSameSize) {
  const std::string file =
      Picture("half", 80, 40, R"({"ppu": 200, "border": [8, 4, 8, 4], "pivot": [0.5, 0]})");
  auto halve = [](DecodedPicture& p) {  // keeps every other pixel of every other row
    std::vector<uint8_t> out;
    for (int y = 0; y < p.height; y += 2)
      for (int x = 0; x < p.width; x += 2)
        out.insert(out.end(), &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4],
                   &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 4]);
    p.rgba.swap(out);
    p.width /= 2;
    p.height /= 2;
    p.scale = 0.5f;
  };
  auto full = Sprite::LoadFromFile(file);
  auto half = Sprite::FromPicture(file, PictureDecoder::Decode(file, halve).get());
  ASSERT_TRUE(full && half);
  EXPECT_EQ(half->texture->width(), 40);
  EXPECT_EQ(half->size(), full->size());
  EXPECT_EQ(half->pivot, full->pivot);
  EXPECT_FLOAT_EQ(half->border.left, 4);
  EXPECT_FLOAT_EQ(half->border.top, 2);
  EXPECT_EQ(half->name, "half");
  EXPECT_FALSE(half->texture->isReadable);
  // a failed decode is said once, on the thread that takes the pixels
  EXPECT_EQ(Sprite::FromPicture(file, PictureDecoder::Decode((dir / "none.png").string(), halve).get()),
            nullptr);
}

}  // namespace
