/*
 * Builds the rating question and records that it was answered. Both handlers check _isAllowClick,
 * store the same flag and hide the popup; the yes handler also starts the review request in
 * between. Build makes no close button, so the two answers are its only buttons.
 */
#include "home/popup_rating.h"

#include "core/data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/in_app_review.h"
#include "home/popup_frame.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

// Returns the button so that Build can attach the handler in the same statement. Centres at 175
// and -175 with a width of 320 leave 30 units between the two.
Button* Answer(const char* name, Node* panel, const char* art, const char* label, float x) {
  Button* b = MakeButton(name, panel, art, Anchor::Bottom, {x, 100}, {320, 150});
  MakeText("Text", b->node(), label, 48, Color::white(), Anchor::Center, {0, 8}, {280, 90});
  ButtonZoom::Add(b->node());
  return b;
}

}  // namespace

PopupRating* PopupRating::Build(Node* canvas) {
  Node* root = MakeStretch("PopupRating", canvas)->node();
  auto* popup = root->AddComponent<PopupRating>();
  popup->_mask = MakeFill("Mask", root, Color(0, 0, 0, 0.7f));
  Node* panel = PopupFrame::MakePanel(root, {0, 0}, {820, 820}, "Rate us", 760);
  popup->_panel = panel;
  MakeText("Question", panel, "Enjoying your salon?\nTell us with a few stars!", 46, kInk, Anchor::Top,
           {0, -200}, {720, 150});
  MakeImage("Stars", panel, "UI/Settings/rateStars", Anchor::Center, {0, -20}, {580, 130});
  Answer("BtnYes", panel, "UI/Theme/Christmas/BtnGreenLong", "Rate", 175)->onClick.AddListener([popup] {
    popup->OnClickBtnYes();
  });
  Answer("BtnNo", panel, "UI/Theme/Christmas/BtnRedLong", "No, thanks", -175)->onClick.AddListener([popup] {
    popup->OnClickBtnNo();
  });
  popup->Reset();
  root->SetActive(false);
  return popup;
}

void PopupRating::OnClickBtnYes() {
  if (!_isAllowClick) return;
  AudioManager::PlayIfRunning("Button");
  // Stored before the review is requested, so the answer counts whatever becomes of the request.
  DataManager::Get().SetIsDoneShowRating(1);
  // With no InAppReview instance the request is skipped and the popup still hides.
  if (InAppReview* review = InAppReview::Instance()) review->RequestReviewFlow();
  OnHide();
}

void PopupRating::OnClickBtnNo() {
  if (!_isAllowClick) return;
  AudioManager::PlayIfRunning("Button");
  // The same value as for yes: the saved data does not tell the two answers apart.
  DataManager::Get().SetIsDoneShowRating(1);
  OnHide();
}
