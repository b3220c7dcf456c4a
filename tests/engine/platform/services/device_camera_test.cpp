/*
 * Checks the desktop camera against a folder without usable video devices, and the fake camera
 * against the picture it says it should show. The fixture makes a scratch folder before each test
 * and removes it afterwards; the desktop test fills it while it runs. The fake is taken through
 * Play, Update and Stop, and its texture is compared with the static Expected for a given frame
 * number.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/services/desktop_device_camera.h"
#include "engine/platform/services/fake_device_camera.h"
#include "engine/render/texture2d.h"
#include "engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PlatformCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test programs running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("camera_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
};

TEST_F(PlatformCameraTest, NoCameraIsAnEmptyListAndACleanAnswer) {
  // a folder without video devices, then one with files that only look like them
  DesktopDeviceCamera desktop(dir.string());
  // The first round sees an empty folder. The plain file and the directory made at its end are
  // what the second round meets, through the same camera object.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(desktop.devices().empty());
    EXPECT_EQ(desktop.Play(), CameraError::NoCamera);
    EXPECT_EQ(desktop.Play("Camera 1"), CameraError::NoCamera);
    EXPECT_FALSE(desktop.isPlaying());
    EXPECT_FALSE(desktop.Update());
    EXPECT_EQ(desktop.texture(), nullptr);
    EXPECT_EQ(desktop.width(), 0);
    std::ofstream(dir / "video0") << "not a device";
    fs::create_directories(dir / "video1");
  }
  EXPECT_STREQ(CameraErrorName(CameraError::NoCamera), "no camera");
  // The configured error is None, so the NoCamera below can only come from the empty device list.
  FakeDeviceCamera none(FakeCameraConfig{{}, 8, 8, 0, false, CameraError::None});
  EXPECT_TRUE(none.devices().empty());
  EXPECT_EQ(none.Play(), CameraError::NoCamera);
}

TEST_F(PlatformCameraTest, TheFakeFeedsAGeneratedPictureWithItsSizeRotationAndMirroring) {
  FakeCameraConfig cfg;
  cfg.devices = {{"Camera 2", "back", false}, {"Camera 1", "front", true}};
  cfg.width = 40;
  cfg.height = 30;
  cfg.rotation = 90;
  cfg.verticallyMirrored = true;
  FakeDeviceCamera cam(cfg);
  EXPECT_EQ(cam.Play("Camera 3"), CameraError::UnknownCamera);
  ASSERT_EQ(cam.Play("Camera 1"), CameraError::None);
  EXPECT_EQ(cam.playingName(), "Camera 1");
  EXPECT_EQ(cam.width(), 40);
  EXPECT_EQ(cam.height(), 30);
  EXPECT_EQ(cam.videoRotationAngle(), 90);
  EXPECT_TRUE(cam.videoVerticallyMirrored());
  auto tex = cam.texture();
  ASSERT_TRUE(tex);
  ASSERT_EQ(tex->width(), 40);
  ASSERT_EQ(tex->height(), 30);
  auto check = [&](int frame) {
    // With a size of 40 by 30 the last column is 39 and the last row 29, so this covers three
    // corners and one inner point.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 0}, std::pair{0, 29}, std::pair{20, 10}}) {
      unsigned char rgb[3];
      FakeDeviceCamera::Expected(x, y, 40, 30, frame, rgb);
      const Color c = tex->GetPixel(x, y);
      EXPECT_EQ(Color::Byte(c.r), rgb[0]) << x << "," << y;
      EXPECT_EQ(Color::Byte(c.g), rgb[1]) << x << "," << y;
      EXPECT_EQ(Color::Byte(c.b), rgb[2]) << x << "," << y << " frame " << frame;
    }
  };
  check(0);
  EXPECT_EQ(Color::Byte(tex->GetPixel(39, 29).r), 255) << "red ramps up to the right";
  // Play left the texture at frame 0 and each Update moves it on by one, so two calls lead to
  // frame 2.
  EXPECT_TRUE(cam.Update());
  EXPECT_TRUE(cam.Update());
  check(2);
  cam.Stop();
  EXPECT_FALSE(cam.Update()) << "a stopped camera keeps its last picture";
  check(2);
  FakeDeviceCamera failing(
      FakeCameraConfig{{{"Camera 1", "", true}}, 8, 8, 0, false, CameraError::OpenFailed});
  EXPECT_EQ(failing.Play(), CameraError::OpenFailed);
  EXPECT_FALSE(failing.isPlaying());
}

}  // namespace
