// The selfie camera: which camera is picked by name, the live view's fit,
// flip and turn, and, in the real game with the engine's test camera, the
// view opened from the roster, the shot that seats the selfie customer with
// the camera picture or the stock face, and the back button. Writes shots of
// the live view and the selfie customer (shots/selfie/) for a person to
// look at.
#include "photo/mobile_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/game_boot_fixture.h"
#include "engine/platform/services/fake_device_camera.h"
#include "engine/platform/services/platform_services.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/home_ui_controller.h"
#include "photo/selfie_rules.h"
#include "styling/char_controller.h"
#include "styling/face_controller.h"
#include "styling/game_controller.h"
#include "styling/head_controller.h"

using namespace engine;

namespace {

TEST(SelfieRulesTest, TheLastCameraWhoseNameHoldsCamera1IsTheSelfieOne) {
  struct Case {
    std::vector<std::string> names;
    int picked;
  } cases[] = {
      {{"Camera 0", "Camera 1"}, 1},
      {{"Camera 0"}, -1},
      {{"Camera 10"}, 0},  // "camera 1" is inside "camera 10"
      {{"Camera 1", "Camera 2", "CAMERA 1 (rear)"}, 2},
      {{"camera1", "Kamera 1"}, -1},
      {{}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.names.size() << " cameras, first "
                                    << (c.names.empty() ? "" : c.names[0]));
    EXPECT_EQ(SelfieRules::PickCamera(c.names), c.picked);
  }
}

TEST(SelfieRulesTest, LiveViewKeepsTheRatioFlipsAndTurnsAsTheCameraReports) {
  struct Case {
    int w, h;
    bool mirrored;
    int angle;
    float ratio, scaleY, rotation;
  } cases[] = {
      {640, 480, false, 0, 4 / 3.f, 4 / 3.f, 0},
      {640, 480, true, 0, 4 / 3.f, -4 / 3.f, 0},
      {480, 640, false, 90, 0.75f, 0.75f, -90},
      {1920, 1080, true, 270, 16 / 9.f, -16 / 9.f, -270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.angle);
    const auto v = SelfieRules::FitLiveView(c.w, c.h, c.mirrored, c.angle);
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(v->ratio, c.ratio);
    EXPECT_FLOAT_EQ(v->scale.x, c.ratio);
    EXPECT_FLOAT_EQ(v->scale.y, c.scaleY);
    EXPECT_FLOAT_EQ(v->scale.z, c.ratio);
    EXPECT_FLOAT_EQ(v->rotationZ, c.rotation);
  }
  // no frame yet: nothing to fit
  EXPECT_FALSE(SelfieRules::FitLiveView(640, 0, false, 0));
  EXPECT_FALSE(SelfieRules::FitLiveView(0, 480, false, 0));
}

// A camera the device lists that has not sent a picture yet.
class SilentCamera : public IDeviceCamera {
 public:
  std::vector<CameraDevice> devices() override { return {{"Camera 1", "slow camera", true}}; }
  CameraError Play(const std::string&) override {
    playing = true;
    return CameraError::None;
  }
  void Stop() override { playing = false; }
  bool isPlaying() const override { return playing; }
  bool Update() override { return false; }
  int width() const override { return 0; }
  int height() const override { return 0; }
  int videoRotationAngle() const override { return 0; }
  bool videoVerticallyMirrored() const override { return false; }
  std::shared_ptr<Texture2D> texture() const override { return nullptr; }
  bool playing = false;
};

constexpr int kShotW = 540, kShotH = 960;

class MobileCameraTest : public GameBootTest {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = kShotW;
    cfg.height = kShotH;
    Graphics& g = Graphics::Get();
    _drawn = (g.ready() && g.headless() && g.width() == kShotW && g.height() == kShotH) || g.Init(cfg);
  }

