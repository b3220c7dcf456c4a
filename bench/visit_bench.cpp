// The busiest frame of a visit in the real game: every hair piece dragged
// by the towel under a held finger, 51 foam bubbles, the finger's
// particles, the snow, the picker and the visit's buttons. Drawing it and
// running its logic, each against one full-screen copy.
#include <cmath>
#include <cstdio>

#include "app/game_manager.h"
#include "app/ui_controller.h"
#include "bench_scenes.h"
#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/pool/pool.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "home/home_ui_controller.h"
#include "styling/char_controller.h"
#include "styling/effect_controller.h"
#include "styling/game_controller.h"
#include "styling/hair_controller.h"

using namespace engine;

namespace {

constexpr int kBubbles = 51;
int gFrame = 0;

// The finger circles over the crown (screen pixels, origin bottom-left).
Vector2 Finger(int frame) {
  const float a = static_cast<float>(frame) * 0.15f;
  return {540 + 160 * std::cos(a), 1450 + 60 * std::sin(a)};
}

void TopUpFoam(GameController* gc) {
  Node* holder = gc->character ? gc->character->bubbleHolder : nullptr;
  if (!holder || !gc->bubbleTemplate) return;
  while (holder->childCount() < kBubbles) {
    Node* b = Pool::Get().Spawn(gc->bubbleTemplate, holder);
    if (!b) return;
    b->SetPosition({Random::Range(-2.5f, 2.5f), Random::Range(1.0f, 5.5f), 0});
  }
}

void HoldEveryPiece(GameController* gc) {
  if (!gc->character) return;
  for (HairController* h : gc->character->hairList) h->_isTowel = true;
}

}  // namespace

bool BeginBusiestVisit() {
  GameManager* gm = GameManager::instance;
  HomeUIController* home = gm && gm->uiController ? gm->uiController->GetHome() : nullptr;
  if (!home) return false;
  home->StartVisit(0, true);  // as a portrait tap: the home screen goes, the customer comes in
  for (int i = 0; i < 150; ++i) FrameLoop::Get().RunFrame(1 / 60.f);
  GameController* gc = GameController::Get();
  if (!gc || !gc->character) return false;
  gc->_typeChoice = ITEM_TYPE::towel;
  Input::QueuePointerDown(0, Finger(0));
  for (int i = 1; i <= 30; ++i) {
    HoldEveryPiece(gc);
    Input::QueuePointerMove(0, Finger(i));
    FrameLoop::Get().RunFrame(1 / 60.f);
  }
  gFrame = 30;
  TopUpFoam(gc);
  if (gc->_effectleHolder && gc->_effectleHolder->growthParticleHandle)
    gc->_effectleHolder->growthParticleHandle->Play();
  FrameLoop::Get().RunFrame(1 / 60.f);
  int held = 0;
  for (HairController* h : gc->character->hairList) held += h->_isTowel;
  const bool touching = gc->_isTouch && gc->_mouseObject->activeSelf();
  std::fprintf(stderr, "visit bench: %d of %zu hair pieces dragged, %d bubbles, finger %s\n", held,
               gc->character->hairList.size(), gc->character->bubbleHolder->childCount(),
               touching ? "on the customer" : "NOT on the customer");
  return touching;
}

void DrawVisitFrame() {
  RenderPipeline::Get().DrawFrame();
  Graphics::Get().SyncNow();
}

void VisitLogicFrame() {
  GameController* gc = GameController::Get();
  if (gc) {
    HoldEveryPiece(gc);
    TopUpFoam(gc);
  }
  Input::QueuePointerMove(0, Finger(++gFrame));
  FrameLoop::Get().SetRenderEnabled(false);
  FrameLoop::Get().RunFrame(1 / 60.f);
  FrameLoop::Get().SetRenderEnabled(true);
}
