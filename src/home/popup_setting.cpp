/*
 * Shows the settings and applies each tap at once. The switches live in the shared UserData: a tap
 * flips the flag, saves it, redraws the switch from it and then tells the audio manager. Showing
 * the popup redraws both switches and starts a routine that fits the panel to its rows.
 */
#include "home/popup_setting.h"

#include "core/configs.h"
#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/time/routine_waits.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "kit/audio_manager.h"
#include "kit/game_shell.h"
#include "services/sdk_manager.h"

using namespace engine;
using CorvaneSDK::SDKManager;

namespace {
// A missing frame leaves the current picture in place.
void ShowSwitch(Image* img, const std::array<PopupSetting::SpritePtr, 2>& frames, bool on) {
  if (img && frames[on ? 1 : 0]) img->SetSprite(frames[on ? 1 : 0]);
}
}  // namespace

void PopupSetting::OnShow() {
  Popup::OnShow();
  ShowMusic();
  ShowSound();
  ResizePopup();
}

void PopupSetting::ResizePopup() {
  StartRoutine(ResizeAtEndOfFrame());
}

Routine PopupSetting::ResizeAtEndOfFrame() {
  // The rows' height is read only after this wait, when the layout has settled; read earlier, it
  // could be out of date.
  co_await WaitForEndOfFrame{};
  RectTransform* rows = verticleGroup ? RectTransform::Of(verticleGroup->node()) : nullptr;
  if (!rows || !_rectPopup) co_return;
  // The width is kept. Rows 600 high give a panel of 750.
  _rectPopup->SetSizeDelta({_rectPopup->sizeDelta().x, rows->rect().height + kPanelMargin});
}

void PopupSetting::ShowMusic() {
  if (UserData* p = UserData::Instance) ShowSwitch(imgMusic, lstFrameMusic, p->onMusic);
}

void PopupSetting::ShowSound() {
  if (UserData* p = UserData::Instance) ShowSwitch(imgSound, lstFrameSound, p->onSound);
}

void PopupSetting::OnClickMusic() {
  UserData* p = UserData::Instance;
  if (!p) return;
  AudioManager::PlayIfRunning("Button");
  p->onMusic = !p->onMusic;
  p->saveData();
  ShowMusic();
  // The first argument carries the new state, 1 for on and -1 for off, so this call is needed in
  // both directions despite its name.
  if (AudioManager::inst) AudioManager::inst->stopMusic(p->onMusic ? 1 : -1, false);
  if (!p->onMusic) SDKManager::AddTrackingEvent("ev_bgm_off");
}

void PopupSetting::OnClickSound() {
  UserData* p = UserData::Instance;
  if (!p) return;
  AudioManager::PlayIfRunning("Button");
  p->onSound = !p->onSound;
  p->saveData();
  ShowSound();
  if (AudioManager::inst) AudioManager::inst->stopSound(p->onSound ? 1 : -1);
  if (!p->onSound) SDKManager::AddTrackingEvent("ev_sfx_off");
}

void PopupSetting::OnClickChangeTheme() {
  AudioManager::PlayIfRunning("Button");
  GameShell* gm = GameShell::instance;
  if (!gm || !gm->DataManager) return;
  // Read before ChangeTheme, because the event below must name the direction taken. From Halloween
  // this is false, so the tap leads to the default theme.
  const bool wasDefault = gm->DataManager->ThemeType() == static_cast<int>(Configs::ThemeType::DEFAULT);
  gm->ChangeTheme(wasDefault ? Configs::ThemeType::CHRISTMAS : Configs::ThemeType::DEFAULT);
  SDKManager::AddTrackingEvent(wasDefault ? "ev_btn_change_theme_xmas" : "ev_btn_change_theme_default");
}
