// Bytes as a decoration catalogue or a stored ownership record. A catalogue
// that loads lists each id once; a record that reads writes out to the same
// record again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "core/decor_record.h"
#include "decor/config_data_manager.h"
#include "engine/platform/debug_log.h"

namespace {
void CheckCatalogue(const std::string& text) {
  DecorConfigDataManager catalogue("fuzz");
  catalogue.InitFromText(text);
  std::set<int> ids;
  for (const auto& row : catalogue.GetDictionary())
    if (!ids.insert(row.Id).second) std::abort();
}

void CheckRecord(const std::string& text) {
  DecorRecord first;
  std::string why;
  if (!DecorRecord::FromJson(text, first, &why)) return;
  DecorRecord second;
  if (!DecorRecord::FromJson(first.ToJson(), second, &why)) std::abort();
  if (second.ListUnlockedId != first.ListUnlockedId || second.ListClickedId != first.ListClickedId ||
      second.CurrentUseId != first.CurrentUseId)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    CheckCatalogue(text);
  else
    CheckRecord(text);
  return 0;
}
