// The bridge between JsonValue and the JSON library's own value, for the
// engine's own files only.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/platform/json_value.h"

namespace engine {

struct JsonValueAccess {
  /// A value owning `doc`.
  static JsonValue Own(nlohmann::json doc);
  /// The library's value (a null one for no value); lives as long as `v`.
  static const nlohmann::json& Raw(const JsonValue& v);
  /// `node`, which lies inside `owner`'s document, sharing that document.
  static JsonValue Child(const JsonValue& owner, const nlohmann::json& node);
};

}  // namespace engine
