// Collects triangles that share a texture, a blend mode and a sampling so
// that many small sprites become one SDL_RenderGeometry call. Anything that
// changes state (texture, blend, sampling, clip, target, read-back) flushes
// first.
#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

class GeometryBatch {
 public:
  /// Queues triangles; flushes first when the texture, blend mode or sampling differs from the queued ones.
  /// `nearest`: the triangles map texels onto pixels one to one, so they are sampled without filtering
  /// (the same pixels, less work); the texture's own sampling is put back after the draw.
  void Append(SDL_Renderer* renderer, SDL_Texture* tex, SDL_BlendMode mode, bool nearest,
              const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  /// Draws what is queued and empties the queue.
  void Flush(SDL_Renderer* renderer);
  /// Forgets what is queued without drawing (the renderer went away).
  void Drop();
  /// SDL calls made so far (benchmarks and tests).
  long drawCalls() const { return _drawCalls; }

 private:
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  SDL_Texture* _texture = nullptr;
  SDL_BlendMode _mode = SDL_BLENDMODE_BLEND;
  bool _nearest = false;
  long _drawCalls = 0;
};

}  // namespace engine
