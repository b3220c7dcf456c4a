/*
 * Looks at the running game from outside and reports the first broken rule as text, an empty
 * string meaning that all held. Check runs once a frame and keeps the last heart count and the
 * highest bubble count between calls; its tests go in a fixed order and stop at the first failure,
 * so later ones are skipped on that frame. CheckStoredData is separate and uses none of that
 * state.
 */
#include "app/monkey_watch.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/define.h"
#include "core/enums.h"
#include "core/save_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/json_value.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/file_read.h"
#include "kit/audio_manager.h"
#include "styling/bubble_controller.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

// Walks down from every root of each loaded scene; the pointers are not owned and are meant for
// use within the same frame.
template <class T>
std::vector<T*> ActiveInScenes() {
  std::vector<T*> out;
  for (Scene* scene : SceneManager::Get().LoadedScenes()) {
    if (!scene) continue;
    for (const auto& root : scene->roots())
      for (T* t : root->GetComponentsInChildren<T>()) out.push_back(t);
  }
  return out;
}

// The name of a tool sound that is looping, or "".
std::string LoopingToolSound() {
  AudioManager* am = AudioManager::inst;
  if (!am) return "";
  // Relies on the enum order: every tool type to be tested must lie between shampoo and color_11.
  for (int t = static_cast<int>(ITEM_TYPE::shampoo); t <= static_cast<int>(ITEM_TYPE::color_11); ++t) {
    const std::string name = GameController::ToolSound(static_cast<ITEM_TYPE>(t));
    if (name.empty()) continue;
    for (const Sound& s : am->soundList) {
      if (s.name != name || !s.source || !s.source->loop || !s.source->isPlaying()) continue;
      // looping sounds share one player: it must be this sound's clip that plays
      if (s.source->clip && s.source->clip->name().find(s.clipName) != std::string::npos) return name;
    }
  }
  return "";
}

}  // namespace

std::string MonkeyWatch::Check(bool fingerDown) {
  ++_frames;
  GameController* gc = GameController::Get();
  // Tested only while a visit is running with a living character; 50 and 200 themselves pass.
  if (gc && gc->characterNode.IsAlive() && gc->IsStart() && (gc->pictureScore < 50 || gc->pictureScore > 200))
    return "the photo score is " + std::to_string(gc->pictureScore) + ", outside 50..200";

  const auto customers = ActiveInScenes<CharController>();
  if (customers.size() > 1) {
    std::string where;
    for (CharController* c : customers) where += " " + c->node()->Path();
    return std::to_string(customers.size()) + " customers in the chair:" + where;
  }
  for (CharController* c : customers) {
    if (!c->bubbleHolder) continue;
    int bubbles = 0;
    for (BubbleController* b : c->bubbleHolder->GetComponentsInChildren<BubbleController>())
      bubbles += b ? 1 : 0;
    // Recorded before the limit is tested, so a count that fails still shows in the run's figures.
    _mostBubbles = std::max(_mostBubbles, bubbles);
    // One bubble over the cap is tolerated: with a cap of 30, 31 passes and 32 is reported.
    if (bubbles > Define::bubbleCount + 1) return std::to_string(bubbles) + " bubbles on the customer";
  }

  const int hearts = DataManager::Get().TotalHeart();
  // A negative count is reported only when it has fallen since the last stored one: going from 5
  // to -2 fails, while staying at -2 or climbing to -1 passes. As _lastHearts starts at -1, a
  // first reading of -1 passes but -3 fails. A failure returns before the count is stored, so it
  // is reported again on the next frame if nothing changes.
  if (hearts < 0 && hearts < _lastHearts)
    return "the hearts went from " + std::to_string(_lastHearts) + " to " + std::to_string(hearts);
  _lastHearts = hearts;

  // With a finger down a looping tool sound is expected, so the search is made only when it is up.
  if (!fingerDown) {
    std::string looping = LoopingToolSound();
    if (!looping.empty()) return "the tool sound \"" + looping + "\" still loops with no finger down";
  }
  return "";
}

// A missing file is not an error for either one, as a fresh install has neither. The preferences
// are tested first, so a fault there hides one in the profile.
std::string MonkeyWatch::CheckStoredData(const std::string& dataDir) {
  const std::string prefs = dataDir + "/prefs.json";
  FileRead p = ReadWholeFile(prefs, kPreferencesMaxBytes);
  if (p.status == FileReadStatus::Ok) {
    std::string why;
    const JsonValue j = JsonValue::Parse(p.text(), &why);
    if (j.IsDiscarded() || !j.IsObject()) return prefs + " does not parse: " + why;
  } else if (p.status != FileReadStatus::Missing) {
    return prefs + " cannot be read: " + p.why;
  }
  const std::string profile = dataDir + "/player.data";
  FileRead f = ReadWholeFile(profile, kProfileMaxBytes);
  if (f.status == FileReadStatus::Missing) return "";
  if (f.status != FileReadStatus::Ok) return profile + " cannot be read: " + f.why;
  // Being readable is not enough: the save system itself has to accept the profile.
  if (!SaveSystem::loadPlayer()) return profile + " is there but does not load";
  return "";
}
