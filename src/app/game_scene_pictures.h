// The pictures the game scene's build steps load, in the order they load
// them: its first step queues them all on the decoder's workers, so no
// step decodes a picture itself on a loading frame. The screens are built
// in the first start's set and re-skinned to the stored theme, so the list
// holds both.
#pragma once
#include <string>
#include <vector>

#include "core/configs.h"

/// Every picture the game scene's build steps load for a player whose stored theme is `theme`, first
/// needed first.
std::vector<std::string> GameScenePictures(Configs::ThemeType theme);
