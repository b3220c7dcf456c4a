/*
 * Refuses deeply nested JSON before the parser builds anything from it. JsonNestingDepth is a
 * plain scan that checks no syntax, not even that brackets match in kind; ParseJsonLimited leaves
 * that to the parser and reports either failure as a discarded value.
 */
#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

namespace engine {

int JsonNestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // Stops early: with a limit of 2, "[[[[" returns 3 at the third bracket.
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers do not go below zero, or "]][[[" would count as 1, not 3.
      --depth;
    }
  }
  return deepest;
}

nlohmann::json ParseJsonLimited(std::string_view text, std::string* why, int maxDepth) {
  if (JsonNestingDepth(text, maxDepth) > maxDepth) {
    if (why) *why = "nests deeper than " + std::to_string(maxDepth) + " levels";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() && why) *why = "is not valid JSON";
  return j;
}

}  // namespace engine
