/*
 * Converts one object with boolean, int32 and array members to and from a binary record stream.
 * WriteNrbf puts out a header, a library record, the class record with its member values, and then
 * the arrays those values refer to. ReadNrbf runs Parse over a bounds-checked cursor; bad input
 * throws Malformed inside and comes out as an empty result with a reason. Parse accepts more
 * layouts than the writer makes, such as inline arrays and null runs, so a change to one side must
 * be checked against the other.
 */
#include "engine/storage/nrbf.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Record types, binary types and primitive types of the format.
enum : std::uint8_t {
  kHeader = 0,
  kClassWithMembersAndTypes = 5,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
};
// The first set tells a single value from an array, the second gives the element type; Parse
// combines the two bytes into one NrbfType.
enum : std::uint8_t { kBtPrimitive = 0, kBtPrimitiveArray = 7 };
enum : std::uint8_t { kPtBoolean = 1, kPtInt32 = 8 };

// Ids the writer uses, with arrays numbered from 3 on. The reader takes whatever ids the stream
// declares.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kRootId = 1;
// Limits applied when reading: string length in bytes, and members in the class record.
constexpr std::uint32_t kMaxString = 1u << 16;
constexpr std::int32_t kMaxMembers = 4096;

// --- writing -------------------------------------------------------------------

struct Out {
  std::vector<std::uint8_t> b;
  void U8(std::uint8_t v) { b.push_back(v); }
  // Lowest byte first, whatever the machine's own order; 258 becomes 2, 1, 0, 0.
  void I32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // The length goes first, seven bits per byte from the low end, with the top bit set while more
  // follow: 300 becomes 0xAC 0x02. An empty string still writes one zero byte.
  void Str(const std::string& s) {
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t byte = n & 0x7f;
      n >>= 7;
      if (n) byte |= 0x80;
      b.push_back(byte);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
  }
};

bool IsArray(NrbfType t) {
  return t == NrbfType::BooleanArray || t == NrbfType::Int32Array;
}
std::uint8_t PrimitiveOf(NrbfType t) {
  return (t == NrbfType::Boolean || t == NrbfType::BooleanArray) ? kPtBoolean : kPtInt32;
}
// Meaningful for array members only. An array that is present but empty is not null, and the
// difference survives a round trip.
bool IsNullArray(const NrbfMember& m) {
  return m.type == NrbfType::BooleanArray ? !m.boolArray.has_value() : !m.intArray.has_value();
}

// --- reading -------------------------------------------------------------------

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct In {
  const std::uint8_t* p;
  std::size_t n, at = 0;
  // `at` stays at or below `n`, so the subtraction cannot wrap; testing at + k > n could overflow
  // for a huge k.
  void Need(std::size_t k) const {
    if (k > n - at) throw Malformed("truncated at byte " + std::to_string(at));
  }
  std::uint8_t U8() {
    Need(1);
    return p[at++];
  }
  std::int32_t I32() {
    Need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[at + i]) << (8 * i);
    at += 4;
    return static_cast<std::int32_t>(v);
  }
  std::string Str() {
    std::uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts run 0, 7, 14, 21, 28, so a length has at most five bytes and the shift stays below
      // 32.
      if (shift > 28) throw Malformed("bad string length");
      std::uint8_t byte = U8();
      len |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) break;
    }
    if (len > kMaxString) throw Malformed("string too long");
    Need(len);
    std::string s(reinterpret_cast<const char*>(p + at), len);
    at += len;
    return s;
  }
};

struct Array {
  std::uint8_t primitive;
  std::vector<std::int32_t> values;  // booleans as 0/1
};

// Expects the record type byte to be consumed already; reads id, length, element type and then the
// values.
Array ReadArrayBody(In& in, std::int32_t* id) {
  *id = in.I32();
  std::int32_t len = in.I32();
  std::uint8_t pt = in.U8();
  if (len < 0) throw Malformed("negative array length");
  if (pt != kPtBoolean && pt != kPtInt32) throw Malformed("unsupported array element type");
  std::size_t width = pt == kPtBoolean ? 1 : 4;
  in.Need(static_cast<std::size_t>(len) * width);  // before allocating: an oversized length fails here
  Array a{pt, {}};
  a.values.reserve(static_cast<std::size_t>(len));
  for (std::int32_t i = 0; i < len; ++i) {
    if (pt == kPtBoolean) {
      std::uint8_t v = in.U8();
      if (v > 1) throw Malformed("bad boolean");
      a.values.push_back(v);
    } else {
      a.values.push_back(in.I32());
    }
  }
  return a;
}

