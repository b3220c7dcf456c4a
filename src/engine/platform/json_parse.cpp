/*
 * Parses a text only after a scan has shown its nesting to be within the limit, and reports
 * failure through a discarded value.
 */
#include "engine/platform/internal/json_parse.h"

namespace engine {

nlohmann::json ParseJsonLimited(std::string_view text, std::string* why, int maxDepth) {
  if (JsonNestingDepth(text, maxDepth) > maxDepth) {
    if (why) *why = "nests deeper than " + std::to_string(maxDepth) + " levels";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  // The final false turns exceptions off; empty text also comes back discarded.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() && why) *why = "is not valid JSON";
  return j;
}

}  // namespace engine
