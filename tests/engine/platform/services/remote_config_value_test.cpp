/*
 * Reads a set of texts through the number, boolean and string views of one value type, then checks
 * a value that was given no text.
 */
#include "engine/platform/services/remote_config_value.h"

#include <gtest/gtest.h>

using engine::RemoteConfigValue;

namespace {

TEST(PlatformRemoteConfigValueTest, EachViewReadsTheTextItsOwnWay) {
  struct Case {
    const char* text;
    double number;
    bool boolean;
  };
  // A number must fill the whole text apart from spaces around it: "2,5" gives 0, not 2. "1e400"
  // does not fit a double and also gives 0.
  const Case cases[] = {{"2.9", 2.9, false}, {"-2.9", -2.9, false}, {" 7 ", 7, false}, {"+3", 3, false},
                        {"true", 0, true},   {"TRUE", 0, true},     {"1", 1, true},    {"yes", 0, true},
                        {"on", 0, true},     {"false", 0, false},   {"", 0, false},    {"1e400", 0, false},
                        {"2,5", 0, false},   {"{}", 0, false}};
  for (const Case& c : cases) {
    RemoteConfigValue v{std::string(c.text)};
    EXPECT_TRUE(v.hasValue());
    EXPECT_DOUBLE_EQ(v.NumberValue(), c.number) << c.text;
    EXPECT_EQ(v.BooleanValue(), c.boolean) << c.text;
    EXPECT_EQ(v.StringValue(), c.text);
  }
  RemoteConfigValue none;
  EXPECT_FALSE(none.hasValue());
  EXPECT_EQ(none.NumberValue(), 0);
  EXPECT_FALSE(none.BooleanValue());
  EXPECT_EQ(none.StringValue(), "");
}

}  // namespace