// PrimitiveOf does not tell an array from a single value, so callers must pass array members only.
// An empty array leaves the optional set, not null.
void Fill(NrbfMember& m, const Array& a) {
  if (a.primitive != PrimitiveOf(m.type)) throw Malformed("array of the wrong element type for " + m.name);
  if (m.type == NrbfType::BooleanArray) {
    m.boolArray.emplace();
    for (auto v : a.values) m.boolArray->push_back(v != 0);
  } else {
    m.intArray = a.values;
  }
}

NrbfObject Parse(In& in) {
  if (in.U8() != kHeader) throw Malformed("no serialisation header");
  std::int32_t rootId = in.I32();
  in.I32();  // header id
  // The operands are read left to right, major version before minor; swapping them would swap the
  // fields.
  if (in.I32() != 1 || in.I32() != 0) throw Malformed("unsupported format version");

  std::map<std::int32_t, std::string> libraries;
  std::map<std::int32_t, Array> arrays;
  // Resolved after the last record, because an array may follow the class that refers to it, as it
  // does in WriteNrbf's output.
  std::map<std::size_t, std::int32_t> refs;  // member index -> referenced id
  std::optional<NrbfObject> obj;
  std::int32_t objId = 0;

  for (;;) {
    std::uint8_t rt = in.U8();
    if (rt == kMessageEnd) break;
    if (rt == kBinaryLibrary) {
      std::int32_t id = in.I32();
      libraries[id] = in.Str();
    } else if (rt == kArraySinglePrimitive) {
      std::int32_t id;
      Array a = ReadArrayBody(in, &id);
      if (!arrays.emplace(id, std::move(a)).second) throw Malformed("duplicate object id");
    } else if (rt == kClassWithMembersAndTypes) {
      if (obj) throw Malformed("more than one class record");
      obj.emplace();
      objId = in.I32();
      obj->className = in.Str();
      std::int32_t count = in.I32();
      if (count < 0 || count > kMaxMembers) throw Malformed("bad member count");
      // Each name takes at least one byte, so a count larger than the remaining input fails before
      // the members are allocated.
      in.Need(static_cast<std::size_t>(count));
      obj->members.resize(static_cast<std::size_t>(count));
      for (auto& m : obj->members) m.name = in.Str();
      std::vector<std::uint8_t> bt(static_cast<std::size_t>(count));
      // All kind bytes come before the first type byte, hence two passes.
      for (auto& t : bt) t = in.U8();
      for (std::size_t i = 0; i < bt.size(); ++i) {
        if (bt[i] != kBtPrimitive && bt[i] != kBtPrimitiveArray) throw Malformed("unsupported member kind");
        std::uint8_t pt = in.U8();
        if (pt != kPtBoolean && pt != kPtInt32) throw Malformed("unsupported member type");
        bool array = bt[i] == kBtPrimitiveArray;
        obj->members[i].type = pt == kPtBoolean ? (array ? NrbfType::BooleanArray : NrbfType::Boolean)
                                                : (array ? NrbfType::Int32Array : NrbfType::Int32);
      }
      std::int32_t lib = in.I32();
      // The library record has to come before the class record that names it.
      auto li = libraries.find(lib);
      if (li == libraries.end()) throw Malformed("class names an unknown library");
      obj->libraryName = li->second;
      // member values
      int nullsLeft = 0;
      for (std::size_t i = 0; i < obj->members.size(); ++i) {
        NrbfMember& m = obj->members[i];
        if (!IsArray(m.type)) {
          if (m.type == NrbfType::Boolean) {
            std::uint8_t v = in.U8();
            if (v > 1) throw Malformed("bad boolean");
            m.boolValue = v != 0;
          } else {
            m.intValue = in.I32();
          }
          continue;
        }
        // A null run covers array members only, and the later ones have no bytes of their own. A
        // run of 3 empties this array member and the next two; plain values in between are still
        // read.
        if (nullsLeft > 0) {
          --nullsLeft;
          continue;
        }
        std::uint8_t vt = in.U8();
        if (vt == kObjectNull) continue;
        if (vt == kObjectNullMultiple256 || vt == kObjectNullMultiple) {
          std::int32_t k = vt == kObjectNullMultiple256 ? in.U8() : in.I32();
          if (k < 1) throw Malformed("bad null run");
          nullsLeft = k - 1;
          continue;
        }
        if (vt == kMemberReference) {
          refs[i] = in.I32();
          continue;
        }
        if (vt == kArraySinglePrimitive) {
          std::int32_t id;
          Array a = ReadArrayBody(in, &id);
          Fill(m, a);
          // The values are already in the member; the empty entry only marks the id as used.
          if (!arrays.emplace(id, Array{}).second) throw Malformed("duplicate object id");
          continue;
        }
        throw Malformed("unexpected record for member " + m.name);
      }
      if (nullsLeft > 0) throw Malformed("null run longer than the members");
    } else {
      throw Malformed("unsupported record type " + std::to_string(rt));
    }
  }
  if (in.at != in.n) throw Malformed("bytes after the message end");
  if (!obj) throw Malformed("no class record");
  if (objId != rootId) throw Malformed("root id does not name the class record");
  // Each referring member gets its own copy, so two members may name the same array.
  for (auto& [idx, id] : refs) {
    auto it = arrays.find(id);
    if (it == arrays.end() || id == objId) throw Malformed("reference to a missing array");
    Fill(obj->members[idx], it->second);
  }
  return *obj;
}

}  // namespace

