/*
 * Writes files below one root folder and keeps a running tally of them. Each write starts in
 * Prepare, which joins the path, creates missing folders and counts the file, and ends by adding
 * the size to the byte total. Failures surface as exceptions.
 */
#include "asset_out.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace fs = std::filesystem;

AssetOut::AssetOut(fs::path root) : _root(std::move(root)) {
  fs::create_directories(_root);
}

fs::path AssetOut::Prepare(const std::string& rel) {
  fs::path p = _root / rel;
  fs::create_directories(p.parent_path());
  auto slash = rel.find('/');
  // The key is the text before the first slash: "a/b.png" counts under "a", a name without a slash
  // under ".".
  _counts[slash == std::string::npos ? std::string(".") : rel.substr(0, slash)]++;
  return p;
}

void AssetOut::WritePng(const std::string& rel, cairo_surface_t* surface) {
  fs::path p = Prepare(rel + ".png");
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png(surface, p.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + p.string());
  // The size is read back from disk because cairo encodes the PNG and reports no length here.
  _bytes += fs::file_size(p);
}

void AssetOut::WriteBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
  fs::path p = Prepare(rel);
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + p.string());
  _bytes += bytes.size();
}

void AssetOut::WriteText(const std::string& rel, const std::string& text) {
  WriteBytes(rel, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void AssetOut::CopyFile(const fs::path& from, const std::string& rel) {
  fs::path p = Prepare(rel);
  fs::copy_file(from, p, fs::copy_options::overwrite_existing);
  _bytes += fs::file_size(p);
}

cairo_surface_t* NewSurface(int w, int h) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

}  // namespace assetgen
