#include "engine/resources/resources.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/debug_log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/text_asset.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Json");
    std::ofstream(dir / "Json" / "Table.json") << "[1,2]";
    Resources::SetRoot(dir.string());
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
};

TEST_F(ResourcesTest, LoadsByPathAndMissingPathsGiveNothingWithOneLogLine) {
  auto t = Resources::Load<TextAsset>("Json/Table");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, "[1,2]");
  Debug::BeginCapture();
  for (const char* bad : {"Json/Nope", "../etc/passwd", "/etc/passwd", ""}) {
    EXPECT_EQ(Resources::Load<TextAsset>(bad), nullptr) << bad;
  }
  EXPECT_EQ(Resources::Load<TextAsset>("Json/Nope"), nullptr);  // cached miss: no second line
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Resource not found: Json/Nope", "Resource not found: ../etc/passwd",
                                      "Resource not found: /etc/passwd", "Resource not found: "}));
}

// A screen gone for good lets go of its pictures: only those under the prefix that nobody else holds leave
// the cache (loaded again they are new pictures); held ones and other folders stay as they are.
TEST_F(ResourcesTest, ReleasedUnusedSpritesUnderAPrefixAreLoadedAfresh) {
  for (const char* name : {"Loading/bg", "Loading/logo", "Home/card"}) {
    fs::create_directories((dir / name).parent_path());
    Texture2D(4, 4).SavePng((dir / (std::string(name) + ".png")).string());
  }
  auto held = Resources::Load<Sprite>("Loading/logo");
  std::weak_ptr<Sprite> bg = Resources::Load<Sprite>("Loading/bg");
  std::weak_ptr<Sprite> card = Resources::Load<Sprite>("Home/card");
  ASSERT_TRUE(held && !bg.expired() && !card.expired());
  Resources::ReleaseUnusedSprites("Loading/");
  EXPECT_TRUE(bg.expired()) << "only the cache held it: its memory is gone";
  EXPECT_FALSE(card.expired()) << "another folder";
  EXPECT_EQ(Resources::Load<Sprite>("Loading/logo"), held);
  auto again = Resources::Load<Sprite>("Loading/bg");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->name, "bg");
  Resources::ReleaseUnusedSprites("Loading/");
  EXPECT_EQ(Resources::Load<Sprite>("Loading/bg"), again);  // held this time
}

// Pictures decoded ahead come out of Load as a plain load makes them (sidecar, readable hair), a path
// already loaded keeps its picture, and a missing one is said once, by the Load that asks for it.
TEST_F(ResourcesTest, PreloadedPicturesLoadAsPlainOnes) {
  fs::create_directories(dir / "Hair");
  for (const char* name : {"bg", "logo", "Hair/braid"}) {
    Texture2D tex(6, 4);
    tex.SetPixel(1, 2, Color(1, 0, 0, 1));
    tex.SavePng((dir / (std::string(name) + ".png")).string());
  }
  std::ofstream(dir / "logo.meta.json") << R"({"ppu": 50, "pivot": [0.5, 0]})";
  auto before = Resources::Load<Sprite>("bg");
  std::vector<std::string> decodedHere;  // pictures a Load decoded itself
  Resources::WatchDecodes([&](const std::string& path) { decodedHere.push_back(path); });
  Debug::BeginCapture();
  Resources::Preload({"bg", "logo", "Hair/braid", "nothing", "logo"});
  EXPECT_TRUE(Debug::CapturedTexts().empty());
  EXPECT_EQ(Resources::Load<Sprite>("bg"), before);
  auto logo = Resources::Load<Sprite>("logo");
  auto hair = Resources::Load<Sprite>("Hair/braid");
  EXPECT_EQ(Resources::Load<Sprite>("nothing"), nullptr);
  EXPECT_EQ(Debug::CapturedTexts(), std::vector<std::string>{"Resource not found: nothing"});
  Debug::EndCapture();
  ASSERT_TRUE(logo && hair);
  EXPECT_FLOAT_EQ(logo->pixelsPerUnit, 50);
  EXPECT_EQ(logo->pivot, (Vector2{0.5f, 0}));
  EXPECT_EQ(logo->texture->width(), 6);
  EXPECT_EQ(logo->texture->GetPixel(1, 2), Color(1, 0, 0, 1));
  EXPECT_TRUE(hair->texture->isReadable);
  EXPECT_FALSE(logo->texture->isReadable);
  EXPECT_TRUE(decodedHere.empty());
  // dropped before anyone loaded it: the next Load decodes it itself
  hair.reset();
  Resources::ReleaseUnusedSprites("Hair/");
  Resources::Preload({"Hair/braid"});
  Resources::DropPreloads();
  auto again = Resources::Load<Sprite>("Hair/braid");
  Resources::WatchDecodes(nullptr);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->texture->isReadable);
  EXPECT_EQ(decodedHere, std::vector<std::string>{"Hair/braid"});
}