std::vector<std::uint8_t> WriteNrbf(const NrbfObject& o) {
  Out out;
  out.U8(kHeader);
  out.I32(kRootId);
  // The header id, which Parse skips; the 1 and 0 after it are the version Parse insists on.
  out.I32(-1);
  out.I32(1);
  out.I32(0);
  out.U8(kBinaryLibrary);
  out.I32(kLibraryId);
  out.Str(o.libraryName);
  out.U8(kClassWithMembersAndTypes);
  out.I32(kRootId);
  out.Str(o.className);
  out.I32(static_cast<std::int32_t>(o.members.size()));
  for (auto& m : o.members) out.Str(m.name);
  for (auto& m : o.members) out.U8(IsArray(m.type) ? kBtPrimitiveArray : kBtPrimitive);
  for (auto& m : o.members) out.U8(PrimitiveOf(m.type));
  out.I32(kLibraryId);
  // ids after the library's, in member order
  std::int32_t nextId = kLibraryId + 1;
  // Holds pointers into o.members, which stays unchanged throughout the call.
  std::vector<std::pair<std::int32_t, const NrbfMember*>> deferred;
  // Values go out in member order, arrays as references only. For an int 5, a boolean array, a
  // null array and an int array this writes 5, a reference to 3, a null record and a reference to
  // 4; array records 3 and 4 follow the loop.
  for (auto& m : o.members) {
    if (m.type == NrbfType::Boolean) {
      out.U8(m.boolValue ? 1 : 0);
    } else if (m.type == NrbfType::Int32) {
      out.I32(m.intValue);
    } else if (IsNullArray(m)) {
      out.U8(kObjectNull);
    } else {
      out.U8(kMemberReference);
      out.I32(nextId);
      deferred.emplace_back(nextId++, &m);
    }
  }
  for (auto& [id, m] : deferred) {
    out.U8(kArraySinglePrimitive);
    out.I32(id);
    if (m->type == NrbfType::BooleanArray) {
      out.I32(static_cast<std::int32_t>(m->boolArray->size()));
      out.U8(kPtBoolean);
      for (bool v : *m->boolArray) out.U8(v ? 1 : 0);
    } else {
      out.I32(static_cast<std::int32_t>(m->intArray->size()));
      out.U8(kPtInt32);
      for (auto v : *m->intArray) out.I32(v);
    }
  }
  out.U8(kMessageEnd);
  return out.b;
}

// `error` may be null and is written only on failure.
std::optional<NrbfObject> ReadNrbf(const std::uint8_t* data, std::size_t size, std::string* error) {
  In in{data, size};
  try {
    return Parse(in);
  } catch (const Malformed& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine
