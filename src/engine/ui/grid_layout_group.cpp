/*
 * Measures a grid of equal cells and places the children in it. The vertical measurement of a
 * flexible grid derives its rows from the group's current width, so the horizontal layout has to
 * be done first. SetCellsAlongAxis sizes the children on axis 0 and sets both coordinates on axis
 * 1, because rows and columns can depend on the final width and height.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Rounds up for a positive divisor: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
  return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 v) {
  Set(_cellSize, v);
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
  Set(_spacing, v);
}
void GridLayoutGroup::SetStartCorner(Corner c) {
  Set(_startCorner, c);
}
void GridLayoutGroup::SetStartAxis(Axis a) {
  Set(_startAxis, a);
}
void GridLayoutGroup::SetConstraint(Constraint c) {
  Set(_constraint, c);
}
void GridLayoutGroup::SetConstraintCount(int n) {
  // At least 1 keeps the count usable as a divisor and as the modulo in SetCellsAlongAxis.
  Set(_constraintCount, std::max(1, n));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(_rectChildren.size());
  int minColumns = 1, preferredColumns = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = _constraintCount;
  } else if (_constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, _constraintCount);
  } else {
    // A flexible grid prefers a roughly square shape: 10 children ask for ceil(3.16) = 4 columns,
    // while the minimum stays at one.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  auto width = [&](int cols) {
    // Every column brings a gap and one is taken off again: 3 cells of 100 with spacing 10 need
    // 330 - 10 = 320 plus padding.
    return _padding.horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(cols) - _spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(_rectChildren.size());
  int minRows = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, _constraintCount);
  } else if (_constraint == Constraint::FixedRowCount) {
    minRows = _constraintCount;
  } else {
    float width = rectTransform()->rect().width;
    // Spacing is added to the width because the last cell needs no gap after it: 320 inside the
    // padding gives 330 / 110 = 3 columns. The 0.001 keeps rounding error from losing a column
    // that fits exactly.
    int cellCountX =
        std::max(1, static_cast<int>(std::floor((width - _padding.horizontal() + _spacing.x + 0.001f) /
                                                (_cellSize.x + _spacing.x))));
    minRows = CeilDiv(n, cellCountX);
  }
  float height = _padding.vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int n = static_cast<int>(_rectChildren.size());
  if (axis == 0) {
    // sizes are set on the first axis so the second sees them
    for (RectTransform* c : _rectChildren) {
      c->SetAnchors({0, 1}, {0, 1});
      c->SetSizeDelta(_cellSize);
    }
    return;
  }
  // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
  // which std::clamp does not allow.
  if (n == 0) return;
  Vector2 size = rectTransform()->rect().size();
  int cellCountX = 1, cellCountY = 1;
  auto fit = [](float avail, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
  };
  if (_constraint == Constraint::FixedColumnCount) {
    cellCountX = _constraintCount;
    cellCountY = n > cellCountX ? CeilDiv(n, cellCountX) : 1;
  } else if (_constraint == Constraint::FixedRowCount) {
    cellCountY = _constraintCount;
    cellCountX = n > cellCountY ? CeilDiv(n, cellCountY) : 1;
  } else {
    cellCountX = fit(size.x - _padding.horizontal(), _cellSize.x, _spacing.x);
    cellCountY = fit(size.y - _padding.vertical(), _cellSize.y, _spacing.y);
  }
  // Relies on the order of Corner: odd values are the right corners, values from 2 up the lower
  // ones.
  int cornerX = static_cast<int>(_startCorner) % 2;
  int cornerY = static_cast<int>(_startCorner) / 2;
  int perMainAxis, actualX, actualY;
  // The aligned block is limited to the cells needed: 5 children with room for 3 columns and 4
  // rows make a block of 3 by 2.
  if (_startAxis == Axis::Horizontal) {
    perMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, CeilDiv(n, perMainAxis));
  }
  Vector2 required{actualX * _cellSize.x + (actualX - 1) * _spacing.x,
                   actualY * _cellSize.y + (actualY - 1) * _spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int px = _startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int py = _startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(_rectChildren[static_cast<size_t>(i)], 0, start.x + (_cellSize.x + _spacing.x) * px,
                      _cellSize.x);
    SetChildAlongAxis(_rectChildren[static_cast<size_t>(i)], 1, start.y + (_cellSize.y + _spacing.y) * py,
                      _cellSize.y);
  }
}

}  // namespace engine
