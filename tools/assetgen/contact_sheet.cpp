// Contact sheets: every generated picture as a thumbnail on a light checker
// with its name underneath, one sheet per folder (big folders split by their
// sub-folders and into pages), plus the customers assembled from their data
// files. Only for reviewing the art; the game never loads these.
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "customer_assembly.h"
#include "draw_kit.h"
#include "parallel_for.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// With the gap, a cell takes 186 pixels across and 216 down, so a full page of 100 pictures in ten
// rows comes to 1870 by 2218.
constexpr int kCell = 176;  // thumbnail box, pixels
constexpr int kLabel = 30;  // room for the name under each thumbnail
constexpr int kGap = 10;
constexpr int kTitle = 48;
constexpr int kColumns = 10;
constexpr int kPerPage = 100;
constexpr int kSplitAbove = 60;  // folders with more pictures than this are split by sub-folder

// Natural order so "cutHair2" comes before "cutHair10".
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t i2 = i, j2 = j;
      while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
      while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
      // Only the first 18 digits count, which keeps std::stoull within range however long the run
      // is. Equal values such as 2 and 02 are stepped over whole, which is why the two strings
      // need separate indexes.
      unsigned long long na = std::stoull(a.substr(i, std::min<std::size_t>(i2 - i, 18)));
      unsigned long long nb = std::stoull(b.substr(j, std::min<std::size_t>(j2 - j, 18)));
      if (na != nb) return na < nb;
      i = i2;
      j = j2;
      continue;
    }
    char ca = static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
    char cb = static_cast<char>(std::tolower(static_cast<unsigned char>(b[j])));
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  // One string has run out, so the one with less left sorts first. Names differing only in letter
  // case or leading zeros compare as equal, and std::sort may leave those in either order.
  return a.size() - i < b.size() - j;
}

// Letters of a file name before its first digit: "hat12" -> "hat", "uiGlass05" -> "uiGlass".
std::string NamePrefix(const std::string& stem) {
  std::size_t n = 0;
  while (n < stem.size() && !std::isdigit(static_cast<unsigned char>(stem[n]))) ++n;
  // A name that starts with a digit has no prefix and goes to "other"; one without digits is
  // returned whole.
  return n == 0 ? std::string("other") : stem.substr(0, n);
}

// Group keys of split folders contain a slash, which would otherwise be read as a sub-folder in
// the output path.
std::string SheetName(const std::string& group) {
  std::string s = group;
  std::replace(s.begin(), s.end(), '/', '_');
  std::replace(s.begin(), s.end(), ' ', '_');
  return s;
}

// Groups pictures by top-level folder; a big top level is split by second-level folder, and its own
// files by name prefix (Accessories/hat.., Accessories/kinh..).
std::map<std::string, std::vector<fs::path>> GroupPictures(const fs::path& root) {
  std::map<std::string, std::vector<fs::path>> byTop;
  std::error_code ec;
  // With an error code the walk does not throw when a folder can't be opened: the loop ends and
  // the pictures found so far are still used.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".png") continue;
    fs::path rel = fs::relative(it->path(), root);
    std::string top = rel.has_parent_path() ? rel.begin()->string() : std::string("(root)");
    byTop[top].push_back(rel);
  }
  std::map<std::string, std::vector<fs::path>> groups;
  for (auto& [top, files] : byTop) {
    const bool split = files.size() > static_cast<std::size_t>(kSplitAbove);
    for (const fs::path& rel : files) {
      std::string key = top;
      if (split) {
        auto part = rel.begin();
        ++part;
        // Drops the top folder to see what is left. Accessories/hat12.png leaves a bare file name
        // and goes to "Accessories/hat"; a file one folder deeper takes that folder's name. For a
        // file directly in the root, part is already the end iterator, but rest is empty, so it
        // isn't dereferenced.
        fs::path rest;
        for (auto p = part; p != rel.end(); ++p) rest /= *p;
        key = top + "/" + (rest.has_parent_path() ? part->string() : NamePrefix(rel.stem().string()));
      }
      groups[key].push_back(rel);
    }
  }
  for (auto& [key, files] : groups)
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return NaturalLess(a.string(), b.string()); });
  return groups;
}

void DrawChecker(cairo_t* cr, double x, double y, double w, double h) {
  const double s = 12;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.93);
  // Collects the grey squares into one path for a single fill. 176 is not a multiple of 12, so the
  // clip trims the last row and column.
  for (int j = 0; j * s < h; ++j)
    for (int i = (j % 2); i * s < w; i += 2) cairo_rectangle(cr, x + i * s, y + j * s, s, s);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawLabel(cairo_t* cr, const std::string& text, double cx, double y, double maxW, double size) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  std::string t = text;
  cairo_text_extents_t ext;
  cairo_text_extents(cr, t.c_str(), &ext);
  // Each pass cuts four characters and adds two dots, so the text shrinks by two: "background1"
  // becomes "backgro.." and then "backg..". At four characters or fewer it stops, even if the text
  // is still too wide.
  while (ext.x_advance > maxW && t.size() > 4) {
    t = t.substr(0, t.size() - 4) + "..";
    cairo_text_extents(cr, t.c_str(), &ext);
  }
  cairo_move_to(cr, cx - ext.x_advance / 2, y);
  cairo_set_source_rgb(cr, 0.25, 0.18, 0.24);
  cairo_show_text(cr, t.c_str());
}

