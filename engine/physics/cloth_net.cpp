/*
 * Simulates a hanging net as points joined by springs. Build lays out the points and measures the
 * springs; Step then carries the points on by Verlet integration and, in repeated passes, corrects
 * the springs and pushes points out of spheres. Speed is not stored but read from the gap between
 * points_ and previous_, so the two arrays must stay matched. Points are indexed row by row, which
 * makes the first columns_ entries the pinned row. A net that has settled sleeps, and Step returns
 * early.
 */
#include "engine/physics/cloth_net.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {
constexpr int kPasses = 6;
// A net whose points have all moved less than this (metres) for this many steps in a row
// sleeps until its basket moves or a sphere comes within the margin of it: a hanging net
// otherwise costs its full passes every step for nothing to see. What it would still have
// drifted, a few millimetres at most, is a fraction of a pixel on the court.
constexpr float kStill = 1e-4f;
constexpr int kStillSteps = 30;
constexpr float kWakeMargin = 0.1f;
Vector3 Lower(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Higher(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

// Rest divides by rows_ - 1, hence at least two rows. While disabled, only the numbers are stored,
// as OnEnable builds anyway.
void ClothNet::SetShape(int columns, int rows, float topRadius, float bottomRadius, float height) {
  if (columns < 3 || rows < 2 || !std::isfinite(topRadius) || !std::isfinite(bottomRadius) || !std::isfinite(height) ||
      topRadius <= 0 || bottomRadius < 0 || height <= 0) {
    Log::Error("ClothNet: needs 3 or more columns, 2 or more rows and positive sizes; shape kept");
    return;
  }
  columns_ = columns;
  rows_ = rows;
  topRadius_ = topRadius;
  bottomRadius_ = bottomRadius;
  height_ = height;
  if (world_) Build();
}

void ClothNet::SetSphereColliders(const std::vector<SphereCollider*>& spheres) {
  spheres_.assign(spheres.begin(), spheres.end());
}

void ClothNet::OnEnable() {
  world_ = &PhysicsWorld3D::Get();
  // The points must exist before the world can step this net.
  Build();
  world_->AddCloth(this);
}

void ClothNet::OnDisable() {
  if (world_) world_->RemoveCloth(this);
  world_ = nullptr;
}

// With the default shape, row 3 has t = 1, so its radius is 0.3 and its y is -0.8; column 2 of 8
// lies a quarter turn round, on +z.
Vector3 ClothNet::Rest(int column, int row) const {
  float t = static_cast<float>(row) / static_cast<float>(rows_ - 1);
  float r = topRadius_ + (bottomRadius_ - topRadius_) * t;
  float a = 2 * Mathf::PI * static_cast<float>(column) / static_cast<float>(columns_);
  return {r * std::cos(a), -height_ * t, r * std::sin(a)};
}

void ClothNet::Build() {
  points_.clear();
  springs_.clear();
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < columns_; ++col) points_.push_back(transform().TransformPoint(Rest(col, row)));
  // Equal arrays mean no speed, so a rebuilt net starts at rest.
  previous_ = points_;
  asleep_ = false;
  stillSteps_ = 0;
  ring_.clear();
  for (int col = 0; col < columns_; ++col) ring_.push_back(Rest(col, 0));
  auto link = [&](int a, int b) {
    // Measured between world points, so the object's scale at build time goes into the length.
    springs_.push_back({a, b, Vector3::Distance(points_[static_cast<size_t>(a)], points_[static_cast<size_t>(b)])});
  };
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < columns_; ++col) {
      int i = row * columns_ + col;
      // The modulo closes the ring: of 8 columns, column 7 links to column 0.
      link(i, row * columns_ + (col + 1) % columns_);  // round the ring
      if (row + 1 < rows_) link(i, i + columns_);      // down
    }
}

