// Interfaces a component implements to receive pointer events. The event
// system sends each event to the nearest node, from the one hit upwards,
// that has an active and enabled component implementing it.
#pragma once

namespace engine {

struct PointerEventData;

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Sent at press time to the node that would take a drag (a scroll view stops its glide here).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// Sent to the node under the pointer when a drag ends over it.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  /// Called on the main thread during the event dispatch; eventData lives for the call.
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
