#pragma once
// A match player's face reacting to play: it smiles after its own throw, looks shocked when a
// backboard shatters, angry or knocked out when the other side scores, and goes back to Normal
// a few seconds later (at a pace of its own). Drawn through the rig's
// PlayerCharacterSpriteController; the head bounces when the expression changes.
//
// Sits on the player's actor. Subscribes, when the scene starts, to its motor (jump, stun, head
// flip) and the match controller (ball spawned, backboard broken), and to each new ball's
// throw, dunk, grab and thrown-basket callbacks. Reset times are seconds of game time; the
// countdown only runs while the match clock shows time left.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/profile/player.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketBallController;
class HeadLookController;
class PlayerCharacterSpriteController;
class PlayerMotor;

class FaceAnimator final : public Component {
 public:
  using Expression = Player::Expression;

  void Start() override;
  void Update() override;
  void OnDestroy() override { ballConnections_.clear(); }

  // The one operation that changes the face: shows `e`, restarts the countdown to Normal
  // (resetTime scaled by this player's pace and a random 0.75..1.25) and bounces the head
  // when the expression changed.
  void SetFaceTo(Expression e, float resetTime);
  void SetFaceNormal() { SetFaceTo(Expression::Normal, 1); }
  void SetFaceHappy() { SetFaceTo(Expression::Happy, 2); }
  void SetFaceSmug() { SetFaceTo(Expression::Smug, 2); }
  void SetFaceShocked() { SetFaceTo(Expression::Shocked, 2); }
  void SetFaceAngry() { SetFaceTo(Expression::Angry, 3); }
  void SetFaceDead() { SetFaceTo(Expression::Dead, 3); }
  void SetFaceNormal(float t) { SetFaceTo(Expression::Normal, t); }
  void SetFaceHappy(float t) { SetFaceTo(Expression::Happy, t); }
  void SetFaceSmug(float t) { SetFaceTo(Expression::Smug, t); }
  void SetFaceShocked(float t) { SetFaceTo(Expression::Shocked, t); }
  void SetFaceAngry(float t) { SetFaceTo(Expression::Angry, t); }
  void SetFaceDead(float t) { SetFaceTo(Expression::Dead, t); }
  // r = a whole number 0..99: 51 and above gives the first face.
  void SetFaceHappyOrSmug();
  void SetFaceHappyOrShock();
  void SetFaceAngryOrShocked();
  // 50 and below gives Dead, else Angry; either for 10 s.
  void SetFaceAngryOrDead();
  // Normal to Angry, never Dead, for 3 s.
  void SetFaceRandom();

  // Reactions, by whose event it is: this player, a team-mate (same facing) or an opponent.
  void General_BallThrown(PlayerMotor* thrower);
  void General_BallDunked(PlayerMotor* dunker);
  void General_BallGrabbed(PlayerMotor* grabber);
  // `leftFacingTeam`: the scored basket's facing; equal to this player's facing means conceded.
  void General_ScoreThrown(bool leftFacingTeam);
  // Takes the match's new ball and listens to it.
  void GetSetBallReference();

  void ActivateResetTimer(float resetTime);
  void HeadBounceScale(float scale);

  Ref<PlayerCharacterSpriteController> spriteController;
  Ref<PlayerMotor> motor;
  Ref<BasketBallController> ballController;
  Ref<HeadLookController> headLookController;
  float _resetTimer = 0;
  bool _resetActive = false;
  float _resetRand = 1;
  Expression _currentExpression = Expression::Normal;
  Expression _lastExpression = Expression::Normal;
  bool DEBUG = false;

 private:
  enum class Who { Self, TeamMate, Opponent, NoMotor };
  Who Relation(const PlayerMotor* other) const;
  // `first` for 3 s when r (0..99) is 51 or more, else `second` for 2 s.
  void SetFaceEither(Expression first, Expression second);
  std::vector<ScopedConnection> ballConnections_;
};

}  // namespace slamvik
