#pragma once
// Freezes a player's bodies while the app is paused (on the actor): they become kinematic and
// stand still, and get their velocities back when the app resumes.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody2D;
}

namespace slamvik {

class PhysicsToggle final : public Component {
 public:
  void OnApplicationPause(bool paused) override;
  void ToggleKinematic(bool isPaused);

  std::vector<Ref<Rigidbody2D>> rigidbodies2d;

 private:
  struct Held {
    Vector2 velocity;
    float angularVelocity = 0;
  };
  std::vector<Held> held_;
  bool frozen_ = false;
};

}  // namespace slamvik
