#include "engine/platform/services/remote_config_value.h"

#include <gtest/gtest.h>

#include "engine/platform/services/http_url.h"

using engine::HttpUrl;
using engine::RemoteConfigValue;

namespace {

TEST(PlatformRemoteConfigValueTest, EachViewReadsTheTextItsOwnWay) {
  struct Case {
    const char* text;
    double number;
    bool boolean;
  };
  const Case cases[] = {{"2.9", 2.9, false}, {"-2.9", -2.9, false}, {" 7 ", 7, false}, {"+3", 3, false},
                        {"true", 0, true},  {"TRUE", 0, true},     {"1", 1, true},    {"yes", 0, true},
                        {"on", 0, true},    {"false", 0, false},   {"", 0, false},    {"1e400", 0, false},
                        {"2,5", 0, false},  {"{}", 0, false}};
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

TEST(PlatformHttpUrlTest, SplitsOriginAndPathOrRefuses) {
  struct Case {
    const char* url;
    const char* origin;  // null: refused
    const char* path;
  };
  const Case cases[] = {{"http://127.0.0.1:8080/config.json", "http://127.0.0.1:8080", "/config.json"},
                        {"https://example.com", "https://example.com", "/"},
                        {"https://example.com?v=2", "https://example.com", "/?v=2"},
                        {"http://h/a/b?x=1#frag", "http://h", "/a/b?x=1"},
                        {"ftp://h/x", nullptr, nullptr},
                        {"http:///x", nullptr, nullptr},
                        {"example.com/x", nullptr, nullptr},
                        {"http://user@h/x", nullptr, nullptr}};
  for (const Case& c : cases) {
    auto u = HttpUrl::Parse(c.url);
    if (!c.origin) {
      EXPECT_FALSE(u) << c.url;
      continue;
    }
    ASSERT_TRUE(u) << c.url;
    EXPECT_EQ(u->origin, c.origin);
    EXPECT_EQ(u->path, c.path);
  }
}

}  // namespace
