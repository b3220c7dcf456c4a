// The pictures the game scene's build steps load, in the order they load
// them: its first step queues them all on the decoder's workers, so no
// step decodes a picture itself on a loading frame. They follow the
// default theme, the one of a first start.
#pragma once
#include <string>
#include <vector>

/// Every picture the game scene's build steps load, first needed first.
std::vector<std::string> GameScenePictures();
