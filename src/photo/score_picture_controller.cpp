/*
 * Shows the score badge for a fixed time and then retires it. Registration hands over a builder
 * for the badge and its text. After that the enable callback drives everything, by starting one
 * routine that waits, shrinks the node and gives it back.
 */
#include "photo/score_picture_controller.h"

#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "engine/time/routine_waits.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui_factory.h"
#include "photo/photo_rules.h"

using namespace engine;
using namespace UiFactory;

std::shared_ptr<Prefab> ScorePictureController::RegisterTemplate() {
  return PrefabRegistry::Get().Register(kTemplatePath, [](Node* parent) {
    Image* badge = MakeImageNative("ScoreLabel", parent, "UI/Photo/scoreBadge", Anchor::Center, {0, 0});
    auto* label = badge->node()->AddComponent<ScorePictureController>();
    label->score = MakeText("Score", badge->node(), "0", 110, PhotoRules::ScoreColor(0), Anchor::Center,
                            {0, 0}, {400, 160});
    return badge->node();
  });
}

void ScorePictureController::OnEnable() {
  // A reused label could still carry a shrunken scale from a run that was cut short.
  node()->SetLocalScale({1, 1, 1});
  StartRoutine(ShrinkLater());
}

Routine ScorePictureController::ShrinkLater() {
  co_await WaitForSeconds(kShowFor);
  co_await DOScale(node(), kShrinkTo, kShrinkTime).WaitForCompletion();
  node()->SetLocalScale({1, 1, 1});
  if (!isActiveAndEnabled()) co_return;
  // A label that did not come from the pool is just switched off.
  if (Pool::Get().IsSpawned(node()))
    Pool::Get().Recycle(node());
  else
    node()->SetActive(false);
}
