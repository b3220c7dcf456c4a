/*
 * Animates a popup's panel and dimmer open and closed, with one sequence at a time that ends in
 * Finish. Opening methods clear the click guard, call Reset and then set the panel's starting
 * pose; closing methods start from the panel's current pose and deactivate the node at the end.
 * OnShow, OnHide and OnMoveUp respect the guard, while OnFadeOut, OnMoveToTarget and OnMoveDown
 * replace whatever is running.
 */
#include "kit/popup.h"

#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tweens.h"
#include "engine/time/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio_manager.h"

using namespace engine;

void Popup::Awake() {
  SetUpParts();
}

void Popup::SetUpParts() {
  // Before _panel is assigned this returns without setting the flag, so Reset or StopAnimation can
  // try again later. The rest position is read once, before an animation can move the panel.
  if (_partsSet || !_panel) return;
  _partsSet = true;
  if (!_rectTransform) _rectTransform = RectTransform::Of(node());
  _panelRest = _panel->localPosition();
  if (!_panel->GetComponent<CanvasGroup>()) _panel->AddComponent<CanvasGroup>();
}

CanvasGroup* Popup::PanelGroup() const {
  return _panel ? _panel->GetComponent<CanvasGroup>() : nullptr;
}

float Popup::PanelAlpha() const {
  CanvasGroup* g = PanelGroup();
  return g ? g->alpha() : 0;
}

void Popup::SetPanelAlpha(float a) {
  if (CanvasGroup* g = PanelGroup()) g->SetAlpha(a);
}

float Popup::MaskAlpha() const {
  return _mask ? _mask->color().a : 0;
}

void Popup::SetMaskAlpha(float a) {
  if (!_mask) return;
  Color c = _mask->color();
  c.a = a;
  _mask->SetColor(c);
}

float Popup::RectHeight() const {
  return _rectTransform ? _rectTransform->rect().height : 0;
}

void Popup::StopAnimation() {
  SetUpParts();
  _anim.Kill();
  _anim = {};
}

// The replaced animation does not reach Finish, so its callback is dropped.
SequenceHandle Popup::NewAnimation() {
  // one animation at a time: a new one replaces the running one instead of fighting it over the panel
  StopAnimation();
  _anim = Tweens::Sequence(node());
  return _anim;
}

void Popup::Finish(bool deactivate, const Callback& callback) {
  // Guard and deactivation come before the callback, so a callback that shows this popup again is
  // neither ignored nor undone by a late deactivation.
  _isAllowClick = true;
  if (deactivate) node()->SetActive(false);
  if (callback) callback();
}

void Popup::Reset() {
  SetUpParts();
  SetMaskAlpha(0);
  SetPanelAlpha(0);
  if (_panel) {
    _panel->SetLocalScale({0, 0, 1});
    // back to rest too, so a popup that last flew into a button opens in its place
    _panel->SetLocalPosition(_panelRest);
  }
  node()->SetLocalScale({1, 1, 1});
  if (_rectTransform) {
    _rectTransform->SetAnchors({0, 0}, {1, 1});
    _rectTransform->SetOffsetMin({0, 0});
    _rectTransform->SetOffsetMax({0, 0});
  } else {
    node()->SetLocalPosition({0, 0, 0});
  }
}

void Popup::OnShow() {
  if (!_isAllowClick) return;
  _isAllowClick = false;
  Reset();
  // Must follow Reset, which leaves the panel at scale 0.
  if (_panel) _panel->SetLocalScale({1.5f, 1.5f, 1});
  NewAnimation()
      .Append(DOScale(_panel, 1.0f, kFadeTime).SetEase(Ease::OutSine))
      .Join(DOFade(
          node(), [this] { return PanelAlpha(); }, [this](float a) { SetPanelAlpha(a); }, 1, kFadeTime))
      .Join(DOFade(
          node(), [this] { return MaskAlpha(); }, [this](float a) { SetMaskAlpha(a); }, _targetAlpha,
          kFadeTime))
      .OnComplete([this] { Finish(false, {}); });
}

void Popup::OnHide(Callback callback) {
  if (!_isAllowClick) return;
  OnFadeOut(std::move(callback));
}

void Popup::OnFadeOut(Callback callback) {
  _isAllowClick = false;
  NewAnimation()
      .Append(DOScale(_panel, 1.5f, kFadeTime).SetEase(Ease::OutSine))
      .Join(DOFade(
          node(), [this] { return PanelAlpha(); }, [this](float a) { SetPanelAlpha(a); }, 0, kFadeTime))
      .Join(DOFade(
          node(), [this] { return MaskAlpha(); }, [this](float a) { SetMaskAlpha(a); }, 0, kFadeTime))
      .OnComplete([this, callback] { Finish(true, callback); });
}

void Popup::OnMoveToTarget(Node* target, Callback callback) {
  _isAllowClick = false;
  auto seq = NewAnimation();
  // Unlike in OnFadeOut, the dimmer is not faded and stays until Finish deactivates the node.
  // Without a target the panel shrinks in place.
  seq.Append(DOScale(_panel, 0.0f, kMoveTime).SetEase(Ease::OutSine))
      .Join(DOFade(
          node(), [this] { return PanelAlpha(); }, [this](float a) { SetPanelAlpha(a); }, 0, kMoveTime));
  if (target && _panel) seq.Join(DOMove(_panel, target->position(), kMoveTime));
  seq.OnComplete([this, callback] { Finish(true, callback); });
}

void Popup::OnMoveUp(Callback callback) {
  if (!_isAllowClick) return;
  _isAllowClick = false;
  Reset();
  if (_panel) {
    _panel->SetLocalScale({1, 1, 1});
    // With a height of 1000 the panel starts 1100 below rest, a tenth more than the full height.
    _panel->SetLocalPosition(_panelRest - Vector3{0, 1.1f * RectHeight(), 0});
  }
  // Both fades start with the slide and end at 0.3 s, so the panel is fully opaque before it
  // arrives at 0.5 s.
  NewAnimation()
      .Append(DOLocalMove(_panel, _panelRest, kMoveTime))
      .Insert(0, DOFade(
                     node(), [this] { return PanelAlpha(); }, [this](float a) { SetPanelAlpha(a); }, 1,
                     kFadeTime))
      .Insert(0, DOFade(
                     node(), [this] { return MaskAlpha(); }, [this](float a) { SetMaskAlpha(a); },
                     _targetAlpha, kFadeTime))
      .OnComplete([this, callback] { Finish(false, callback); });
}

void Popup::OnMoveDown(Callback callback) {
  _isAllowClick = false;
  // The dimmer goes at once, while the panel keeps its opacity for the slide and turns transparent
  // on arrival.
  SetMaskAlpha(0);
  NewAnimation()
      .Append(DOLocalMove(_panel, _panelRest - Vector3{0, RectHeight(), 0}, kMoveTime))
      .AppendCallback([this] { SetPanelAlpha(0); })
      .OnComplete([this, callback] { Finish(true, callback); });
}

void Popup::OnClickClose() {
  // The sound is requested even when OnHide then ignores the tap.
  AudioManager::PlayIfRunning("Button");
  OnHide();
}
