/*
 * Keeps a heart count on screen equal to the wallet total held by DataManager. Refresh rewrites
 * the whole text from that total instead of adding to it, so a missed change cannot leave a
 * lasting error. The subscription lasts from OnEnable to OnDisable, and the refresh on enabling
 * catches up with whatever changed in between.
 */
#include "gameplay/heart_bar_controller.h"

#include <string>

#include "core/data_manager.h"
#include "core/game_events.h"
#include "engine/bus/message_bus.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {
constexpr float kJumpScale = 1.2f;
constexpr float kJumpHalf = 0.1f;
}  // namespace

HeartBarController* HeartBarController::Build(Node* parent, Vector2 pos) {
  Image* bar = MakeImageNative("HeartBar", parent, "UI/Common/heartBar", Anchor::TopRight, pos);
  auto* hb = bar->node()->AddComponent<HeartBarController>();
  hb->_objImgHeart =
      MakeImageNative("Heart", bar->node(), "UI/Common/heart", Anchor::Center, {-130, 0}, 0.8f)->node();
  hb->_txtHeart =
      MakeText("TxtHeart", bar->node(), "0", 52, Color::white(), Anchor::Center, {30, 0}, {220, 90});
  // Replaces the placeholder "0" now that the text exists; a Refresh made before this point skips
  // the null text.
  hb->Refresh();
  return hb;
}

void HeartBarController::Show() {
  node()->SetActive(true);
}

void HeartBarController::Hide() {
  node()->SetActive(false);
}

void HeartBarController::JumpHeartBar() {
  // Without this, an older bounce and the new one would drive the same scale together.
  _jumpHeartSeq.Kill();
  Node* n = node();
  _jumpHeartSeq =
      Tweens::Sequence(n).Append(DOScale(n, kJumpScale, kJumpHalf)).Append(DOScale(n, 1.f, kJumpHalf));
}

void HeartBarController::Refresh() {
  if (_txtHeart) _txtHeart->SetText(std::to_string(DataManager::Get().TotalHeart()));
}

void HeartBarController::OnEnable() {
  _disposables.Add(MessageBus::Default().Subscribe<ChangeHeartValueEvent>(
      [this](const ChangeHeartValueEvent&) { Refresh(); }));
  Refresh();
}

void HeartBarController::OnDisable() {
  _disposables.Clear();
  // a bounce cut off by hiding would leave the bar oversized
  _jumpHeartSeq.Kill();
  node()->SetLocalScale({1, 1, 1});
}
