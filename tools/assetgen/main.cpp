// assetgen --out DIR [--font TTF] [--contact-sheets DIR] [--only hair,customers,...]
// Draws and synthesises every asset of the game into DIR. Deterministic:
// no clocks, no unseeded randomness, so two runs give the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "contact_sheet.h"
#include "generators.h"

// Returns 0 on success, 1 when drawing throws and 2 for bad arguments, so a calling script can
// tell them apart.
int main(int argc, char** argv) {
  std::string out, font, sheets, only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument and moves i past it. At the end of the list it gives an empty
    // string, so a final --out with no value ends in the usage message below.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--out")
      out = next();
    else if (a == "--font")
      font = next();
    else if (a == "--contact-sheets")
      sheets = next();
    else if (a == "--only")  // for drawing one part of the set while working on it
      only = "," + next() + ",";
    else {
      std::fprintf(stderr,
                   "assetgen: unknown argument %s\nusage: assetgen --out DIR [--font TTF] [--contact-sheets "
                   "DIR] [--only LIST]\n",
                   a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: assetgen --out DIR [--font TTF] [--contact-sheets DIR]\n");
    return 2;
  }
  // The clock feeds only the printed summary, never the assets.
  auto t0 = std::chrono::steady_clock::now();
  try {
    assetgen::AssetOut o(out);
    const std::vector<std::pair<const char*, void (*)(assetgen::AssetOut&)>> parts = {
        {"hair", assetgen::GenerateHair},
        {"customers", assetgen::GenerateCustomers},
        {"accessories", assetgen::GenerateAccessories},
        {"backgrounds", assetgen::GenerateBackgrounds},
        {"decor", assetgen::GenerateDecor},
        {"interface", assetgen::GenerateInterface},
        {"effects", assetgen::GenerateEffects},
        {"sounds", assetgen::GenerateSounds},
        {"data", assetgen::GenerateData},
    };
    // The list is wrapped in commas so that only whole names match: "hair,data" is held as
    // ",hair,data,". Parts run in table order, whatever order the user typed.
    for (const auto& [name, generate] : parts)
      if (only.empty() || only.find("," + std::string(name) + ",") != std::string::npos) generate(o);
    // The font and contact sheets do not depend on --only. The sheets come last because they work
    // from the finished output folder.
    if (!font.empty()) o.CopyFile(font, "Fonts/GameFont.ttf");
    if (!sheets.empty()) assetgen::WriteContactSheets(o.root(), sheets);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (auto& [dir, n] : o.counts()) std::printf("assetgen: %-14s %5d files\n", dir.c_str(), n);
    std::printf("assetgen: %.1f s, %.1f MiB\n", secs, o.totalBytes() / 1048576.0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
