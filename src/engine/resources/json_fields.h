// Typed reads of one member of a JSON object from an asset or a file. The
// JSON library throws when a member holds another type than asked for; an
// asset with a name given as a number must not stop the game, so each read
// here checks the type, keeps the default when it is wrong and says so.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_value.h"

namespace engine {

/// `key` of the object `j` as text; `def` when it is absent (or `j` is no object), `def` and a warning
/// naming `source` when it holds another type.
std::string JsonString(const JsonValue& j, std::string_view key, const std::string& def,
                       std::string_view source);
/// `key` as a finite number; `def` when absent, `def` and a warning when of another type or out of range.
float JsonFloat(const JsonValue& j, std::string_view key, float def, std::string_view source);
/// `key` as a whole number that fits an int; as JsonFloat otherwise.
int JsonInt(const JsonValue& j, std::string_view key, int def, std::string_view source);
/// `key` as true/false; as JsonFloat otherwise.
bool JsonBool(const JsonValue& j, std::string_view key, bool def, std::string_view source);
/// `key` as a list of as many finite numbers as `def` holds; as JsonFloat otherwise.
std::vector<float> JsonFloats(const JsonValue& j, std::string_view key, std::vector<float> def,
                              std::string_view source);
/// `key` when it holds an object, else no value (a warning when it holds something else).
JsonValue JsonObject(const JsonValue& j, std::string_view key, std::string_view source);

}  // namespace engine
