// The photo in the real game: the shutter's stages on game time, the
// accessory scores, the JPEG in the temporary cache, save and share, and the
// rating prompt's photo counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/platform/application.h"
#include "engine/platform/services/fake_gallery_service.h"
#include "engine/platform/services/fake_share_service.h"
#include "engine/platform/services/platform_services.h"
#include "engine/pool/pool.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/storage/atomic_file.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/home_ui_controller.h"
#include "kit/ui_shell.h"
#include "photo/photo_controller.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

class PhotoFlowTest : public GameBootTest {
 protected:
  void StartVisit(bool decor) {
    served["use_decor_system"] = decor ? "true" : "false";
    served["show_button_take_picture_in_gameplay"] = "true";
    ASSERT_TRUE(BootToHome());
    gallery = std::make_shared<FakeGalleryService>();
    share = std::make_shared<FakeShareService>();
    PlatformServices::SetGallery(gallery);
    PlatformServices::SetShare(share);
    UserData::Instance->isShowCameraWarning = false;
    home()->StartVisit(0, true);
    Run(2);
    gc = gm()->gameController;
    ui = gm()->gamePlayUI;
    pc = PhotoController::Instance;
    ASSERT_TRUE(gc && ui && pc);
  }
  void Wear(std::initializer_list<int> flags) {
    for (int f : flags) gc->itemUsed[f] = true;
  }
  bool FrameShown() const { return pc->captureFrame->activeSelf(); }
  bool FlashShown() const { return pc->flashCapture->activeSelf(); }

  std::shared_ptr<FakeGalleryService> gallery;
  std::shared_ptr<FakeShareService> share;
  GameController* gc = nullptr;
  GamePlayUIController* ui = nullptr;
  PhotoController* pc = nullptr;
};

TEST_F(PhotoFlowTest, ShutterStagesScoreAndTheJpegOfThePhotoArea) {
  StartVisit(true);
  gc->pictureScore = 100;
  Wear({11, 12});  // glasses and hat
  pc->CaptureFunc();
  EXPECT_EQ(gc->pictureScore, 120);
  EXPECT_TRUE(FrameShown());
  EXPECT_FALSE(gc->IsStart());
  Run(1.4f);
  EXPECT_FALSE(FlashShown());
  Run(0.2f);  // 1.6 s: the flash is on
  EXPECT_TRUE(FlashShown());
  EXPECT_TRUE(FrameShown());
  Run(0.25f);  // 1.85 s: developed
  EXPECT_FALSE(FlashShown());
  EXPECT_FALSE(FrameShown());
  Run(0.1f);
  ASSERT_FALSE(pc->pathImageCapture.empty());
  EXPECT_EQ(std::filesystem::path(pc->pathImageCapture).filename().string(), pc->imageName);
  EXPECT_TRUE(ui->_btnShareV1->interactable());
  auto bytes = ReadFileBytes(pc->pathImageCapture);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, pc->imageBytes);
  auto picture = Texture2D::LoadImage(*bytes);
  ASSERT_TRUE(picture);
  const Vector2 area = gc->character->GetSizeImageCapture();  // canvas units = pixels at 1080x1920
  EXPECT_NEAR(picture->width(), area.x, 1.5f);
  EXPECT_NEAR(picture->height(), area.y, 1.5f);
  // the count reaches 120 in 1.8 s of game time
  Run(2);
  EXPECT_EQ(pc->shownScore, 120);

  // saved: the notice, the button hidden; a failing gallery keeps the button and says so
  pc->OnClickDownload();
  ASSERT_EQ(gallery->saved.size(), 1u);
  EXPECT_EQ(gallery->saved[0].fileName, pc->imageName);
  EXPECT_TRUE(pc->downSuccessNoti->activeSelf());
  EXPECT_FALSE(ui->btnDownload->node()->activeSelf());
  pc->OnClickShare();
  ASSERT_EQ(share->requests.size(), 1u);
  EXPECT_EQ(share->requests[0].filePath, pc->pathImageCapture);
  EXPECT_EQ(share->requests[0].subject, "Share Image");
  Run(0.1f);
  EXPECT_TRUE(Logged("Share result: "));
}

