/*
 * Lays out interface rectangles by turning anchors, pivot, anchored position and size delta into a
 * Transform's local position, and converts screen points to and from them. Sizes are worked out on
 * demand by walking up the parents, while changes are pushed down to the children through
 * SizeChanged and ParentRectChanged. The anchored position is a cache beside the Transform: Sync
 * reads outside moves back into it and WritePosition sends it out. Setters that alter anchors,
 * pivot or position therefore need a Sync before they touch a field.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/render/camera.h"

namespace engine::ui {

namespace {
// Positions compare exactly: any write by other code, however small, is adopted.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
float& At(Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
float Get(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return *object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  return Of(*GameObject::Create(std::move(name), parent));
}

// Looks at the direct parent only. A plain object in between cuts the chain, and the size then
// counts from zero.
RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// A parent of 800 by 600, anchors (0,0) to (1,1) and a sizeDelta of (-20,-20) give 780 by 580.
// With equal anchors the size is sizeDelta itself.
Vector2 RectTransform::size() const {
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->size();
  return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point, in the parent's local space, that the anchored position is measured from. A 200 wide
// parent with pivot 0.5 starts at -100; anchors 0.25 to 0.75 with an own pivot of 0 pick 0.25, so
// x is -50.
Vector2 RectTransform::ReferencePoint() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vector2 a{Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
            Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return pr.position() + Mul(pr.size(), a);
}

void RectTransform::Sync() const {
  const Transform& t = transform();
  const Vector3 local = t.localPosition();
  if (!synced_ || t.parent() != seenParent_) {
    // First look, or a new parent: the local position stands, the anchored position follows.
    seenReference_ = ReferencePoint();
    anchoredPosition_ = Vector2(local) - seenReference_;
    seenLocal_ = local;
    seenParent_ = t.parent();
    synced_ = true;
    return;
  }
  // Other code moved the Transform. The move is measured from the stored reference, which the old
  // position was laid out with, even if the parent has changed size since.
  if (!Same(local, seenLocal_)) {
    anchoredPosition_ = Vector2(local) - seenReference_;
    seenLocal_ = local;
  }
}

// Sync comes first so that an outside move is adopted, not overwritten. Example: anchored to the
// right edge of a centred parent 200 wide, the reference is 100 and local x 90 means anchored -10.
// When the parent grows to 300, the reference is 150 and local x becomes 140.
void RectTransform::WritePosition() {
  Sync();
  const Vector2 ref = ReferencePoint();
  const Vector3 local = transform().localPosition();
  const Vector3 wanted(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, local.z);
  if (!Same(local, wanted)) transform().SetLocalPosition(wanted);
  // Recording the written position keeps the next Sync from taking it for an outside move.
  seenLocal_ = wanted;
  seenReference_ = ref;
}

// Also runs after a pivot change, which shifts the origin of rect() even though the size stays the
// same.
void RectTransform::SizeChanged() {
  for (Transform* child : transform().children())
    if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->ParentRectChanged();
}

void RectTransform::ParentRectChanged() {
  WritePosition();
  // Only a stretching rectangle changes size with its parent; a fixed one keeps its own
  // rectangle, so its children stay where they are.
  if (!Same(anchorMin_, anchorMax_)) SizeChanged();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // Must precede the assignment: WritePosition syncs again, and an outside move still unread would
  // then replace p.
  Sync();
  anchoredPosition_ = p;
  WritePosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
  Sync();
  anchoredPosition_ = Vector2(p);
  Vector3 local = transform().localPosition();
  if (local.z != p.z) transform().SetLocalPosition({local.x, local.y, p.z});
  WritePosition();
}

void RectTransform::SetAnchorMin(Vector2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
  // On a first look or under a new parent, the local position has to be read against the old
  // anchors. Read after the assignment, it would be measured from the new ones and the rectangle
  // would stay put.
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  WritePosition();
  SizeChanged();
}

void RectTransform::SetPivot(Vector2 p) {
  if (Same(p, pivot_)) return;
  Sync();
  pivot_ = p;
  WritePosition();
  SizeChanged();
}

void RectTransform::SetSizeDelta(Vector2 s) {
  if (Same(s, sizeDelta_)) return;
  // The reference point does not depend on this rectangle's own size, so its position stands and
  // only the children need to follow.
  sizeDelta_ = s;
  SizeChanged();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored position 0, offsetMin is -50; asking for -30 gives offset 20, size delta 80 and
// position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vector2 o) {
  const Vector2 offset = o - offsetMin();
  const Vector2 position = anchoredPosition() + Mul(offset, Vector2::one() - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 o) {
  const Vector2 offset = o - offsetMax();
  const Vector2 position = anchoredPosition() + Mul(offset, pivot_);
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->size();
  Vector2 delta = sizeDelta_;
  // With a parent 400 wide and anchors 0.25 to 0.75 the span is 200, so a size of 300 needs a
  // delta of 100.
  At(delta, axis) = s - Get(parentSize, axis) * (Get(anchorMax_, axis) - Get(anchorMin_, axis));
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
  const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 min = anchorMin_, max = anchorMax_;
  At(min, axis) = anchor;
  At(max, axis) = anchor;
  SetAnchors(min, max);
  Vector2 delta = sizeDelta_;
  At(delta, axis) = s;
  SetSizeDelta(delta);
  Vector2 position = anchoredPosition();
  const float p = Get(pivot_, axis);
  // Insets count inwards, hence the minus at the far edges. For Right with inset 10, size 100 and
  // pivot 0.5 the position is -10 - 50 = -60, which puts the right side at -10.
  At(position, axis) = end ? -inset - s * (1.0f - p) : inset + s * p;
  SetAnchoredPosition(position);
}

void RectTransform::GetLocalCorners(Vector3 (&c)[4]) const {
  const Rect r = rect();
  c[0] = {r.xMin(), r.yMin(), 0};
  c[1] = {r.xMin(), r.yMax(), 0};
  c[2] = {r.xMax(), r.yMax(), 0};
  c[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&c)[4]) const {
  GetLocalCorners(c);
  const Matrix4x4& m = transform().localToWorldMatrix();
  for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
  Vector3 origin(screenPoint.x, screenPoint.y, 0);
  Vector3 direction = Vector3::forward();
  if (camera) {
    Ray ray = camera->ScreenPointToRay(screenPoint);
    origin = ray.origin;
    direction = ray.direction;
  }
  const Transform& t = rect.transform();
  const Vector3 normal = t.rotation() * Vector3::back();
  const float along = Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane is refused before the division, and worldPoint is left as
  // it was.
  if (std::fabs(along) < 1e-6f) return false;
  const float distance = Vector3::Dot(t.position() - origin, normal) / along;
  // A screen overlay has no eye: its plane is met in either direction.
  if (camera && distance < 0) return false;
  worldPoint = origin + direction * distance;
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = Vector2(rect.transform().InverseTransformPoint(world));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

// Without a camera, world x and y already are screen pixels.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

}  // namespace RectTransformUtility

}  // namespace engine::ui
