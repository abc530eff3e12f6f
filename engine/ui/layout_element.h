#pragma once
// Layout sizes. Components that have a size to offer a layout (images, text, layout groups,
// LayoutElement) implement LayoutSource; LayoutUtility reads an object's sizes from all of
// them: per property, the source with the highest priority that sets it (>= 0) wins, ties
// taking the largest. Unset minimum and flexible sizes read 0; the preferred size is never
// below the minimum.

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
};

class LayoutSource {
 public:
  // Sizes along one axis in canvas units; -1 leaves a property to others.
  virtual LayoutSizes layoutSizes(Axis axis) const = 0;
  virtual int layoutPriority() const { return 0; }
  // Works out the sizes of one axis, children already done (layout groups).
  virtual void CalculateLayoutInput(Axis /*axis*/) {}

 protected:
  ~LayoutSource() = default;
};

// Sets an object's layout sizes by hand, over what its other components offer (priority 1),
// or takes it out of its parent's layout group altogether.
class LayoutElement final : public Component, public LayoutSource {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
  float minWidth() const { return min_.x; }
  void SetMinWidth(float v) { min_.x = v; }
  float minHeight() const { return min_.y; }
  void SetMinHeight(float v) { min_.y = v; }
  float preferredWidth() const { return preferred_.x; }
  void SetPreferredWidth(float v) { preferred_.x = v; }
  float preferredHeight() const { return preferred_.y; }
  void SetPreferredHeight(float v) { preferred_.y = v; }
  float flexibleWidth() const { return flexible_.x; }
  void SetFlexibleWidth(float v) { flexible_.x = v; }
  float flexibleHeight() const { return flexible_.y; }
  void SetFlexibleHeight(float v) { flexible_.y = v; }
  int layoutPriority() const override { return priority_; }
  void SetLayoutPriority(int p) { priority_ = p; }

  LayoutSizes layoutSizes(Axis axis) const override;

 private:
  bool ignoreLayout_ = false;
  Vector2 min_{-1, -1};
  Vector2 preferred_{-1, -1};
  Vector2 flexible_{-1, -1};
  int priority_ = 1;
};

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, Axis axis);
float GetPreferredSize(const RectTransform& rect, Axis axis);
float GetFlexibleSize(const RectTransform& rect, Axis axis);
inline float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, Axis::Horizontal); }
inline float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, Axis::Vertical); }
// Whether a parent's layout group leaves this object out.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine::ui
