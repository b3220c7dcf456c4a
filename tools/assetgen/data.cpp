// Remote configuration data: the declaration of every remote variable (name,
// type, declared default) and the values the local configuration service
// serves, which stand for the maker's current settings.
//
// RemoteConfig/RemoteConfigData.json: [{"VariableName", "Type" (0 number, 1 boolean, 2 string,
//   3 JSON, 4 float), "DefaultValue" (text)}, ...] in declaration order.
// RemoteConfig/RemoteConfigServed.json: {name: value} with a JSON number for numbers, true/false
//   for booleans and a string for string and JSON variables (a JSON variable's text is a document).
// Every declared variable is served: one the server leaves out would be stored as an empty value
// and hide its declared default.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "generators.h"

namespace assetgen {

namespace {

enum class DataType { NUMBER = 0, BOOLEAN = 1, STRING = 2, JSON = 3, NUMBER_FLOAT = 4 };

struct RemoteVariable {
  const char* name;
  DataType type;
  const char* declared;  // the default, as text
  const char* served;    // what the local service serves, as text in the same form
};

// Defaults are what the game does before it ever hears from the server: the full game with the
// maker's experiments switched off. The served values turn the newer variants on.
const RemoteVariable kVariables[] = {
    {"random_priority", DataType::JSON, "", ""},
    {"list_character_home_lock_ads_video", DataType::JSON, "", ""},
    {"lock_ads_new_character", DataType::BOOLEAN, "false", "true"},
    {"permanent_reward", DataType::BOOLEAN, "false", "true"},
    {"gameplay_new", DataType::NUMBER, "0", "0"},
    {"red_santa_default", DataType::BOOLEAN, "false", "false"},
    {"home_new", DataType::NUMBER, "0", "1"},
    {"option_ui_select_item", DataType::NUMBER, "1", "1"},
    {"option_ui_select_background", DataType::NUMBER, "1", "1"},
    {"item_comb_version", DataType::NUMBER, "0", "1"},
    {"item_comb_hair_version", DataType::NUMBER, "0", "1"},
    {"show_vfx_select_item", DataType::BOOLEAN, "true", "true"},
    {"use_decor_system", DataType::BOOLEAN, "true", "true"},
    {"show_button_take_picture_in_gameplay", DataType::BOOLEAN, "true", "true"},
    {"change_logic_button_take_picture", DataType::BOOLEAN, "false", "true"},
    {"rating_popup", DataType::BOOLEAN, "true", "true"},
    {"list_num_capture_show_rate", DataType::STRING, "2,5,10", "2,5,10"},
    {"auto_show_popup_halloween", DataType::BOOLEAN, "true", "true"},
    {"isvel_index", DataType::NUMBER, "-1", "-1"},
    {"num_ads_reward_unlock_halloween", DataType::NUMBER, "2", "2"},
};

// The typed JSON value of a text in the variable's form; a text that does not fit is a fault of this table.
nlohmann::ordered_json Typed(const RemoteVariable& v, const std::string& text) {
  auto bad = [&]() {
    return std::runtime_error(std::string("remote variable ") + v.name + ": bad value '" + text + "'");
  };
  switch (v.type) {
    case DataType::NUMBER: {
      std::size_t used = 0;
      int n = std::stoi(text, &used);
      if (used != text.size()) throw bad();
      return n;
    }
    case DataType::NUMBER_FLOAT: {
      std::size_t used = 0;
      float f = std::stof(text, &used);
      if (used != text.size()) throw bad();
      return f;
    }
    case DataType::BOOLEAN:
      if (text != "true" && text != "false") throw bad();
      return text == "true";
    case DataType::JSON:
      if (!text.empty() && !nlohmann::json::accept(text)) throw bad();
      return text;
    case DataType::STRING:
      return text;
  }
  throw bad();
}

}  // namespace

void GenerateData(AssetOut& out) {
  nlohmann::ordered_json declared = nlohmann::ordered_json::array();
  nlohmann::ordered_json served = nlohmann::ordered_json::object();
  for (const RemoteVariable& v : kVariables) {
    Typed(v, v.declared);  // a default the getters cannot parse would fail at every read
    declared.push_back(
        {{"VariableName", v.name}, {"Type", static_cast<int>(v.type)}, {"DefaultValue", v.declared}});
    served[v.name] = Typed(v, v.served);
  }
  out.WriteText("RemoteConfig/RemoteConfigData.json", declared.dump(2) + "\n");
  out.WriteText("RemoteConfig/RemoteConfigServed.json", served.dump(2) + "\n");
}

}  // namespace assetgen
