/*
 * Opens an SDL window and renderer, turns quads and triangles into batched draws, and reads
 * finished pixels back. Draw calls pass through DrawGeometryRaw, which skips geometry outside the
 * clip and hands the rest to the batch; whatever changes clip or target, clears, reads or presents
 * flushes that batch first, so draws land in call order. Init has to succeed before drawing has an
 * effect, since without a renderer the draw calls return at once. The current target, the clip
 * stack and the flag telling whether the screen still holds the last frame are shared by these
 * steps.
 */
#include "engine/render/internal/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/input/input.h"
#include "engine/input/internal/sdl_input.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/screen.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

SDL_Color ToSdlColor(Color c) {
  return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

// Two triangles that share the diagonal from corner 0 (top-left) to corner 2 (bottom-right).
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// SDL_CreateRenderer picks a driver by its position in SDL's list, so the name is looked up there;
// -1 means this SDL build doesn't offer it.
int DriverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

// Headless output must come from the offscreen driver whatever SDL_VIDEODRIVER says.
bool StartVideo(bool headless, bool& startedHere) {
  // The override priority beats the environment variable. A windowed start resets the hint, so an
  // earlier headless run doesn't leave the next window on the offscreen driver.
  if (headless)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // Video that is already running is reused: a window accepts whatever driver is current, headless
  // only the offscreen one. startedHere is left alone on that path, so Shutdown doesn't stop a
  // subsystem that was started elsewhere.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!headless || (current && std::strcmp(current, "offscreen") == 0)) return true;
    Debug::LogWarning(std::string("Graphics: restarting video on the offscreen driver (was ") +
                      (current ? current : "none") + ")");
    // SDL counts the starts of a subsystem, so a single quit may not stop it. The loop repeats
    // until video is really down, with a cap of 16 tries.
    for (int i = 0; i < 16 && SDL_WasInit(SDL_INIT_VIDEO); ++i) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("Graphics: cannot start video: ") + SDL_GetError());
    return false;
  }
  startedHere = true;
  return true;
}

}  // namespace

Graphics& Graphics::Get() {
  static Graphics* g = new Graphics();  // never freed: textures may be released during exit
  return *g;
}

