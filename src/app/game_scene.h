// Builds scene 1, the game scene, in steps the scene manager runs one per
// frame while the loading screen keeps drawing: the managers (first, so
// the game manager wakes before anything else), the camera, the salon
// objects, the main canvas and the two home layouts.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"

/// The game scene's largest pictures, which its first step starts decoding for the later ones.
std::vector<std::string> GameScenePictures();
/// The build steps of the game scene, in order.
std::vector<engine::SceneManager::BuildStep> GameSceneSteps();
