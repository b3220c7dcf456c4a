/*
 * Keeps a picture as RGBA bytes on the CPU and, once it is drawn, as an SDL texture filled from
 * them. CPU reads and writes go through Pixels(), which first decodes pixels still waiting in a
 * file or reloads those dropped after an upload. Drawing goes through deviceTexture(), which
 * creates the SDL texture for the current renderer, uploads while _dirty is set and then drops the
 * CPU copy unless isReadable. Edits change just the CPU bytes, so Apply must follow them before
 * they show. An SDL texture belongs to one renderer generation and is made anew when that number
 * changes.
 */
#include "engine/render/texture2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "engine/platform/debug_log.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/jpeg_encoder.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/render_texture.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace {

constexpr float kInv255 = 1.0f / 255.0f;

}  // namespace

// The buffer size uses the clamped _w and _h, so those must stay declared before _pixels: 0 x 5
// becomes 1 x 5 with 20 zero bytes.
Texture2D::Texture2D(int w, int h)
    : _w(std::max(1, w)), _h(std::max(1, h)), _pixels(static_cast<size_t>(_w) * _h * 4, 0) {}

// Takes the sizes unchecked; FromRgba and FromFileLater test them first. FromFileLater passes no
// bytes, so the buffer stays empty until TakeDeferred fills it.
Texture2D::Texture2D(int w, int h, std::vector<uint8_t> pixels) : _w(w), _h(h), _pixels(std::move(pixels)) {}

Texture2D::~Texture2D() {
  ReleaseDevice();
}

std::shared_ptr<Texture2D> Texture2D::FromRgba(int w, int h, std::vector<uint8_t> rgbaTopRowFirst) {
  // Widening to size_t before multiplying keeps large sizes from overflowing int; a 2 x 3 picture
  // must bring 24 bytes.
  if (w <= 0 || h <= 0 || rgbaTopRowFirst.size() != static_cast<size_t>(w) * h * 4) {
    Debug::LogError("Texture: " + std::to_string(rgbaTopRowFirst.size()) + " bytes are not a " +
                    std::to_string(w) + "x" + std::to_string(h) + " RGBA picture");
    return nullptr;
  }
  // Plain new, because make_shared cannot reach the private constructor.
  return std::shared_ptr<Texture2D>(new Texture2D(w, h, std::move(rgbaTopRowFirst)));
}

std::shared_ptr<Texture2D> Texture2D::FromFileLater(const std::string& file, int w, int h) {
  if (w <= 0 || h <= 0) {
    Debug::LogError("Texture: " + file + " cannot be a " + std::to_string(w) + "x" + std::to_string(h) +
                    " picture");
    return nullptr;
  }
  std::shared_ptr<Texture2D> tex(new Texture2D(w, h, {}));
  tex->name = file;
  tex->_file = file;
  tex->_deferred = true;
  return tex;
}

void Texture2D::Prefetch() {
  // A second call keeps the decode already started, and pixels that are no longer deferred start
  // none.
  if (_deferred && !_prefetch) _prefetch = PictureDecoder::DecodeForOne(_file);
}

