// The confirmation popup in the real game: each kind's message and box, the
// boxes writing the profile, confirm running the action and an unknown kind.
#include "gameplay/popup_warning.h"

#include <gtest/gtest.h>

#include "app/game_boot_fixture.h"
#include "core/user_data.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/home_ui_controller.h"
#include "kit/ui_shell.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

class PopupWarningTest : public GameBootTest {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    SkipLessons();
    ASSERT_TRUE(BootToHome());
    home()->StartVisit(0, true);
    Run(2);
    popup = dynamic_cast<PopupWarning*>(gm()->uiController->popupWarning);
    ASSERT_TRUE(popup);
  }
  PopupWarning* popup = nullptr;
};

TEST_F(PopupWarningTest, EachKindShowsItsTextAndOnlyItsBox) {
  struct Case {
    WARNING_TYPE type;
    const char* text;
    int box;
  };
  const Case cases[] = {{WARNING_TYPE::backHome, PopupWarning::kTextBackHome, 0},
                        {WARNING_TYPE::camera, PopupWarning::kTextCamera, 1},
                        {WARNING_TYPE::replay, PopupWarning::kTextReplay, 2}};
  for (const Case& c : cases) {
    popup->Init(c.type);
    EXPECT_EQ(popup->_textDes->text(), c.text);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->_checkBoxList[i]->activeSelf(), i == c.box);
  }
  // an unknown kind leaves text, boxes and kind as they were
  popup->Init(static_cast<WARNING_TYPE>(7));
  EXPECT_EQ(popup->_textDes->text(), PopupWarning::kTextReplay);
  EXPECT_TRUE(popup->_checkBoxList[2]->activeSelf());
  EXPECT_EQ(popup->warningType, WARNING_TYPE::replay);
}

TEST_F(PopupWarningTest, BoxesWriteTheSwitchesAndConfirmRunsTheAction) {
  UserData* p = UserData::Instance;
  popup->_checkBoxes[1]->SetIsOn(true);
  EXPECT_FALSE(p->isShowCameraWarning);
  EXPECT_TRUE(p->isShowBackWarning);
  popup->_checkBoxes[1]->SetIsOn(false);
  EXPECT_TRUE(p->isShowCameraWarning);
  popup->_checkBoxes[0]->SetIsOn(true);
  EXPECT_FALSE(p->isShowBackWarning);
  popup->_checkBoxes[0]->SetIsOn(false);

  // the take-photo button asks; confirming starts the photo
  GamePlayUIController* ui = gm()->gamePlayUI;
  ui->hooks.onCapture();
  Run(0.6f);
  EXPECT_TRUE(popup->node()->activeSelf());
  EXPECT_EQ(popup->warningType, WARNING_TYPE::camera);
  EXPECT_TRUE(gm()->gameController->IsStart());
  popup->OnClickConfirm();
  EXPECT_FALSE(gm()->gameController->IsStart());  // the shutter's focus stage stops the tools
  Run(3);
  EXPECT_FALSE(popup->node()->activeSelf());
}

}  // namespace
