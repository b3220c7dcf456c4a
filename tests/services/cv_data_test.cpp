/*
 * Checks how CV_Data resolves a variable: the name must be declared in the Remote Config asset,
 * then a value in PlayerPrefs stored in the type's own form wins, and otherwise the declared
 * default text is parsed. Text that does not parse, and names that are not declared, give a
 * neutral value and a log line. The declarations are loaded once and kept, so a test that removes
 * the asset must also reset the services layer.
 */
#include "services/cv_data.h"

#include "services_fixture.h"

using CorvaneSDK::CV_Data;
using engine::PlayerPrefs;

namespace {

class ServicesCvDataTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Type goes with the getter the tests use: 0 GetIntData, 1 GetBoolData, 2 GetStringData, 3
    // GetJsonData, 4 GetFloatData. The malformed defaults feed the parsing tests below.
    Declare(R"([
      {"VariableName": "num", "Type": 0, "DefaultValue": "7"},
      {"VariableName": "flagTrueCaps", "Type": 1, "DefaultValue": "True"},
      {"VariableName": "flagOne", "Type": 1, "DefaultValue": "1"},
      {"VariableName": "flagYes", "Type": 1, "DefaultValue": "yes"},
      {"VariableName": "flagFalse", "Type": 1, "DefaultValue": "false"},
      {"VariableName": "text", "Type": 2, "DefaultValue": "2,5,10"},
      {"VariableName": "emptyText", "Type": 2, "DefaultValue": ""},
      {"VariableName": "doc", "Type": 3, "DefaultValue": "{\"a\":1}"},
      {"VariableName": "ratio", "Type": 4, "DefaultValue": "1.5"},
      {"VariableName": "badNum", "Type": 0, "DefaultValue": "seven"},
      {"VariableName": "badRatio", "Type": 4, "DefaultValue": "1.5x"},
      {"VariableName": "spacedNum", "Type": 0, "DefaultValue": " -3 "}
    ])");
  }
};

TEST_F(ServicesCvDataTest, DeclaredVariablesReadTheStoreElseTheirParsedDefault) {
  // nothing stored yet: the declared defaults
  EXPECT_EQ(CV_Data::GetIntData("num"), 7);
  // The default is " -3 ", so surrounding spaces are ignored.
  EXPECT_EQ(CV_Data::GetIntData("spacedNum"), -3);
  EXPECT_FLOAT_EQ(CV_Data::GetFloatData("ratio"), 1.5f);
  EXPECT_EQ(CV_Data::GetStringData("text"), "2,5,10");
  EXPECT_EQ(CV_Data::GetJsonData("doc"), "{\"a\":1}");
  // An empty default counts as a text, distinct from the nullopt of an undeclared name.
  EXPECT_EQ(CV_Data::GetStringData("emptyText"), std::optional<std::string>(""));

  // stored values win over the defaults, in the form each type is stored in
  PlayerPrefs::SetInt("num", 3);
  PlayerPrefs::SetFloat("ratio", 0.25f);
  PlayerPrefs::SetString("text", "1,2");
  // Booleans are stored as integers, and both flags get the opposite of their default, so a getter
  // that fell back would be caught.
  PlayerPrefs::SetInt("flagTrueCaps", 0);
  PlayerPrefs::SetInt("flagFalse", 1);
  EXPECT_EQ(CV_Data::GetIntData("num"), 3);
  EXPECT_FLOAT_EQ(CV_Data::GetFloatData("ratio"), 0.25f);
  EXPECT_EQ(CV_Data::GetStringData("text"), "1,2");
  EXPECT_FALSE(CV_Data::GetBoolData("flagTrueCaps"));
  EXPECT_TRUE(CV_Data::GetBoolData("flagFalse"));

  // a value stored in another type's form is not read: the default shows through
  PlayerPrefs::SetString("num", "9");
  EXPECT_EQ(CV_Data::GetIntData("num"), 7);
  // a stored boolean other than 1 is false
  PlayerPrefs::SetInt("flagFalse", 2);
  EXPECT_FALSE(CV_Data::GetBoolData("flagFalse"));
}

