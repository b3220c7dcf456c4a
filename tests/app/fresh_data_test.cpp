/*
 * Runs the two clean-up calls on real folders under the system's temporary directory and checks
 * both what goes and what stays. Each test lays out files the game owns beside names that nearly
 * match, makes the call, then looks at the disk and at the returned counts. The folder names carry
 * the process id, so test processes running side by side do not share one.
 */
#include "app/fresh_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"

namespace fs = std::filesystem;

namespace {

TEST(FreshDataTest, RemovesOnlyTheGamesOwnFiles) {
  fs::path root = fs::temp_directory_path() / ("fresh_data_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The link's target lies beside the data folder, not in it, so it could only be lost by
  // following the link.
  fs::path dir = root / "data", outside = root / "elsewhere.txt";
  fs::create_directories(dir / "Photos");
  auto put = [](const fs::path& p) { std::ofstream(p) << "x"; };
  put(outside);
  const char* game[] = {"player.data",  "prefs.json",         "prefs.json.damaged", "prefs.json.damaged.2",
                        "log.txt",      "log.txt.1",          "analytics.jsonl",    "analytics.jsonl.acked",
                        "consent.json", "player.data.tmp-7-1"};
  for (const char* f : game) put(dir / f);
  fs::create_symlink(outside, dir / "attribution.jsonl");  // a link: the link goes, never its target
  const char* others[] = {"notes.txt", "player.data.bak", "my prefs.json", "instance.lock"};
  for (const char* f : others) put(dir / f);
  put(dir / "Photos" / "beach.jpg");
  fs::create_directories(dir / "remote_config_active.json");  // a folder of a game's name is not the game's
  put(dir / "remote_config_active.json" / "inside.txt");

  engine::Debug::SetEcho(false);
  FreshDataResult r = RemoveGameData(dir.string());
  engine::Debug::SetEcho(true);

  for (const char* f : game) EXPECT_FALSE(fs::exists(dir / f)) << f;
  // symlink_status looks at the link itself; a plain exists would follow it and answer for
  // elsewhere.txt.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "attribution.jsonl")));
  EXPECT_TRUE(fs::exists(outside));
  for (const char* f : others) EXPECT_TRUE(fs::exists(dir / f)) << f;
  EXPECT_TRUE(fs::exists(dir / "Photos" / "beach.jpg"));
  EXPECT_TRUE(fs::exists(dir / "remote_config_active.json" / "inside.txt"));
  // Ten plain files and the link make 11. Six entries stay in the folder but kept is 5, so one of
  // the four files in others is left in place without being counted.
  EXPECT_EQ(r.removed, 11);
  EXPECT_EQ(r.kept, 5);  // the three other files, the photo folder, the folder of a game's name
  fs::remove_all(root);
}

TEST(FreshDataTest, ClearsThePhotosFromTheCacheFolderAndNothingElse) {
  fs::path dir = fs::temp_directory_path() / ("fresh_photos_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto put = [&dir](const char* f) { std::ofstream(dir / f) << "x"; };
  const char* photos[] = {"Photo25122026022920.jpg", "Photo01012020000000.jpg"};
  // A match needs a capital P, 14 digits and nothing after .jpg. These have no digits, four, 13,
  // or 13 and a letter, or else a small p or an extra ending.
  const char* others[] = {"Photo.jpg",
                          "Photo2512.jpg",
                          "Photo2512202602292.jpg",
                          "Photo25122026022920.jpg.bak",
                          "photo25122026022920.jpg",
                          "Photo2512202602292x.jpg",
                          "holiday.jpg"};
  for (const char* f : photos) put(f);
  for (const char* f : others) put(f);
  fs::create_directories(dir / "Photo11111111111111.jpg");  // a folder is never the game's photo

  engine::Debug::SetEcho(false);
  EXPECT_EQ(RemoveCachedPhotos(dir.string()), 2);
  // A folder that does not exist gives 0, not an error.
  EXPECT_EQ(RemoveCachedPhotos((dir / "missing").string()), 0);
  engine::Debug::SetEcho(true);

  for (const char* f : photos) EXPECT_FALSE(fs::exists(dir / f)) << f;
  for (const char* f : others) EXPECT_TRUE(fs::exists(dir / f)) << f;
  EXPECT_TRUE(fs::is_directory(dir / "Photo11111111111111.jpg"));
  fs::remove_all(dir);
}

}  // namespace