SDL_BlendMode Graphics::ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
    case BlendMode::Alpha:
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// Opens in a fixed order: video, window, renderer, then the state that depends on them. A failure
// at the window or renderer step goes through Shutdown, which copes with a half-opened output, so
// a later Init starts from nothing.
bool Graphics::Init(const GraphicsConfig& cfg) {
  if (_renderer || _window) Shutdown();
  _headless = cfg.headless;
  if (!StartVideo(cfg.headless, _videoStartedHere)) return false;
  Uint32 flags = cfg.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (cfg.resizable && !cfg.headless) flags |= SDL_WINDOW_RESIZABLE;
  _window = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, cfg.width), std::max(1, cfg.height), flags);
  if (!_window) {
    Debug::LogError(std::string("Graphics: cannot open a window: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  if (!CreateRenderer(cfg)) {
    Shutdown();
    return false;
  }
  // Raised before anything is drawn, so a texture cached under an earlier renderer can be told
  // apart from one made for this renderer.
  ++_generation;
  _target = nullptr;
  _clips.clear();
  RefreshOutputSize();
  float dpi = 0;
  if (!_headless && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0)
    Screen::SetDpi(dpi);
  Clear(Color::black());
  Debug::Log("Graphics: " + _backend + " renderer, " + std::to_string(_width) + "x" +
             std::to_string(_height) + (_headless ? " offscreen" : " window"));
  return true;
}

bool Graphics::CreateRenderer(const GraphicsConfig& cfg) {
  // A driver named in the config wins over the environment variable, and either one replaces the
  // whole list: if that single driver fails there is no fallback. Only the default list moves on
  // from one driver to the next.
  std::vector<std::string> order;
  const char* forced = SDL_getenv("SALON_RENDER_DRIVER");  // lets a run try the fallback renderer
  if (!cfg.renderDriver.empty())
    order.push_back(cfg.renderDriver);
  else if (forced && *forced)
    order.push_back(forced);
  else
    order = {"opengl", "opengles2", "software"};
  for (const std::string& name : order) {
    const int index = DriverIndex(name);
    if (index < 0) {
      Debug::LogWarning("Graphics: no SDL render driver named " + name);
      continue;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, name.c_str());
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    flags |= name == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // Headless frames are never presented, so waiting for a display refresh is left out there.
    if (cfg.vsync && !cfg.headless) flags |= SDL_RENDERER_PRESENTVSYNC;
    _renderer = SDL_CreateRenderer(_window, index, flags);
    if (_renderer) break;
    Debug::LogWarning("Graphics: the " + name + " renderer failed: " + SDL_GetError());
  }
  if (!_renderer) {
    Debug::LogError("Graphics: no renderer could be created");
    return false;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(_renderer, &info);
  _backend = info.name;
  // Custom blend modes are what the mask pass prefers; the software renderer refuses them.
  SDL_Texture* probe = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
  // This mode drops the source colour and multiplies what is already in the target, colour and
  // alpha alike, by the source alpha: a source alpha of 0.5 halves the target. Setting it on a 1x1
  // texture shows whether the renderer accepts it; if the probe can't be created, support counts
  // as absent.
  const SDL_BlendMode custom =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  _customBlend = probe && SDL_SetTextureBlendMode(probe, custom) == 0;
  if (probe) SDL_DestroyTexture(probe);
  return true;
}

// Queued triangles are dropped, not drawn, and this comes first because they refer to textures
// that die with the renderer. The renderer goes before its window, and video stops last, only if
// Init started it. Calling this twice does no harm beyond raising the generation again.
void Graphics::Shutdown() {
  _batch.Drop();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  _renderer = nullptr;
  _window = nullptr;
  _target = nullptr;
  _clips.clear();
  _backend.clear();
  _frameOnBackBuffer = false;
  ++_generation;
  if (_videoStartedHere) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  _videoStartedHere = false;
}

void Graphics::RefreshOutputSize() {
  if (!_renderer) return;
  int w = 0, h = 0;
  // On a failed query or an empty size the last good size stays, so _width and _height don't fall
  // to zero here.
  if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  _width = w;
  _height = h;
  Screen::SetSize(w, h);
}

// The queue is drained to its end even after a quit request. Each event reaches HandleSdlEvent
// before the input queue, so a resize has updated the screen size by the time later pointer events
// are queued.
bool Graphics::PumpEvents(bool feedInput) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    HandleSdlEvent(e);
    if (feedInput) QueueSdlInputEvent(e);
  }
  return open;
}

std::string Graphics::LastError() {
  return SDL_GetError();
}

void Graphics::HandleSdlEvent(const SDL_Event& e) {
  if (!_window || e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(_window)) return;
  if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
    RefreshOutputSize();
    // The frame on screen was drawn for the old size, so the next ReadScreen has to draw it again.
    _frameOnBackBuffer = false;
  }
}

// --- drawing ---------------------------------------------------------------

void Graphics::DrawQuad(SDL_Texture* tex, const SDL_FRect& src, const Vector2 corners[4], Color tint,
                        BlendMode mode, bool unfilteredWhenExact) {
  if (!_renderer) return;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  int tw = 0, th = 0;
  // Turns the pixel rect into fractions of the texture: x 32 and width 16 in a 64 pixel wide
  // texture give u from 0.5 to 0.75. With no texture, or when the query fails, the uvs stay at 0
  // to 1.
  if (tex && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
    u0 = src.x / tw;
    v0 = src.y / th;
    u1 = (src.x + src.w) / tw;
    v1 = (src.y + src.h) / th;
  }
  const SDL_Color c = ToSdlColor(tint);
  const SDL_Vertex v[4] = {{{corners[0].x, corners[0].y}, c, {u0, v0}},
                           {{corners[1].x, corners[1].y}, c, {u1, v0}},
                           {{corners[2].x, corners[2].y}, c, {u1, v1}},
                           {{corners[3].x, corners[3].y}, c, {u0, v1}}};
  const bool exact = unfilteredWhenExact && tw > 0 && TexelExact(v, 4, tw, th);
  DrawGeometryRaw(tex, v, 4, kQuadIndices, 6, ToSdl(mode), exact);
}

void Graphics::FillQuad(const Vector2 corners[4], Color color) {
  DrawQuad(nullptr, SDL_FRect{0, 0, 1, 1}, corners, color, BlendMode::Alpha);
}

