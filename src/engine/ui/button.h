// A pressable control: a press released over it calls every onClick
// listener, in the order they were added, when it is interactable.
#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Listeners run on the main thread during the event dispatch of the frame.
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
