#include "picker/item_slot.h"

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event_data.h"

using namespace engine;

void ItemSlot::OnDrop(PointerEventData& eventData) {
  Debug::Log("on drop");
  Node* dragged = eventData.pointerDrag;
  if (!dragged) return;
  // interface nodes are placed in world units: the element lands on the slot wherever its anchors are
  const Vector3 at = node()->position();
  dragged->SetPosition({at.x, at.y, dragged->position().z});
}