  void Open(std::shared_ptr<IDeviceCamera> device) {
    PlatformServices::SetCamera(std::move(device));
    ASSERT_TRUE(BootToHome());
    Run(1);
    cam = MobileCamera::Instance;
    ASSERT_NE(cam, nullptr);
    ASSERT_EQ(home()->camNode, cam->node());
    home()->OnClickBtnCamera();
    Frames(2);
  }
  void Shoot() {
    cam->callTakePhoto();
    cam->callTakePhoto();  // a second press while the shot is pending is ignored
    Frames(2);
  }
  GameController* gc() const { return gm()->gameController; }
  SpriteRenderer* Face() const { return gc()->character->head->face->face; }

  // Draws the screen into shots/selfie/NAME for a person to look at.
  void Shot(const std::string& name) {
    if (!_drawn) return;
    Screen::SetSize(kShotW, kShotH);
    RenderPipeline::Get().DrawFrame();
    Graphics::Get().MarkFrameDrawn();
    if (auto shot = Graphics::Get().ReadScreen()) {
      const auto dir = std::filesystem::path(SALON_BINARY).parent_path() / "shots" / "selfie";
      std::filesystem::create_directories(dir);
      shot->SavePng((dir / name).string());
    }
    Screen::SetSize(1080, 1920);
  }

  MobileCamera* cam = nullptr;

 private:
  bool _drawn = false;
};

