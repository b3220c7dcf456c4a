/*
 * Opens fonts on demand and caches them by path and pixel size. The library owns the handles it
 * returns; Clear closes them, so callers must not use a handle after that. Paths that failed are
 * remembered until Clear as well.
 */
#include "engine/ui/internal/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/debug_log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
constexpr const char* kGameFont = "Fonts/GameFont.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
}  // namespace

FontLibrary& FontLibrary::Get() {
  static auto& lib = *new FontLibrary();  // never freed: the fonts are closed by Lifetime::StopAll
  return lib;
}

FontLibrary::~FontLibrary() {
  Clear();
}

void FontLibrary::SetFontPath(std::string path) {
  _path = std::move(path);
}

std::string FontLibrary::fontPath() const {
  if (!_path.empty()) return _path;
  std::error_code ec;
  std::filesystem::path game = std::filesystem::path(Resources::root()) / kGameFont;
  // The error-code form reports a file system problem as false instead of throwing, and the system
  // font is used.
  if (std::filesystem::is_regular_file(game, ec)) return game.string();
  return kSystemFont;
}

TTF_Font* FontLibrary::GetFont(const std::string& path, int pixelSize) {
  // Clamping before the key is built lets sizes 0 and 1 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_pair(path, pixelSize);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  // Failure is recorded per path, not per size, so the error is logged once rather than on every
  // request.
  if (_failed.count(path)) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Debug::LogError(std::string("Text: cannot start the font library: ") + TTF_GetError());
    _failed.insert(path);
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    Debug::LogError("Text: cannot open font " + path + ": " + TTF_GetError());
    _failed.insert(path);
    return nullptr;
  }
  _fonts[key] = f;
  return f;
}

void FontLibrary::Clear() {
  // Fonts may only be closed while SDL_ttf is running; after it has shut down, the entries are
  // just dropped.
  if (TTF_WasInit())
    for (auto& [key, f] : _fonts) TTF_CloseFont(f);
  _fonts.clear();
  _failed.clear();
}

}  // namespace engine
