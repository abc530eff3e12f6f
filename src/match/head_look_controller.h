#pragma once
// A match player's head: it turns (mirrors) to look at the ball when the ball is behind the
// player, and bounces in size when the face changes. On the head object; the head's local
// scale when the scene starts is its rest size. Looks are checked every physics step while a
// match ball exists; scale changes ease back over 0.5 s (out-bounce, game time).

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerMotor;

class HeadLookController final : public Component {
 public:
  static constexpr float ScaleSeconds = 0.5f;

  void Start() override;
  void FixedUpdate() override;

  // Mirrors the head to look back (or forwards) at once, then eases into the new size.
  void SetLookDirection(bool lookBack);
  void SetLookBackwards() { SetLookDirection(true); }
  void SetLookForwards() { SetLookDirection(false); }
  // The ball is right of the head (world x).
  bool BallToTheRight() const;
  // Grows the head by `scale` at once and eases it back; nothing for 1 or an unknown rest size.
  void BounceHeadScale(float scale);
  void ResetHeadScale();

  Ref<PlayerMotor> motor;
  bool lookingBack = false;
  float initialHeadSizeX = 0, targetHeadSizeX = 0, initialHeadSizeY = 0;
};

}  // namespace slamvik
