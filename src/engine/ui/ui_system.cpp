/*
 * Resets the shared event system and the layout rebuilder, then registers the canvas renderer.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

void UiSystem::Reset() {
  EventSystem::Get().Reset();
  LayoutRebuilder::Reset();
  CanvasRenderer::Register();
}

}  // namespace engine