bool Texture2D::PixelsReady() const {
  if (!_deferred) return true;
  // A zero wait merely polls the future. Deferred pixels without a prefetch count as not ready,
  // since taking them would decode on the spot.
  return _prefetch && _prefetch->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture2D::ReleaseToFile() {
  // isReadable starts out true, so a texture must be marked unreadable before it can be released.
  // A version other than 0 means Apply has published edits that decoding the file again would
  // lose.
  if (_file.empty() || isReadable || _version != 0) return false;
  _prefetch.reset();  // a decode still running finishes into nothing
  if (_deferred) return true;
  ReleaseDevice();
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<uint8_t>().swap(_pixels);
  // The pixels now count as deferred, not freed, so the next access goes through TakeDeferred
  // without the reload warning.
  _cpuFreed = false;
  _deferred = true;
  _dirty = true;
  return true;
}

// Const because plain reads trigger it, hence the mutable members. It blocks until the prefetch is
// done, or decodes on the calling thread when there is none.
void Texture2D::TakeDeferred() const {
  DecodedPicture pic = _prefetch ? PictureDecoder::Await(*_prefetch) : PictureDecoder::DecodeNow(_file);
  _prefetch.reset();
  // Cleared before the result is checked, so a failed decode is logged once and not tried again at
  // the next read.
  _deferred = false;
  if (pic.ok() && pic.width == _w && pic.height == _h) {
    _pixels = std::move(pic.rgba);
    return;
  }
  Debug::LogError(pic.ok() ? "Texture: " + _file + " is no longer " + std::to_string(_w) + "x" +
                                 std::to_string(_h) + "; its pixels read as transparent"
                           : pic.error + "; its pixels read as transparent");
  // A buffer of full size keeps Offset() within bounds after a failure.
  _pixels.assign(static_cast<size_t>(_w) * _h * 4, 0);
}

std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* s) {
  if (!s) {
    Debug::LogError("Texture: no surface to copy");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    Debug::LogError(std::string("Texture: cannot convert surface: ") + SDL_GetError());
    return nullptr;
  }
  auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  const size_t row = static_cast<size_t>(tex->width()) * 4;
  std::vector<uint8_t>& pixels = tex->rawData();
  // Copied row by row because a surface may pad its rows: pitch can exceed width * 4, while the
  // texture's rows are tightly packed.
  for (int y = 0; y < tex->height(); ++y) std::memcpy(&pixels[y * row], src + y * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& file) {
  FileRead read = ReadWholeFile(file, kPictureMaxBytes);
  if (!read.ok()) {
    Debug::LogError("Texture: cannot read " + file + ": it " + read.why);
    return nullptr;
  }
  auto tex = Decode(read.bytes, file);
  // Pixels() reloads by this name once the CPU copy has been freed, so it has to be the file's
  // path.
  if (tex) tex->name = file;
  return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  return Decode(bytes, "image bytes");
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes, const std::string& what) {
  DecodedPicture pic = DecodePictureBytes(bytes, what);
  if (!pic.ok()) {
    Debug::LogError(pic.error);
    return nullptr;
  }
  return FromRgba(pic.width, pic.height, std::move(pic.rgba));
}

std::vector<uint8_t>& Texture2D::Pixels() const {
  if (_deferred) TakeDeferred();
  if (!_cpuFreed) return _pixels;
  // Reset before the reload, so a failing one is reported once and not repeated on later reads;
  // the next upload of an unreadable texture sets it again.
  _cpuFreed = false;
  Debug::LogWarning("Texture: " + name +
                    " was read after its pixels were freed; reloading (mark it readable)");
  SDL_Surface* s = name.empty() ? nullptr : IMG_Load(name.c_str());
  SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // Filled with zeros first, so a missing file or one of another size still leaves a buffer that
  // fits _w x _h.
  _pixels.assign(static_cast<size_t>(_w) * _h * 4, 0);
  if (rgba && rgba->w == _w && rgba->h == _h) {
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(_w) * 4;
    for (int y = 0; y < _h; ++y)
      std::memcpy(&_pixels[y * row], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
  } else {
    Debug::LogError("Texture: cannot reload " + name + "; its pixels read as transparent");
  }
  if (rgba) SDL_FreeSurface(rgba);
  if (s) SDL_FreeSurface(s);
  return _pixels;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _w || y >= _h) return Color::clear();
  // Offset() turns y over: in a 4 x 3 texture (1, 0) is byte (2 * 4 + 1) * 4 = 36, in the last
  // stored row.
  const uint8_t* p = &Pixels()[Offset(x, y)];
  return {p[0] * kInv255, p[1] * kInv255, p[2] * kInv255, p[3] * kInv255};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= _w || y >= _h) return;
  uint8_t* p = &Pixels()[Offset(x, y)];
  p[0] = Color::Byte(c.r);
  p[1] = Color::Byte(c.g);
  p[2] = Color::Byte(c.b);
  p[3] = Color::Byte(c.a);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(_w) * _h);
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) out.push_back(GetPixel(x, y));
  return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != static_cast<size_t>(_w) * _h) {
    Debug::LogError("Texture: SetPixels got " + std::to_string(pixels.size()) + " pixels for " +
                    std::to_string(_w) + "x" + std::to_string(_h));
    return false;
  }
  size_t i = 0;
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) SetPixel(x, y, pixels[i++]);
  return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  Graphics& g = Graphics::Get();
  if (!g.ready()) {
    Debug::LogError("Texture: ReadPixels without a renderer");
    return;
  }
  // A null target stands for the screen. The previous target is put back at the end, even when
  // clipping leaves nothing to read.
  SDL_Texture* from = RenderTexture::active ? SdlTextureOf(*RenderTexture::active) : nullptr;
  SDL_Texture* previous = g.renderTarget();
  g.SetRenderTarget(from);
  const SDL_Point size = g.TargetSize();
  // Source in y-up pixels, clipped to the target and to this texture.
  int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  // Cutting the source's left edge shifts the destination equally: x -3, width 10, destX 2 become
  // x 0, width 7, destX 5. The three blocks below do likewise for the other edges.
  if (sx < 0) {
    w += sx;
    destX -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    destY -= sy;
    sy = 0;
  }
  if (destX < 0) {
    w += destX;
    sx -= destX;
    destX = 0;
  }
  if (destY < 0) {
    h += destY;
    sy -= destY;
    destY = 0;
  }
  // Either size can come out zero or negative when the areas do not overlap; the test below then
  // skips the read.
  w = std::min({w, size.x - sx, _w - destX});
  h = std::min({h, size.y - sy, _h - destY});
  if (w > 0 && h > 0) {
    // SDL counts rows from the top: on a target 100 high, y 10 with height 20 starts at row 70.
    const SDL_Rect r{sx, size.y - (sy + h), w, h};
    std::vector<uint8_t> rows = g.ReadTargetPixels(r);
    if (!rows.empty()) {
      // rows[0] is the top row of the read rectangle: it lands at destY + h - 1.
      for (int row = 0; row < h; ++row)
        std::memcpy(&Pixels()[Offset(destX, destY + h - 1 - row)], &rows[static_cast<size_t>(row) * w * 4],
                    static_cast<size_t>(w) * 4);
    }
  }
  g.SetRenderTarget(previous);
}

