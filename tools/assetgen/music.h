// The three music tracks, one per theme mood, composed as data and rendered
// by the synth kit into seamless loops.
#pragma once
#include "synth.h"

namespace assetgen {

enum class MusicTheme { Default, Christmas, Halloween };

/// Renders a theme's track as one loop of whole bars at synth::kRate; note and reverb tails wrap into the
/// start.
synth::Buffer RenderMusic(MusicTheme theme);

}  // namespace assetgen
