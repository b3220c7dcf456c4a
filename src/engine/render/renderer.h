// Base of everything a camera draws in the world (sprites, particles,
// trails). Each renderer has a sorting layer (by name), an order in that
// layer and a mask interaction; the render pipeline sorts and draws them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

struct RenderView;

/// How a renderer reacts to sprite masks (see SpriteMask for the rule).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
 public:
  /// Joins the list the render pipeline draws from (it filters by activity each frame).
  Renderer();
  ~Renderer() override;

  /// Sorting layer by name; an undeclared name draws on "Default" (with one warning).
  std::string sortingLayerName = "Default";
  /// Order within the layer; higher draws later (on top).
  int sortingOrder = 0;
  /// Whether sprite masks limit where this renderer shows.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  /// Drawing position of the sorting layer (its id in SortingLayers).
  int sortingLayerID() const;
  /// Sets sortingLayerName from an id; unknown ids are refused with a log line.
  void SetSortingLayerID(int id);
  /// Creation number: the last tie-break of the drawing order (earlier first).
  std::uint64_t creationIndex() const { return _creation; }
  /// World point whose distance from the camera breaks ties (farther drawn first).
  virtual Vector3 SortPoint() const;

  /// Draws for one camera. Called by the render pipeline only, with the target already set.
  virtual void Draw(const RenderView& view) = 0;
  /// True when this renderer's drawing paints every pixel of the view with opaque colour, so what is drawn
  /// before it cannot show (the pipeline skips it).
  virtual bool CoversView(const RenderView&) const { return false; }

  /// Every renderer alive, enabled or not, in creation order (the pipeline filters).
  static const std::vector<Renderer*>& All();

 private:
  std::uint64_t _creation;
  mutable unsigned _layerVersion = 0;
  mutable std::string _cachedName;
  mutable int _cachedId = 0;
};

}  // namespace engine