void Texture2D::Apply() {
  _dirty = true;
  // A changed version also bars ReleaseToFile from dropping the edited pixels.
  ++_version;
}

DeviceTexture* Texture2D::deviceTexture() {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return nullptr;
  if (_device && _deviceGeneration != g.generation()) _device = nullptr;  // freed with its renderer
  if (!_device) {
    if (_failedGeneration == g.generation()) return nullptr;  // said so once for this renderer
    _device =
        AsDevice(SDL_CreateTexture(g.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _w, _h));
    if (!_device) {
      _failedGeneration = g.generation();
      Debug::LogError("Texture: cannot create a " + std::to_string(_w) + "x" + std::to_string(_h) +
                      " SDL texture: " + SDL_GetError());
      return nullptr;
    }
    _deviceGeneration = g.generation();
    // A new SDL texture has no picture yet, so it needs an upload even if Apply was not called.
    _dirty = true;
  }
  if (_dirty) {
    g.Flush();  // queued draws may still use the old pixels
    SDL_SetTextureScaleMode(AsSdl(_device),
                            filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Pixels() may decode or reload here, which makes a first draw slower unless a prefetch has
    // finished. Rows are packed, so the pitch is _w * 4.
    SDL_UpdateTexture(AsSdl(_device), nullptr, Pixels().data(), _w * 4);
    _dirty = false;
    // If the renderer is replaced later, the upload to the new one goes through Pixels() and
    // reloads the picture by name.
    if (!isReadable) {  // the driver keeps its own copy
      std::vector<uint8_t>().swap(_pixels);
      _cpuFreed = true;
    }
  }
  return _device;
}

void Texture2D::ReleaseDevice() {
  Graphics& g = Graphics::Get();
  // After a generation change the handle went with its old renderer, so it is forgotten and not
  // destroyed twice. The flush lets queued draws finish with the texture first.
  if (_device && g.ready() && _deviceGeneration == g.generation()) {
    g.Flush();
    SDL_DestroyTexture(AsSdl(_device));
  }
  _device = nullptr;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  return JpegEncoder::Encode(Pixels().data(), _w, _h, quality);
}

bool Texture2D::SavePng(const std::string& path) const {
  // The surface borrows the pixel buffer without copying it, so _pixels must not change until the
  // surface is freed; freeing it leaves the buffer alone.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(Pixels().data(), _w, _h, 32, _w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Debug::LogError(std::string("Texture: cannot wrap pixels: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Debug::LogError("Texture: cannot write " + path + ": " + IMG_GetError());
  return ok;
}

}  // namespace engine