TEST_F(PhotoFlowTest, TheEndScreenShowsOnlyItsOwnButtonsAndBackBringsTheStylingOnesAgain) {
  SkipLessons();  // the tool lesson hides the buttons itself
  StartVisit(true);
  Button* styling[] = {ui->_btnHomeV1,   ui->_btnReplayV1, ui->_btnCaptureV1, ui->_btnDecor,
                       ui->btnShopTheme, ui->btnSwapTheme, ui->btnUndo};
  ui->ShowReplayButtons();
  for (Button* b : styling) ASSERT_TRUE(b->node()->activeSelf()) << b->node()->name;
  pc->CaptureFunc();
  Run(2.5f);
  ASSERT_TRUE(ui->bottomButton->activeSelf());
  for (Button* b : styling) {
    if (b == ui->_btnHomeV1) continue;  // the end screen's own home
    EXPECT_FALSE(b->node()->activeInHierarchy()) << b->node()->name;
  }
  EXPECT_TRUE(ui->_btnHomeV1->node()->activeInHierarchy());
  // the photo area is there to be measured, with nothing of it drawn over the end screen
  Node* area = gc->character->imageCapture;
  ASSERT_TRUE(area->activeInHierarchy());
  EXPECT_GT(gc->character->GetSizeImageCapture().x, 0);
  for (Renderer* r : area->GetComponentsInChildren<Renderer>()) EXPECT_FALSE(r->enabled());
  ui->OnClickBack();
  for (Button* b : styling) {
    if (b == ui->_btnReplayV1) continue;  // replay comes back later in the visit
    EXPECT_TRUE(b->node()->activeSelf()) << b->node()->name;
  }
}

TEST_F(PhotoFlowTest, EachPhotoTakesThePlaceOfTheEarlierOnesInTheCache) {
  StartVisit(true);
  const std::filesystem::path cache = Application::temporaryCachePath();
  // an earlier run's photo, and files that are not the game's photos
  for (const char* f : {"Photo01012020101010.jpg", "Photo01012020101011.jpg", "notes.txt", "Photo.jpg"})
    ASSERT_TRUE(WriteFileAtomic((cache / f).string(), std::vector<std::uint8_t>{1, 2, 3}));
  pc->CaptureFunc();
  Run(2.5f);
  ASSERT_FALSE(pc->pathImageCapture.empty());
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(cache))
    left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = {"Photo.jpg", pc->imageName, "notes.txt"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  // the photo kept is the one the share sheet sends
  pc->OnClickShare();
  ASSERT_EQ(share->requests.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(share->requests[0].filePath));
}

TEST_F(PhotoFlowTest, AccessoriesWithoutTheDecorationSystemStayWithinTheCap) {
  StartVisit(false);
  gc->pictureScore = 100;
  Wear({10, 11, 12, 16});
  pc->CaptureFunc();
  EXPECT_EQ(gc->pictureScore, 100);
  Run(3);
}

TEST_F(PhotoFlowTest, FailedGallerySaveKeepsTheButtonAndTellsThePlayer) {
  StartVisit(true);
  pc->CaptureFunc();
  Run(2);
  gallery->failWith = GalleryError::DiskFull;
  pc->OnClickDownload();
  EXPECT_TRUE(ui->btnDownload->node()->activeSelf());
  EXPECT_FALSE(pc->downSuccessNoti->activeSelf());
  EXPECT_TRUE(Logged("The photo could not be saved"));
}

TEST_F(PhotoFlowTest, RatingPromptAfterTheListedPhotosOnly) {
  served["rating_popup"] = "true";
  served["list_num_capture_show_rate"] = "3,5";
  StartVisit(true);
  std::vector<bool> prompted;
  for (int i = 0; i < 6; ++i) {
    pc->ShowPopupRating();
    prompted.push_back(pc->_canShowPopupRating);
  }
  EXPECT_EQ(prompted, (std::vector<bool>{false, false, true, false, true, false}));
  EXPECT_EQ(UserData::Instance->countDoneCapture, 6);
}

TEST_F(PhotoFlowTest, ScoreLabelShrinksBackToItsPoolAfterFifteenSecondsOrWithTheNextVisit) {
  StartVisit(true);
  pc->CaptureFunc();
  Run(1.9f);  // developed: the label is up
  Node* label = pc->_spawnScore;
  ASSERT_TRUE(label && label->activeSelf());
  const Prefab* tpl = pc->scoreUiTemplate.get();
  EXPECT_EQ(Pool::Get().CountSpawned(tpl), 1);
  Run(14.8f);  // up since 1.8 s
  EXPECT_TRUE(label->activeSelf());
  EXPECT_FLOAT_EQ(label->localScale().x, 1);
  Run(0.4f);  // shrinking
  EXPECT_LT(label->localScale().x, 0.9f);
  EXPECT_GT(label->localScale().x, 0.1f);
  Run(0.4f);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FLOAT_EQ(label->localScale().x, 1);
  EXPECT_EQ(Pool::Get().CountSpawned(tpl), 0);
  EXPECT_EQ(Pool::Get().CountKept(tpl), 1);

  // a second photo takes the same label again, and the next visit returns it at once
  pc->CaptureFunc();
  Run(1.9f);
  EXPECT_EQ(pc->_spawnScore, label);
  EXPECT_TRUE(label->activeSelf());
  ui->HandleNextCharacter();
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(Pool::Get().CountKept(tpl), 1);
}

}  // namespace