void Graphics::DrawGeometry(SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount, BlendMode mode) {
  DrawGeometryRaw(tex, vertices, vertexCount, indices, indexCount, ToSdl(mode));
}

// Compares the bounding box of the vertices with the innermost clip, or with the whole target when
// no clip is set. The test is coarse: a turned quad whose box overlaps the area is kept even if
// none of its pixels do. On a target 540 wide, a quad from x 540 to 600 is skipped.
bool Graphics::OutsideClip(const SDL_Vertex* vertices, int vertexCount) const {
  if (vertexCount <= 0) return true;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 1; i < vertexCount; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  SDL_Rect area{0, 0, 0, 0};
  if (_clips.empty()) {
    const SDL_Point size = TargetSize();
    area = {0, 0, size.x, size.y};
  } else {
    // PushClip has already cut this rect down by the outer clips, so the last one is enough.
    area = _clips.back();
  }
  // A pixel is drawn when its centre is inside a triangle, so geometry that only touches the area's edge
  // draws nothing there.
  return x1 <= static_cast<float>(area.x) || y1 <= static_cast<float>(area.y) ||
         x0 >= static_cast<float>(area.x + area.w) || y0 >= static_cast<float>(area.y + area.h);
}

bool Graphics::TexelExact(const SDL_Vertex* vertices, int vertexCount, int texW, int texH) {
  if (vertexCount <= 0 || texW <= 0 || texH <= 0) return false;
  // Every vertex must sit on its texel corner moved by the same whole number of pixels. The tolerance is
  // far below what moves a filtered sample: a few float steps at the screen's far edge.
  constexpr float kTolerance = 1.f / 1024;
  const float w = static_cast<float>(texW), h = static_cast<float>(texH);
  // The offset from pixel to texel at the first vertex. With a 64 wide texture, u 0.5 at x 132
  // gives 32 - 132 = -100, a whole number. A second vertex with u 0.75 at x 148 also gives -100
  // and passes; at x 164, a doubled width, it gives -116 and fails.
  const float dx = vertices[0].tex_coord.x * w - vertices[0].position.x;
  const float dy = vertices[0].tex_coord.y * h - vertices[0].position.y;
  if (std::fabs(dx - std::round(dx)) > kTolerance || std::fabs(dy - std::round(dy)) > kTolerance)
    return false;
  for (int i = 1; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    if (std::fabs(v.tex_coord.x * w - v.position.x - dx) > kTolerance ||
        std::fabs(v.tex_coord.y * h - v.position.y - dy) > kTolerance)
      return false;
  }
  return true;
}

void Graphics::DrawGeometryRaw(SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, SDL_BlendMode mode, bool texelExact) {
  if (!_renderer) return;
  // Off-screen pictures (a scrolled list's far items) would still cost the driver a draw call each.
  if (OutsideClip(vertices, vertexCount)) return;
  // Untextured triangles have no sampling, so the flag is cleared for them; otherwise it could
  // split a batch for nothing.
  _batch.Append(_renderer, tex, mode, texelExact && tex, vertices, vertexCount, indices, indexCount);
}

void Graphics::Flush() {
  _batch.Flush(_renderer);
}

// Queued triangles belong to the old clip and must be drawn before it changes. The new rect is cut
// by the current one: 0 to 100 with 50 to 150 inside it leaves 50 to 100. Rects that don't meet
// push an empty clip, so the matching PopClip still finds its entry.
void Graphics::PushClip(const SDL_Rect& r) {
  Flush();
  SDL_Rect clip = r;
  if (!_clips.empty()) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&_clips.back(), &r, &both)) both = {0, 0, 0, 0};
    clip = both;
  }
  _clips.push_back(clip);
  ApplyClip();
}

void Graphics::PopClip() {
  if (_clips.empty()) {
    Debug::LogWarning("Graphics: PopClip without PushClip");
    return;
  }
  Flush();
  _clips.pop_back();
  ApplyClip();
}

void Graphics::ApplyClip() {
  if (!_renderer) return;
  // A null rect turns clipping off.
  SDL_RenderSetClipRect(_renderer, _clips.empty() ? nullptr : &_clips.back());
}

// --- targets and read-back ---------------------------------------------------

