// The base of every popup: a full-screen rectangle with a dimming image and
// a panel. It gives all popups the same opening and closing animations and
// a guard against double taps: while an opening or closing animation runs,
// show and hide requests are ignored. Popups start inactive, are shown by
// activating them, and deactivate themselves when a hide animation ends.
#pragma once
#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class RectTransform;
}  // namespace engine

class Popup : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Set when the popup is built; not owned.
  /// The popup's full-screen rectangle (its own node's).
  engine::RectTransform* _rectTransform = nullptr;
  /// The dimming image behind the panel.
  engine::Image* _mask = nullptr;
  /// The panel; carries a CanvasGroup for its opacity.
  engine::Node* _panel = nullptr;
  /// Opacity of the dimming image while open.
  float _targetAlpha = 0.7f;
  /// False while an opening or closing animation runs.
  bool _isAllowClick = true;

  /// Seconds of the animations.
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kMoveTime = 0.5f;

  /// Dimmer and panel transparent, panel at scale 0 and at rest, the popup filling its parent.
  void Reset();
  /// Opens with a zoom from 1.5 and a fade; ignored while an animation runs.
  virtual void OnShow();
  /// Closes with OnFadeOut, then calls `callback`; dropped while an animation runs.
  virtual void OnHide(Callback callback = {});
  /// Zooms out and fades, deactivates, then calls `callback`. Runs whatever else is running.
  void OnFadeOut(Callback callback);
  /// Shrinks the panel into `target` (a button it came from), deactivates, then calls `callback`.
  void OnMoveToTarget(engine::Node* target, Callback callback);
  /// Opens by sliding the panel up from below the screen; ignored while an animation runs.
  void OnMoveUp(Callback callback = {});
  /// Closes by sliding the panel down off the screen, deactivates, then calls `callback`.
  void OnMoveDown(Callback callback = {});
  /// The close button: "Button", then OnHide.
  virtual void OnClickClose();
  /// Fills a popup that shows state (the daily reward, the theme shop); the show operations that say so call
  /// it.
  virtual void Init() {}

  /// The panel's rest position (local to the popup), taken when the popup was created.
  engine::Vector3 panelRestPosition() const { return _panelRest; }

  void Awake() override;

 protected:
  float PanelAlpha() const;
  void SetPanelAlpha(float a);
  float MaskAlpha() const;
  void SetMaskAlpha(float a);
  /// Stops the animation that is running, without its end step.
  void StopAnimation();
  float RectHeight() const;

 private:
  engine::CanvasGroup* PanelGroup() const;
  /// Takes the panel's rest position and gives it its group opacity, once the panel is known.
  void SetUpParts();
  engine::SequenceHandle NewAnimation();
  void Finish(bool deactivate, const Callback& callback);

  engine::Vector3 _panelRest{};
  bool _partsSet = false;
  engine::SequenceHandle _anim;
};
