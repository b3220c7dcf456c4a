/*
 * Holds the process-wide frame times that Advance updates and the getters read, so values stay
 * constant between two Advance calls.
 */
#include "engine/time/game_clock.h"

namespace engine {

namespace {
float g_dt = 0, g_unscaledDt = 0, g_scale = 1;
double g_time = 0, g_real = 0;
long g_frames = 0;
}  // namespace

float Time::deltaTime() {
  return g_dt;
}
float Time::unscaledDeltaTime() {
  return g_unscaledDt;
}
double Time::time() {
  return g_time;
}
double Time::realtimeSinceStartup() {
  return g_real;
}
long Time::frameCount() {
  return g_frames;
}
float Time::fixedDeltaTime() {
  return 0.02f;
}
float Time::timeScale() {
  return g_scale;
}
void Time::SetTimeScale(float s) {
  g_scale = s < 0 ? 0 : s;
}

// With scale 0.5, a realDt of 0.02 adds 0.01 to game time; scale 0 freezes game time while real
// time and frames go on.
void Time::Advance(float realDt) {
  g_unscaledDt = realDt;
  g_dt = realDt * g_scale;
  g_time += g_dt;
  g_real += realDt;
  ++g_frames;
}

void Time::Reset() {
  g_dt = g_unscaledDt = 0;
  g_scale = 1;
  g_time = g_real = 0;
  g_frames = 0;
}

}  // namespace engine
