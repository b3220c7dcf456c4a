// Collects triangles that share a texture and a blend mode so that many
// small sprites become one SDL_RenderGeometry call. Anything that changes
// state (texture, blend, clip, target, read-back) flushes first.
#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

class GeometryBatch {
 public:
  /// Queues triangles; flushes first when the texture or blend mode differs from the queued ones.
  void Append(SDL_Renderer* renderer, SDL_Texture* tex, SDL_BlendMode mode, const SDL_Vertex* vertices,
              int vertexCount, const int* indices, int indexCount);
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
  long _drawCalls = 0;
};

}  // namespace engine
