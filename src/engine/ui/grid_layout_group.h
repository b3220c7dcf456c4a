// Children in a grid of equal cells, filled row by row (or column by
// column) from a start corner; the number of columns or rows can be fixed,
// otherwise as many cells fit the group's width as there is room for.
#pragma once
#include "engine/math/vector.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  /// Corner the first cell sits in.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  /// Direction cells are filled in first.
  enum class Axis { Horizontal, Vertical };
  /// What fixes the number of columns or rows.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  /// Size of every cell, canvas units.
  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 v);
  /// Gap between cells, canvas units.
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 v);
  /// Corner of the first cell.
  Corner startCorner() const { return _startCorner; }
  void SetStartCorner(Corner c);
  /// Horizontal fills a row before starting the next.
  Axis startAxis() const { return _startAxis; }
  void SetStartAxis(Axis a);
  /// Flexible fits as many columns as the width allows.
  Constraint constraint() const { return _constraint; }
  void SetConstraint(Constraint c);
  /// Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int constraintCount() const { return _constraintCount; }
  void SetConstraintCount(int n);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
  template <class T>
  void Set(T& field, T v) {
    if (field == v) return;
    field = v;
    MarkDirty();
  }
  Vector2 _cellSize{100, 100};
  Vector2 _spacing{0, 0};
  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace engine
