// Builds scene 1, the game scene, in steps the scene manager runs one per
// frame while the loading screen keeps drawing, each a small part of a
// frame: the decodes of its pictures (GameScenePictures), the managers (so
// the game manager wakes before anything else) and the camera, the salon,
// the visit's salon pieces, the main canvas, the home layout's set-up, and
// the popups.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"

/// The build steps of the game scene, in order.
std::vector<engine::SceneManager::BuildStep> GameSceneSteps();
