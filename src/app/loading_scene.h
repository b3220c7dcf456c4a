// Builds scene 0: the loading screen (background, title, tools, the bar)
// on its own canvas, which survives the change to the game scene.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

class LoadingUI;

/// Draw order of the loading canvas: above the game scene's canvas, below toasts.
inline constexpr int kLoadingCanvasOrder = 50;

/// The pictures the loading screen shows.
std::vector<std::string> LoadingScenePictures();
/// Builds the loading screen into `scene`; returns its LoadingUI.
LoadingUI* BuildLoadingScene(engine::Scene& scene);
