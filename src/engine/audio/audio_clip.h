// A sound loaded from a WAV or OGG file. The decoded chunk is shared by every
// source that plays it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Loads the file; null and a log line when missing or unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& file, const std::string& name);
  ~AudioClip();
  const std::string& name() const { return _name; }
  /// Seconds at pitch 1.
  float length() const { return _length; }
  /// Interleaved 16-bit frames played `pitch` times faster: frames / pitch frames long, every frequency times
  /// `pitch`. Empty when there is nothing to resample (under two frames, a bad channel count or pitch).
  static std::vector<std::int16_t> ResamplePcm16(const std::vector<std::int16_t>& interleaved, int channels,
                                                 float pitch);
  /// A clip with a name and length but no samples (tests of the null backend).
  static std::shared_ptr<AudioClip> MakeSilent(const std::string& name, float seconds);

 private:
  friend struct AudioClipChunks;
  std::string _name;
  float _length = 0;
  struct Impl;
  std::unique_ptr<Impl> _impl;
  AudioClip();
};

}  // namespace engine
