// A drop target for a dragged interface element: the element is snapped
// onto the slot when it is released over it.
#pragma once
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

class ItemSlot : public engine::Component, public engine::IDropHandler {
 public:
  void OnDrop(engine::PointerEventData& eventData) override;
};
