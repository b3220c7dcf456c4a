/*
 * Turns a JSON text of variable declarations into an immutable, ordered list that is looked up by
 * name. Load fetches the text asset and hands its text to Parse, which refuses a document that is
 * not an array but drops only the faulty entries of one that is. An empty array therefore gives a
 * valid config with no variables, not null.
 */
#include "services/cv_remote_config.h"

#include "engine/platform/debug_log.h"
#include "engine/platform/json_value.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"

namespace CorvaneSDK {

std::shared_ptr<const CV_RemoteConfig> CV_RemoteConfig::Load(const std::string& resourcePath) {
  auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
  if (!asset) return nullptr;
  return Parse(asset->text, resourcePath);
}

std::shared_ptr<const CV_RemoteConfig> CV_RemoteConfig::Parse(const std::string& json,
                                                              const std::string& source) {
  std::string why = "is not a JSON array";
  const engine::JsonValue j = engine::JsonValue::Parse(json, &why);
  if (!j.IsArray()) {
    engine::Debug::LogError("Remote config declarations " + source + " are refused: the document " + why);
    return nullptr;
  }
  auto config = std::make_shared<CV_RemoteConfig>();
  const std::vector<engine::JsonValue> declarations = j.Elements();
  for (size_t i = 0; i < declarations.size(); ++i) {
    const engine::JsonValue& e = declarations[i];
    const engine::JsonValue name = e.Find("VariableName"), type = e.Find("Type"),
                            def = e.Find("DefaultValue");
    // The kind checks come before the reads, and the range 0 to 4 keeps the later cast to
    // DATA_TYPE within the declared types. An empty DefaultValue is accepted; an empty
    // VariableName is not.
    bool ok = name.IsString() && !name.GetString().empty() && type.IsInteger() && type.GetInt() >= 0 &&
              type.GetInt() <= 4 && def.IsString();
    if (!ok) {
      engine::Debug::LogError(
          "Remote config declaration " + std::to_string(i) + " of " + source +
          " is left out: it needs a VariableName, a Type from 0 to 4 and a text DefaultValue: " + e.Dump());
      continue;
    }
    config->_data.push_back(
        {name.GetString(), static_cast<RemoteConfigData::DATA_TYPE>(type.GetInt()), def.GetString()});
  }
  return config;
}

// Linear scan, so the first of two entries with the same name wins. The pointer refers into this
// config and must not outlive it.
const RemoteConfigData* CV_RemoteConfig::Find(const std::string& key) const {
  for (const RemoteConfigData& d : _data)
    if (d.VariableName == key) return &d;
  return nullptr;
}

}  // namespace CorvaneSDK