void DrawThumb(cairo_t* cr, cairo_surface_t* img, double x, double y) {
  DrawChecker(cr, x, y, kCell, kCell);
  if (!img || cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    DrawLabel(cr, "unreadable", x + kCell / 2.0, y + kCell / 2.0, kCell, 14);
    return;
  }
  const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  // Fits the picture into 168 pixels, leaving a margin of at least 4, and enlarges it at most
  // twice. A 512 by 256 picture becomes 168 by 84, a 40 by 40 one 80 by 80.
  const double s = std::min({(kCell - 8) / w, (kCell - 8) / h, 2.0});
  cairo_save(cr);
  cairo_translate(cr, x + (kCell - w * s) / 2, y + (kCell - h * s) / 2);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, img, 0, 0);
  // The filter belongs to the pattern that cairo_set_source_surface has just created, so it has to
  // be set after that call.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void WriteSheet(const fs::path& root, const std::string& title, const std::vector<fs::path>& files,
                const fs::path& outFile) {
  const int n = static_cast<int>(files.size());
  const int cols = std::min(kColumns, std::max(4, n));  // at least 4 wide so the title fits
  // Rounds up so a partly filled last row gets its space: 23 files in 10 columns need 3 rows.
  const int rows = (n + cols - 1) / cols;
  const int W = kGap + cols * (kCell + kGap), H = kTitle + rows * (kCell + kLabel + kGap) + kGap;
  kit::Canvas cv(W, H);
  cairo_t* cr = cv.cr();
  cairo_set_source_rgb(cr, 0.97, 0.95, 0.96);
  cairo_paint(cr);
  DrawLabel(cr, title + "  (" + std::to_string(n) + ")", W / 2.0, 32, W - 20, 22);
  for (int i = 0; i < n; ++i) {
    const double x = kGap + (i % cols) * (kCell + kGap), y = kTitle + (i / cols) * (kCell + kLabel + kGap);
    const fs::path& rel = files[static_cast<std::size_t>(i)];
    cairo_surface_t* img = cairo_image_surface_create_from_png((root / rel).c_str());
    DrawThumb(cr, img, x, y);
    cairo_surface_destroy(img);
    DrawLabel(cr, rel.stem().string(), x + kCell / 2.0, y + kCell + 18, kCell, 12);
  }
  cairo_surface_write_to_png(cv.surface(), outFile.c_str());
}

}  // namespace

// Lists all sheets first and draws them afterwards, so the jobs only read the shared list and each
// writes its own file. sheetsDir should lie outside assetsRoot, or sheets from an earlier run are
// picked up as pictures.
void WriteContactSheets(const fs::path& assetsRoot, const fs::path& sheetsDir) {
  fs::create_directories(sheetsDir);
  struct Sheet {
    std::string title;
    std::vector<fs::path> files;
    fs::path out;
  };
  std::vector<Sheet> sheets;
  for (const auto& [group, files] : GroupPictures(assetsRoot)) {
    // Rounds up: 230 files give three pages, the last holding 30 because its end is capped at the
    // file count.
    const int pages = (static_cast<int>(files.size()) + kPerPage - 1) / kPerPage;
    for (int p = 0; p < pages; ++p) {
      auto first = files.begin() + p * kPerPage;
      auto last =
          files.begin() + std::min<std::size_t>(files.size(), static_cast<std::size_t>((p + 1) * kPerPage));
      std::string name = SheetName(group) + (pages > 1 ? "_" + std::to_string(p + 1) : "");
      std::string title =
          group + (pages > 1 ? " page " + std::to_string(p + 1) + "/" + std::to_string(pages) : "");
      sheets.push_back({title, std::vector<fs::path>(first, last), sheetsDir / (name + ".png")});
    }
  }
  // one extra job: the customers assembled from their data files
  bool assembled = false;
  // The extra index, equal to sheets.size(), stands for the customers sheet. Only that job writes
  // assembled, and it is read after the loop, which relies on ParallelFor returning once all jobs
  // are done.
  ParallelFor(sheets.size() + 1, [&](std::size_t i) {
    if (i == sheets.size())
      assembled = WriteAssembledCustomersSheet(assetsRoot, sheetsDir / "Customers_assembled.png");
    else
      WriteSheet(assetsRoot, sheets[i].title, sheets[i].files, sheets[i].out);
  });
  std::printf("assetgen: %zu contact sheets%s in %s\n", sheets.size(),
              assembled ? " and the assembled customers" : "", sheetsDir.c_str());
}

}  // namespace assetgen
