// Draws a run of masked renderers. The run is drawn into a transparent
// layer, the masks' covered area into a second one, then the layer is
// multiplied by the coverage (or by its complement) and laid over the
// target. With custom blend modes (OpenGL) all of it stays on the GPU; the
// software renderer lacks them, so there the three images are read back and
// combined per pixel. Both give the same pixels (tested).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class SpriteMask;
struct RenderView;

class MaskCompositor {
 public:
  /// Frees the layers when their renderer is still there.
  ~MaskCompositor();
  /// Draws `renderers` (already sorted) shown inside (or outside) the union of `masks`, onto the current
  /// target.
  void DrawGroup(const RenderView& view, const std::vector<Renderer*>& renderers,
                 const std::vector<SpriteMask*>& masks, bool inside);
  /// Frees the layers (they are made again on next use).
  void Release();

 private:
  bool EnsureLayers(SDL_Point size);
  void CombineOnGpu(SDL_Texture* target, bool inside);
  void CombineOnCpu(SDL_Texture* target, const SDL_Rect& area, bool inside);

  SDL_Texture* _layer = nullptr;
  SDL_Texture* _coverage = nullptr;
  SDL_Texture* _upload = nullptr;
  SDL_Point _size{0, 0};
  unsigned _generation = 0;
};

}  // namespace engine
