#include "contact_sheet.h"

namespace assetgen {

void WriteContactSheets(const std::filesystem::path&, const std::filesystem::path&) {}

}  // namespace assetgen
