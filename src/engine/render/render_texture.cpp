/*
 * Creates the target texture lazily and ties it to the renderer that made it through a generation
 * number. When the generation no longer matches, the stored pointer is dropped without being
 * destroyed, and the next use makes a new, transparent texture; earlier contents are not carried
 * over.
 */
#include "engine/render/render_texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/debug_log.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::active;

// Sizes below 1 are raised to 1, so 0 x -5 becomes 1 x 1.
RenderTexture::RenderTexture(int width, int height, int depth)
    : _w(std::max(1, width)), _h(std::max(1, height)), _depth(depth) {}

RenderTexture::~RenderTexture() {
  Release();
}

DeviceTexture* RenderTexture::deviceTexture() {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return nullptr;
  if (_device && _generation == g.generation()) return _device;
  _device = nullptr;                                        // an older renderer freed it with itself
  if (_failedGeneration == g.generation()) return nullptr;  // said so once for this renderer
  SDL_Texture* sdl =
      SDL_CreateTexture(g.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _w, _h);
  if (!sdl) {
    // Remembered so that later calls don't retry and log on every draw; a new generation allows
    // another attempt.
    _failedGeneration = g.generation();
    Debug::LogError("RenderTexture: cannot create a " + std::to_string(_w) + "x" + std::to_string(_h) +
                    " target: " + SDL_GetError());
    return nullptr;
  }
  _device = AsDevice(sdl);
  _generation = g.generation();
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  // A new target starts transparent.
  SDL_Texture* previous = g.renderTarget();
  // Clearing acts on the current target, and creation can happen in the middle of drawing, so the
  // previous target is put back afterwards.
  g.SetRenderTarget(sdl);
  g.Clear(Color::clear());
  g.SetRenderTarget(previous);
  return _device;
}

bool RenderTexture::Create() {
  return deviceTexture() != nullptr;
}

void RenderTexture::Release() {
  Graphics& g = Graphics::Get();
  SDL_Texture* sdl = AsSdl(_device);
  if (sdl && g.ready() && _generation == g.generation()) {
    // Unbound first, so the destroyed texture doesn't remain the current target.
    if (g.renderTarget() == sdl) g.SetRenderTarget(nullptr);
    g.Flush();  // queued draws may still sample it
    SDL_DestroyTexture(sdl);
  }
  _device = nullptr;
}

}  // namespace engine
