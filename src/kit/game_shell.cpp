#include "kit/game_shell.h"

#include "core/data_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "kit/audio_manager.h"
#include "kit/christmas_ui_controller.h"
#include "kit/screen_fit.h"
#include "kit/ui_shell.h"

using namespace engine;

GameShell* GameShell::instance = nullptr;

namespace {
// Seconds a seasonal effect is run ahead when it comes on, in steps of this size.
constexpr float kEffectPrewarm = 16;
constexpr float kPrewarmStep = 0.1f;
}  // namespace

bool GameShell::IsDeviceTablet() {
  return ScreenFit::IsTabletScreen(Screen::width(), Screen::height());
}

void GameShell::StartDelay(float seconds, std::function<void()> callback) {
  if (!callback) return;
  StartRoutine(Delay(seconds, std::move(callback)));
}

Routine GameShell::Delay(float seconds, std::function<void()> callback) {
  co_await WaitForSeconds(seconds);
  callback();
}

void GameShell::ChangeTheme(Configs::ThemeType type) {
  if (DataManager) DataManager->SetThemeType(static_cast<int>(type));
  if (ChristmasUIController* skin = ChristmasUIController::instance)
    skin->ChangeTheme(ui ? ui->node() : nullptr, gameRoot);
  const bool snow = type == Configs::ThemeType::CHRISTMAS || type == Configs::ThemeType::RED_SANTA;
  for (Node* n : snowEffects) ShowEffect(n, snow);
  ShowEffect(leafEffect, type == Configs::ThemeType::HALLOWEEN);
  if (AudioManager::inst) AudioManager::inst->ChangeBGM();
}

void GameShell::ShowEffect(Node* effect, bool on) {
  if (!effect || effect->activeSelf() == on) return;
  effect->SetActive(on);
  if (!on) return;
  // an effect that comes on starts already falling over the whole view, not from the top edge
  for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>()) {
    ps->Play(false);
    for (float t = 0; t < kEffectPrewarm; t += kPrewarmStep) ps->Simulate(kPrewarmStep);
  }
}
