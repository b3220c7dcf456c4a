// The game scene's build steps take only pictures decoded ahead on the
// decoder's workers: a step that decoded its own would make a loading frame
// long. That holds for every theme a returning player may have stored, since
// the start re-skins the screens to it.
#include "app/game_scene_pictures.h"

#include "engine/render/sprite.h"
#include "engine/resources/resource_cache.h"
#include "engine/resources/resources.h"
#include "engine/time/game_clock.h"
#include "game_boot_fixture.h"

using namespace engine;

namespace {

struct StoredTheme {
  const char* name;
  int themeType;              // -1: nothing stored, a first start
  bool decorOwnsBackgrounds;  // false: the older salon, whose backgrounds follow the theme
};

void PrintTo(const StoredTheme& theme, std::ostream* os) {
  *os << theme.name;
}

class AppGameScenePicturesTest : public GameBootTest, public ::testing::WithParamInterface<StoredTheme> {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    // as at a real start nothing is cached: a picture an earlier test loaded would hide its decode here
    Resources::UnloadUnusedAssets();
  }
  void TearDown() override {
    Resources::WatchDecodes(nullptr);
    GameBootTest::TearDown();
  }
};

TEST_P(AppGameScenePicturesTest, TheBuildStepsDecodeNoPictureThemselves) {
  const StoredTheme& theme = GetParam();
  if (theme.themeType >= 0) {  // a returning player's store
    PlayerPrefs::SetString("currentVersion", "1.0.0");
    PlayerPrefs::SetInt("themeType", theme.themeType);
  }
  served["use_decor_system"] = theme.decorOwnsBackgrounds ? "true" : "false";
  Boot();  // the loading screen's own pictures are queued by the boot before it, not by the game scene
  std::vector<std::string> decodedHere;
  Resources::WatchDecodes([&](const std::string& path) {
    decodedHere.push_back(path + " (frame " + std::to_string(Time::frameCount()) + ")");
  });
  ASSERT_TRUE(RunUntil([] { return gm() && gm()->IsStarted(); }));
  EXPECT_TRUE(decodedHere.empty()) << "missing from GameScenePictures: "
                                   << ::testing::PrintToString(decodedHere);
  decodedHere.clear();
  // nor does the data step's build of the home layout the remote values ask for
  ASSERT_TRUE(RunUntil([] { return home() != nullptr; }));
  EXPECT_TRUE(decodedHere.empty()) << "decoded by the layout's build: "
                                   << ::testing::PrintToString(decodedHere);
  // and every picture of the list was taken: one nobody loads would be decoded for nothing at every start
  const auto stored = static_cast<Configs::ThemeType>(theme.themeType >= 0 ? theme.themeType : 1);
  for (const std::string& path : GameScenePictures(stored))
    EXPECT_TRUE(ResourceCache::Has<Sprite>(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(EveryStoredTheme, AppGameScenePicturesTest,
                         ::testing::Values(StoredTheme{"FirstStart", -1, true},
                                           StoredTheme{"Default", 0, true}, StoredTheme{"Christmas", 1, true},
                                           StoredTheme{"Halloween", 2, true},
                                           StoredTheme{"RedSanta", 3, true},
                                           StoredTheme{"DefaultOlderSalon", 0, false},
                                           StoredTheme{"HalloweenOlderSalon", 2, false},
                                           StoredTheme{"RedSantaOlderSalon", 3, false}),
                         [](const ::testing::TestParamInfo<StoredTheme>& info) { return info.param.name; });

}  // namespace
