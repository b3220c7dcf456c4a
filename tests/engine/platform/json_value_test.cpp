/*
 * Takes JsonValue from text to typed reads: parsing with a reason on refusal, strict reads that
 * throw JsonError, the tolerant Find, iteration, and values that outlive their document. The last
 * test goes through the global build settings, which it saves first and puts back at the end.
 */
#include "engine/platform/json_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/build_settings.h"
#include "engine/platform/internal/build_settings_json.h"

using namespace engine;

namespace {

TEST(JsonValueTest, ParseRefusesTooDeepAndBrokenDocuments) {
  struct Case {
    std::string text;
    bool discarded;
    std::string why;
  };
  const Case cases[] = {
      {std::string(64, '[') + std::string(64, ']'), false, ""},
      {std::string(65, '[') + std::string(65, ']'), true, "nests deeper than 64 levels"},
      {"{\"a\":", true, "is not valid JSON"},
      {"", true, "is not valid JSON"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so the first row also shows that a successful parse gives no reason.
    std::string why;
    const JsonValue v = JsonValue::Parse(c.text, &why);
    EXPECT_EQ(v.IsDiscarded(), c.discarded) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

TEST(JsonValueTest, StrictReadsThrowTheLibrarysComplaintAndDefaultsOnlyWhenAbsent) {
  // The default passed to Value picks the result type: 2.75 read with an int default is cut to 2,
  // with a float default it stays 2.75. A member that is present with the wrong type, null
  // included, throws instead of giving the default.
  const JsonValue j = JsonValue::Parse(R"({"n": 2.75, "s": "hi", "b": true, "list": [1, 2], "nul": null})");
  EXPECT_EQ(j.Value("n", 0), 2);  // numbers convert as the library converts them
  EXPECT_FLOAT_EQ(j.Value("n", 0.0f), 2.75f);
  EXPECT_EQ(j.Value("s", ""), "hi");
  EXPECT_EQ(j.Value("missing", "dflt"), "dflt");
  EXPECT_EQ(j.Value("b", false), true);
  EXPECT_EQ(j.Value("list", JsonValue::EmptyObject()).Size(), 2u);
  EXPECT_TRUE(j.Value("missing", JsonValue::EmptyObject()).IsObject());
  EXPECT_EQ(j.At("list").At(1).GetInt(), 2);

  struct Bad {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so each row carries its own
    // failing read.
    void (*read)(const JsonValue&);
    const char* message;
  };
  const Bad bad[] = {
      {"text as number", [](const JsonValue& v) { v.Value("s", 0); }, "type must be number, but is string"},
      {"null as text", [](const JsonValue& v) { v.Value("nul", ""); }, "type must be string, but is null"},
      {"member of a list", [](const JsonValue& v) { v.At("list").Value("x", 0); },
       "cannot use value() with array"},
      {"missing member", [](const JsonValue& v) { v.At("nope"); }, "key 'nope' not found"},
      {"past the end", [](const JsonValue& v) { v.At("list").At(2); }, "array index 2 is out of range"},
      {"index of an object", [](const JsonValue& v) { v.At(0); }, "cannot use at() with object"},
  };
  for (const auto& b : bad) {
    try {
      b.read(j);
      ADD_FAILURE() << b.what << " did not throw";
    } catch (const JsonError& e) {
      // Matched as a part of the text, because the library puts its own error prefix in front of
      // the message.
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << b.what << ": " << e.what();
    }
  }
}

TEST(JsonValueTest, LookUpsAndIterationFollowTheDocument) {
  // Declared outside the block so that they are still held when `doc` is destroyed at its end.
  JsonValue list, first;
  {
    const JsonValue doc = JsonValue::Parse(R"({"z": {"k": [3, "x"]}, "a": 1, "nul": null})");
    EXPECT_TRUE(doc.Find("nul"));  // a JSON null is a value, a missing member is none
    EXPECT_TRUE(doc.Find("nul").IsNull());
    EXPECT_FALSE(doc.Find("missing"));
    EXPECT_FALSE(doc.At("a").Find("k"));  // a number has no members
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.Members()) keys.push_back(key);
    // Keys come out sorted, not in the order written: "z" stands first in the text and last here.
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "nul", "z"}));
    list = doc.At("z").At("k");
    first = list.Elements().front();
  }
  // the members outlive the document they were taken from
  EXPECT_EQ(first.GetInt(), 3);
  EXPECT_EQ(list.Dump(), R"([3,"x"])");
  EXPECT_EQ(JsonValue::Parse("5").Elements().size(), 1u);  // a range loop visits a plain value once
  EXPECT_TRUE(JsonValue::Parse("null").Elements().empty());
  EXPECT_TRUE(JsonValue().Elements().empty());
  EXPECT_EQ(JsonValue::Parse(R"({"a": 1, "b": 2})").Elements().size(), 2u);
}

TEST(JsonValueTest, BuildSettingsHandOutCopiesOfTheirLists) {
  const nlohmann::json saved = BuildSettingsJson();
  // The outer braces become an object because their one element is a pair that starts with a
  // string; {"A", 2} holds no such pairs and becomes an array of two.
  SetBuildSettingsJson({{"units", {"A", 2}}});
  const JsonValue units = BuildSettings::Get("units");
  // Empties the global settings while `units` is still held; the reads below work only if `units`
  // does not depend on them.
  SetBuildSettingsJson(nlohmann::json::object());
  ASSERT_TRUE(units.IsArray());
  EXPECT_EQ(units.At(0).GetString(), "A");
  EXPECT_EQ(units.At(1).Dump(), "2");
  EXPECT_FALSE(BuildSettings::Get("units"));
  SetBuildSettingsJson(saved);
}

}  // namespace
