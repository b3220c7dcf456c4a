/*
 * Refreshes the notice dot when the component is enabled and again on heart-change events, until
 * disabling drops the subscription.
 */
#include "decor/btn_decor_controller.h"

#include "core/data_manager.h"
#include "core/game_events.h"
#include "decor/config_data_manager.h"
#include "decor/decor_shop.h"
#include "engine/bus/message_bus.h"
#include "engine/scene/node.h"

bool BtnDecorController::CanBuyDecor() const {
  return DecorShop::CanBuyDecor(DataManager::Get(), ConfigDataManager::Instance());
}

void BtnDecorController::Check() {
  if (_objNoti) _objNoti->SetActive(CanBuyDecor());
}

void BtnDecorController::OnEnable() {
  _disposables.Add(engine::MessageBus::Default().Subscribe<ChangeHeartValueEvent>(
      [this](const ChangeHeartValueEvent&) { Check(); }));
  // The subscription reports later changes, so the present balance needs its own check.
  Check();
}

void BtnDecorController::OnDisable() {
  _disposables.Clear();
}
