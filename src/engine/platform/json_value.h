// A read-only JSON value for the game's parsers, kept apart from the JSON
// library so that only the engine's own files see it. A value is a view into
// a parsed document it shares ownership of: copies are cheap and a member
// taken out stays valid after its parent is gone.
//
// Two kinds of reads: the Get*/Value/At reads behave as the library does and
// throw JsonError on a wrong type (a parser catches it once for the whole
// record); the Is*/Find reads never throw. For reads that keep a default and
// say so, see engine/resources/json_fields.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/json_depth.h"

namespace engine {

/// A read of the wrong type or of a missing member; what() is the library's own message.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonValue {
 public:
  /// No value at all (a member that is not there); reads as null.
  JsonValue() = default;
  /// Parses one document no deeper than `maxDepth`. A discarded value when it is not JSON or nests
  /// deeper; `why` (when given) then says which. Never throws.
  static JsonValue Parse(std::string_view text, std::string* why = nullptr, int maxDepth = kJsonMaxDepth);
  /// An empty object or array, as the default of a Value read.
  static JsonValue EmptyObject();
  static JsonValue EmptyArray();

  /// False for no value (a Find that found nothing); a JSON null is a value.
  explicit operator bool() const { return _node != nullptr; }
  bool IsDiscarded() const;
  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsBool() const;
  bool IsNumber() const;
  /// A whole number, signed or not.
  bool IsInteger() const;
  bool IsUnsigned() const;
  /// "object", "array", "string", "number", "boolean", "null" or "discarded".
  std::string TypeName() const;

  /// Members of an object, elements of an array, 0 for null, 1 for anything else.
  std::size_t Size() const;
  /// Whether this is an object with the member `key`.
  bool Contains(std::string_view key) const;
  /// The member `key`, or no value when this is no object or lacks it.
  JsonValue Find(std::string_view key) const;
  /// The member `key` or element `i`; throws when this is not an object (array) or lacks it.
  JsonValue At(std::string_view key) const;
  JsonValue At(std::size_t i) const;
  /// What a range loop over the value visits: an array's elements, an object's member values, nothing
  /// for null, the value itself for anything else.
  std::vector<JsonValue> Elements() const;
  /// An object's members by key (empty for anything else).
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  /// The value as text, a number (any number or true/false converts) or true/false; throws on another type.
  std::string GetString() const;
  bool GetBool() const;
  int GetInt() const;
  std::int64_t GetInt64() const;
  std::uint64_t GetUint64() const;
  float GetFloat() const;
  double GetDouble() const;
  /// Member `key` as the default's type, the default when absent; throws when this is not an object or
  /// the member has another type.
  std::string Value(std::string_view key, const char* def) const;
  std::string Value(std::string_view key, const std::string& def) const;
  int Value(std::string_view key, int def) const;
  float Value(std::string_view key, float def) const;
  bool Value(std::string_view key, bool def) const;
  JsonValue Value(std::string_view key, const JsonValue& def) const;

  /// Compact JSON text; bytes that are not UTF-8 are replaced.
  std::string Dump() const;

 private:
  friend struct JsonValueAccess;
  JsonValue(std::shared_ptr<const void> doc, const void* node) : _doc(std::move(doc)), _node(node) {}
  std::shared_ptr<const void> _doc;  // the library's document this value lies in
  const void* _node = nullptr;       // the library's value inside it
};

}  // namespace engine
