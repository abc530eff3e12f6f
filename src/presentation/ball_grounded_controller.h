#pragma once
// Tells whoever listens that a held ball touches the ground (every physics step of the
// contact while the ball has a parent, the holder's hand).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace slamvik {

class BallGroundedController final : public Component {
 public:
  using noArgs = Event<>;
  static inline noArgs onBallGrounded;

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;

  Ref<Rigidbody2D> myRigidBody;

 private:
  void Touch(const Collision2D& collision);
};

}  // namespace slamvik
