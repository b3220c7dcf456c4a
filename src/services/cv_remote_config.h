// The declaration asset: every remote variable the game knows, in order.
// It is a JSON array of {"VariableName", "Type" (0 number, 1 boolean,
// 2 string, 3 JSON, 4 float), "DefaultValue" (text)}. An entry that does
// not have that shape is left out with a log line; the others still count.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/remote_config_data.h"

namespace CorvaneSDK {

class CV_RemoteConfig {
 public:
  /// Resource path of the one declaration asset.
  static constexpr const char* RESOURCE_PATH = "RemoteConfig/RemoteConfigData";

  /// Reads the asset at `resourcePath`; null when it is missing or is not a JSON array.
  static std::shared_ptr<const CV_RemoteConfig> Load(const std::string& resourcePath = RESOURCE_PATH);
  /// Reads a declaration text; null when it is not a JSON array. `source` names it in log lines.
  static std::shared_ptr<const CV_RemoteConfig> Parse(const std::string& json, const std::string& source);

  /// The declared variables, in declaration order.
  const std::vector<RemoteConfigData>& Data() const { return _data; }
  /// The first declaration named `key` (exact, case-sensitive), or null.
  const RemoteConfigData* Find(const std::string& key) const;

 private:
  std::vector<RemoteConfigData> _data;
};

}  // namespace CorvaneSDK
