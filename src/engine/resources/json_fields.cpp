/*
 * Reads single members of a JSON object without letting a wrong type throw. Each public read finds
 * the member through Member(), tests its type before converting, and falls back to the default, or
 * to an empty value for objects. An absent member is silent, while a present one that does not fit
 * is reported through Wrong(). A JSON null is present, so it warns too.
 */
#include "engine/resources/json_fields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/debug_log.h"
#include "engine/platform/internal/json_value_access.h"

namespace engine {

namespace {

// The member, or nullptr when `j` is no object or lacks it.
const nlohmann::json* Member(const JsonValue& value, std::string_view key) {
  const nlohmann::json& j = JsonValueAccess::Raw(value);
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

void Wrong(std::string_view source, std::string_view key, std::string_view wanted, const nlohmann::json& v) {
  Debug::LogWarning(std::string(source) + ": \"" + std::string(key) + "\" should be " + std::string(wanted) +
                    ", not " + v.type_name() + "; the default is used");
}

bool FiniteFloat(const nlohmann::json& v, float* out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // Checked as a double before narrowing: 1e39 is finite there but does not fit a float. On
  // failure *out is left unwritten.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  *out = static_cast<float>(d);
  return true;
}

}  // namespace

std::string JsonString(const JsonValue& j, std::string_view key, const std::string& def,
                       std::string_view source) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return def;
  if (v->is_string()) return v->get<std::string>();
  Wrong(source, key, "text", *v);
  return def;
}

float JsonFloat(const JsonValue& j, std::string_view key, float def, std::string_view source) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return def;
  float f;
  if (FiniteFloat(*v, &f)) return f;
  Wrong(source, key, "a finite number", *v);
  return def;
}

int JsonInt(const JsonValue& j, std::string_view key, int def, std::string_view source) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return def;
  // Compared in its unsigned type, so 3000000000 is refused and not wrapped. A number written as
  // 3.0 is stored as floating point and fails both tests.
  if (v->is_number_unsigned() && v->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX))
    return static_cast<int>(v->get<std::uint64_t>());
  // is_number_integer() is true for unsigned values too; without the exclusion
  // 18446744073709551615 would convert to -1 and pass.
  if (v->is_number_integer() && !v->is_number_unsigned() && v->get<std::int64_t>() >= INT32_MIN &&
      v->get<std::int64_t>() <= INT32_MAX)
    return static_cast<int>(v->get<std::int64_t>());
  Wrong(source, key, "a whole number", *v);
  return def;
}

bool JsonBool(const JsonValue& j, std::string_view key, bool def, std::string_view source) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  Wrong(source, key, "true or false", *v);
  return def;
}

std::vector<float> JsonFloats(const JsonValue& j, std::string_view key, std::vector<float> def,
                              std::string_view source) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return def;
  // The default also fixes the length: with three numbers in def, a list of two is refused.
  if (v->is_array() && v->size() == def.size()) {
    std::vector<float> out(def.size());
    bool ok = true;
    // Stops at the first bad element; the partly filled list is dropped, so the caller gets the
    // whole list or the whole default.
    for (size_t i = 0; i < out.size() && ok; ++i) ok = FiniteFloat((*v)[i], &out[i]);
    if (ok) return out;
  }
  Wrong(source, key, "a list of " + std::to_string(def.size()) + " numbers", *v);
  return def;
}

JsonValue JsonObject(const JsonValue& j, std::string_view key, std::string_view source) {
  const nlohmann::json* v = Member(j, key);
  if (!v) return {};
  if (v->is_object()) return JsonValueAccess::Child(j, *v);
  Wrong(source, key, "an object", *v);
  return {};
}

}  // namespace engine
