/*
 * Turns keyboard edges into hop and throw calls, once per frame, on the PlayerController found on
 * the same object. Hops pass through one helper that first writes the held state into the current
 * GameplayController and then tells the player; a throw release also sets userPlayerCanThrow
 * there. Either target may be missing, and its half of the work is then skipped.
 */
#include "src/shell/dev/testing_input_controller.h"

#include "engine/platform/input.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"

namespace slamvik {

namespace {
bool Pressed(KeyCode a, KeyCode b) { return Input::GetKeyDown(a) || Input::GetKeyDown(b); }
bool Released(KeyCode a, KeyCode b) { return Input::GetKeyUp(a) || Input::GetKeyUp(b); }
}  // namespace

void TestingInputController::Awake() { myController = gameObject().GetComponent<PlayerController>(); }

void TestingInputController::Start() {
  // Relies on the lookup done in Awake; without a player or its motor there is nothing to set up.
  if (!myController || !myController->Motor) return;
  myController->Motor->SetCanMove(true);
  myController->Motor->SetForcesFromStats();
}

void TestingInputController::Update() {
  if (Pressed(KeyCode::LeftArrow, KeyCode::A)) LeftDown();
  if (Released(KeyCode::LeftArrow, KeyCode::A)) LeftUp();
  if (Pressed(KeyCode::RightArrow, KeyCode::D)) RightDown();
  if (Released(KeyCode::RightArrow, KeyCode::D)) RightUp();
  if (Pressed(KeyCode::UpArrow, KeyCode::W) && myController) myController->ThrowButton(true);
  if (Released(KeyCode::UpArrow, KeyCode::W)) ThrowUp();
}

void TestingInputController::Hop(bool right, bool down) {
  // LeftDown arrives as right = false, down = true: buttonLeftIsDown becomes true, then the player
  // gets OnButtonChange(false, true).
  if (GameplayController* gc = GameplayController::Current())
    (right ? gc->buttonRightIsDown : gc->buttonLeftIsDown) = down;
  if (myController) myController->OnButtonChange(right, down);
}

void TestingInputController::ThrowDown() {
  if (myController) myController->ThrowButton(true);
}

void TestingInputController::ThrowUp() {
  if (GameplayController* gc = GameplayController::Current()) gc->userPlayerCanThrow = true;
  if (myController) myController->ThrowButton(false);
}

}  // namespace slamvik