void Graphics::SetRenderTarget(SDL_Texture* target) {
  // Asking for the current target returns early and so leaves the batch unbroken.
  if (!_renderer || target == _target) return;
  Flush();
  // _target changes only after SDL has accepted the switch, so on failure it still names the
  // target in use. The innermost clip is then sent again, because the clip stack carries over to
  // the new target.
  if (SDL_SetRenderTarget(_renderer, target) != 0) {
    Debug::LogError(std::string("Graphics: cannot change render target: ") + SDL_GetError());
    return;
  }
  _target = target;
  ApplyClip();
}

SDL_Point Graphics::TargetSize() const {
  SDL_Point p{_width, _height};
  if (_target) SDL_QueryTexture(_target, nullptr, nullptr, &p.x, &p.y);
  return p;
}

void Graphics::Clear(Color c, const SDL_Rect* rect) {
  if (!_renderer) return;
  // Earlier draws must reach the target before the fill, or they would appear on top of it.
  Flush();
  const SDL_Color sc = ToSdlColor(c);
  // Without blending the colour replaces the pixels, alpha included, so clearing to a transparent
  // colour really leaves transparent pixels.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, sc.r, sc.g, sc.b, sc.a);
  if (rect)
    SDL_RenderFillRect(_renderer, rect);
  else
    SDL_RenderClear(_renderer);
}

namespace {

// ARGB8888 words (bytes B, G, R, A in memory) to RGBA32 bytes, one row in place.
void SwizzleRow(uint8_t* p, int w) {
  for (int x = 0; x < w; ++x, p += 4) std::swap(p[0], p[2]);
}

}  // namespace

// The pixels are read in the target's own format: a renderer converting them to another format on the way
// spends most of a read doing so. The rows are reordered and converted here, in one pass.
std::vector<uint8_t> Graphics::ReadTargetPixels(const SDL_Rect& rect) {
  if (!_renderer || rect.w <= 0 || rect.h <= 0) return {};
  Flush();
  _framesSinceSync = 0;  // a read waits for every queued command
  // The screen has no texture to ask for its format, so it is read as ARGB8888.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (_target) SDL_QueryTexture(_target, &format, nullptr, nullptr, nullptr);
  const bool native = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGBA32;
  if (!native) format = SDL_PIXELFORMAT_RGBA32;  // let the renderer convert: an unusual target
  const size_t row = static_cast<size_t>(rect.w) * 4;
  std::vector<uint8_t> raw(row * rect.h);
  if (SDL_RenderReadPixels(_renderer, &rect, format, raw.data(), static_cast<int>(row)) != 0) {
    Debug::LogError(std::string("Graphics: cannot read pixels: ") + SDL_GetError());
    return {};
  }
  if (format == SDL_PIXELFORMAT_RGBA32) return raw;
  for (int y = 0; y < rect.h; ++y) SwizzleRow(&raw[y * row], rect.w);
  return raw;
}

std::shared_ptr<Texture2D> Graphics::ReadScreen() {
  if (!_renderer) return nullptr;
  // After a present, a resize or a skipped frame the screen doesn't hold the current picture, so
  // it is drawn again before the read.
  if (!_frameOnBackBuffer) RenderPipeline::Get().DrawFrame();
  SDL_Texture* previous = _target;
  SetRenderTarget(nullptr);
  std::vector<uint8_t> pixels = ReadTargetPixels(SDL_Rect{0, 0, _width, _height});
  // Put back before the result is checked, so a failed read doesn't leave the caller drawing on
  // the screen.
  SetRenderTarget(previous);
  if (pixels.empty()) return nullptr;
  return Texture2D::FromRgba(_width, _height, std::move(pixels));  // both are top row first
}

void Graphics::SyncNow() {
  if (!_renderer) return;
  Flush();
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  _framesSinceSync = 0;
}

void Graphics::Present() {
  if (!_renderer) return;
  Flush();
  // Nothing else waits for a frame nobody reads: without this the driver queues them without end.
  if (++_framesSinceSync >= kFramesBetweenSyncs) SyncNow();
  if (_headless) return;  // the frame stays readable for screenshots
  SDL_Texture* previous = _target;
  // The window shows the screen's buffer, so a render texture that is still set is swapped out for
  // the present and put back afterwards.
  SetRenderTarget(nullptr);
  SDL_RenderPresent(_renderer);
  SetRenderTarget(previous);
  // SDL doesn't keep the back buffer's content after a present, so a later ReadScreen must redraw.
  _frameOnBackBuffer = false;
}

}  // namespace engine
