// What the drawing device's textures are behind the engine's opaque DeviceTexture: only engine code
// that talks to the device includes this.
#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"

namespace engine {

inline SDL_Texture* AsSdl(DeviceTexture* t) {
  return reinterpret_cast<SDL_Texture*>(t);
}
inline DeviceTexture* AsDevice(SDL_Texture* t) {
  return reinterpret_cast<DeviceTexture*>(t);
}
/// The texture's device copy, uploaded lazily; null without a renderer.
inline SDL_Texture* SdlTextureOf(Texture2D& t) {
  return AsSdl(t.deviceTexture());
}
/// The render texture's device target, created lazily; null without a renderer.
inline SDL_Texture* SdlTextureOf(RenderTexture& t) {
  return AsSdl(t.deviceTexture());
}
/// Copies any SDL surface (converted to RGBA32); null and a log line when s is null or unconvertible.
std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* s);

}  // namespace engine
