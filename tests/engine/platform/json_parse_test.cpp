/*
 * Pins down how bracket depth is counted in raw text, and which reasons the limited parser gives
 * when it refuses a document.
 */
#include "engine/platform/internal/json_parse.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

using namespace engine;

namespace {

TEST(JsonLimitsTest, DepthCountsOnlyBracketsOutsideStrings) {
  struct Case {
    std::string text;
    int depth;
  };
  // The result is the deepest point reached: the third text opens {, [, { and [ for 4. In the last
  // one, closers with nothing open do not take the count below zero, so the two openers still give
  // 2.
  const Case cases[] = {
      {"1", 0},      {"[]", 1}, {R"({"a": [1, {"b": []}]})", 4}, {R"(["[[[[", "\"[[[", {"k]]": "}}"}])", 2},
      {"]]]][[", 2},  // not JSON: the parser says so, the count stays sane
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNestingDepth(c.text), c.depth) << c.text;
  std::string why;
  EXPECT_FALSE(ParseJsonLimited(std::string(64, '[') + std::string(64, ']'), &why).is_discarded());
  EXPECT_TRUE(ParseJsonLimited(std::string(65, '[') + std::string(65, ']'), &why).is_discarded());
  EXPECT_EQ(why, "nests deeper than 64 levels");
  EXPECT_TRUE(ParseJsonLimited("{\"a\":", &why).is_discarded());
  EXPECT_EQ(why, "is not valid JSON");
}

}  // namespace
