/*
 * Opens the consent form three times and checks what its callback receives: false for the decline
 * button, true for the agree button, and an empty optional when the form's node is destroyed
 * unanswered.
 */
#include "services/consent_form_overlay.h"

#include <optional>

#include "overlay_fixture.h"

using CorvaneSDK::ConsentFormOverlay;

namespace {

using ServicesConsentFormTest = ServicesOverlayTest;

TEST_F(ServicesConsentFormTest, TheConsentFormReportsTheTappedAnswerOrItsDisappearance) {
  std::vector<std::optional<bool>> answers;
  ConsentFormOverlay::Open([&](std::optional<bool> a) { answers.push_back(a); });
  Frames(1);
  TapNode("ConsentForm/Backdrop/Panel/btnDecline");
  Frames(1);
  EXPECT_EQ(engine::Node::Find("ConsentForm", true), nullptr);
  ConsentFormOverlay::Open([&](std::optional<bool> a) { answers.push_back(a); });
  Frames(1);
  TapNode("ConsentForm/Backdrop/Panel/btnAgree");
  // Destroyed without a tap, the form still answers once, with nullopt.
  ConsentFormOverlay* gone = ConsentFormOverlay::Open([&](std::optional<bool> a) { answers.push_back(a); });
  engine::Node::Destroy(gone->node());
  Frames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<bool>>{false, true, std::nullopt}));
}

}  // namespace
