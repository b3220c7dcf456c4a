#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 44100;

// One second of stereo: a 441 Hz sine on the left, silence on the right.
std::vector<std::int16_t> Tone() {
  std::vector<std::int16_t> v(kRate * 2);
  for (int i = 0; i < kRate; ++i)
    v[static_cast<size_t>(i) * 2] =
        static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * M_PI * 441 * i / kRate)));
  return v;
}

// Upward zero crossings of one channel per second of `frames` at kRate: the tone's frequency.
double Frequency(const std::vector<std::int16_t>& v, int channel) {
  const size_t frames = v.size() / 2;
  int crossings = 0;
  for (size_t i = 1; i < frames; ++i)
    if (v[(i - 1) * 2 + channel] < 0 && v[i * 2 + channel] >= 0) ++crossings;
  return crossings / (static_cast<double>(frames) / kRate);
}

TEST(AudioClipTest, PitchResamplingChangesLengthAndPitchTogether) {
  const std::vector<std::int16_t> tone = Tone();
  ASSERT_NEAR(Frequency(tone, 0), 441, 2);
  for (float pitch : {2.f, 1.5f, 1.2f, 0.8f, 0.5f}) {
    std::vector<std::int16_t> out = AudioClip::ResamplePcm16(tone, 2, pitch);
    const double frames = static_cast<double>(out.size()) / 2;
    EXPECT_NEAR(frames, kRate / pitch, 1) << "pitch " << pitch << ": length / pitch";
    EXPECT_NEAR(Frequency(out, 0), 441 * pitch, 441 * pitch * 0.01) << "pitch " << pitch;
    bool rightSilent = true;
    for (size_t i = 1; i < out.size(); i += 2) rightSilent = rightSilent && out[i] == 0;
    EXPECT_TRUE(rightSilent) << "channels stay apart";
  }
  // a ramp is resampled between its neighbours, not by dropping frames
  std::vector<std::int16_t> ramp{0, 100, 200, 300};
  EXPECT_EQ(AudioClip::ResamplePcm16(ramp, 1, 0.5f),
            (std::vector<std::int16_t>{0, 50, 100, 150, 200, 250, 300, 300}));
  EXPECT_EQ(AudioClip::ResamplePcm16(ramp, 1, 2), (std::vector<std::int16_t>{0, 200}));
  for (auto [channels, pitch] : {std::pair{0, 1.5f}, std::pair{1, 0.f}, std::pair{1, -1.f}})
    EXPECT_TRUE(AudioClip::ResamplePcm16(ramp, channels, pitch).empty()) << channels << " " << pitch;
  EXPECT_TRUE(AudioClip::ResamplePcm16({7}, 1, 0.5f).empty()) << "one frame has nothing to blend";
}

}  // namespace
