/*
 * Keeps one table of subsystems, each with an optional reset and stop function, and walks it from
 * the last row to the first for both jobs. Row order is therefore the contract: a row is handled
 * before those above it, while what it depends on still works. Resets may be repeated, but the
 * stops run once, whether StopAll is called directly or by the exit handler.
 */
#include "engine/lifetime.h"

#include <cstdlib>

#include "engine/audio/audio_backend.h"
#include "engine/bus/message_bus.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/main_thread_dispatcher.h"
#include "engine/pool/pool.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/game_clock.h"
#include "engine/time/internal/tween_manager.h"
#include "engine/time/routines.h"
#include "engine/ui/internal/font_library.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

void UnloadScenes() {
  SceneManager::Get().Reset();
  // RunFrame normally does this flush, but no further frame may come, so deferred destroys are
  // carried out before the next row runs.
  Node::FlushDestroyed();
}

bool g_stopped = false;

}  // namespace

const std::vector<Lifetime::Subsystem>& Lifetime::Subsystems() {
  // every singleton here lives until the process ends; only this table's stops end what they hold
  static const auto& table = *new std::vector<Subsystem>{
      {"graphics", nullptr, [] { Graphics::Get().Shutdown(); }},
      {"audio", nullptr, [] { Audio::Shutdown(); }},
      {"preferences", nullptr, [] { PlayerPrefs::Close(); }},
      {"fonts", nullptr, [] { FontLibrary::Get().Clear(); }},
      // the interface re-registers its canvas drawing after the render pipeline is reset
      {"interface", [] { UiSystem::Reset(); }, nullptr},
      {"input", [] { Input::Reset(); }, nullptr},
      {"physics", [] { Physics2D::Get().Reset(); }, nullptr},
      {"render pipeline", [] { RenderPipeline::Get().Reset(); }, nullptr},
      {"message bus", [] { MessageBus::Default().Clear(); }, nullptr},
      {"pool", [] { Pool::Get().Reset(); }, nullptr},
      {"tweens", [] { TweenManager::Get().Reset(); }, nullptr},
      {"routines", [] { Routines::Get().Reset(); }, nullptr},
      {"clock", [] { Time::Reset(); }, nullptr},
      {"dispatcher", [] { MainThreadDispatcher::Get().Clear(); }, nullptr},
      {"components", [] { ComponentRegistry::Get().Clear(); }, nullptr},
      {"scenes", UnloadScenes, UnloadScenes},
  };
  return table;
}

void Lifetime::ResetAll() {
  const auto& all = Subsystems();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->reset) it->reset();
}

// The local flag keeps repeated calls from registering the exit handler again.
void Lifetime::StopAtExit() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit([] { StopAll(); });
}

// Rows with a stop run in the order scenes, fonts, preferences, audio, graphics; the rest have
// only a reset and are skipped.
void Lifetime::StopAll() {
  if (g_stopped) return;
  // Set before the loop, so a stop function that leads back here returns at once.
  g_stopped = true;
  const auto& all = Subsystems();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->stop) it->stop();
}

}  // namespace engine
