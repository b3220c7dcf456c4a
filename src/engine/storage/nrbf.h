// The MS-NRBF binary object format, for one object of a plain class whose
// members are Boolean / Int32 primitives and arrays of them. The writer lays
// the stream out as the reference serializer does: header, library record,
// a class record with members and types, inline primitive values, each
// non-null array as a member reference with its single-primitive array
// record after the class, null arrays as null records, message end.
// The reader takes any legal layout of such a stream (arrays inline or
// referenced in any order, runs of nulls) and rejects everything else
// without reading past the end.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NrbfType { Boolean, Int32, BooleanArray, Int32Array };

struct NrbfMember {
  std::string name;
  NrbfType type = NrbfType::Int32;
  bool boolValue = false;
  std::int32_t intValue = 0;
  /// Array members: nullopt is a null array.
  std::optional<std::vector<bool>> boolArray;
  std::optional<std::vector<std::int32_t>> intArray;
};

struct NrbfObject {
  std::string className;
  std::string libraryName;
  std::vector<NrbfMember> members;
};

/// Serialises one object.
std::vector<std::uint8_t> WriteNrbf(const NrbfObject& object);

/// Parses one object; nullopt (and the reason in *error when given) for anything malformed or unsupported.
std::optional<NrbfObject> ReadNrbf(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine
