/*
 * Translates SDL mouse and finger events into Input's pointer queue and ignores other event types.
 * SDL measures y from the top and the engine from the bottom, hence the subtraction from the
 * screen height.
 */
#include "engine/input/internal/sdl_input.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {
constexpr int kMouseFinger = -100;  // SDL finger ids are >= 0
}  // namespace

void QueueSdlInputEvent(const SDL_Event& e) {
  const float h = static_cast<float>(Screen::height());
  const float w = static_cast<float>(Screen::width());
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can mirror touches as mouse events marked SDL_TOUCH_MOUSEID; skipping them keeps a
      // touch from being queued twice.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        Input::QueuePointerDown(kMouseFinger, {static_cast<float>(e.button.x), h - e.button.y});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        Input::QueuePointerUp(kMouseFinger, {static_cast<float>(e.button.x), h - e.button.y});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::QueuePointerMove(kMouseFinger, {static_cast<float>(e.motion.x), h - e.motion.y});
      break;
    case SDL_FINGERDOWN:
      // Finger coordinates are fractions of the window: on a 1000 by 500 screen, x 0.5 and y 0.2
      // become 500 and 400.
      Input::QueuePointerDown(static_cast<int>(e.tfinger.fingerId), {e.tfinger.x * w, h - e.tfinger.y * h});
      break;
    case SDL_FINGERMOTION:
      Input::QueuePointerMove(static_cast<int>(e.tfinger.fingerId), {e.tfinger.x * w, h - e.tfinger.y * h});
      break;
    case SDL_FINGERUP:
      Input::QueuePointerUp(static_cast<int>(e.tfinger.fingerId), {e.tfinger.x * w, h - e.tfinger.y * h});
      break;
    default:
      break;
  }
}

}  // namespace engine
