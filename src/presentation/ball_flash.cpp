/*
 * Blinks an overlay sprite by switching its colour and sorting order from a routine that runs
 * across frames. Awake finds or makes the overlay and puts it at rest; FlashBall copies the ball's
 * present picture onto it and starts the routine.
 */
#include "src/presentation/ball_flash.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace slamvik {

void BallFlash::Awake() {
  ballPicture_ = GetComponent<SpriteRenderer>();
  if (!ballSprite) {
    auto* overlay = GameObject::Create("Flash", &transform())->AddComponent<SpriteRenderer>();
    if (SpriteRenderer* picture = ballPicture_) overlay->SetSortingLayerID(picture->sortingLayerID());
    ballSprite = overlay;
  }
  Rest();
}

void BallFlash::FlashBall(float duration, float speed, Color color) {
  flashBall = true;
  // The match ball's picture is chosen when the ball starts, after this woke.
  if (SpriteRenderer* picture = ballPicture_; picture && ballSprite) ballSprite->SetSprite(picture->sprite());
  // The old routine must stop first, or its ending would put the overlay to rest and clear
  // flashBall in the middle of the new flash.
  StopRoutine(running_);
  running_ = StartRoutine(Flash(duration, speed, color));
}

void BallFlash::Rest() {
  if (SpriteRenderer* sprite = ballSprite) {
    sprite->SetColor(flashColor);
    sprite->SetSortingOrder(RestOrder);
  }
}

Routine BallFlash::Flash(float duration, float speed, Color color) {
  float elapsed = 0, sinceSwitch = 0;
  bool lit = true;
  auto show = [&] {
    if (!lit) return Rest();
    if (SpriteRenderer* sprite = ballSprite) {
      sprite->SetColor(color);
      sprite->SetSortingOrder(FlashOrder);
    }
  };
  show();
  while (elapsed <= duration) {
    co_await NextFrame{};
    elapsed += Time::deltaTime();
    sinceSwitch += Time::deltaTime();
    // A speed of 0 or less never switches, so the overlay stays lit throughout. The count restarts
    // at 0, so intervals round up to whole frames: 0.05 at 0.02 a frame switches every third
    // frame.
    if (speed > 0 && sinceSwitch >= speed) {
      sinceSwitch = 0;
      lit = !lit;
      show();
    }
  }
  Rest();
  flashBall = false;
}

}  // namespace slamvik
