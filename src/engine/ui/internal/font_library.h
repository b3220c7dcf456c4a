// Opened fonts, one per file and pixel size, kept for the whole run. The
// game sets its font file once; until then texts use the game font from the
// asset folder, or a system rounded font when the assets have none.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  /// The process-wide library (main thread only).
  static FontLibrary& Get();
  /// Font file every text uses unless it names its own; empty goes back to the defaults.
  void SetFontPath(std::string path);
  /// The font file in use: the one set, else <assets>/Fonts/GameFont.ttf, else the system Comfortaa Bold.
  std::string fontPath() const;
  /// The font at a pixel size (1..1024), opened once; null and one log line when the file cannot be opened.
  TTF_Font* GetFont(const std::string& path, int pixelSize);
  /// Closes every font (they reopen on demand).
  void Clear();
  /// Closes the fonts.
  ~FontLibrary();

 private:
  FontLibrary() = default;
  std::string _path;
  std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
  std::set<std::string> _failed;
};

}  // namespace engine