TEST_F(ServicesCvDataTest, BooleanDefaultsAreTrueOnlyForTheWordTrue) {
  struct Case {
    const char* key;
    bool expected;
  };
  for (const Case& c :
       {Case{"flagTrueCaps", true}, Case{"flagOne", false}, Case{"flagYes", false}, Case{"flagFalse", false}})
    EXPECT_EQ(CV_Data::GetBoolData(c.key), c.expected) << c.key;
  // "1" and "yes" are faults of the asset: said once each, on the debug log
  auto lines = TakeLog();
  EXPECT_TRUE(Has(lines, "Remote Config default of flagOne is not true or false: '1'; using false"));
  EXPECT_TRUE(Has(lines, "Remote Config default of flagYes is not true or false: 'yes'; using false"));
  // flagTrueCaps and flagFalse are well-formed and must log nothing, so only two lines remain.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ServicesCvDataTest, UnparsableDefaultsGiveTheNeutralValueWithOneWarning) {
  EXPECT_EQ(CV_Data::GetIntData("badNum"), 0);
  // The repeated read must not warn again: the log below has one line for badNum.
  EXPECT_EQ(CV_Data::GetIntData("badNum"), 0);
  // "1.5x" starts with a number, but the whole text must parse, so the result is 0 and not 1.5.
  EXPECT_FLOAT_EQ(CV_Data::GetFloatData("badRatio"), 0.0f);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "Remote Config default of badNum is not a whole number: 'seven'; using 0",
                           "Remote Config default of badRatio is not a number: '1.5x'; using 0"}));
  // a stored value still wins over the broken default
  PlayerPrefs::SetInt("badNum", 4);
  EXPECT_EQ(CV_Data::GetIntData("badNum"), 4);
}

TEST_F(ServicesCvDataTest, UndeclaredNamesGiveNeutralValuesAndNoTextAtAll) {
  PlayerPrefs::SetInt("nope", 5);  // even a stored value under the name is not read
  PlayerPrefs::SetString("nope2", "x");
  EXPECT_EQ(CV_Data::GetIntData("nope"), 0);
  EXPECT_FLOAT_EQ(CV_Data::GetFloatData("nope"), 0.0f);
  EXPECT_FALSE(CV_Data::GetBoolData("nope"));
  EXPECT_EQ(CV_Data::GetStringData("nope2"), std::nullopt);
  EXPECT_EQ(CV_Data::GetJsonData("nope2"), std::nullopt);
  EXPECT_EQ(CV_Data::GetIntData("NUM"), 0);  // names are case-sensitive
  auto lines = TakeLog();
  // One line per lookup, with no merging of repeats: three for nope, two for nope2, one for NUM,
  // hence the indices 0, 3 and 5.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "====> Corvane SDK: Fetching Remote Config Data Key nope not found!");
  EXPECT_EQ(lines[3], "====> Corvane SDK: Fetching Remote Config Data Key nope2 not found!");
  EXPECT_EQ(lines[5], "====> Corvane SDK: Fetching Remote Config Data Key NUM not found!");
}

TEST_F(ServicesCvDataTest, WithoutTheAssetEveryNameIsUndeclared) {
  std::filesystem::remove(assets / "RemoteConfig" / "RemoteConfigData.json");
  // The loaded copy of the asset has to go too, or the removed file could still be served from
  // memory.
  engine::Resources::UnloadUnusedAssets();
  CorvaneSDK::ServicesLayer::ResetForTests();  // forget the loaded declarations
  CorvaneSDK::CV_Utils::SetLogEnabled(true);
  EXPECT_EQ(CV_Data::GetIntData("num"), 0);
  EXPECT_EQ(CV_Data::GetStringData("text"), std::nullopt);
  EXPECT_TRUE(Has(TakeLog(), "====> Corvane SDK: Fetching Remote Config Data Key text not found!"));
}

TEST_F(ServicesCvDataTest, MalformedDeclarationsAreLeftOutAndTheRestStillCount) {
  Declare(R"([
    {"VariableName": "good", "Type": 0, "DefaultValue": "4"},
    {"VariableName": "noType", "DefaultValue": "1"},
    {"VariableName": "badType", "Type": 9, "DefaultValue": "1"},
    {"VariableName": "numberDefault", "Type": 0, "DefaultValue": 3}
  ])");
  CorvaneSDK::ServicesLayer::ResetForTests();
  CorvaneSDK::CV_Utils::SetLogEnabled(true);
  EXPECT_EQ(CV_Data::GetIntData("good"), 4);
  // Its default is the JSON number 3 and not a string, so the whole declaration is dropped and the
  // name reads as undeclared: 0.
  EXPECT_EQ(CV_Data::GetIntData("numberDefault"), 0);
  int leftOut = 0;
  for (const auto& l : TakeLog()) leftOut += l.find("is left out") != std::string::npos;
  // noType, badType and numberDefault, one line each.
  EXPECT_EQ(leftOut, 3);
}

}  // namespace
