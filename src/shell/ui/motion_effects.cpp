/*
 * Turns, moves and animates interface objects. The rotating, wandering and following components
 * take a small step each Update, while the card's close-up is handed to MotionTweens. RandomMotion
 * travels in legs: NewPoint sets both ends, and Update slides between them and asks for the next
 * leg when the time is up.
 */
#include "src/shell/ui/motion_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"

namespace slamvik {

void AutoRotate::Update() { transform().Rotate(Vector3(0, 0, -speed * Time::deltaTime())); }

void RotateObject::Update() {
  float dt = Time::deltaTime();
  transform().Rotate(Vector3(-xSpeed * dt, -ySpeed * dt, -zSpeed * dt), relativeTo);
}

void RandomMotion::OnEnable() {
  origPosition = transform().localPosition();
  NewPoint();
}

void RandomMotion::NewPoint() {
  timer = 0;
  prevPosition = transform().localPosition();
  // The offset is taken from origPosition and not from the current point, so the legs cannot add
  // up to a drift.
  nextPosition = origPosition + Random::insideUnitSphere() * amount;
}

void RandomMotion::Update() {
  timer += Time::deltaTime();
  // A motionTime of 0 avoids the division and gives t = 1, so the object jumps to a new point
  // every frame.
  t = motionTime > 0 ? Mathf::Clamp01(timer / motionTime) : 1;
  transform().SetLocalPosition(prevPosition + (nextPosition - prevPosition) * t);
  if (timer >= motionTime) NewPoint();
}

void FollowTransform::Update() {
  if (!target) return;
  if (image) image->SetRaycastTarget(target->gameObject().activeInHierarchy());
  transform().SetPosition(target->transform().position());
  // The offset is in local units and must come after the world position is copied, which would
  // overwrite it.
  transform().SetLocalPosition(transform().localPosition() + offset);
}

void CardTransition::PlayerCardTransition(float pos_x, float pos_y, float pos_z) {
  MotionTweens::MoveLocal(transform(), {pos_x, pos_y, pos_z}, Seconds);
  MotionTweens::Scale(transform(), CloseUpScale, Seconds);
}

void CardTransition::RestoreOriginalTransform(float scale_x, float scale_y, float scale_z, float pos_x, float pos_y,
                                              float pos_z) {
  MotionTweens::Scale(transform(), {scale_x, scale_y, scale_z}, Seconds);
  MotionTweens::Move(transform(), {pos_x, pos_y, pos_z}, Seconds);
}

void LockedTierAnimator::Start() {
  _animators.clear();
  for (Animator* a : GetComponentsInChildren<Animator>(true)) _animators.emplace_back(a);
}

void LockedTierAnimator::PlayAnimation() { StartRoutine(PlayRoutine()); }

Routine LockedTierAnimator::PlayRoutine() {
  for (size_t i = 0; i < _animators.size(); ++i) {
    if (_animators[i]) _animators[i]->SetTrigger("DoAnimation");
    // An empty entry still uses up its wait, so the others keep their timing.
    co_await WaitForSeconds{waitBetween};
  }
}

}  // namespace slamvik
