/*
 * Checks WriteNrbf and ReadNrbf against each other and against bytes laid out by hand. Sample goes
 * through a write, a read and a second write, which must give the same bytes again. InlineLayout
 * feeds the reader a stream that arranges its records differently, and the last test cuts, patches
 * and extends a good stream. Those patches use offsets worked out from Sample, so its last member
 * must stay an empty int array.
 */
#include "engine/storage/nrbf.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

NrbfObject Sample() {
  NrbfObject o;
  o.className = "PlayerData";
  o.libraryName = "GameCode, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  auto add = [&](std::string name, NrbfType t) -> NrbfMember& {
    o.members.push_back({});
    o.members.back().name = std::move(name);
    o.members.back().type = t;
    return o.members.back();
  };
  add("onSound", NrbfType::Boolean).boolValue = true;
  add("maxPage", NrbfType::Int32).intValue = -7;
  add("isUnlockChar0", NrbfType::BooleanArray).boolArray = std::vector<bool>{true, false};
  add("nothing", NrbfType::Int32Array);  // null
  add("alsoNothing", NrbfType::BooleanArray);
  add("list", NrbfType::Int32Array).intArray = std::vector<std::int32_t>{14, -2, 0};
  // An array of length zero, which must stay distinct from the unset optional of the null members
  // above.
  add("empty", NrbfType::Int32Array).intArray = std::vector<std::int32_t>{};
  return o;
}

void ExpectSame(const NrbfObject& a, const NrbfObject& b) {
  EXPECT_EQ(a.className, b.className);
  EXPECT_EQ(a.libraryName, b.libraryName);
  ASSERT_EQ(a.members.size(), b.members.size());
  for (size_t i = 0; i < a.members.size(); ++i) {
    EXPECT_EQ(a.members[i].name, b.members[i].name);
    EXPECT_EQ(a.members[i].type, b.members[i].type);
    EXPECT_EQ(a.members[i].boolValue, b.members[i].boolValue);
    EXPECT_EQ(a.members[i].intValue, b.members[i].intValue);
    EXPECT_EQ(a.members[i].boolArray, b.members[i].boolArray);
    EXPECT_EQ(a.members[i].intArray, b.members[i].intArray);
  }
}

TEST(StorageNrbf, RoundTripIsExactAndLaysOutLikeTheReferenceSerializer) {
  auto bytes = WriteNrbf(Sample());
  // header: record 0, root 1, header -1, version 1.0; then the library record with id 2
  std::vector<std::uint8_t> head{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0,
                                 0, 0, 0, 0, 0, 0,    12,   2,    0,    0, 0};
  ASSERT_GT(bytes.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  EXPECT_EQ(bytes.back(), 11);
  std::string err;
  auto back = ReadNrbf(bytes.data(), bytes.size(), &err);
  ASSERT_TRUE(back) << err;
  ExpectSame(*back, Sample());
  // Byte equality also covers what ExpectSame does not compare, such as the order and ids of the
  // records.
  EXPECT_EQ(WriteNrbf(*back), bytes);
}

// A hand-laid stream: the arrays inline in the member values, a run of nulls, the library under another name.
std::vector<std::uint8_t> InlineLayout() {
  std::vector<std::uint8_t> b{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
  // Appends the low byte first: 42 becomes 42, 0, 0, 0. The cast to unsigned keeps the shift well
  // defined for negative values.
  auto i32 = [&](std::int32_t v) {
    for (int k = 0; k < 4; ++k)
      b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k)));
  };
  auto str = [&](const std::string& s) {
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  };
  b.push_back(12);
  i32(7);
  str("Other");
  // The class record takes object id 1, the root id in the header above; the 7 after the type
  // lists points at the library record.
  b.push_back(5);
  i32(1);
  str("PlayerData");
  i32(4);
  for (auto n : {"a", "b", "c", "d"}) str(n);
  // First one kind per member, 0 for a primitive and 7 for a primitive array, then the element
  // types, 8 for Int32 and 1 for Boolean.
  for (std::uint8_t t : {0, 7, 7, 7}) b.push_back(t);
  for (std::uint8_t t : {8, 8, 1, 8}) b.push_back(t);
  i32(7);
  i32(42);          // a
  b.push_back(15);  // b inline
  i32(5);
  i32(2);
  b.push_back(8);
  i32(3);
  i32(4);
  // One record covers both nulls: its count byte of 2 fills c and d together.
  b.push_back(13);  // c and d null
  b.push_back(2);
  b.push_back(11);
  return b;
}

TEST(StorageNrbf, ReaderTakesOtherLegalLayouts) {
  auto b = InlineLayout();
  std::string err;
  auto o = ReadNrbf(b.data(), b.size(), &err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->libraryName, "Other");
  EXPECT_EQ(o->members[0].intValue, 42);
  EXPECT_EQ(o->members[1].intArray, (std::vector<std::int32_t>{3, 4}));
  EXPECT_FALSE(o->members[2].boolArray.has_value());
  EXPECT_FALSE(o->members[3].intArray.has_value());
}

TEST(StorageNrbf, ReaderRejectsMalformedStreamsWithoutReadingPastTheEnd) {
  auto good = WriteNrbf(Sample());
  // every truncation fails cleanly
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_FALSE(ReadNrbf(cut.data(), cut.size())) << "prefix " << n;
  }
  struct Case {
    const char* what;
    size_t at;
    std::vector<std::uint8_t> bytes;
  };
  auto patched = [&](size_t at, std::vector<std::uint8_t> v) {
    auto b = good;
    std::copy(v.begin(), v.end(), b.begin() + static_cast<long>(at));
    return b;
  };
  // offsets inside the sample stream
  size_t classRec = 17 + 1 + 4 + 1 + Sample().libraryName.size();
  // Counts back over the end byte, then the array's element type, length, id and record type, so
  // the length field sits at lastArray + 5.
  auto lastArray = good.size() - 1 - (1 + 4 + 4 + 1);  // the empty int array record
  std::vector<Case> cases = {
      {"record type of a class without types", classRec, {3}},
      {"oversized array length", lastArray + 5, {0xff, 0xff, 0xff, 0x7f}},
      {"negative array length", lastArray + 5, {0xff, 0xff, 0xff, 0xff}},
      {"unknown record", lastArray, {99}},
      {"format version 2", 9, {2}},
  };
  auto extra = good;
  extra.push_back(0);
  cases.push_back({"bytes after the end", 0, extra});
  for (auto& c : cases) {
    // Only the extended stream is one byte longer than good, and that size marks it as a complete
    // stream rather than a patch.
    auto b = c.bytes.size() == good.size() + 1 ? c.bytes : patched(c.at, c.bytes);
    std::string err;
    EXPECT_FALSE(ReadNrbf(b.data(), b.size(), &err)) << c.what;
  }
}

}  // namespace
