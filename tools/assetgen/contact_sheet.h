// Contact sheets: one PNG per resource folder with every picture in it and
// its name, so the art set can be reviewed at a glance.
#pragma once
#include <filesystem>

namespace assetgen {

/// Reads every PNG under assets_root and writes sheets_dir/<Folder>.png.
void WriteContactSheets(const std::filesystem::path& assets_root, const std::filesystem::path& sheets_dir);

}  // namespace assetgen
