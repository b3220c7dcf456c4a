/*
 * Wraps the JSON library's value in a handle made of a shared document and a pointer to one node
 * inside it. Parsing creates a document; stepping to a member or element makes another handle on
 * the same one, so nothing is copied and a child keeps the whole document alive. Documents are
 * const, which lets handles share them. Reads go through Raw, which gives a null value for an
 * empty handle, and those that may fail run inside Read so that callers meet only JsonError.
 */
#include "engine/platform/json_value.h"

#include "engine/platform/internal/json_parse.h"
#include "engine/platform/internal/json_value_access.h"

namespace engine {

namespace {

// Static because Raw returns a reference, which has to outlive the call.
const nlohmann::json& Null() {
  static const nlohmann::json null;
  return null;
}

// Runs a read of the library, turning its exception into ours with the same message.
template <typename F>
auto Read(F&& read) -> decltype(read()) {
  try {
    // The return type follows the callable's, so a reference comes through as a reference and not
    // as a copy.
    return read();
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(e.what());
  }
}

}  // namespace

JsonValue JsonValueAccess::Own(nlohmann::json doc) {
  auto owned = std::make_shared<const nlohmann::json>(std::move(doc));
  // Taken before the move, which empties `owned`. The document itself stays at the same address
  // when the shared pointer moves.
  const void* node = owned.get();
  return JsonValue(std::move(owned), node);
}

const nlohmann::json& JsonValueAccess::Raw(const JsonValue& v) {
  return v._node ? *static_cast<const nlohmann::json*>(v._node) : Null();
}

JsonValue JsonValueAccess::Child(const JsonValue& owner, const nlohmann::json& node) {
  // Only the address of the node is kept, so passing a temporary would leave the handle dangling.
  return JsonValue(owner._doc, &node);
}

using A = JsonValueAccess;

JsonValue JsonValue::Parse(std::string_view text, std::string* why, int maxDepth) {
  // Failure still gives a handle that owns a document, a discarded one, so test the result with
  // IsDiscarded.
  return A::Own(ParseJsonLimited(text, why, maxDepth));
}

JsonValue JsonValue::EmptyObject() {
  static const JsonValue empty = A::Own(nlohmann::json::object());
  return empty;
}

JsonValue JsonValue::EmptyArray() {
  static const JsonValue empty = A::Own(nlohmann::json::array());
  return empty;
}

bool JsonValue::IsDiscarded() const {
  return A::Raw(*this).is_discarded();
}
bool JsonValue::IsNull() const {
  return A::Raw(*this).is_null();
}
bool JsonValue::IsObject() const {
  return A::Raw(*this).is_object();
}
bool JsonValue::IsArray() const {
  return A::Raw(*this).is_array();
}
bool JsonValue::IsString() const {
  return A::Raw(*this).is_string();
}
bool JsonValue::IsBool() const {
  return A::Raw(*this).is_boolean();
}
bool JsonValue::IsNumber() const {
  return A::Raw(*this).is_number();
}
bool JsonValue::IsInteger() const {
  return A::Raw(*this).is_number_integer();
}
bool JsonValue::IsUnsigned() const {
  return A::Raw(*this).is_number_unsigned();
}
std::string JsonValue::TypeName() const {
  return A::Raw(*this).type_name();
}
std::size_t JsonValue::Size() const {
  // The library counts members or elements; null is 0, and a string or number is 1, not its
  // length.
  return A::Raw(*this).size();
}
bool JsonValue::Contains(std::string_view key) const {
  return A::Raw(*this).contains(key);
}

JsonValue JsonValue::Find(std::string_view key) const {
  const nlohmann::json& j = A::Raw(*this);
  // A missing key or a non-object gives an empty handle here, where At throws.
  if (!j.is_object()) return {};
  auto it = j.find(key);
  return it == j.end() ? JsonValue() : A::Child(*this, *it);
}

JsonValue JsonValue::At(std::string_view key) const {
  // The lambda's explicit reference return type is essential: without it the lambda would return a
  // copy, and Child would keep the address of a temporary.
  return A::Child(*this, Read([&]() -> const nlohmann::json& { return A::Raw(*this).at(key); }));
}

JsonValue JsonValue::At(std::size_t i) const {
  return A::Child(*this, Read([&]() -> const nlohmann::json& { return A::Raw(*this).at(i); }));
}

std::vector<JsonValue> JsonValue::Elements() const {
  std::vector<JsonValue> out;
  // For an object this walks the member values; null yields nothing, and a single string or number
  // yields itself once.
  for (const nlohmann::json& e : A::Raw(*this)) out.push_back(A::Child(*this, e));
  return out;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  std::vector<std::pair<std::string, JsonValue>> out;
  const nlohmann::json& j = A::Raw(*this);
  // Needed because the library's iterators have keys only for objects and throw otherwise.
  if (!j.is_object()) return out;
  for (auto it = j.begin(); it != j.end(); ++it) out.emplace_back(it.key(), A::Child(*this, it.value()));
  return out;
}

std::string JsonValue::GetString() const {
  return Read([&] { return A::Raw(*this).get<std::string>(); });
}
bool JsonValue::GetBool() const {
  return Read([&] { return A::Raw(*this).get<bool>(); });
}
int JsonValue::GetInt() const {
  // The library converts between number kinds without a range check, so 3.9 reads as 3; a string
  // throws.
  return Read([&] { return A::Raw(*this).get<int>(); });
}
std::int64_t JsonValue::GetInt64() const {
  return Read([&] { return A::Raw(*this).get<std::int64_t>(); });
}
std::uint64_t JsonValue::GetUint64() const {
  return Read([&] { return A::Raw(*this).get<std::uint64_t>(); });
}
float JsonValue::GetFloat() const {
  return Read([&] { return A::Raw(*this).get<float>(); });
}
double JsonValue::GetDouble() const {
  return Read([&] { return A::Raw(*this).get<double>(); });
}

std::string JsonValue::Value(std::string_view key, const char* def) const {
  // The conversion selects the std::string overload; passing `def` on as it is would call this
  // function again. It must not be null.
  return Value(key, std::string(def));
}
std::string JsonValue::Value(std::string_view key, const std::string& def) const {
  // The default covers only a missing key. A member of the wrong type, or a value that is not an
  // object, throws JsonError.
  return Read([&] { return A::Raw(*this).value(key, def); });
}
int JsonValue::Value(std::string_view key, int def) const {
  return Read([&] { return A::Raw(*this).value(key, def); });
}
float JsonValue::Value(std::string_view key, float def) const {
  return Read([&] { return A::Raw(*this).value(key, def); });
}
bool JsonValue::Value(std::string_view key, bool def) const {
  return Read([&] { return A::Raw(*this).value(key, def); });
}

JsonValue JsonValue::Value(std::string_view key, const JsonValue& def) const {
  const nlohmann::json& j = A::Raw(*this);
  if (!j.is_object())  // the library's own complaint, as for the other defaults
    return Read([&]() -> JsonValue { return A::Own(j.value(key, nlohmann::json())); });
  // The default comes back as a handle on its own document, not copied into this one.
  JsonValue member = Find(key);
  return member ? member : def;
}

std::string JsonValue::Dump() const {
  // Writes one compact line and leaves non-ASCII text unescaped. Invalid UTF-8 is replaced by
  // U+FFFD where the library would otherwise throw, which matters because this call is not wrapped
  // in Read.
  return A::Raw(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
