/*
 * Runs one bird as a state machine driven by timers and tweens. Update counts the timers down and,
 * while the bird is idle, turns an expired one into a twitch, a walk or a flight. Walks and
 * flights go through MoveToPosition, whose tween calls SetStateIdle on arrival, and that method
 * shows or hides the bird by its height. KillMe ends all this: it sets _dead, which blocks further
 * moves, and the shrink tween or _deadTimer then destroys the object.
 */
#include "src/presentation/in_game_bird.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"
#include "src/presentation/in_game_bird_area.h"
#include "src/shell/utilities_qx.h"

namespace slamvik {

namespace {
constexpr float TurnSeconds = 0.2f;
constexpr float GroundedWithin = 1;         // of the ground height
constexpr float BumpDistance = 0.5f;        // a bumped bird steps this far at most
constexpr float NoAreaWander = 3;           // without an area it wanders this far
constexpr float ShrinkSeconds = 0.1f;       // a squashed bird shrinks away
constexpr float DestroyAfterShrink = 0.2f;  // and is gone at the latest this much later
}  // namespace

void InGameBird::Awake() {
  ResetIdleTimer();
  ResetWanderTimer();
  ResetFlyAwayTimer();
}

// Switches the graphics object when there is one and otherwise the sprite renderer; IsShown reads
// through the same choice, so the two must change together.
void InGameBird::SetShown(bool shown) {
  if (GameObject* g = graphics.get())
    g->SetActive(shown);
  else if (auto* sprite = GetComponent<SpriteRenderer>())
    sprite->SetEnabled(shown);
}

bool InGameBird::IsShown() const {
  if (GameObject* g = graphics.get()) return g->activeSelf();
  auto* sprite = GetComponent<SpriteRenderer>();
  return sprite && sprite->enabled();
}

void InGameBird::Trigger(std::string_view name) {
  if (auto* animator = GetComponentInChildren<Animator>(true)) animator->SetTrigger(name);
}
void InGameBird::Flag(std::string_view name, bool on) {
  if (auto* animator = GetComponentInChildren<Animator>(true)) animator->SetBool(name, on);
}

void InGameBird::ResetIdleTimer() { _idleTwitchTimer = DecorRandom::Range(minIdleTwitchTimer, maxIdleTwitchTimer); }
void InGameBird::ResetWanderTimer() { _walkAroundTimer = DecorRandom::Range(minWanderTimer, maxWanderTimer); }
void InGameBird::ResetFlyAwayTimer() { _flyAwayTimer = DecorRandom::Range(minFlyAwayTime, maxFlyAwayTime); }

// Counts height on both sides of groundHeight: with the ground at 0, a bird at 0.9 is grounded and
// one at 1.1 is not.
bool InGameBird::IsGrounded() const { return std::fabs(transform().position().y - groundHeight) <= GroundedWithin; }

void InGameBird::Update() {
  const float dt = Time::deltaTime();
  _idleTwitchTimer -= dt;
  _walkAroundTimer -= dt;
  _flyAwayTimer -= dt;
  if (_dead) {
    _deadTimer -= dt;
    if (_deadTimer <= 0) DestroyMe();
    return;
  }
  if (currentState == BirdState::Flying) {
    Flag("Flying", true);
    return;
  }
  if (currentState != BirdState::Idle) return;
  InGameBirdArea* area = birdArea.get();
  if (_idleTwitchTimer <= 0) {
    // Draws 0, 1 or 2. A 0 means a peck, and where the area forbids pecking nothing plays, but the
    // timer is still renewed.
    const int twitch = DecorRandom::Range(0, 3);
    if (twitch == 2)
      Trigger("LookLeft");
    else if (twitch == 1)
      Trigger("LookRight");
    else if (!area || area->peckBehaviour)
      Trigger("Peck");
    ResetIdleTimer();
  }
  if (_walkAroundTimer <= 0 && (!area || area->wanderBehaviour)) {
    const Vector3 here = transform().position();
    const Vector3 target = area ? area->GetRandomPositionInZone()
                                : here + Vector3{DecorRandom::Range(-NoAreaWander, NoAreaWander), 0,
                                                 DecorRandom::Range(-NoAreaWander, NoAreaWander)};
    // Renewed before the move, because MoveToPosition can refuse it; an expired timer would
    // otherwise ask again at the next update.
    ResetWanderTimer();
    MoveToPosition(target, false);
    return;
  }
  if (_flyAwayTimer <= 0) {
    if (area && DecorRandom::Range(0.0f, 100.0f) < area->flyAwayChance)
      area->FlyBirdToPosition(*this, false);
    else
      ResetFlyAwayTimer();
  }
}

void InGameBird::LateUpdate() {
  // The picture faces the camera whatever the heading; the heading's side mirrors it.
  GameObject* g = graphics.get();
  if (!g) return;
  const float heading = transform().localEulerAngles().y;
  // Undoing the bird's turn keeps the picture still while the heading changes. The sign of x is
  // set on the absolute value rather than flipped, so repeated frames agree: heading 90 has sine 1
  // and stays unmirrored, heading 270 has sine -1 and is mirrored.
  g->transform().SetLocalRotation(Quaternion::Euler({0, -heading, 0}));
  Vector3 scale = g->transform().localScale();
  scale.x = std::sin(heading * Mathf::Deg2Rad) < 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
  g->transform().SetLocalScale(scale);
}

// Returns a travel time in seconds, not a speed. The speed varies by up to a quarter either way:
// at flySpeed 8 it lies between 6 and 10, so 12 units take 1.2 to 2 seconds. A speed of zero or
// less gives 0 seconds.
float InGameBird::GetSpeedByDistance(Vector3 target, bool flying) const {
  const float speed = flying ? flySpeed : walkSpeed;
  const float drawn = speed + DecorRandom::Range(-0.25f * speed, 0.25f * speed);
  return drawn > 0 ? Vector3::Distance(transform().position(), target) / drawn : 0;
}

void InGameBird::TurnTo(float heading) {
  Vector3 e = transform().localEulerAngles();
  MotionTweens::Rotate(transform(), {e.x, heading, e.z}, TurnSeconds);
}

void InGameBird::MoveToPosition(Vector3 target, bool flying) {
  if (_dead) return;
  // A bird in the air can only be sent down.
  if (!IsGrounded() && target.y > groundHeight) return;
  moveTargetPosition = target;
  SetState(flying ? BirdState::Flying : BirdState::Walking);
  // Clears earlier tweens first, so an old move cannot pull against the new one; placed after
  // TurnTo it would cancel the new turn as well.
  MotionTweens::Kill(&gameObject());
  TurnTo(UtilitiesQX::GetLookAngle(transform().position(), target));
  const float seconds = GetSpeedByDistance(target, flying);
  Ref<InGameBird> self = this;
  auto move = MotionTweens::Move(transform(), target, seconds);
  if (flying) move = move.SetEase(Ease::OutQuad);
  move.OnComplete([self] {
    if (self) self->SetStateIdle();
  });
}

void InGameBird::SetState(BirdState state) {
  switch (state) {
    case BirdState::Idle:
      SetStateIdle();
      break;
    case BirdState::Walking:
      SetStateWalking();
      break;
    case BirdState::Flying:
      SetStateFlying();
      break;
  }
}

void InGameBird::SetStateIdle() {
  currentState = BirdState::Idle;
  ResetIdleTimer();
  ResetWanderTimer();
  Flag("Flying", false);
  Flag("Moving", false);
  const bool grounded = IsGrounded();
  // A flight that ended in the sky leaves the bird idle but hidden; a landing shows it again.
  SetShown(grounded);
  InGameBirdArea* area = birdArea.get();
  if (!grounded || !area) return;
  // The area compares plain numbers, so the heading is first brought into 0 to 360: -90 would fail
  // a range of 0 to 360 though it points the same way as 270.
  const float heading = UtilitiesQX::SetValueWithinRange(transform().localEulerAngles().y, 0, 360);
  Vector3 e = transform().localEulerAngles();
  transform().SetLocalEulerAngles({e.x, heading, e.z});
  if (!area->IsWithinRotationY(heading)) TurnTo(area->GetValidRotationY());
}

void InGameBird::SetStateWalking() {
  currentState = BirdState::Walking;
  Flag("Moving", true);
}

void InGameBird::SetStateFlying() {
  currentState = BirdState::Flying;
  Flag("Flying", true);
  // The mini-game's ball ignoring the bird needs no rule here: the bird is no physics body.
}

void InGameBird::OnTriggerEnter(Collider&) {
  InGameBirdArea* area = birdArea.get();
  if (currentState != BirdState::Idle || !area || _dead) return;
  MoveToPosition(area->GetRandomPositionInZone(transform().position(), BumpDistance), false);
}

void InGameBird::KillMe(Vector3 hitPoint) {
  if (_dead || _splatted) return;
  InGameBirdArea* area = birdArea.get();
  // A bird up in the air is out of reach.
  const float ground = area ? area->transform().position().y : groundHeight;
  if (transform().position().y > ground + 0.5f) return;
  if (area) {
    // The bird leaves the pool before its object is destroyed, since birdList holds plain
    // pointers.
    area->TryRemoveBird(*this);
    area->PlaySquishSoundAtPosition(hitPoint);
    area->PlaySquishParticlesAtPosition(hitPoint);
  }
  _dead = true;
  _splatted = true;
  // 0.1 + 0.2 = 0.3 seconds; the shrink normally finishes first, at 0.1, and destroys the bird
  // from its callback.
  _deadTimer = ShrinkSeconds + DestroyAfterShrink;
  if (area) area->PutPermanentSplat(transform().position());
  // Stops a running walk or flight; it must precede the shrink, which it would otherwise cancel
  // too.
  MotionTweens::Kill(&gameObject());
  Ref<InGameBird> self = this;
  MotionTweens::Scale(transform(), Vector3{0, 0, 0}, ShrinkSeconds).OnComplete([self] {
    if (self) self->DestroyMe();
  });
}

void InGameBird::DestroyMe() { Destroy(&gameObject()); }

}  // namespace slamvik
