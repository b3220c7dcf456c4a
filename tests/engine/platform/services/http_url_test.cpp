/*
 * Feeds addresses to HttpUrl::Parse and checks that each is either split into an origin and the
 * path to request from it, or refused.
 */
#include "engine/platform/services/http_url.h"

#include <gtest/gtest.h>

using engine::HttpUrl;

namespace {

TEST(PlatformHttpUrlTest, SplitsOriginAndPathOrRefuses) {
  struct Case {
    const char* url;
    const char* origin;  // null: refused
    const char* path;
  };
  // A bare host gets the path "/", a query straight after the host gets a slash put before it, and
  // the fragment is dropped, so "/a/b?x=1#frag" becomes "/a/b?x=1".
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
