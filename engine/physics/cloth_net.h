#pragma once
// A stand-in for a cloth net (the 3D extras): a ring of points round the rim, pinned to this
// object, with rows hanging below on springs. Gravity pulls it, listed spheres (the ball)
// push it out of their way. The ring lies in the object's local x/z plane, so a basket turned
// about the vertical turns the net without changing it.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class PhysicsWorld3D;
class SphereCollider;

class ClothNet final : public Component {
 public:
  // Points round the ring, rows from the rim down (>= 2), and the local sizes.
  void SetShape(int columns, int rows, float topRadius, float bottomRadius, float height);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // 0..1: how far each spring goes back to its length per pass.
  float stiffness() const { return stiffness_; }
  void SetStiffness(float s) {
    stiffness_ = Mathf::Clamp01(s);
    asleep_ = false;
  }
  // 0..1: share of the speed lost per step.
  float damping() const { return damping_; }
  void SetDamping(float d) {
    damping_ = Mathf::Clamp01(d);
    asleep_ = false;
  }
  // The spheres that push the net; replaces the list.
  void SetSphereColliders(const std::vector<SphereCollider*>& spheres);

  // World positions, row by row from the rim; the first row is pinned.
  const std::vector<Vector3>& points() const { return points_; }
  Vector3 Point(int column, int row) const { return points_[static_cast<size_t>(row * columns_ + column)]; }

  // Settled and left alone until its object moves or a listed sphere comes near.
  bool asleep() const { return asleep_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld3D;
  void Build();
  void Step(float dt, Vector3 gravity);
  void SleepWhenStill(Vector3 gravity);
  bool SphereNear() const;
  Vector3 Rest(int column, int row) const;  // local

  int columns_ = 8;
  int rows_ = 4;
  float topRadius_ = 0.45f;
  float bottomRadius_ = 0.3f;
  float height_ = 0.8f;
  float stiffness_ = 0.9f;
  float damping_ = 0.02f;
  std::vector<Ref<SphereCollider>> spheres_;
  std::vector<Vector3> points_, previous_;
  struct Spring {
    int a, b;
    float length;
  };
  std::vector<Spring> springs_;
  std::vector<Vector3> ring_;  // the pinned row's rest places, local
  struct Pusher {
    Vector3 centre;
    float radius;
  };
  std::vector<Pusher> pushers_;  // the live spheres of this step
  bool asleep_ = false;
  int stillSteps_ = 0;
  uint64_t sleptVersion_ = 0;
  Vector3 sleptGravity_;
  Vector3 lowest_, highest_;  // the points' world bounds when it fell asleep
  PhysicsWorld3D* world_ = nullptr;
};

}  // namespace engine
