/*
 * Keeps each object's local pose in a tree and derives world poses from it on demand. Setters
 * store local values and mark the whole subtree dirty; the world matrix is rebuilt through the
 * parents when next read. World-space setters convert their argument into the parent's space and
 * end in the local setters. SetParent relinks the tree and the scene's root list together, then
 * tells the owner.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Visits the whole subtree even where nodes are already dirty, because poseVersion_ and hasChanged
// must record each change whether or not the matrix was read in between.
void Transform::MarkDirty() {
  worldDirty_ = true;
  ++poseVersion_;
  hasChanged = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  // Normalizing here keeps rounding errors from piling up when small turns are applied again and
  // again.
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  // A clean node has clean ancestors: rebuilding it rebuilds them first, and dirtying one of them
  // dirties it. The cached matrix therefore needs no check up the chain.
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  // The first index of m is the column, so the translation is column 3.
  return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent * local, so the local part is the parent's inverse applied on the
  // left.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetRotation(q);
  SetPosition(p);
}

void Transform::Translate(Vector3 delta, Space space) {
  // TransformDirection leaves scale out, so a Self move of 2 covers 2 world units along the
  // object's own axes.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
  Quaternion r = Quaternion::Euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes; multiplying the world rotation on
  // the left turns about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::Rotate(Vector3 axis, float deg, Space space) {
  Quaternion r = Quaternion::AngleAxis(deg, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float deg) {
  Quaternion r = Quaternion::AngleAxis(deg, axis);
  Vector3 offset = position() - point;
  // The offset from the point is turned, then the object by the same angle. With the point at the
  // origin, 180 degrees about y takes (1,0,0) to (-1,0,0).
  SetPosition(point + r * offset);
  SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 dir = worldTarget - position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation is left alone.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty names are skipped, so "/a//b" reads as "a/b".
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject().name() == part) {
        // The first child of that name is taken; a later sibling with the same name is not tried
        // if the rest of the path fails.
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  // An empty path, or one of slashes alone, finds nothing rather than this transform.
  return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    Scene* s = owner_->scene();
    if (!s) return 0;
    auto roots = s->GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == owner_) return static_cast<int>(i);
    return 0;
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // roots keep creation order
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C.
  // SetAsLastSibling passes 3 there, which is clamped to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::RemoveChild(Transform* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

// A transform counts as a child of itself, which lets SetParent refuse itself as well as its
// descendants.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // Pose, activity and scene are read before relinking, since they depend on the old parent.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  Scene* oldScene = owner_->scene();

  if (parent_)
    parent_->RemoveChild(this);
  else
    owner_->DetachFromSceneRoots();
  parent_ = newParent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    owner_->AttachToSceneRoots(oldScene);

  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = (Quaternion::Inverse(parent_->rotation()) * wr).normalized();
      Vector3 ps = parent_->lossyScale();
      // A parent scale of 0 on an axis cannot be divided out, so the world value is kept there.
      // Otherwise world 6 under parent 2 gives local 3.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  // Needed even when the local values are kept, because the new parent changes the world pose.
  MarkDirty();
  owner_->HierarchyChanged(wasActive);
}

void Transform::DetachChildren() {
  // Works on a copy, as SetParent removes each child from children_ during the loop.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine
