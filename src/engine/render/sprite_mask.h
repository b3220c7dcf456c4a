// A sprite mask marks an area of the screen: the pixels where its sprite's
// alpha is above `alphaCutoff`. The rule the pipeline applies:
//  - a renderer with VisibleInsideMask shows only where at least one active
//    mask seen by the same camera (mask node's layer in its culling mask)
//    and affecting that renderer covers the pixel; with no such mask it is
//    not drawn at all;
//  - VisibleOutsideMask shows only where none of them covers the pixel;
//  - None ignores masks.
// A mask affects every masked renderer, unless its custom range is on: then
// only renderers whose (sorting layer, order) is above the back bound and
// at or below the front bound.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;
struct RenderView;

class SpriteMask : public Component {
 public:
  /// Joins the list of masks the pipeline looks at.
  SpriteMask();
  ~SpriteMask() override;

  /// The mask shape; null masks nothing.
  std::shared_ptr<Sprite> sprite;
  /// Alpha (0-1) a sprite pixel must exceed to count as inside.
  float alphaCutoff = 0.2f;
  /// When on, only renderers between the back and front bounds are affected.
  bool isCustomRangeActive = false;
  /// Front bound of the custom range: affected renderers sort at or below it.
  std::string frontSortingLayerName = "Default";
  /// Order of the front bound within its layer.
  int frontSortingOrder = 0;
  /// Back bound of the custom range: affected renderers sort above it.
  std::string backSortingLayerName = "Default";
  /// Order of the back bound within its layer.
  int backSortingOrder = 0;

  /// True when this mask applies to `r` (range rule above; activity is the caller's concern).
  bool Affects(const Renderer& r) const;
  /// Draws the covered area as opaque white (alpha 0 elsewhere) into the current target.
  void DrawCoverage(const RenderView& view);

  /// Every mask alive, active or not, in creation order.
  static const std::vector<SpriteMask*>& All();

 private:
  /// The sprite's texture turned into white with alpha 0 or 1 at the cutoff; rebuilt when either changes.
  Texture2D* CoverageTexture();

  std::unique_ptr<Texture2D> _coverage;
  const Texture2D* _coverageOf = nullptr;
  unsigned _coverageVersion = 0;
  float _coverageCutoff = -1;
};

}  // namespace engine
