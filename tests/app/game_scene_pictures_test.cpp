// The game scene's build steps take only pictures decoded ahead on the
// decoder's workers: a step that decoded its own would make a loading frame
// long.
#include "app/game_scene_pictures.h"

#include "engine/render/sprite.h"
#include "engine/resources/resource_cache.h"
#include "engine/resources/resources.h"
#include "game_boot_fixture.h"

using namespace engine;

namespace {

class AppGameScenePicturesTest : public GameBootTest {
 protected:
  void TearDown() override {
    Resources::WatchDecodes(nullptr);
    GameBootTest::TearDown();
  }
};

TEST_F(AppGameScenePicturesTest, TheBuildStepsDecodeNoPictureThemselves) {
  Boot();  // the loading screen's own pictures are queued by the boot before it, not by the game scene
  std::vector<std::string> decodedHere;
  Resources::WatchDecodes([&](const std::string& path) { decodedHere.push_back(path); });
  ASSERT_TRUE(RunUntil([] { return gm() && gm()->IsStarted(); }));
  EXPECT_TRUE(decodedHere.empty()) << "missing from GameScenePictures: "
                                   << ::testing::PrintToString(decodedHere);
  // nor does the data step's build of the home layout the remote values ask for
  ASSERT_TRUE(RunUntil([] { return home() != nullptr; }));
  EXPECT_TRUE(decodedHere.empty()) << "decoded by the layout's build: "
                                   << ::testing::PrintToString(decodedHere);
  // and every picture of the list was taken: one nobody loads would be decoded for nothing at every start
  for (const std::string& path : GameScenePictures()) EXPECT_TRUE(ResourceCache::Has<Sprite>(path)) << path;
}

}  // namespace
