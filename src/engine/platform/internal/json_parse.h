// The JSON library's own value, parsed with the nesting limit. Only the
// engine's own files include this; the game reads JSON through JsonValue.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/platform/json_depth.h"

namespace engine {

/// Parses `text` as one JSON document no deeper than `maxDepth`. A discarded value when it is not JSON
/// or nests deeper; `why` (when given) then says which. Never throws.
nlohmann::json ParseJsonLimited(std::string_view text, std::string* why = nullptr,
                                int maxDepth = kJsonMaxDepth);

}  // namespace engine
