#pragma once
// Layout groups place and size the active children of their rectangle (those not ignoring
// layout), in sibling order, inside the padding: horizontally or vertically in a row with
// spacing, or in a grid of fixed cells. They offer their own minimum, preferred and
// flexible sizes from the children's, so a ContentSizeFitter or a parent group can use them.
//
// A row or column sizes a child along an axis only when it controls that axis's size
// (`childControlWidth`/`Height`); then the child's minimum and preferred sizes are spread
// between the group's own and any surplus goes to flexible children (with
// `childForceExpand`, every child counts as flexible). Uncontrolled children keep their size
// and are aligned in their cell by `childAlignment`, as is the whole row when it is smaller
// than the group.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutSource {
 public:
  const Padding& padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  LayoutSizes layoutSizes(Axis axis) const override;
  // Places the children along one axis (horizontal first, then vertical).
  virtual void SetLayout(Axis axis) = 0;

 protected:
  LayoutGroup() = default;
  // The active children the group lays out, refreshed by CalculateLayoutInput.
  std::vector<RectTransform*> LayoutChildren() const;
  void SetTotals(Axis axis, float min, float preferred, float flexible);
  float totalMin(Axis axis) const { return totals_[static_cast<int>(axis)].min; }
  float totalPreferred(Axis axis) const { return totals_[static_cast<int>(axis)].preferred; }
  float totalFlexible(Axis axis) const { return totals_[static_cast<int>(axis)].flexible; }
  // 0 at the start (left, top), 0.5 middle, 1 end.
  float AlignmentOnAxis(Axis axis) const;
  // Start of a block `requiredSpace` long (without padding) aligned within the rectangle.
  float StartOffset(Axis axis, float requiredSpace) const;
  float PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding_.left : padding_.top; }
  float PaddingTotal(Axis axis) const { return axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical(); }
  // Puts a child `position` from the group's left or top edge, with or without a new size.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position);

 private:
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  LayoutSizes totals_[2] = {{0, 0, 0}, {0, 0, 0}};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool on) { control_[0] = on; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool on) { control_[1] = on; }
  bool childForceExpandWidth() const { return expand_[0]; }
  void SetChildForceExpandWidth(bool on) { expand_[0] = on; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandHeight(bool on) { expand_[1] = on; }

  void CalculateLayoutInput(Axis axis) override;
  void SetLayout(Axis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void ChildSizes(const RectTransform& child, Axis axis, float& min, float& preferred, float& flexible) const;
  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Fixed cells filled from a start corner along a start axis; the number of columns or rows
// follows from the rectangle's size, or is fixed by a constraint.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  StartAxis startAxis() const { return startAxis_; }
  void SetStartAxis(StartAxis a) { startAxis_ = a; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int n) { constraintCount_ = std::max(1, n); }

  void CalculateLayoutInput(Axis axis) override;
  void SetLayout(Axis axis) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
