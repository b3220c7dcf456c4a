/*
 * Keeps one particle system raining cut hair in the colour last asked for, where repeated Init
 * calls update the picture and looping without restarting a rain that is still emitting.
 */
#include "styling/hair_cut_controller.h"

#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace {
constexpr int kColours = 12;
}

void HairCutController::LoadPictures() {
  hairCutList.clear();
  // File numbers start at 1 and colour ids at 0, so colour 0 uses cutHair1.
  for (int c = 1; c <= kColours; ++c)
    hairCutList.push_back(Resources::Load<Sprite>("Effects/CutHair/cutHair" + std::to_string(c)));
}

void HairCutController::Init(int colour, bool isLoop) {
  if (!particleHair) return;
  // A colour outside the list, or one whose picture is null, keeps the previous picture; the rain
  // still starts.
  if (colour >= 0 && colour < static_cast<int>(hairCutList.size()) &&
      hairCutList[static_cast<size_t>(colour)]) {
    particleHair->sprite = hairCutList[static_cast<size_t>(colour)];
    particleHair->textureSheetAnimation.SetSprite(0, particleHair->sprite);
  }
  particleHair->main.loop = isLoop;
  // a rain that ran out (looping was off) may still have hair in the air: start emitting again anyway
  if (!particleHair->isEmitting()) {
    particleHair->Stop();
    particleHair->Play();
  }
}

void HairCutController::StopParticle() {
  if (particleHair && particleHair->isPlaying()) particleHair->Stop();
}

void HairCutController::StopLooping() {
  if (particleHair) particleHair->main.loop = false;
}
