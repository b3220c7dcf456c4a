// Mouse and finger events from the device, for the engine's own event pump.
#pragma once
#include <SDL.h>

namespace engine {

/// Queues an SDL mouse or finger event as pointer input (main loop only).
void QueueSdlInputEvent(const SDL_Event& e);

}  // namespace engine
