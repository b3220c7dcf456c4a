/*
 * Runs the desktop gallery service inside a scratch folder and checks what ends up on disk: the
 * names chosen for repeated saves, the errors for bad names and blocked folders, and where the
 * user's pictures folder is found. Helpers turn text into bytes for saving and read files back for
 * comparison. Console echo of the debug log is off during each test and turned on again in
 * TearDown, and the last test also changes environment variables, which it puts back itself.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/desktop_gallery_service.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so comparing with non-empty content also
// proves that the file exists.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

class PlatformGalleryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("gallery_test_" + std::to_string(::getpid()));
    // Leftovers from an earlier run with the same process id would shift the expected names: with
    // Photo1.jpg already there, the first save would not keep its name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Debug::SetEcho(false);
  }
  void TearDown() override {
    Debug::SetEcho(true);
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
};

TEST_F(PlatformGalleryTest, SavesIntoTheAlbumAndNeverOverwrites) {
  DesktopGalleryService gallery((dir / "Pictures").string());
  struct Case {
    std::string file, content, expectedName;
  };
  // The order matters, as the saves share one album. The third Photo1.jpg finds both the plain
  // name and -2 taken and gets -3. The name Photo1-2.jpg was used up by the second save, so asking
  // for it adds a further suffix and gives Photo1-2-2.jpg.
  const Case cases[] = {
      {"Photo1.jpg", "first", "Photo1.jpg"},    {"Photo1.jpg", "second", "Photo1-2.jpg"},
      {"Photo1.jpg", "third", "Photo1-3.jpg"},  {"Photo1-2.jpg", "fourth", "Photo1-2-2.jpg"},
      {"snapshot", "no extension", "snapshot"}, {"snapshot", "again", "snapshot-2"},
  };
  for (const Case& c : cases) {
    GallerySaveResult r = gallery.SaveImageToGallery(Bytes(c.content), "Glossmere", c.file);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.path, (dir / "Pictures" / "Glossmere" / c.expectedName).string());
    EXPECT_EQ(Read(r.path), c.content);
  }
  EXPECT_EQ(Read(dir / "Pictures" / "Glossmere" / "Photo1.jpg"), "first") << "the first picture is untouched";
}

TEST_F(PlatformGalleryTest, BadNamesAndUnwritableFoldersGiveClearErrors) {
  DesktopGalleryService gallery((dir / "Pictures").string());
  struct Case {
    std::string album, file;
  };
  for (const Case& c : {Case{"Glossmere", "../escape.jpg"}, Case{"..", "x.jpg"}, Case{"a/b", "x.jpg"},
                        Case{"Glossmere", ""}, Case{"", "x.jpg"}, Case{"Glossmere", "."}}) {
    GallerySaveResult r = gallery.SaveImageToGallery(Bytes("x"), c.album, c.file);
    EXPECT_EQ(r.error, GalleryError::BadName) << c.album << " / " << c.file;
    EXPECT_TRUE(r.path.empty());
    EXPECT_FALSE(r.message.empty());
  }
  EXPECT_FALSE(fs::exists(dir / "escape.jpg"));
  // the pictures folder is a file: nothing can be made under it
  std::ofstream(dir / "blocked") << "a file";
  DesktopGalleryService blocked((dir / "blocked").string());
  GallerySaveResult r = blocked.SaveImageToGallery(Bytes("x"), "Glossmere", "x.jpg");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.message.find("blocked"), std::string::npos) << r.message;
  EXPECT_EQ(Read(dir / "blocked"), "a file");
  EXPECT_FALSE(gallery.SaveImageToGallery({}, "Glossmere", "empty.jpg").ok()) << "no bytes, no picture";
  EXPECT_STREQ(GalleryErrorName(GalleryError::DiskFull), "disk full");
  EXPECT_STREQ(GalleryErrorName(GalleryError::NoPermission), "no permission");
}

TEST_F(PlatformGalleryTest, UserPicturesFolderFollowsTheXdgUserDirs) {
  const char* oldHome = std::getenv("HOME");
  const char* oldCfg = std::getenv("XDG_CONFIG_HOME");
  // The values are copied before setenv, which may invalidate what getenv returned. The old
  // pointers are used afterwards only to tell unset from set.
  const std::string home = oldHome ? oldHome : "", cfg = oldCfg ? oldCfg : "";
  ::setenv("HOME", (dir / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  // The cfg folder does not exist yet, so this is the answer without a user-dirs file: Pictures
  // under HOME.
  EXPECT_EQ(DesktopGalleryService::UserPicturesFolder(), (dir / "home" / "Pictures").string());
  fs::create_directories(dir / "cfg");
  std::ofstream(dir / "cfg" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                   "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The comment and the desktop entry are passed over, and $HOME inside the quotes is replaced by
  // the HOME set above.
  EXPECT_EQ(DesktopGalleryService::UserPicturesFolder(), (dir / "home").string() + "/Bilder");
  // Later tests in this process need the real environment. The checks above use EXPECT, so a
  // failed one still reaches these lines, and a variable that was unset becomes unset again, not
  // empty.
  oldHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
  oldCfg ? ::setenv("XDG_CONFIG_HOME", cfg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
