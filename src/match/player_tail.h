#pragma once
// A player's tail. It swings behind the body: its joint turns towards the way the body moves
// against it (a spring, in game time), within ±SwingLimit degrees of where the rig put it.
// GetPositions is a debugging dump of the deformed tail, which this rig draws as one sprite,
// so it has nothing to list.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody2D;
}

namespace slamvik {

class PlayerTail final : public Component {
 public:
  struct BoneInfo {
    BoneInfo(Ref<GameObject> b, Quaternion start) : bone(std::move(b)), startRotation(start) {}
    Ref<GameObject> bone;
    Quaternion startRotation;
  };

  static constexpr float SwingLimit = 30;      // degrees
  static constexpr float DegreesPerSpeed = 6;  // degrees per unit per second of the body
  static constexpr float Stiffness = 60;       // 1 / s^2
  static constexpr float Damping = 8;          // 1 / s

  void Start() override;
  void LateUpdate() override;
  // Logs "Bone {n}: {position}" per deformed vertex (none for a one-sprite tail).
  void GetPositions() const;

  Ref<GameObject> body;  // the object whose motion swings the tail
  std::vector<BoneInfo> bones;

 private:
  float restAngle_ = 0, angle_ = 0, speed_ = 0;
  Ref<GameObject> bodySeen_;
  Ref<Rigidbody2D> bodyRb_;  // the rigidbody of bodySeen_
};

}  // namespace slamvik