void ClothNet::Step(float dt, Vector3 gravity) {
  // The spheres stand still through the passes: read their places once.
  pushers_.clear();
  for (const Ref<SphereCollider>& ref : spheres_) {
    SphereCollider* sphere = ref.get();
    if (sphere && sphere->isActiveAndEnabled()) pushers_.push_back({sphere->worldCenter(), sphere->worldRadius()});
  }
  if (asleep_) {
    // SphereNear reads pushers_, so the list above is refilled even for a sleeping net.
    if (transform().poseVersion() == sleptVersion_ && Same(gravity, sleptGravity_) && !SphereNear()) return;
    asleep_ = false;
    stillSteps_ = 0;
  }
  size_t n = points_.size();
  // Verlet: the step's motion carries on, less damping, plus gravity.
  for (size_t i = static_cast<size_t>(columns_); i < n; ++i) {
    Vector3 p = points_[i];
    points_[i] = p + (p - previous_[i]) * (1 - damping_) + gravity * (dt * dt);
    previous_[i] = p;
  }
  const Matrix4x4& toWorld = transform().localToWorldMatrix();
  for (int col = 0; col < columns_; ++col) {
    previous_[static_cast<size_t>(col)] = points_[static_cast<size_t>(col)];
    // The pinned row follows the object and takes no gravity or spring pull.
    points_[static_cast<size_t>(col)] = toWorld.MultiplyPoint3x4(ring_[static_cast<size_t>(col)]);
  }
  auto pinned = [&](int i) { return i < columns_; };
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const Spring& s : springs_) {
      if (pinned(s.a) && pinned(s.b)) continue;
      Vector3& a = points_[static_cast<size_t>(s.a)];
      Vector3& b = points_[static_cast<size_t>(s.b)];
      Vector3 d = b - a;
      float len = d.magnitude();
      if (len < 1e-6f) continue;
      // At stiffness 0.9, a spring of length 1 stretched to 1.2 gives a fix 0.18 long: 0.09 for
      // each free end, or all of it for one end if the other is pinned.
      Vector3 fix = d * ((len - s.length) / len * stiffness_);
      if (pinned(s.a))
        b -= fix;
      else if (pinned(s.b))
        a += fix;
      else {
        a += fix * 0.5f;
        b -= fix * 0.5f;
      }
    }
    // Spheres come after the springs in each pass, so a spring's pull into a sphere is undone.
    for (const Pusher& pusher : pushers_) {
      Vector3 c = pusher.centre;
      float r = pusher.radius;
      for (size_t i = static_cast<size_t>(columns_); i < n; ++i) {
        Vector3 d = points_[i] - c;
        float len = d.magnitude();
        if (len >= r) continue;
        // A point at the very centre has no direction to leave by, so it goes straight down.
        points_[i] = len > 1e-6f ? c + d * (r / len) : c + Vector3{0, -r, 0};
      }
    }
  }
  SleepWhenStill(gravity);
}

void ClothNet::SleepWhenStill(Vector3 gravity) {
  float moved = 0;
  for (size_t i = static_cast<size_t>(columns_); i < points_.size(); ++i)
    moved = std::max(moved, (points_[i] - previous_[i]).sqrMagnitude());
  // Both sides are squared, which saves the root. One faster step starts the count again.
  stillSteps_ = moved < kStill * kStill ? stillSteps_ + 1 : 0;
  if (stillSteps_ < kStillSteps) return;
  lowest_ = highest_ = points_[0];
  for (const Vector3& p : points_) {
    lowest_ = Lower(lowest_, p);
    highest_ = Higher(highest_, p);
  }
  // SphereNear tests against the bounds just filled in. With a sphere close by, the count stands
  // and the next still step tries again.
  if (SphereNear()) return;
  asleep_ = true;
  sleptVersion_ = transform().poseVersion();
  sleptGravity_ = gravity;
}

bool ClothNet::SphereNear() const {
  for (const Pusher& pusher : pushers_) {
    Vector3 c = pusher.centre;
    // Clamping the centre to the bounds gives the box's nearest point, which is the centre itself
    // when it lies inside.
    Vector3 nearest = Higher(lowest_, Lower(highest_, c));
    float reach = pusher.radius + kWakeMargin;
    if ((nearest - c).sqrMagnitude() <= reach * reach) return true;
  }
  return false;
}

}  // namespace engine
