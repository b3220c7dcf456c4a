// assetgen --out DIR [--font TTF] [--contact-sheets DIR]
// Draws and synthesises every asset of the game into DIR. Deterministic:
// no clocks, no unseeded randomness, so two runs give the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "contact_sheet.h"
#include "generators.h"

int main(int argc, char** argv) {
  std::string out, font, sheets;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--out")
      out = next();
    else if (a == "--font")
      font = next();
    else if (a == "--contact-sheets")
      sheets = next();
    else {
      std::fprintf(
          stderr,
          "assetgen: unknown argument %s\nusage: assetgen --out DIR [--font TTF] [--contact-sheets DIR]\n",
          a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: assetgen --out DIR [--font TTF] [--contact-sheets DIR]\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  try {
    assetgen::AssetOut o(out);
    assetgen::GenerateHair(o);
    assetgen::GenerateCustomers(o);
    assetgen::GenerateAccessories(o);
    assetgen::GenerateBackgrounds(o);
    assetgen::GenerateDecor(o);
    assetgen::GenerateInterface(o);
    assetgen::GenerateEffects(o);
    assetgen::GenerateSounds(o);
    assetgen::GenerateData(o);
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
