/*
 * Drives the consent flow against a fake service and checks the order of its three callbacks, the
 * request it sends and what the mediation is told afterwards. InitConsent asks for a consent
 * update first; if that succeeds and a form is required, the flow waits until DismissForm on the
 * fake ends it. Tests that loop over cases reset the frame loop and the services' static state,
 * then install a new fake before the manager is created.
 */
#include "services/consent_manager.h"

#include "engine/platform/internal/build_settings_json.h"
#include "engine/scene/node.h"
#include "services/mediation_manager.h"
#include "services/rewarded.h"
#include "services_fixture.h"

using CorvaneSDK::ConsentManager;
using CorvaneSDK::MediationManager;

namespace {

class ServicesConsentTest : public ServicesTest {
 protected:
  ConsentManager* Create() { return engine::Node::Create("ConsentManager")->AddComponent<ConsentManager>(); }
  /// Starts the flow with callbacks that record their order.
  void Run(ConsentManager* m) {
    m->InitConsent([this] { order.push_back("done"); }, [this] { order.push_back("pause"); },
                   [this] { order.push_back("resume"); });
  }
  std::vector<std::string> order;
};

TEST_F(ServicesConsentTest, TheCallbacksComeInTheOrderOfTheFlow) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    std::optional<engine::ConsentError> updateError;
    bool formRequired;
    std::optional<engine::ConsentError> formError;
    // Decides whether done follows a closed form: with false the flow ends at resume, except when
    // the form failed, which still reports done.
    bool canRequestAdsAfterForm;
    // The order once InitConsent has returned, and the order after DismissForm. They are equal
    // where no form is left open.
    V beforeDismiss, after;
  };
  const Case cases[] = {
      {"no form needed",
       std::nullopt,
       false,
       std::nullopt,
       true,
       {"pause", "resume", "done"},
       {"pause", "resume", "done"}},
      {"form answered", std::nullopt, true, std::nullopt, true, {"pause"}, {"pause", "resume", "done"}},
      {"form closed without ads", std::nullopt, true, std::nullopt, false, {"pause"}, {"pause", "resume"}},
      {"form failed",
       std::nullopt,
       true,
       engine::ConsentError{3, "load"},
       false,
       {"pause"},
       {"pause", "resume", "done"}},
      {"update failed", engine::ConsentError{1, "offline"}, true, std::nullopt, true, {"done"}, {"done"}},
  };
  for (const Case& c : cases) {
    engine::FrameLoop::Get().ResetAll();
    CorvaneSDK::ServicesLayer::ResetForTests();
    // A fresh fake per case, so no form or error set by the case before can leak into this one.
    consent = std::make_shared<engine::FakeConsentService>();
    CorvaneSDK::CV_Services::SetConsent(consent);
    consent->updateError = c.updateError;
    consent->formRequired = c.formRequired;
    consent->formError = c.formError;
    consent->canRequestAdsAfterForm = c.canRequestAdsAfterForm;
    order.clear();
    ConsentManager* m = Create();
    EXPECT_EQ(ConsentManager::Instance, m);
    Run(m);
    EXPECT_EQ(order, c.beforeDismiss) << c.name;
    // Runs in every case, even with no form open; there it must add no callback.
    consent->DismissForm();
    EXPECT_EQ(order, c.after) << c.name;
  }
}

TEST_F(ServicesConsentTest, AFormClosedAfterTheManagerWentIsIgnored) {
  consent->formRequired = true;
  ConsentManager* m = Create();
  Run(m);
  ASSERT_EQ(order, (std::vector<std::string>{"pause"}));
  engine::Node::Destroy(m->node());
  Frames(1);
  consent->DismissForm();  // the service answers late, into a freed manager
  EXPECT_EQ(order, (std::vector<std::string>{"pause"}));
}

TEST_F(ServicesConsentTest, TheRequestTagsNoMinorAndOnlyTestModeNamesTheDevices) {
  Run(Create());
  ASSERT_EQ(consent->requests.size(), 1u);
  EXPECT_FALSE(consent->requests[0].tagForUnderAgeOfConsent);
  EXPECT_EQ(consent->requests[0].debugGeography, engine::ConsentDebugGeography::Disabled);
  EXPECT_TRUE(consent->requests[0].testDeviceHashedIds.empty());

  // Resets only the frame loop, so the same fake keeps counting and the debug manager's request
  // lands at index 1.
  engine::FrameLoop::Get().ResetAll();
  engine::SetBuildSettingsJson({{"consentDebug", true}, {"consentTestDevices", {"abc123", "def456"}}});
  ConsentManager* m = Create();
  EXPECT_TRUE(m->isDebug());
  Run(m);
  Run(m);  // the flow runs once
  // One request from each manager: the second Run on the debug manager adds none.
  ASSERT_EQ(consent->requests.size(), 2u);
  EXPECT_EQ(consent->requests[1].debugGeography, engine::ConsentDebugGeography::EEA);
  EXPECT_EQ(consent->requests[1].testDeviceHashedIds, (std::vector<std::string>{"abc123", "def456"}));
}

TEST_F(ServicesConsentTest, TheAnswerOnTheFormIsWhatTheMediationIsTold) {
  engine::SetBuildSettingsJson({{"rewardedAdUnits", {"A"}}});
  // Both answers are tried, so a hasUserConsent that stayed at a fixed value would fail one pass.
  for (bool agreed : {false, true}) {
    engine::FrameLoop::Get().ResetAll();
    CorvaneSDK::ServicesLayer::ResetForTests();
    consent = std::make_shared<engine::FakeConsentService>();
    mediation = std::make_shared<engine::FakeAdMediationService>();
    CorvaneSDK::CV_Services::SetConsent(consent);
    CorvaneSDK::CV_Services::SetMediation(mediation);
    consent->formRequired = true;
    consent->agreedOnForm = agreed;
    engine::Node* n = engine::Node::Create("MediationManager");
    n->AddComponent<CorvaneSDK::Rewarded>();
    n->AddComponent<MediationManager>();
    // what start-up does when consent is settled
    Create()->InitConsent(
        [] {
          MediationManager::Instance()->Init();
          ConsentManager::IsDoneConsent = true;
        },
        nullptr, nullptr);
    EXPECT_FALSE(ConsentManager::IsDoneConsent);
    // The mediation must not start while the form is open, since its consent flag comes from the
    // answer.
    EXPECT_EQ(mediation->initializeCalls, 0);
    consent->DismissForm();
    EXPECT_TRUE(ConsentManager::IsDoneConsent);
    EXPECT_EQ(mediation->initializeCalls, 1);
    EXPECT_EQ(mediation->hasUserConsent, agreed);
  }
}

TEST_F(ServicesConsentTest, WithoutAServiceTheFlowSettlesWithoutAForm) {
  CorvaneSDK::CV_Services::SetConsent(nullptr);
  // With no form to show, neither pause nor resume is called.
  Run(Create());
  EXPECT_EQ(order, std::vector<std::string>{"done"});
}

}  // namespace
