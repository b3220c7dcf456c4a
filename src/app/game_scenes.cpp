// The game's boot: the catalogue, the toast canvas and the services layer
// survive every scene; the loading scene is built at once and shows from
// the first frame, and it prepares the game scene behind its bar.
#include "app/game_scenes.h"

#include <iterator>

#include "app/boot.h"
#include "app/game_scene.h"
#include "app/loading_scene.h"
#include "core/game_reference.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "kit/ui_manager.h"
#include "services/cv_utils.h"
#include "services/services_layer.h"
#include "styling/customer_builder.h"

using namespace engine;

namespace {

constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;

// Back to front. The worn accessories sit over the hair so they stay in sight (a necklace over long
// front hair, earrings at the lobes, glasses, then the hat on top); falling snow and leaves stay behind the
// change sparkles ("Particle"); "UI" is last: the interface canvases draw on it at order 0 and up, so world
// pieces on it (a carried accessory at 1000, sparkles at a button at 10) draw over the interface.
constexpr const char* kSortingLayers[] = {
    "Background", "Default", "Furniture", "Back Hair", "Character",   "Eyes",    "Face",     "Front Hair",
    "NeckLace",   "Earring", "Glasses",   "Hat",       "Accessories", "Effects", "Particle", "UI"};

void DeclareSortingLayers() {
  SortingLayers::Set({std::begin(kSortingLayers), std::end(kSortingLayers)});
}

}  // namespace

void CreateSurvivors() {
  if (!GameReference::instance) {
    Node* n = Node::Create("GameReference");
    n->AddComponent<GameReference>();
    SceneManager::Get().DontDestroyOnLoad(n);
  }
  RegisterToastPrefab();
  UIManager::Instance();
  CorvaneSDK::CV_Utils::SetToastHandler([](const std::string& message) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowToast(message);
  });
}

void RegisterSceneBuilds() {
  DeclareSortingLayers();
  RegisterCustomerTemplates();
  SceneManager& scenes = SceneManager::Get();
  scenes.Register(kLoadingScene, "Loading", {[](Scene& s) { BuildLoadingScene(s); }});
  scenes.Register(kGameScene, "Game", GameSceneSteps());
}

void RegisterGameScenes(const CommandLine& cl) {
  RegisterSceneBuilds();
  CreateSurvivors();
  CorvaneSDK::ServicesLayer::Boot({cl.remoteConfigUrl, cl.analyticsUrl});
  SceneManager::Get().LoadScene(kLoadingScene);
}
