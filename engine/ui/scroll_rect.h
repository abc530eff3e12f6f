#pragma once
// A scroll view: drags move its content inside its viewport (its own rectangle unless set),
// along the axes it scrolls.
//
// Movement: Unrestricted lets the content go anywhere; Clamped keeps the content covering
// the viewport; Elastic lets it be pulled past the edge (ever harder) and springs it back
// within about `elasticity` seconds. After a drag the content coasts with `inertia`, its
// velocity (canvas units per second, measured while dragging) falling by
// `decelerationRate` per second and stopping below 1. The view moves in real time.
//
// Normalised positions run from 0 at the content's left (bottom) to 1 at its right (top).
// `onValueChanged` carries the normalised position whenever the content or the views move.
// A drag this view cannot take (mostly vertical in a horizontal-only view, or the reverse)
// goes, begin to end, to the nearest scroll view above it when `passDragsToParent` is on.
// Other code (a draggable card) may hand drags on by calling the drag handlers directly.

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class ScrollRect final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  UiEvent<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // Its own rectangle when none is set.
  RectTransform* viewport() const { return viewport_.get(); }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = std::max(0.0f, e); }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = Mathf::Clamp01(r); }
  // Canvas units per wheel step.
  float scrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float s) { sensitivity_ = s; }
  bool passDragsToParent() const { return passToParent_; }
  void SetPassDragsToParent(bool on) { passToParent_ = on; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Box& o) const {
      return min.x == o.min.x && min.y == o.min.y && max.x == o.max.x && max.y == o.max.y;
    }
  };
  RectTransform& ViewRect() const;
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalizedAxis(float value, int axis);
  bool Takes(const PointerEventData& e) const;
  ScrollRect* ParentScrollRect() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 20;
  bool passToParent_ = true;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Ref<ScrollRect> routed_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  mutable Box view_, contentBox_;
  Box prevView_, prevContent_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine::ui
