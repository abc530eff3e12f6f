/*
 * Links one player's component to the user's input and to the match. Enabling or disabling it runs
 * SetCurrentPlayer, and the enable points both UIPlayerController and GameplayController at it.
 * Button changes then go to the motor as press and release calls, with the match's held flags
 * deciding between moving and standing still. The two Check methods share DistanceToRightBasket
 * and store their result, which is also what they return while the match, the basket or the body
 * is missing.
 */
#include "src/match/player_controller.h"

#include <cmath>

#include "src/match/ai_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/match/ui_player_controller.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/player_indicator.h"

namespace slamvik {

PlayerController::PlayerController() {
  // Invoke in Start finds the method by this string, so the two names must stay the same.
  RegisterCall("StopAIStart", [this] { StopAIStart(); });
}

void PlayerController::Awake() {
  if (!playerIndicator) playerIndicator = GetComponent<PlayerIndicator>();
  if (!Motor) Motor = gameObject().GetComponentInChildren<PlayerMotor>(true);
  // Runs after the motor lookup because the body is the motor's own object.
  if (Motor && !playerBody) playerBody = &Motor->gameObject();
}

void PlayerController::Start() {
  if (auto* ai = GetComponent<AI_Controller>()) {
    ai->SetEnabled(true);
    Invoke("StopAIStart", AIStartSeconds);
  }
}

// Only while this player is still the user's: a switch in the meantime handed the player to
// its computer control, which must then stay on.
void PlayerController::StopAIStart() {
  if (!enabled()) return;
  // With the computer playing the user's side, its control must outlive the start delay too.
  if (GameplayController* gc = GameplayController::Current(); gc && gc->computerPlaysUserSide) return;
  if (auto* ai = GetComponent<AI_Controller>()) ai->SetEnabled(false);
}

void PlayerController::OnButtonChange(bool buttonRight, bool buttonDown) {
  PlayerMotor* m = Motor;
  if (!m) return;
  m->forceCorrectionToCatchBall = 1;
  GameplayController* gc = GameplayController::Current();
  if (gc && gc->buttonLeftIsDown && gc->buttonRightIsDown) {
    m->StandStill = true;
    // Releases the direction held first. With right held and left pressed, buttonRight is false,
    // so the motor gets a release of right.
    m->PlayerController_OnButtonChange(!buttonRight, false);
    return;
  }
  bool wasStandingStill = m->StandStill;
  m->StandStill = false;
  if (wasStandingStill) {
    // The landing logic re-reads the held buttons and hops the way still held.
    if (m->canMove) m->onLand();
    return;
  }
  m->PlayerController_OnButtonChange(buttonRight, buttonDown);
  // Releasing the opposite side as well leaves the motor with one direction at most.
  m->PlayerController_OnButtonChange(!buttonRight, false);
}

void PlayerController::ThrowButton(bool buttonDown) {
  PlayerMotor* m = Motor;
  GameplayController* gc = GameplayController::Current();
  if (!m) return;
  if (buttonDown) {
    if (gc && gc->userPlayerCanThrow) m->TryStartThrow();
    MainUI* ui = gc ? gc->mainUI.get() : nullptr;
    if (ui && ui->throwReadyImg && ui->throwReadyImg->activeSelf()) ui->DisableThrowReadyText();
    return;
  }
  // The throw is tried first; only its failure turns the release into a player switch.
  if (!m->TryThrowBall() && gc) gc->SetClosestPlayableActive();
}

void PlayerController::SetCurrentPlayer(bool active) {
  isPlayer1 = active;
  if (PlayerIndicator* marker = playerIndicator) marker->SetEnabled(active);
  // The shared pointers stay as they are on a disable, so one that follows another player's enable
  // can't wipe the newer choice.
  if (!active) return;
  if (PlayerMotor* m = Motor) {
    m->PlayerController_OnButtonChange(true, false);
    m->PlayerController_OnButtonChange(false, false);
    m->forceCorrectionToCatchBall = 1;
  }
  if (UIPlayerController* input = UIPlayerController::Current()) input->playerController = this;
  if (GameplayController* gc = GameplayController::Current()) gc->activeUserTeamPlayer = this;
}

float PlayerController::DistanceToRightBasket() const {
  GameplayController* gc = GameplayController::Current();
  float basketX = gc && gc->rightNetTarget ? gc->rightNetTarget->transform().position().x : 0.0f;
  // Signed: positive while the player is left of the basket. Callers check playerBody first, since
  // it is used unchecked here.
  return basketX - playerBody->transform().position().x;
}

PlayerDistanceToNet PlayerController::CheckPlayerPosAndUpdateRegion() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || !gc->rightNetTarget || !playerBody) return playerDistanceToNet;
  regionDeciderToNet = DistanceToRightBasket();
  DistanceToNet region =
      ClassifyDistanceToNet(regionDeciderToNet, closeRegionTreshold, farRegionTreshold,
                            CourtRegionScale(gc->PlayersPerTeam()), ToDistanceToNet(playerDistanceToNet));
  playerDistanceToNet = static_cast<PlayerDistanceToNet>(region);
  return playerDistanceToNet;
}

PlayerZoneForPoints PlayerController::CheckPlayerPosAndUpdateScoreZone() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || !gc->rightNetTarget || !playerBody) return playerZoneForPoints;
  // The scale divides the line: at a scale of 2, the distance of 8 becomes 4. The absolute value
  // makes both sides of the basket count alike.
  bool beyond = std::fabs(DistanceToRightBasket()) > threePointLinex3 / CourtRegionScale(gc->PlayersPerTeam());
  playerZoneForPoints = beyond ? PlayerZoneForPoints::TriplePoinsArea : PlayerZoneForPoints::DoublePointsArea;
  return playerZoneForPoints;
}

}  // namespace slamvik