// Preloads are taken only once decoded, at most a few at a time, as the Loads they stand for.
TEST_F(ResourcesTest, ReadyPreloadsAreTakenAFewAtATimeWithoutWaiting) {
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) {
    Texture2D tex(6, 4);
    tex.SetPixel(i, 1, Color(0, 1, 0, 1));
    paths.push_back("p" + std::to_string(i));
    tex.SavePng((dir / (paths.back() + ".png")).string());
  }
  auto loaded = Resources::Load<Sprite>("p0");  // loaded already: nothing left to take
  Resources::Preload(paths);
  std::vector<std::string> left = paths;
  left.push_back("never preloaded");
  std::vector<std::shared_ptr<Sprite>> taken;
  // the decodes finish on the workers in their own time: ask until they are all in (bounded, never a hang)
  for (int i = 0; i < 10000 && !left.empty(); ++i) {
    const auto now = Resources::TakeReadyPreloads(left, 2);
    EXPECT_LE(now.size(), 2u);
    taken.insert(taken.end(), now.begin(), now.end());
    EXPECT_EQ(std::count(left.begin(), left.end(), "never preloaded"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), "p0"), 0);
    if (!left.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(left.empty());
  ASSERT_EQ(taken.size(), 4u);
  std::vector<std::string> decodedHere;
  Resources::WatchDecodes([&](const std::string& path) { decodedHere.push_back(path); });
  for (int i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto s = Resources::Load<Sprite>(paths[static_cast<size_t>(i)]);
    EXPECT_NE(std::find(taken.begin(), taken.end(), s), taken.end()) << "the same sprite as the Load's";
    EXPECT_EQ(s->texture->GetPixel(i, 1), Color(0, 1, 0, 1));
  }
  Resources::WatchDecodes(nullptr);
  EXPECT_TRUE(decodedHere.empty());
}

// A picture loaded later holds no pixels until it is read, then reads as the file does; it can go back to its
// file and come again (from a prefetch too), but only when nothing reads or changed it.
TEST_F(ResourcesTest, PicturesLoadedLaterDecodeAtTheirFirstUseAndCanGoBackToTheirFile) {
  fs::create_directories(dir / "Hair");
  for (const char* name : {"wall", "Hair/braid"}) {
    Texture2D tex(6, 4);
    tex.SetPixel(1, 2, Color(1, 0, 0, 1));
    tex.SavePng((dir / (std::string(name) + ".png")).string());
  }
  std::ofstream(dir / "wall.meta.json") << R"({"ppu": 50, "pivot": [0.5, 0]})";
  auto wall = Resources::LoadSpriteLater("wall");
  ASSERT_TRUE(wall);
  EXPECT_EQ(Resources::Load<Sprite>("wall"), wall);  // one sprite for the path, whichever load comes first
  EXPECT_TRUE(wall->texture->pixelsDeferred());
  EXPECT_EQ(wall->texture->width(), 6);
  EXPECT_EQ(wall->texture->height(), 4);
  EXPECT_FLOAT_EQ(wall->pixelsPerUnit, 50);
  EXPECT_EQ(wall->pivot, (Vector2{0.5f, 0}));
  EXPECT_FALSE(wall->texture->isReadable);
  EXPECT_FALSE(wall->IsOpaque());  // read on demand: the picture has transparent pixels
  EXPECT_FALSE(wall->texture->pixelsDeferred());
  EXPECT_EQ(wall->texture->GetPixel(1, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(wall->texture->GetPixel(0, 0), Color::clear());

  ASSERT_TRUE(wall->texture->ReleaseToFile());
  EXPECT_TRUE(wall->texture->pixelsDeferred());
  wall->texture->Prefetch();
  EXPECT_EQ(wall->texture->GetPixel(1, 2), Color(1, 0, 0, 1));

  // hair is read by the hair model, and a changed picture is no longer its file's
  auto hair = Resources::LoadSpriteLater("Hair/braid");
  ASSERT_TRUE(hair);
  EXPECT_TRUE(hair->texture->isReadable);
  EXPECT_FALSE(hair->texture->ReleaseToFile());
  wall->texture->SetPixel(0, 0, Color(0, 0, 1, 1));
  wall->texture->Apply();
  EXPECT_FALSE(wall->texture->ReleaseToFile());
  EXPECT_EQ(wall->texture->GetPixel(0, 0), Color(0, 0, 1, 1));
  EXPECT_FALSE(Texture2D(2, 2).ReleaseToFile());
}

// A file that changed under a picture waiting for it reads as transparent with a log line; one that is no
// picture gives no sprite, as a plain load does.
TEST_F(ResourcesTest, PicturesLoadedLaterSayWhenTheirFileLetsThemDown) {
  Texture2D(6, 4).SavePng((dir / "wall.png").string());
  auto wall = Resources::LoadSpriteLater("wall");
  ASSERT_TRUE(wall);
  Texture2D bigger(8, 4);
  bigger.SetPixel(1, 1, Color(1, 0, 0, 1));
  bigger.SavePng((dir / "wall.png").string());
  Debug::BeginCapture();
  EXPECT_EQ(wall->texture->GetPixel(1, 1), Color::clear());
  std::ofstream(dir / "notes.png") << "not a picture";
  EXPECT_EQ(Resources::LoadSpriteLater("notes"), nullptr);
  EXPECT_EQ(Resources::LoadSpriteLater("nothing"), nullptr);
  const auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("is no longer 6x4"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("notes"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "Resource not found: nothing");
}

}  // namespace
