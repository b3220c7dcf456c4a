// An accessory sample in the interface: pressing it puts a copy of the
// accessory under the finger, so the player carries it onto the customer.
// Its picture stays hidden while that carry lasts.
#pragma once
#include <functional>

#include "core/enums.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class AccessoriesController : public engine::Component, public engine::IPointerDownHandler {
 public:
  struct Hooks {
    /// The gameplay screen blocks input (a page turns); empty: never.
    std::function<bool()> isBlocked;
  };
  static Hooks hooks;

  ACCESSORIES_TYPE accType = ACCESSORIES_TYPE::glasses;
  int accID = 0;
  /// The sample's picture (set when the sample is built).
  engine::Image* accSpr = nullptr;
  engine::RectTransform* rect = nullptr;

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  /// Shows the picture again once the carry it started has ended.
  void Update() override;

  /// The event a carry of kind `type` and id `id` sends; empty for clothes.
  static std::string CarryEvent(ACCESSORIES_TYPE type, int id);

 private:
  bool _carrying = false;
};
