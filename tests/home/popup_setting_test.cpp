// The settings popup in the real game: the switches flip the profile and the
// audio and send their event only when turned off; the theme button takes any
// festive theme to the default and the default to Christmas.
#include "home/popup_setting.h"

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio_manager.h"

using namespace engine;
using Theme = Configs::ThemeType;

namespace {

class PopupSettingTest : public GameBootTest {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    ASSERT_TRUE(BootToHome());
    Run(0.5f);
    popup = static_cast<PopupSetting*>(gm()->uiController->popupSetting);
    ASSERT_NE(popup, nullptr);
    gm()->uiController->ShowPopupSetting();
    Run(0.8f);
  }
  PopupSetting* popup = nullptr;
};

TEST_F(PopupSettingTest, SwitchesFlipTheProfileAndTellOnlyWhenTurnedOff) {
  struct Press {
    bool music;  // the music switch, else the sound switch
    bool onAfter;
    int bgmOff, sfxOff;
  };
  const Press presses[] = {
      {true, false, 1, 0},  {true, true, 1, 0},   // music off, then on again: one event
      {false, false, 1, 1}, {false, true, 1, 1},  // sound off, then on
      {true, false, 2, 1},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(std::string(p.music ? "music" : "sound") + (p.onAfter ? " on" : " off"));
    p.music ? popup->OnClickMusic() : popup->OnClickSound();
    UserData* profile = UserData::Instance;
    EXPECT_EQ(p.music ? profile->onMusic : profile->onSound, p.onAfter);
    Image* img = p.music ? popup->imgMusic : popup->imgSound;
    EXPECT_EQ(img->sprite()->name, p.onAfter ? "toggleOn" : "toggleOff");
    EXPECT_EQ(p.music ? AudioManager::inst->isStopMusic : AudioManager::inst->isStopSound, !p.onAfter);
    EXPECT_EQ(EventCount("ev_bgm_off"), p.bgmOff);
    EXPECT_EQ(EventCount("ev_sfx_off"), p.sfxOff);
  }
  // the switches are kept in the profile file
  UserData reloaded;
  reloaded.initDataStart();
  EXPECT_FALSE(reloaded.onMusic);
  EXPECT_TRUE(reloaded.onSound);
}

TEST_F(PopupSettingTest, ThemeButtonTakesFestiveThemesToTheDefaultAndTheDefaultToChristmas) {
  const struct {
    Theme from, to;
    const char* event;
  } cases[] = {{Theme::RED_SANTA, Theme::DEFAULT, "ev_btn_change_theme_default"},
               {Theme::DEFAULT, Theme::CHRISTMAS, "ev_btn_change_theme_xmas"},
               {Theme::HALLOWEEN, Theme::DEFAULT, "ev_btn_change_theme_default"},
               {Theme::CHRISTMAS, Theme::DEFAULT, "ev_btn_change_theme_default"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    gm()->ChangeTheme(c.from);
    const int before = EventCount(c.event);
    popup->OnClickChangeTheme();
    EXPECT_EQ(gm()->DataManager->ThemeType(), static_cast<int>(c.to));
    EXPECT_EQ(EventCount(c.event), before + 1);
  }
}

}  // namespace

namespace {

TEST_F(PopupSettingTest, ThePanelFitsTheRowsShown) {
  RectTransform* panel = popup->_rectPopup;
  ASSERT_NE(panel, nullptr);
  // header room 170, music 150, sound 150, theme button 180, two gaps of 30, and the margin
  EXPECT_FLOAT_EQ(panel->rect().height, 170 + 150 + 30 + 150 + 30 + 180 + PopupSetting::kPanelMargin);
  popup->imgSound->node()->parent()->SetActive(false);  // a build without the sound row
  popup->ResizePopup();
  EXPECT_FLOAT_EQ(panel->rect().height, 170 + 150 + 30 + 150 + 30 + 180 + PopupSetting::kPanelMargin);
  Frames(1);  // fitted once the frame's layout is done
  EXPECT_FLOAT_EQ(panel->rect().height, 170 + 150 + 30 + 180 + PopupSetting::kPanelMargin);
}

}  // namespace
