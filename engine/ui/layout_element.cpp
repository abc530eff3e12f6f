/*
 * Resolves an object's minimum, preferred and flexible size along an axis from the layout sources
 * among its components. The Get functions each pass Property a different picker, so the three
 * sizes may come from different components.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"

namespace engine::ui {

LayoutSizes LayoutElement::layoutSizes(Axis axis) const {
  const bool h = axis == Axis::Horizontal;
  return {h ? min_.x : min_.y, h ? preferred_.x : preferred_.y, h ? flexible_.x : flexible_.y};
}

namespace LayoutUtility {
namespace {
template <class Pick>
float Property(const RectTransform& rect, Axis axis, float fallback, Pick pick) {
  int best = std::numeric_limits<int>::min();
  float value = fallback;
  bool any = false;
  for (const auto& c : rect.gameObject().components()) {
    if (c->isBeingDestroyed() || !c->isActiveAndEnabled()) continue;
    const auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (!source) continue;
    // An element that opts out of layout offers no sizes here either; the object's other sources
    // still count.
    if (const auto* le = dynamic_cast<const LayoutElement*>(source); le && le->ignoreLayout()) continue;
    const float v = pick(source->layoutSizes(axis));
    // Skipped before the priority test, so a high-priority source that leaves this property unset
    // does not hide a lower one that sets it.
    if (v < 0) continue;
    const int priority = source->layoutPriority();
    if (!any || priority > best) {
      best = priority;
      value = v;
      any = true;
    } else if (priority == best) {
      value = std::max(value, v);
    }
  }
  return value;
}
}  // namespace

float GetMinSize(const RectTransform& rect, Axis axis) {
  return Property(rect, axis, 0.0f, [](const LayoutSizes& s) { return s.min; });
}

float GetPreferredSize(const RectTransform& rect, Axis axis) {
  const float preferred = Property(rect, axis, 0.0f, [](const LayoutSizes& s) { return s.preferred; });
  // A minimum of 100 with a preferred size of 60 gives 100.
  return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return Property(rect, axis, 0.0f, [](const LayoutSizes& s) { return s.flexible; });
}

bool IgnoresLayout(const RectTransform& rect) {
  for (const LayoutElement* le : rect.gameObject().GetComponents<LayoutElement>())
    if (le->isActiveAndEnabled() && le->ignoreLayout()) return true;
  return false;
}
}  // namespace LayoutUtility

}  // namespace engine::ui
