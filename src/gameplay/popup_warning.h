// The confirmation asked before going home, replaying or taking the photo,
// with a do-not-ask-again box per kind that writes the profile at once.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/enums.h"
#include "kit/popup.h"

namespace engine {
class Node;
class Text;
class Toggle;
}  // namespace engine

class PopupWarning : public Popup {
 public:
  static constexpr const char* kTextBackHome = "Do you want to quit? All current progress will be lost.";
  static constexpr const char* kTextCamera = "Taking a photo will end play session.\nAre you sure?";
  static constexpr const char* kTextReplay = "Do you want to reset? All current progress will be lost.";

  /// Builds the popup (hidden) under `canvas`.
  static PopupWarning* Build(engine::Node* canvas);

  WARNING_TYPE warningType = WARNING_TYPE::backHome;
  engine::Text* _textDes = nullptr;
  /// The boxes and their containers, in the order home, photo, replay.
  std::array<engine::Toggle*, 3> _checkBoxes{};
  std::array<engine::Node*, 3> _checkBoxList{};

  /// What confirming does for each kind (set by the gameplay screen); empty does nothing.
  std::function<void()> onBackHome, onCamera, onReplay;

  using Popup::Init;
  /// Shows the message and box of `type`; an unknown kind changes nothing.
  void Init(WARNING_TYPE type);
  void OnClickConfirm();
  /// The message of a kind; empty for an unknown kind.
  static std::string TextOf(WARNING_TYPE type);
  void OnShow() override;
};
