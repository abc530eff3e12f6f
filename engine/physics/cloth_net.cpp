#include "engine/physics/cloth_net.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {
constexpr int kPasses = 6;
}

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
  Build();
  world_->AddCloth(this);
}

void ClothNet::OnDisable() {
  if (world_) world_->RemoveCloth(this);
  world_ = nullptr;
}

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
  previous_ = points_;
  auto link = [&](int a, int b) {
    springs_.push_back({a, b, Vector3::Distance(points_[static_cast<size_t>(a)], points_[static_cast<size_t>(b)])});
  };
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < columns_; ++col) {
      int i = row * columns_ + col;
      link(i, row * columns_ + (col + 1) % columns_);  // round the ring
      if (row + 1 < rows_) link(i, i + columns_);      // down
    }
}

void ClothNet::Step(float dt, Vector3 gravity) {
  size_t n = points_.size();
  // Verlet: the step's motion carries on, less damping, plus gravity.
  for (size_t i = static_cast<size_t>(columns_); i < n; ++i) {
    Vector3 p = points_[i];
    points_[i] = p + (p - previous_[i]) * (1 - damping_) + gravity * (dt * dt);
    previous_[i] = p;
  }
  for (int col = 0; col < columns_; ++col) {
    previous_[static_cast<size_t>(col)] = points_[static_cast<size_t>(col)];
    points_[static_cast<size_t>(col)] = transform().TransformPoint(Rest(col, 0));
  }
  auto pinned = [&](int i) { return i < columns_; };
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const Spring& s : springs_) {
      Vector3& a = points_[static_cast<size_t>(s.a)];
      Vector3& b = points_[static_cast<size_t>(s.b)];
      Vector3 d = b - a;
      float len = d.magnitude();
      if (len < 1e-6f) continue;
      Vector3 fix = d * ((len - s.length) / len * stiffness_);
      if (pinned(s.a) && pinned(s.b)) continue;
      if (pinned(s.a))
        b -= fix;
      else if (pinned(s.b))
        a += fix;
      else {
        a += fix * 0.5f;
        b -= fix * 0.5f;
      }
    }
    for (const Ref<SphereCollider>& ref : spheres_) {
      SphereCollider* sphere = ref.get();
      if (!sphere || !sphere->isActiveAndEnabled()) continue;
      Vector3 c = sphere->worldCenter();
      float r = sphere->worldRadius();
      for (size_t i = static_cast<size_t>(columns_); i < n; ++i) {
        Vector3 d = points_[i] - c;
        float len = d.magnitude();
        if (len >= r) continue;
        points_[i] = len > 1e-6f ? c + d * (r / len) : c + Vector3{0, -r, 0};
      }
    }
  }
}

}  // namespace engine
