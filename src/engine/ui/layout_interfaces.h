// The two roles in automatic layout. An ILayoutElement reports the sizes
// it would like (text, images, layout groups); an ILayoutController sets
// sizes and positions (layout groups for their children, fitters for their
// own node). The layout pass asks elements bottom-up and lets controllers
// act top-down, first for widths, then for heights, so wrapped text knows
// its width before it is asked for its height.
#pragma once

namespace engine {

class ILayoutElement {
 public:
  /// Elements are components; the node owns them.
  virtual ~ILayoutElement() = default;
  /// Bottom-up step before widths are read (groups sum their children here).
  virtual void CalculateLayoutInputHorizontal() {}
  /// Bottom-up step before heights are read, after widths were set.
  virtual void CalculateLayoutInputVertical() {}
  /// Sizes in canvas units; a negative value means "no opinion".
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  /// Among the elements on one node, values of the highest priority win.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  /// Controllers are components; the node owns them.
  virtual ~ILayoutController() = default;
  /// Top-down: set widths (and x positions) of what this controls.
  virtual void SetLayoutHorizontal() = 0;
  /// Top-down, after all widths: set heights (and y positions).
  virtual void SetLayoutVertical() = 0;
  /// Controllers of their own node (fitters) run before those of children (groups).
  virtual bool controlsSelf() const { return false; }
};

}  // namespace engine
