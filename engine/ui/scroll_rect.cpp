/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, leftover velocity and set
 * positions. UpdateBounds measures both rectangles in the view's own space into view_ and
 * contentBox_; CalculateOffset only compares those boxes, so they must be refreshed before it is
 * called. The drag handlers place the content straight from the pointer, while LateUpdate springs
 * or coasts it between drags, measures velocity during one and raises onValueChanged. A drag can
 * instead be handed to a parent view, kept in routed_ until the drag ends or this view is
 * disabled.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine::ui {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `over` past the edge of a view `viewSize` long goes: ever less.
float RubberDelta(float over, float viewSize) {
  // A view without length would divide by zero. For a pull of 100 in a view 200 long the result is
  // (1 - 1 / 1.275) * 200, about 43, and it stays below viewSize however long the pull.
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}
}  // namespace

RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport_.get()) return *v;
  return RectTransform::Of(const_cast<GameObject&>(gameObject()));
}

// Const so that the position getters can call it; the two boxes it refreshes are mutable. Without
// content, contentBox_ collapses to zero while view_ is still updated.
void ScrollRect::UpdateBounds() const {
  RectTransform& view = ViewRect();
  const Rect vr = view.rect();
  view_ = {vr.position(), vr.position() + vr.size()};
  RectTransform* content = content_.get();
  if (!content) {
    contentBox_ = {};
    return;
  }
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // The inverted infinities let the first corner set both ends. Going through all four corners
  // keeps the box upright when the content is rotated against the view.
  Vector2 min(Mathf::Infinity, Mathf::Infinity), max(-Mathf::Infinity, -Mathf::Infinity);
  for (const Vector3& w : corners) {
    const Vector2 p(view.transform().InverseTransformPoint(w));
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Content smaller than the view counts as the view's size, placed by its pivot.
  Vector2 size = max - min, centre = (min + max) * 0.5f;
  const Vector2 excess = view_.size() - size;
  const Vector2 pivot = content->pivot();
  for (int a = 0; a < 2; ++a) {
    if (Get(excess, a) > 0) {
      // Example: content from 0 to 40 in a view 100 long has an excess of 60. With pivot 0 the
      // centre goes from 20 to 50 and the box becomes 0 to 100, so the edge at the pivot stays
      // put.
      At(centre, a) -= Get(excess, a) * (Get(pivot, a) - 0.5f);
      At(size, a) = Get(view_.size(), a);
    }
  }
  contentBox_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes any gap between content and view edges once the content has
// moved by `delta`; zero means no gap. An axis that does not scroll gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::Unrestricted) return offset;
  Vector2 min = contentBox_.min, max = contentBox_.max;
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = view_.max.x - max.x, minOffset = view_.min.x - min.x;
    // The box is never shorter than the view, so gaps cannot be open at both ends at once. The
    // 0.001 margin keeps rounding errors from counting as a gap.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = view_.max.y - max.y, minOffset = view_.min.y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Axes that do not scroll keep their present coordinate. The boxes are measured again after a move
// so that later steps in the same call see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Vector2 now = content->anchoredPosition();
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p.x != now.x || p.y != now.y) {
    content->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = contentBox_.size().x - view_.size().x;
  if (hidden <= 0.001f) return view_.min.x > contentBox_.min.x ? 1.0f : 0.0f;
  // With content 500 wide, a view 200 wide and the content's left edge 75 left of the view's, this
  // is 75 / 300 = 0.25. The test above keeps `hidden` from being zero here.
  return (view_.min.x - contentBox_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = contentBox_.size().y - view_.size().y;
  if (hidden <= 0.001f) return view_.min.y > contentBox_.min.y ? 1.0f : 0.0f;
  return (view_.min.y - contentBox_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedAxis(p.x, 0);
  SetNormalizedAxis(p.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* content = content_.get();
  if (!content) return;
  UpdateBounds();
  const float hidden = Get(contentBox_.size(), axis) - Get(view_.size(), axis);
  // Turns the getter's formula round: for value 0.25 and 300 hidden, the content's edge belongs 75
  // before the view's. The value is not clamped, so one outside 0 to 1 places the content past an
  // edge.
  const float wantedMin = Get(view_.min, axis) - value * hidden;
  Vector2 position = content->anchoredPosition();
  const float target = Get(position, axis) + wantedMin - Get(contentBox_.min, axis);
  if (std::fabs(Get(position, axis) - target) > 0.01f) {
    At(position, axis) = target;
    content->SetAnchoredPosition(position);
    // Leftover velocity would carry the content away from the place just set.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

ScrollRect* ScrollRect::ParentScrollRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
}

// Judges by the whole movement since the press. An exact diagonal counts as across, and a drag
// with no movement yet is taken by a view with either axis on.
bool ScrollRect::Takes(const PointerEventData& e) const {
  const Vector2 d = e.position - e.pressPosition;
  const bool mostlyAcross = std::fabs(d.x) >= std::fabs(d.y);
  if (horizontal_ && vertical_) return true;
  if (horizontal_) return mostlyAcross;
  if (vertical_) return !mostlyAcross || (d.x == 0 && d.y == 0);
  return false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled()) return;
  routed_ = nullptr;
  if (passToParent_ && !Takes(e)) {
    if (ScrollRect* parent = ParentScrollRect()) {
      routed_ = parent;
      // The parent first drops its own velocity, as for a drag that began on it. It may pass the
      // drag further up by the same test.
      parent->OnInitializePotentialDrag(e);
      parent->OnBeginDrag(e);
      return;
    }
  }
  UpdateBounds();
  pointerStart_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(), pointerStart_);
  // OnDrag works from this start and the pointer's start rather than adding up steps, so the
  // content returns to the same place when the pointer does.
  contentStart_ = content_ ? content_->anchoredPosition() : Vector2();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (ScrollRect* r = routed_.get()) {
    r->OnDrag(e);
    return;
  }
  if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  Vector2 position = contentStart_ + (local - pointerStart_);
  // The boxes describe the content where it is now, so the offset is asked for the move from
  // there, not from contentStart_.
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    // The position now stands at the edge; taking off the damped offset lets the content out again
    // by less than the pointer went.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (ScrollRect* r = routed_.get()) {
    // Cleared before the call so that the next drag starts unrouted.
    routed_ = nullptr;
    r->OnEndDrag(e);
    return;
  }
  if (e.button != PointerButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // Wheel up shows what lies above: the content moves down.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    // A view with one axis takes the stronger wheel direction, so a vertical wheel also scrolls a
    // horizontal view.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * sensitivity_;
  // Only Clamped is held at the edge here; an Elastic view may overshoot and is brought back by
  // LateUpdate.
  if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  scrolling_ = true;
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  dragging_ = false;
  velocity_ = {};
  // The first LateUpdate then only records where things stand, without raising onValueChanged or
  // measuring velocity from an old position.
  hasPrev_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  routed_ = nullptr;
  velocity_ = {};
}

// Moves the content first, then measures velocity, then reports changes. The velocity step needs
// last frame's prevPosition_, so that is overwritten only at the end.
void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (dt > 0 && !dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movement_ == MovementType::Elastic && Get(offset, a) != 0) {
        float speed = Get(velocity_, a);
        // Wheel steps this frame make the spring three times slower, so it does not fight the
        // scrolling.
        const float smooth = scrolling_ ? elasticity_ * 3.0f : elasticity_;
        At(position, a) =
            Mathf::SmoothDamp(Get(position, a), Get(position, a) + Get(offset, a), speed, smooth, Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia_) {
        // The power of dt makes the slowing independent of frame rate: at a rate of 0.135, a
        // velocity of 1000 is 135 after one second.
        At(velocity_, a) *= std::pow(deceleration_, dt);
        if (std::fabs(Get(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(position, a) += Get(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
    const Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, by 0.2 in a frame of 0.02 seconds, so one uneven frame does
    // not decide the coasting.
    velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
  }
  const Vector2 now = content->anchoredPosition();
  // Comparing the boxes as well catches a resized view or content whose anchored position stayed
  // the same.
  if (!hasPrev_ || !(view_ == prevView_) || !(contentBox_ == prevContent_) || now.x != prevPosition_.x ||
      now.y != prevPosition_.y) {
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevView_ = view_;
    prevContent_ = contentBox_;
    prevPosition_ = now;
    hasPrev_ = true;
  }
  scrolling_ = false;
}

}  // namespace engine::ui
