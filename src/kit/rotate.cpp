/*
 * Start seeds the stored angles from the node, so Update's whole-vector writes keep its initial
 * tilt.
 */
#include "kit/rotate.h"

#include "engine/scene/node.h"
#include "engine/time/game_clock.h"

void Rotate::Start() {
  angle = node()->localEulerAngles();
}

void Rotate::Update() {
  angle.y += engine::Time::deltaTime() * kSpeed;
  node()->SetLocalEulerAngles(angle);
}
