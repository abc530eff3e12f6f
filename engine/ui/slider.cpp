/*
 * Keeps a number within two bounds and shows it by moving the anchors of a fill and a handle.
 * Pointer input becomes a fraction along a track in UpdateDrag, then a value through SetValue; Set
 * clamps it, stores it, redraws and notifies. The visuals follow from normalizedValue, so whatever
 * changes a bound, the direction or a rectangle must call UpdateVisuals too.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

Axis Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? Axis::Horizontal
                                                                                      : Axis::Vertical;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clamped(float v) const {
  // The bounds are sorted first, so a minimum above the maximum still gives a valid range.
  v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its fraction has changed: 5 in 0 to 10 is
  // 0.5, but in 4 to 10 it is about 0.17.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

// Equal bounds leave no range to divide by, so the fraction is 0.
float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  const float c = Clamped(v);
  if (c == value_) return;
  // Stored and drawn before notifying, so a listener reads the new value.
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = static_cast<int>(axis());
  if (RectTransform* f = fill_.get()) {
    Vector2 min = f->anchorMin(), max = f->anchorMax();
    float& lo = a == 0 ? min.x : min.y;
    float& hi = a == 0 ? max.x : max.y;
    // Example: at fraction 0.25 a reversed fill spans anchors 0.75 to 1 and the handle stands at
    // 0.75. The anchors of the other axis are kept.
    lo = reversed() ? 1.0f - n : 0.0f;
    hi = reversed() ? 1.0f : n;
    f->SetAnchors(min, max);
  }
  if (RectTransform* h = handle_.get()) {
    Vector2 min = h->anchorMin(), max = h->anchorMax();
    const float at = reversed() ? 1.0f - n : n;
    (a == 0 ? min.x : min.y) = at;
    (a == 0 ? max.x : max.y) = at;
    h->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* track = handle_ ? handle_->parentRect() : (fill_ ? fill_->parentRect() : nullptr);
  if (!track) track = &RectTransform::Of(gameObject());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, e.pressEventCamera(), local))
    return;
  const Rect r = track->rect();
  // A track without length gives 0 instead of dividing by zero. Places beyond its ends are clamped
  // below.
  const float along = axis() == Axis::Horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                                                 : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  const float n = Mathf::Clamp01(reversed() ? 1.0f - along : along);
  SetValue(Mathf::LerpUnclamped(min_, max_, n));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The base runs first, so selection and the pressed state come before the value change.
  if (e.button == PointerButton::Left && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) UpdateDrag(e);
}

// Lets a drag begin without first passing the movement threshold, so small adjustments register.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Assigned directly, so bringing the value into range here raises no event.
  value_ = Clamped(value_);
  UpdateVisuals();
}

}  // namespace engine::ui
