/*
 * Checks the helpers of CV_Utils one by one: version comparison, strict conversions, prefixed
 * logging that can be switched off, a delayed call in game time, and toasts that go to the log
 * until a handler is set.
 */
#include "services/cv_utils.h"

#include "services_fixture.h"

using CorvaneSDK::CV_Utils;

namespace {

using ServicesCvUtilsTest = ServicesTest;

TEST_F(ServicesCvUtilsTest, VersionCompareReadsPartsAsNumbersFromTheLeft) {
  struct Case {
    const char* v1;
    const char* v2;
    int expected;
  };
  // Parts are compared as numbers, and a missing part counts as 0: 1.10 beats 1.9 because 10 > 9,
  // and 1.2 equals 1.2.0.
  const Case cases[] = {
      {"1.10", "1.9", 1},
      {"1.2", "1.2.0", 0},
      {"2.0", "10.0", -1},
      {"1.2.3", "1.2.3", 0},
      {"1.2.1", "1.2", 1},
      {"", "0", 0},
      {"0.9", "", 1},
      {"1.0.0.1", "1.0.0.2", -1},
      // far too many digits: saturates instead of overflowing
      {"99999999999999999999999", "1", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CV_Utils::VersionCompare(c.v1, c.v2), c.expected) << c.v1 << " vs " << c.v2;
    // Swapping the arguments must flip the sign.
    EXPECT_EQ(CV_Utils::VersionCompare(c.v2, c.v1), -c.expected) << c.v2 << " vs " << c.v1;
  }
}

TEST_F(ServicesCvUtilsTest, ConversionsAreExact) {
  EXPECT_TRUE(CV_Utils::IntToBool(1));
  EXPECT_FALSE(CV_Utils::IntToBool(2));
  EXPECT_FALSE(CV_Utils::IntToBool(0));
  EXPECT_EQ(CV_Utils::BoolToInt(true), 1);
  EXPECT_TRUE(CV_Utils::StringToBool("TRUE"));
  // Letter case is ignored, spaces are not.
  EXPECT_FALSE(CV_Utils::StringToBool(" true"));
  EXPECT_FALSE(CV_Utils::StringToBool("1"));
  EXPECT_EQ(CV_Utils::ReplaceDataZero(0), 0);
}

TEST_F(ServicesCvUtilsTest, LogLinesCarryThePrefixAndAreDiscardedWhenOff) {
  CV_Utils::Log("hello");
  CV_Utils::SetLogEnabled(false);
  CV_Utils::Log("unseen", CV_Utils::LogType::Error);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"====> Corvane SDK: hello"});
}

TEST_F(ServicesCvUtilsTest, DelayedCallRunsOnceAfterItsGameTime) {
  int calls = 0;
  CV_Utils::DelayToCallCallback(0.5f, [&] { ++calls; });
  Frames(29);  // 0.483 s
  EXPECT_EQ(calls, 0);
  // 31 frames make 0.517 s, past the 0.5 s delay.
  Frames(2);
  EXPECT_EQ(calls, 1);
  // A further second shows the call does not repeat.
  Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(ServicesCvUtilsTest, ToastsGoToTheInterfaceOnceItIsThere) {
  CV_Utils::ShowToast("No Ads Available!");
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"Toast: No Ads Available!"});
  std::vector<std::string> shown;
  CV_Utils::SetToastHandler([&](const std::string& m) { shown.push_back(m); });
  CV_Utils::ShowToast("No Ads Available!");
  EXPECT_EQ(shown, std::vector<std::string>{"No Ads Available!"});
  // With a handler set, the toast no longer goes to the log.
  EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
