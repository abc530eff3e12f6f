/*
 * Measures and places the children of rows, columns and grids. CalculateLayoutInput stores an
 * axis's totals, which layoutSizes offers to a parent group; SetLayout then positions the
 * children, for rows and columns from those totals. Totals must therefore be calculated before the
 * same axis is laid out. Horizontal layout must precede vertical work for grids, whose row count
 * can depend on the resulting width.
 */
#include "engine/ui/layout_group.h"

#include <climits>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {
int Index(Axis a) { return static_cast<int>(a); }
float Along(Vector2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
}  // namespace

// ---- LayoutGroup ----

LayoutSizes LayoutGroup::layoutSizes(Axis axis) const { return totals_[Index(axis)]; }

// Children keep their sibling order, which becomes their order in the layout. Inactive objects,
// those without a RectTransform and those that ignore layout take no space and no gap.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    auto* rt = child->gameObject().GetComponent<RectTransform>();
    if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
  totals_[Index(axis)] = {min, preferred, flexible};
}

// Reads the alignment as a 3 by 3 table in row order and returns 0, 0.5 or 1. Value 5 is column 2,
// row 1: 1 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(Axis axis) const {
  const int a = static_cast<int>(childAlignment_);
  return axis == Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// requiredSpace excludes padding, which is added here. In a group 200 wide with 10 of padding on
// each side, content of 100 leaves 80 over, so centred content starts at 10 + 40 = 50. Content
// that is too large gives a negative surplus, and centring then spreads the overflow over both
// sides.
float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const {
  const float available = Along(RectTransform::Of(const_cast<GameObject&>(gameObject())).size(), axis);
  const float surplus = available - (requiredSpace + PaddingTotal(axis));
  return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) {
  SetChildAlongAxis(child, axis, position, Along(child.sizeDelta(), axis));
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis, float& min, float& preferred,
                                                 float& flexible) const {
  // A child whose size is not controlled keeps its current size as both minimum and preferred, so
  // it cannot be squeezed.
  if (!control_[Index(axis)]) {
    min = Along(child.sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Expanding gives even an uncontrolled child a share of spare space. Its slot grows, while
  // SetLayout leaves its own size alone.
  if (expand_[Index(axis)]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
  const float pad = PaddingTotal(axis);
  // True on the axis perpendicular to the stacking, such as the height of a row. There the largest
  // child sets the totals; along the stacking they add up.
  const bool across = vertical_ != (axis == Axis::Vertical);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  const auto children = LayoutChildren();
  for (const RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after every child, so the last one comes off. Three children of 50 with
  // spacing 10 and padding 20 total 20 + 180 - 10 = 190.
  if (!across && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
  const float size = Along(RectTransform::Of(gameObject()).size(), axis);
  const bool control = control_[Index(axis)];
  const float alignment = AlignmentOnAxis(axis);
  const bool across = vertical_ != (axis == Axis::Vertical);
  const auto children = LayoutChildren();
  if (across) {
    const float inner = size - PaddingTotal(axis);
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      ChildSizes(*child, axis, min, preferred, flexible);
      // With 80 inside the padding, a child with minimum 20 and preferred 50 gets 50, or all 80 if
      // it is flexible.
      const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = StartOffset(axis, required);
      if (control)
        SetChildAlongAxis(*child, axis, start, required);
      else
        SetChildAlongAxis(*child, axis, start + (required - Along(child->sizeDelta(), axis)) * alignment);
    }
    return;
  }
  float position = PaddingStart(axis);
  float flexibleMultiplier = 0;
  const float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    // With nothing flexible to absorb the surplus, the children move as one block. The total
    // includes padding, which StartOffset adds itself, so it is taken off here.
    if (totalFlexible(axis) == 0)
      position = StartOffset(axis, totalPreferred(axis) - PaddingTotal(axis));
    else
      flexibleMultiplier = surplus / totalFlexible(axis);
  }
  float minToPreferred = 0;
  // Equal totals would divide by zero. Otherwise a size of 150 between a minimum of 100 and a
  // preferred total of 200 gives 0.5, placing each child halfway between its own two sizes.
  if (totalMin(axis) != totalPreferred(axis))
    minToPreferred = Mathf::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    // Spare space is shared by flexible weight: a surplus of 60 over a total weight of 3 gives 20
    // per unit, so a child of weight 2 gains 40.
    float childSize = Mathf::LerpUnclamped(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
    if (control)
      SetChildAlongAxis(*child, axis, position, childSize);
    else
      SetChildAlongAxis(*child, axis, position + (childSize - Along(child->sizeDelta(), axis)) * alignment);
    position += childSize + spacing_;
  }
}

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
  const int n = static_cast<int>(LayoutChildren().size());
  if (axis == Axis::Horizontal) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      // Rounds up, so 7 children in 3 rows need 3 columns. The small subtraction keeps float error
      // from adding a column to an exact division.
      minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else {
      // Prefers a roughly square grid: 10 children give 4 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float step = cellSize_.x + spacing_.x;
    SetTotals(axis, padding().horizontal() + step * minColumns - spacing_.x,
              padding().horizontal() + step * preferredColumns - spacing_.x, -1);
    return;
  }
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // Uses the width as it stands now, so the horizontal layout must already be applied. The added
    // spacing offsets the gap the last column lacks: width 320, padding 20, cells of 90 and
    // spacing 10 give 310 / 100, so 3 columns.
    const float width = RectTransform::Of(gameObject()).size().x;
    const int columns = std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                                (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(columns)));
  }
  const float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetTotals(axis, space, space, -1);
}

void GridLayoutGroup::SetLayout(Axis axis) {
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  // The clamps below need an upper bound of at least 1, which n = 0 would break.
  if (n == 0) return;
  if (axis == Axis::Horizontal) {
    // Sizes only; the cells are placed once both axes are known.
    for (RectTransform* child : children) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const Vector2 size = RectTransform::Of(gameObject()).size();
  int countX = 1, countY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    countX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns take 2 full rows and one more.
    if (n > countX) countY = n / countX + (n % countX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    countY = constraintCount_;
    if (n > countY) countX = n / countY + (n % countY > 0 ? 1 : 0);
  } else {
    auto fit = [](float space, float pad, float cell, float gap) {
      // Such cells would never fill the space, so the count is unbounded here and clamped to what
      // the children need below.
      if (cell + gap <= 0) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    countX = fit(size.x, padding().horizontal(), cellSize_.x, spacing_.x);
    countY = fit(size.y, padding().vertical(), cellSize_.y, spacing_.y);
  }
  // The remainder picks mirrored columns and the quotient mirrored rows, so corner value 3 mirrors
  // both.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis = 1, actualX = 1, actualY = 1;
  if (startAxis_ == StartAxis::Horizontal) {
    perMainAxis = countX;
    // Counts only the columns in use, so alignment works on the occupied block: 2 children where 5
    // columns fit are aligned as 2 columns.
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMainAxis))));
  } else {
    perMainAxis = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMainAxis))));
  }
  const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                         actualY * cellSize_.y + (actualY - 1) * spacing_.y);
  const Vector2 start(StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y));
  for (int i = 0; i < n; ++i) {
    int x = 0, y = 0;
    if (startAxis_ == StartAxis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the occupied columns: of 3, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<size_t>(i)];
    // Both axes are placed in this vertical pass, since a cell's column and row depend on both
    // counts.
    SetChildAlongAxis(child, Axis::Horizontal, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(child, Axis::Vertical, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine::ui
