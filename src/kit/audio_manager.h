// Plays all music and sound effects by name. Records come from the sound
// table asset; music records get a player each, other looping records share
// one loop player and one-shots share one one-shot player, so a new one-shot
// cuts the previous one off.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

struct Sound {
  std::string name;
  std::string clipName;
  float volumn = 1;
  float pitch = 1;
  bool loop = false;
  engine::AudioSource* source = nullptr;
};

class AudioManager : public engine::Component {
 public:
  static AudioManager* inst;

  std::vector<Sound> soundList;
  bool isStopSound = false;
  bool isStopMusic = false;
  std::string _bgmDefault = "BGM";

  /// Reads the sound table ("Sounds/SoundTable") into soundList; rows that are not records are skipped with a
  /// log line.
  void LoadSoundTable();
  /// The rows of a sound table's JSON text; a row with wrong types is skipped or keeps defaults, with a log
  /// line naming `source`.
  static std::vector<Sound> ParseSoundTable(const std::string& text, const std::string& source);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Plays the named sound from the start; nothing for an unknown name.
  void Play(const std::string& name, float volume = 1, bool isLoop = false);
  /// Play through the running manager; nothing while there is none (screens built in tests).
  static void PlayIfRunning(const std::string& name, float volume = 1, bool isLoop = false);
  void Stop(const std::string& name);
  /// Switches the music to the stored theme's track.
  void ChangeBGM();
  /// isStop -1 stops the music, 1 starts it; a fake call leaves the music switch alone.
  void stopMusic(int isStop, bool isStopfake);
  /// isStop -1 mutes every effect, 1 unmutes.
  void stopSound(int isStop);
  void RandomSoundClickItem();
  /// Reads the profile switches (called by Start; exposed so start-up can apply them before the first music).
  void ApplyProfileSwitches();

 private:
  Sound* Find(const std::string& name);
  void SetUp();
  engine::AudioSource* _defaultAudioSourceSingle = nullptr;
  engine::AudioSource* _defaultAudioSourceLoop = nullptr;
  bool _switchesRead = false;
};
