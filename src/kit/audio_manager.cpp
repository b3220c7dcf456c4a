/*
 * Plays sounds and background music by name from a table of records. Awake loads the table and
 * SetUp gives each looping music track its own player, while the other loops share one and the
 * one-shots another. The profile's switches are read by Start, or earlier by the first music call,
 * and kept in isStopSound and isStopMusic. ChangeBGM picks the track for the saved theme, and
 * stopMusic stops it or starts it through Play.
 */
#include "kit/audio_manager.h"

#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"

using engine::AudioSource;
using engine::Resources;

AudioManager* AudioManager::inst = nullptr;

static bool IsMusic(const std::string& n) {
  return n == "BGM" || n == "BGMChristmas" || n == "BGMHalloween";
}

void AudioManager::LoadSoundTable() {
  soundList.clear();
  auto t = Resources::Load<engine::TextAsset>("Sounds/SoundTable");
  if (t) soundList = ParseSoundTable(t->text, "Sounds/SoundTable");
}

std::vector<Sound> AudioManager::ParseSoundTable(const std::string& text, const std::string& source) {
  std::vector<Sound> out;
  std::string why = "is not a list of sound records";
  const engine::JsonValue j = engine::JsonValue::Parse(text, &why);
  if (!j.IsArray()) {
    engine::Debug::LogError(source + " " + why);
    return out;
  }
  for (const engine::JsonValue& r : j.Elements()) {
    Sound s;
    s.name = engine::JsonString(r, "name", "", source);
    std::string clip = engine::JsonString(r, "clip", "", source);
    if (s.name.empty() || clip.empty()) {
      engine::Debug::LogWarning(source + ": skipped a row without name and clip");
      continue;
    }
    // The 7 characters of "Sounds/" are cut because SetUp and Play put them in front again:
    // "Sounds/Acc1" is kept as "Acc1".
    s.clipName = clip.rfind("Sounds/", 0) == 0 ? clip.substr(7) : clip;
    s.volumn = engine::JsonFloat(r, "volume", 1.0f, source);
    s.pitch = engine::JsonFloat(r, "pitch", 1.0f, source);
    s.loop = engine::JsonBool(r, "loop", false, source);
    out.push_back(std::move(s));
  }
  return out;
}

void AudioManager::Awake() {
  inst = this;
  if (soundList.empty()) LoadSoundTable();
  SetUp();
}

void AudioManager::OnDestroy() {
  // A newer manager may already have taken over inst, so only the current one clears it.
  if (inst == this) inst = nullptr;
}

void AudioManager::SetUp() {
  for (Sound& s : soundList) {
    if (s.loop && IsMusic(s.name)) {
      s.source = engine::Node::Create("Music " + s.name, node())->AddComponent<AudioSource>();
    } else if (s.loop) {
      if (!_defaultAudioSourceLoop)
        _defaultAudioSourceLoop = engine::Node::Create("Loop player", node())->AddComponent<AudioSource>();
      s.source = _defaultAudioSourceLoop;
    } else {
      if (!_defaultAudioSourceSingle)
        _defaultAudioSourceSingle =
            engine::Node::Create("One-shot player", node())->AddComponent<AudioSource>();
      s.source = _defaultAudioSourceSingle;
    }
    s.source->clip = Resources::Load<engine::AudioClip>("Sounds/" + s.clipName);
    s.source->SetVolume(s.volumn);
    s.source->pitch = s.pitch;
    s.source->loop = s.loop;
  }
}

void AudioManager::ApplyProfileSwitches() {
  _switchesRead = true;
  UserData* u = UserData::Instance;
  // Without a profile both switches count as on.
  isStopSound = u ? !u->onSound : false;
  isStopMusic = u ? !u->onMusic : false;
  stopSound(isStopSound ? -1 : 1);
}

void AudioManager::Start() {
  if (!_switchesRead) ApplyProfileSwitches();
}

// The pointer leads into soundList, so it is good only until the list is reloaded. With duplicate
// names the first row wins.
Sound* AudioManager::Find(const std::string& name) {
  for (Sound& s : soundList)
    if (s.name == name) return &s;
  return nullptr;
}

void AudioManager::Play(const std::string& name, float volume, bool isLoop) {
  Sound* s = Find(name);
  if (!s || !s->source) return;
  s->volumn = (!isStopSound || isLoop) ? volume : 0;
  s->source->loop = isLoop;
  // The player may be shared and still hold another sound's clip, so the clip is set before each
  // play.
  s->source->clip = Resources::Load<engine::AudioClip>("Sounds/" + s->clipName);
  s->source->Play();
}

void AudioManager::Stop(const std::string& name) {
  Sound* s = Find(name);
  if (s && s->source) s->source->Stop();
}

// -1 mutes and any other value unmutes. The current music track is passed over, so the sound
// switch leaves it alone.
void AudioManager::stopSound(int isStop) {
  for (Sound& s : soundList)
    if (s.name != _bgmDefault && s.source) s.source->SetMute(isStop == -1);
  isStopSound = isStop == -1;
}

// -1 stops the current track and any other value starts it. With isStopfake the choice in
// isStopMusic stays untouched, so a passing stop doesn't overwrite it.
void AudioManager::stopMusic(int isStop, bool isStopfake) {
  if (!_switchesRead) ApplyProfileSwitches();  // never start music before the switches are known
  Sound* s = Find(_bgmDefault);
  if (!s || !s->source) return;
  if (isStop == -1) {
    if (!isStopfake) isStopMusic = true;
    s->source->Stop();
    return;
  }
  if (!isStopfake) isStopMusic = false;
  // stopSound may have muted this player while another track was the current one.
  s->source->SetMute(false);
  Play(s->name, s->volumn, true);
}

void AudioManager::ChangeBGM() {
  if (!_switchesRead) ApplyProfileSwitches();
  // A fake stop, because the last line still needs the real choice in isStopMusic to decide
  // whether the new track starts.
  stopMusic(-1, true);
  // With nothing saved the theme is 1, which gives the Christmas track.
  int theme = engine::PlayerPrefs::GetInt("themeType", 1);
  const std::string before = _bgmDefault;
  _bgmDefault = theme == 1 ? "BGMChristmas" : theme == 2 ? "BGMHalloween" : "BGM";
  // the music no longer played lets its stream or samples go
  if (Sound* old = before != _bgmDefault ? Find(before) : nullptr)
    if (old->source && old->source->clip) old->source->clip->ReleaseSamples();
  stopMusic(isStopMusic ? -1 : 1, false);
}

void AudioManager::RandomSoundClickItem() {
  Play(engine::Random::RangeInclusive(0, 1) == 0 ? "Acc1" : "Acc2");
}

// Can be called when no manager exists; the sound is then dropped.
void AudioManager::PlayIfRunning(const std::string& name, float volume, bool isLoop) {
  if (inst) inst->Play(name, volume, isLoop);
}
