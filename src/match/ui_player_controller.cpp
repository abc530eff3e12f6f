/*
 * Passes on-screen buttons and keys to one player through the same few methods, so both kinds of
 * input behave alike. Until a player is set, presses are dropped and the match's held flags stay
 * as they were.
 */
#include "src/match/ui_player_controller.h"

#include "engine/platform/input.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_controller.h"

namespace slamvik {

void UIPlayerController::Move(bool right, bool down) {
  PlayerController* pc = playerController;
  if (!pc) return;
  // The flag is written first, so that whatever OnButtonChange reads from the match already shows
  // the new state.
  if (GameplayController* gc = GameplayController::Current())
    (right ? gc->buttonRightIsDown : gc->buttonLeftIsDown) = down;
  pc->OnButtonChange(right, down);
}

void UIPlayerController::ThrowDown() {
  if (PlayerController* pc = playerController) pc->ThrowButton(true);
}

void UIPlayerController::ThrowUp() {
  if (PlayerController* pc = playerController) pc->ThrowButton(false);
}

void UIPlayerController::SetPlayer1Controller(PlayerController* pc) { playerController = pc; }

void UIPlayerController::Update() {
  if (!keyboardPresent) return;
  using engine::Input::GetKeyDown;
  using engine::Input::GetKeyUp;
  // The checks do not exclude each other: a press and a release seen in the same frame are both
  // sent, the press first.
  if (GetKeyDown(KeyCode::LeftArrow) || GetKeyDown(KeyCode::A)) LeftDown();
  if (GetKeyUp(KeyCode::LeftArrow) || GetKeyUp(KeyCode::A)) LeftUp();
  if (GetKeyDown(KeyCode::RightArrow) || GetKeyDown(KeyCode::D)) RightDown();
  if (GetKeyUp(KeyCode::RightArrow) || GetKeyUp(KeyCode::D)) RightUp();
  if (GetKeyDown(KeyCode::UpArrow) || GetKeyDown(KeyCode::W)) ThrowDown();
  if (GetKeyUp(KeyCode::UpArrow) || GetKeyUp(KeyCode::W)) ThrowUp();
}

}  // namespace slamvik
