// Pictures decoded on the workers: the same pixels as a decode on the main
// thread, the reshape applied on the worker, errors handed back instead of
// logged, and a sprite made from reshaped pixels keeping its size.
#include "engine/render/picture_decoder.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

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

#ifdef __linux__
std::atomic<bool> g_yield{false};

int OwnNice() {
  return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
}

// Workers run below the process only while the yield test says so, and at its own priority again after
// (when this machine lets a thread raise it back; without that right it stays low).
TEST_F(PictureDecoderTest, WorkersYieldOnlyWhileTheTestSaysSo) {
  const std::string file = Picture("p", 8, 8);
  PictureDecoder::SetYieldWhile([] { return g_yield.load(); });
  const int base = OwnNice();
  auto niceOfAJob = [&] {
    std::atomic<int> seen{-100};
    PictureDecoder::Decode(file, [&](DecodedPicture&) { seen = OwnNice(); }).wait();
    return seen.load();
  };
  EXPECT_EQ(niceOfAJob(), base);
  g_yield = true;
  EXPECT_EQ(niceOfAJob(), std::min(19, base + PictureDecoder::kYieldNice));
  // may a thread of this process raise its priority back? (root or a nice limit allows it)
  int probe = 0;
  std::thread([&] {
    const id_t tid = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, tid, base + 1);
    probe = setpriority(PRIO_PROCESS, tid, base);
  }).join();
  std::atomic<int> soon{-100};
  std::future<DecodedPicture> wanted =
      PictureDecoder::DecodeForOne(file, [&](DecodedPicture&) { soon = OwnNice(); });
  wanted.wait();
  if (probe == 0) {
    EXPECT_EQ(soon.load(), base) << "a picture wanted soon is not held back";
  }
  g_yield = false;
  const int after = niceOfAJob();
  if (probe == 0) {
    EXPECT_EQ(after, base);
  }
  PictureDecoder::SetYieldWhile(nullptr);
}
#endif

// A wait for a picture never idles behind busy workers: the waiting thread decodes queued jobs itself.
TEST_F(PictureDecoderTest, AwaitDecodesItselfWhileEveryWorkerIsBusy) {
  const std::string file = Picture("w", 16, 8);
  std::mutex m;
  std::condition_variable cv;
  bool released = false;
  int holding = 0;
  auto hold = [&](DecodedPicture&) {
    std::unique_lock<std::mutex> lock(m);
    ++holding;
    cv.notify_all();
    cv.wait(lock, [&] { return released; });
  };
  std::vector<std::shared_future<DecodedPicture>> held;
  for (int i = 0; i < PictureDecoder::WorkerLimit(); ++i) held.push_back(PictureDecoder::Decode(file, hold));
  {  // every worker is inside a held job before the wait starts
    std::unique_lock<std::mutex> lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20),
                            [&] { return holding == PictureDecoder::WorkerLimit(); }));
  }
  std::thread watchdog([&] {  // a broken Await must fail, not hang
    std::unique_lock<std::mutex> lock(m);
    if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return released; })) released = true;
    cv.notify_all();
  });
  std::future<DecodedPicture> mine = PictureDecoder::DecodeForOne(file);
  const DecodedPicture got = PictureDecoder::Await(mine);
  bool releasedFirst;
  {
    std::lock_guard<std::mutex> lock(m);
    releasedFirst = released;
    released = true;
  }
  cv.notify_all();
  watchdog.join();
  EXPECT_FALSE(releasedFirst) << "the wait lasted until the held workers were let go";
  EXPECT_EQ(got.width, 16);
  EXPECT_EQ(got.rgba, PictureDecoder::DecodeNow(file).rgba);
  for (auto& f : held) EXPECT_TRUE(PictureDecoder::Await(f).ok());
}

}  // namespace
