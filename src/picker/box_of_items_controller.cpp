/*
 * Keeps the frame picture and the two arrows in step with the current tool set and the scroll
 * place, by listening to the scroll area from Awake on and to the message bus while enabled.
 */
#include "picker/box_of_items_controller.h"

#include "core/data_manager.h"
#include "core/game_events.h"
#include "engine/bus/message_bus.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

using namespace engine;

// Ids count from 0 but the folders from 1: id 0 gives "DecorLayer/Tool/Tool1/boxItem".
std::string BoxOfItemsController::BoxPicturePath(int id) {
  return "DecorLayer/Tool/Tool" + std::to_string(id + 1) + "/boxItem";
}

void BoxOfItemsController::Awake() {
  if (!scrollRectBox) return;
  scrollRectBox->onValueChanged.AddListener([this](Vector2 p) { ShowArrows(p.x); });
}

// The small margins let a place such as 0.9995 count as the right end.
void BoxOfItemsController::ShowArrows(float horizontal) {
  if (imgLeft) imgLeft->node()->SetActive(horizontal > 0.001f);
  if (imgRight) imgRight->node()->SetActive(horizontal < 0.999f);
}

void BoxOfItemsController::OnEnable() {
  _disposables.Add(MessageBus::Default().Subscribe<ChangeDecorToolEvent>(
      [this](const ChangeDecorToolEvent& e) { SetToolSet(e.DecorToolId); }));
  // Catches up with a tool change sent while this component was disabled and not subscribed.
  SetToolSet(DataManager::Get().ToolDataManager.CurrentUseId);
  if (scrollRectBox) ShowArrows(scrollRectBox->horizontalNormalizedPosition());
}

void BoxOfItemsController::OnDisable() {
  _disposables.Clear();
}

void BoxOfItemsController::SetToolSet(int id) {
  if (!imgBox) return;
  // a set without its own frame (the loader says so) keeps the frame it has
  if (auto pic = Resources::Load<Sprite>(BoxPicturePath(id))) imgBox->SetSprite(pic);
}
