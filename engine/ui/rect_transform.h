#pragma once
// The rectangle of an interface object. The engine's Transform is a fixed part of every game
// object, so the rectangle is a component: it owns the anchors, pivot, anchored position and
// size delta, and drives its object's local position from them.
//
// Units are canvas units (reference pixels, see Canvas). Anchors are fractions of the
// parent's rectangle (0,0 its bottom-left, 1,1 its top-right); the pivot is a fraction of
// this rectangle. The rectangle's size is the span between the anchors plus `sizeDelta`; the
// anchored position is the pivot's offset from the point between the anchors that the pivot
// picks. A parent without a rectangle counts as an empty rectangle at its origin.
//
// The local position stays the truth for x, y and z: code and tweens may write the
// Transform directly, and the anchored position is read back from it. When the parent's
// rectangle changes size, children keep their anchored positions and their local positions
// follow at once.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween_targets.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Component, public AnchoredPositionTarget {
 public:
  // The object's rectangle, added when it has none.
  static RectTransform& Of(GameObject& object);
  // A new object with a rectangle under `parent` (local values kept, none when null).
  static RectTransform& Create(std::string name, Transform* parent = nullptr);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 a);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 a);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  // Keeps the anchored position (the rectangle moves around the pivot).
  void SetPivot(Vector2 p);

  Vector2 anchoredPosition() const override;
  void SetAnchoredPosition(Vector2 p) override;
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 p);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 o);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 o);

  // This rectangle in its own local space: origin at the pivot.
  Rect rect() const;
  Vector2 size() const;
  // Sets the size on one axis, the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetWidth(float w) { SetSizeWithCurrentAnchors(Axis::Horizontal, w); }
  void SetHeight(float h) { SetSizeWithCurrentAnchors(Axis::Vertical, h); }
  // Anchors this axis to one edge of the parent, `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in local and world space: bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  RectTransform* parentRect() const;

  // Keeps the local position where the rectangle puts it (internal: the parent's size
  // changed). Children that stretch follow.
  void ParentRectChanged();

 private:
  void Sync() const;
  Vector2 ReferencePoint() const;
  void WritePosition();
  void SizeChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  // The anchored position and what it was last matched with: the local position written or
  // read, the reference point then, and the parent then.
  mutable Vector2 anchoredPosition_;
  mutable Vector3 seenLocal_;
  mutable Vector2 seenReference_;
  mutable const Transform* seenParent_ = nullptr;
  mutable bool synced_ = false;
};

// Conversions between screen points (pixels, origin bottom-left) and rectangles. `camera` is
// the camera of the rectangle's canvas (Canvas::eventCamera): none for a screen overlay.
namespace RectTransformUtility {
// The screen point on the rectangle's plane, in its local space. False when the point's ray
// runs along the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
}  // namespace RectTransformUtility

}  // namespace engine::ui