TEST_F(MobileCameraTest, TheShotSeatsTheSelfieCustomerWithTheCameraPictureTurnedUpright) {
  FakeCameraConfig config;
  config.devices = {{"Camera 0", "rear", false}, {"Camera 1", "front", true}};
  config.width = 64;
  config.height = 48;
  config.rotation = 270;
  config.verticallyMirrored = true;
  auto device = std::make_shared<FakeDeviceCamera>(config);
  Open(device);

  // the view is up with the second camera playing; the corner buttons went away
  EXPECT_TRUE(cam->node()->activeInHierarchy());
  EXPECT_TRUE(device->isPlaying());
  EXPECT_EQ(device->playingName(), "Camera 1");
  EXPECT_TRUE(Logged("WebCam Name:Camera 1   Webcam Index:1"));
  EXPECT_FALSE(Logged("WebCam Name:Camera 0"));
  EXPECT_FALSE(home()->btnSetting->node()->activeSelf());
  EXPECT_FALSE(home()->btnDaily->node()->activeSelf());
  // the live view: ratio, flip and turn as the camera reports them, the picture moving on every frame
  EXPECT_EQ(cam->display->texture(), device->texture());
  EXPECT_FLOAT_EQ(cam->fit->aspectRatio(), 64 / 48.f);
  const Vector3 s = cam->display->node()->localScale();
  EXPECT_FLOAT_EQ(s.x, 64 / 48.f);
  EXPECT_FLOAT_EQ(s.y, -64 / 48.f);
  EXPECT_NEAR(std::fmod(cam->display->node()->localEulerAngles().z + 360, 360), 90, 1e-3f);
  const int framesBefore = device->frames();
  Frames(3);
  EXPECT_EQ(device->frames(), framesBefore + 3);
  Shot("0_live_view.png");

  Shoot();
  EXPECT_EQ(EventCount("start_level_100"), 1);
  ASSERT_NE(gc()->character, nullptr);
  EXPECT_EQ(gc()->charIDChoice, 100);
  EXPECT_TRUE(gc()->isHaveCam);
  EXPECT_FALSE(device->isPlaying());
  EXPECT_FALSE(cam->node()->activeSelf());
  EXPECT_FALSE(home()->node()->activeSelf());
  EXPECT_TRUE(gm()->gamePlayUI->node()->activeSelf());
  // the picture is a copy of the frame the camera had at the shot
  auto picture = gc()->captureTexture;
  ASSERT_TRUE(picture);
  EXPECT_NE(picture, device->texture());
  ASSERT_EQ(picture->width(), 64);
  ASSERT_EQ(picture->height(), 48);
  unsigned char rgb[3];
  FakeDeviceCamera::Expected(10, 40, 64, 48, device->frames(), rgb);
  const Color px = picture->GetPixel(10, 40);
  EXPECT_NEAR(px.r * 255, rgb[0], 1);
  EXPECT_NEAR(px.g * 255, rgb[1], 1);
  // the face: flipped, then a quarter turn counter-clockwise (270 clockwise), inside the mask
  const auto& faceTex = Face()->sprite->texture;
  ASSERT_EQ(faceTex->width(), 48);
  ASSERT_EQ(faceTex->height(), 64);
  const Color turned =
      faceTex->GetPixel(40, 10);  // (x, y) flipped to (x, 47 - y), then to (47 - (47 - y), x)
  EXPECT_NEAR(turned.r * 255, rgb[0], 1);
  EXPECT_NEAR(turned.g * 255, rgb[1], 1);
  EXPECT_EQ(Face()->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
  Run(1.5f);
  Shot("1_selfie_customer.png");

  // a replay shows the same picture again
  gm()->gamePlayUI->ReplayFunc();
  Run(1.2f);
  ASSERT_NE(gc()->character, nullptr);
  EXPECT_EQ(gc()->captureTexture, picture);
  EXPECT_NEAR(Face()->sprite->texture->GetPixel(40, 10).r * 255, rgb[0], 1);

  // the next opening plays the same camera; a new shot frees the old picture, never the stock face
  std::weak_ptr<Texture2D> old = picture;
  picture.reset();
  const auto stock = cam->defaultTexture;
  gm()->gamePlayUI->BackHomeFunc();
  Run(1);
  home()->OnClickBtnCamera();
  Frames(2);
  EXPECT_TRUE(device->isPlaying());
  EXPECT_EQ(cam->webCam, device.get());
  Shoot();
  Run(1.2f);
  EXPECT_NE(gc()->captureTexture, old.lock());
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(cam->defaultTexture, stock);
}

TEST_F(MobileCameraTest, WithoutAUsableCameraTheShotGivesTheStockFace) {
  struct Case {
    const char* what;
    std::shared_ptr<IDeviceCamera> device;
    const char* logged;
  } cases[] = {
      {"no camera",
       std::make_shared<FakeDeviceCamera>(FakeCameraConfig{{}, 64, 48, 0, false, CameraError::None}),
       "can not found any camera!"},
      {"only Camera 0",
       std::make_shared<FakeDeviceCamera>(
           FakeCameraConfig{{{"Camera 0", "rear", false}}, 64, 48, 0, false, CameraError::None}),
       "can not found your camera name!"},
      {"a camera that will not open",
       std::make_shared<FakeDeviceCamera>(
           FakeCameraConfig{{{"Camera 1", "front", true}}, 64, 48, 0, false, CameraError::OpenFailed}),
       "does not play: camera cannot be opened"},
      {"a camera with no frame yet", std::make_shared<SilentCamera>(), "WebCam Name:Camera 1"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.device);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_TRUE(cam->noCamera->activeSelf() || std::string(c.what) == "a camera with no frame yet");
    Shoot();
    ASSERT_NE(gc()->character, nullptr);
    EXPECT_FALSE(gc()->isHaveCam);
    ASSERT_TRUE(cam->defaultTexture);
    EXPECT_EQ(gc()->captureTexture, cam->defaultTexture);
    EXPECT_EQ(Face()->sprite->texture, cam->defaultTexture);  // not turned
    if (std::string(c.what) == "no camera") {
      Run(1.5f);
      Shot("2_stock_face.png");
    }
    Restart();
  }
}

TEST_F(MobileCameraTest, BackStopsTheCameraAndBringsTheCornerButtonsBack) {
  Open(std::make_shared<FakeDeviceCamera>());
  auto* device = PlatformServices::Camera();
  ASSERT_TRUE(device->isPlaying());
  cam->OnClickBack();
  EXPECT_FALSE(device->isPlaying());
  EXPECT_FALSE(cam->node()->activeSelf());
  EXPECT_TRUE(home()->node()->activeSelf());
  EXPECT_TRUE(home()->btnSetting->node()->activeSelf());
  EXPECT_TRUE(home()->btnDaily->node()->activeSelf());
  EXPECT_EQ(gc()->charIDChoice, -1);  // no visit
}

}  // namespace
