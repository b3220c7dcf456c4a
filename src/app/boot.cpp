#include "app/boot.h"

#include "app/loading_scene.h"
#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "services/services_layer.h"

using namespace engine;

void PrepareBoot(const CommandLine& cl) {
  if (cl.demo) return;
  // only the loading screen's pictures: more decoding now would take cores from the first frame (the game
  // scene's first step queues its own)
  Resources::Preload(LoadingScenePictures());
}

void BootGame(const CommandLine& cl) {
  BuildSettings::LoadDefault();
  for (const std::string& kv : cl.settings) BuildSettings::Override(kv);
  Application::SetVersion(BuildSettings::GetString("version", Application::version()));
  Application::SetIdentifier(BuildSettings::GetString("identifier", Application::identifier()));
  if (cl.demo) {
    LoadDemoScene();
    return;
  }
  RegisterGameScenes(cl);
}

void ShutdownGame() {
  SceneManager::Get().Reset();
  // after the scenes: sends the last analytics batch and stops the service threads
  CorvaneSDK::ServicesLayer::Shutdown();
}

std::optional<Vector2> NodeScreenPoint(Node* node) {
  if (RectTransform::Of(node)) return RectTransformUtility::ScreenCenterOf(node);
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vector3 p = cam->WorldToScreenPoint(node->position());
  return Vector2{p.x, p.y};
}
