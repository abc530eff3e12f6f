#pragma once
// One basket: it decides that the ball went through (the top score trigger first, then the
// bottom one, while the ball stays in a band around the hoop) and asks the match to count it
// (GameplayController::TryTeamScored). It also points the push-away effector by side, hands
// the ball to the cloth net and lets a dunk break the backboard.
//
// Trigger contacts and the band check run in the physics step. Heights are world units; the
// timers are seconds of game time.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "src/profile/match_types.h"
#include "src/slamvik.h"

namespace engine {
class AreaEffector2D;
}

namespace slamvik {

class BackboardController;
class NetTrigger;

class NetController final : public Component {
 public:
  // Seconds a counted basket blocks another, and a trigger contact is remembered for.
  static constexpr float ResetSeconds = 2.0f;
  static constexpr float TriggerSeconds = 0.5f;

  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;

  // A score trigger reports the ball (`active` is not used).
  void SetTriggerActive(NetTrigger* trigger, bool active);
  void TryScore();
  // Marks a basket as counted without counting anything.
  void DoScore();
  void ResetNetController();
  void HandleResetTimer();
  // Counts the trigger memory down by the frame time; nothing calls it each step, so the
  // band alone cancels a half-done passage.
  void HandleTriggerTimer();
  // The ball, thrown from under the basket, touched the bottom trigger on its way up.
  void UnderNetShooting();
  // After a dunk basket, with the ball's movement during the last physics step.
  void TryBreakBackboard(float ballVelocity);
  // The side the basket belongs to; points the push-away effector at the court's centre.
  void SetFacingDirection(InPlayTeam team);
  // This basket is the right one (its side is Right).
  bool GetFacingLeft() const { return teamNet == InPlayTeam::Right; }
  // Gives the cloth net the current ball's sphere collider (at every new ball).
  void AddBallColliderToNet();

  // The state, for the match and for tests.
  bool topTriggeredFirst() const { return _topTriggeredFirst; }
  bool bottomTriggered() const { return _bottomTrigger; }
  bool scored() const { return _scored; }

  int pushAwayForce = 0;  // newtons
  Ref<NetTrigger> topScoreTrigger, bottomScoreTrigger;
  float topScoreTriggerOffset = 0.7f;            // the band reaches this far above the top trigger
  float bottomScroreTriggerOffset = 1.0f;        // and this far below the bottom one
  Ref<GameObject> throwTargetTransform;          // the point throws aim at
  Ref<BackboardController> backboardController;  // may be empty
  InPlayTeam teamNet = InPlayTeam::None;
  Ref<GameObject> hoopAnchor;  // the front of the rim: the camera's and the dunker's anchor
  Ref<GameObject> netGraphic;  // carries the cloth net
  Ref<AreaEffector2D> pushAway;
  Ref<GameObject> dunkGroundCrackPos, dunkLightningPos, dunkNetAuraPos, dunkPointsPos;

 private:
  void ClearTriggerState();

  bool _topTriggeredFirst = false;
  bool _bottomTriggeredFirst = false;  // cleared with the others; never set
  bool _topTrigger = false;            // cleared with the others; never set
  bool _bottomTrigger = false;
  bool _scored = false;
  float _triggerTimer = 0;
  float _resetTimer = 0;
  ScopedConnection ballSpawned_;
};

}  // namespace slamvik
