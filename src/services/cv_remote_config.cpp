#include "services/cv_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/platform/debug_log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/storage/json_limits.h"

namespace CorvaneSDK {

std::shared_ptr<const CV_RemoteConfig> CV_RemoteConfig::Load(const std::string& resourcePath) {
  auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
  if (!asset) return nullptr;
  return Parse(asset->text, resourcePath);
}

std::shared_ptr<const CV_RemoteConfig> CV_RemoteConfig::Parse(const std::string& json,
                                                              const std::string& source) {
  std::string why = "is not a JSON array";
  nlohmann::json j = engine::ParseJsonLimited(json, &why);
  if (!j.is_array()) {
    engine::Debug::LogError("Remote config declarations " + source + " are refused: the document " + why);
    return nullptr;
  }
  auto config = std::make_shared<CV_RemoteConfig>();
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    bool ok = e.is_object() && e.contains("VariableName") && e["VariableName"].is_string() &&
              !e["VariableName"].get<std::string>().empty() && e.contains("Type") &&
              e["Type"].is_number_integer() && e["Type"].get<int>() >= 0 && e["Type"].get<int>() <= 4 &&
              e.contains("DefaultValue") && e["DefaultValue"].is_string();
    if (!ok) {
      engine::Debug::LogError(
          "Remote config declaration " + std::to_string(i) + " of " + source +
          " is left out: it needs a VariableName, a Type from 0 to 4 and a text DefaultValue: " + e.dump());
      continue;
    }
    config->_data.push_back({e["VariableName"].get<std::string>(),
                             static_cast<RemoteConfigData::DATA_TYPE>(e["Type"].get<int>()),
                             e["DefaultValue"].get<std::string>()});
  }
  return config;
}

const RemoteConfigData* CV_RemoteConfig::Find(const std::string& key) const {
  for (const RemoteConfigData& d : _data)
    if (d.VariableName == key) return &d;
  return nullptr;
}

}  // namespace CorvaneSDK
