#pragma once
// The ball's flash after a grab: an overlay of the ball's picture blinks between the given
// colour, drawn over everything, and its resting colour behind the court, every `speed`
// seconds, for `duration` seconds of game time. A new flash replaces a running one. The
// overlay is a child of its own, so the ball's picture is never tinted.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "src/slamvik.h"

namespace engine {
class SpriteRenderer;
}

namespace slamvik {

class BallFlash final : public Component {
 public:
  static constexpr int FlashOrder = 32767, RestOrder = -20;

  void Awake() override;
  void FlashBall(float duration, float speed, Color color);

  bool flashBall = false;
  Color flashColor{205 / 255.0f, 205 / 255.0f, 205 / 255.0f, 10 / 255.0f};
  Ref<SpriteRenderer> ballSprite;  // the overlay, made as the child "Flash" when not set

 private:
  Routine Flash(float duration, float speed, Color color);
  void Rest();
  Ref<SpriteRenderer> ballPicture_;  // the ball's own renderer, whose picture the overlay copies
  RoutineHandle running_;
};

}  // namespace slamvik
