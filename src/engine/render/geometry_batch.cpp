/*
 * Gathers triangles into one growing vertex and index list and sends them to SDL in a single call.
 * Append keeps adding while texture, blend mode and sampling stay the same and flushes when one
 * changes; Flush draws the list with the stored state and then empties it through Drop.
 */
#include "engine/render/internal/geometry_batch.h"

namespace engine {

void GeometryBatch::Append(SDL_Renderer* renderer, SDL_Texture* tex, SDL_BlendMode mode, bool nearest,
                           const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Must run before the three fields below are overwritten, because Flush draws the queued
  // triangles with them.
  if (!_indices.empty() && (tex != _texture || mode != _mode || nearest != _nearest)) Flush(renderer);
  _texture = tex;
  _mode = mode;
  _nearest = nearest;
  // Indices are shifted past the queued vertices: with 4 already queued, 0, 1, 2 become 4, 5, 6.
  const int base = static_cast<int>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) _indices.push_back(base + indices[i]);
}

void GeometryBatch::Flush(SDL_Renderer* renderer) {
  if (_indices.empty()) return;
  if (renderer) {
    SDL_ScaleMode own = SDL_ScaleModeNearest;
    const bool switchScale =
        _texture && _nearest && SDL_GetTextureScaleMode(_texture, &own) == 0 && own != SDL_ScaleModeNearest;
    if (_texture)
      SDL_SetTextureBlendMode(_texture, _mode);
    else
      SDL_SetRenderDrawBlendMode(renderer, _mode);
    if (switchScale) SDL_SetTextureScaleMode(_texture, SDL_ScaleModeNearest);
    // A failed draw isn't counted, and its triangles are dropped all the same.
    if (SDL_RenderGeometry(renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size())) == 0)
      ++_drawCalls;
    if (switchScale) {
      SDL_RenderFlush(renderer);  // the draw must be made before its texture's sampling changes back
      SDL_SetTextureScaleMode(_texture, own);
    }
  }
  Drop();
}

void GeometryBatch::Drop() {
  _vertices.clear();
  _indices.clear();
  _texture = nullptr;
}

}  // namespace engine
