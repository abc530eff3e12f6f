#pragma once
// The user's control of one player, on the actor. Every actor carries one; the match enables
// it on the one player the user controls and disables it on the others (control switching),
// and enabling it makes that player the active user player. It turns the movement buttons
// into the motor's presses (the motor's own screen-direction entry) and the throw button into
// the motor's charge and release, and it measures the player's region and scoring zone
// against the right basket, which the user's side attacks.
//
// Presses arrive in the frame from UIPlayerController. Distances are world units.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/profile/match_types.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerIndicator;
class PlayerMotor;

class PlayerController final : public Component {
 public:
  // The computer control is enabled this long at the start so that its own start runs.
  static constexpr float AIStartSeconds = 0.1f;

  PlayerController();
  void Awake() override;
  void Start() override;
  void OnEnable() override { SetCurrentPlayer(true); }
  void OnDisable() override { SetCurrentPlayer(false); }

  // A movement button changed: `buttonRight` which one, `buttonDown` pressed or released.
  // The match's held-button flags are already up to date. Both held stand the player still.
  void OnButtonChange(bool buttonRight, bool buttonDown);
  // Down charges a throw when the user's side may throw; up releases it, or, when nothing was
  // charging, hands control to the team-mate nearest the ball.
  void ThrowButton(bool buttonDown);
  // Marks this player as the controlled one (or not): the head marker, both directions
  // released, the user input and the match pointed at it.
  void SetCurrentPlayer(bool active);

  // The region by the horizontal distance to the right basket (stored in regionDeciderToNet);
  // a distance exactly on a bound keeps the last region.
  PlayerDistanceToNet CheckPlayerPosAndUpdateRegion();
  // Beyond the three-point distance from the right basket: TriplePoinsArea.
  PlayerZoneForPoints CheckPlayerPosAndUpdateScoreZone();

  Ref<PlayerMotor> Motor;  // found among the children
  bool isPlayer1 = true;   // this is the controlled player
  Ref<PlayerIndicator> playerIndicator;
  Ref<GameObject> playerBody;  // the motor's object
  PlayerDistanceToNet playerDistanceToNet = PlayerDistanceToNet::Center;
  PlayerZoneForPoints playerZoneForPoints = PlayerZoneForPoints::DoublePointsArea;
  float regionDeciderToNet = 0.3f;
  float closeRegionTreshold = 7.9f;
  float farRegionTreshold = 16.1f;
  float threePointLinex3 = 8;

 private:
  void StopAIStart();
  float DistanceToRightBasket() const;
};

}  // namespace slamvik
