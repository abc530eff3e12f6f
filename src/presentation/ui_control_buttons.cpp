/*
 * Passes presses and releases of the on-screen left, right and throw buttons to the current
 * UIPlayerController, with the base class finding it and each button choosing the call.
 */
#include "src/presentation/ui_control_buttons.h"

#include "src/match/ui_player_controller.h"

namespace slamvik {

void UIControlButton::OnPointerDown(ui::PointerEventData&) {
  if (UIPlayerController* input = UIPlayerController::Current()) Down(*input);
}

// Looked up again, so a release after the controller has gone does nothing.
void UIControlButton::OnPointerUp(ui::PointerEventData&) {
  if (UIPlayerController* input = UIPlayerController::Current()) Up(*input);
}

void UIButtonLeft::Down(UIPlayerController& input) { input.LeftDown(); }
void UIButtonLeft::Up(UIPlayerController& input) { input.LeftUp(); }
void UIButtonRight::Down(UIPlayerController& input) { input.RightDown(); }
void UIButtonRight::Up(UIPlayerController& input) { input.RightUp(); }
void UIButtonThrow::Down(UIPlayerController& input) { input.ThrowDown(); }
void UIButtonThrow::Up(UIPlayerController& input) { input.ThrowUp(); }

}  // namespace slamvik
