/*
 * Freezes the match as soon as its object is activated and releases it from either of two buttons.
 * OnEnable records the time scale and which scoreboards it hid, and resume depends on those
 * records. Quit drops them instead, so a later pause starts from a clean state.
 */
#include "src/presentation/pause_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/culture/date_format.h"
#include "engine/ui/button.h"

namespace slamvik {

void PauseController::Trace(const char* step) const {
  if (!Debugging) return;
  Log::Info(Culture::FormatDateTime(Clock::Now(), "HH:mm:ss.fff") + step);
}

void PauseController::SetInputsInteractable(bool on) {
  for (auto& ref : Inputs)
    if (ui::Button* b = ref) b->SetInteractable(on);
}

void PauseController::OnEnable() {
  Trace(" PauseController Enabled");
  OnPauseChanged.Raise(true);
  // Must be read before time stops: a match paused at scale 0.5 goes on at 0.5, not at full speed.
  prevTimeScale = Time::timeScale();
  Time::SetTimeScale(0);
  SetInputsInteractable(false);
  if (ArcadeSB && ArcadeSB->activeSelf()) {
    Trace(" PauseController Enable Arcade Scoreboard detected, disabling");
    ArcadeSB->SetActive(false);
    // Set only for a board that was showing, so resume never reveals one that was already hidden.
    Arcade = true;
  }
  if (QuickSB && QuickSB->activeSelf()) {
    Trace(" PauseController Enable Quick / Tournament Scoreboard detected, disabling");
    QuickSB->SetActive(false);
    Quick = true;
  }
}

void PauseController::onResumeButtonPressed() {
  Trace(" PauseController Resume Button Pressed");
  OnPauseChanged.Raise(false);
  Trace(" PauseController Enabling Player Controls");
  SetInputsInteractable(true);
  if (Arcade) {
    Trace(" PauseController Resume Reenabling Arcade Scoreboard");
    if (ArcadeSB) ArcadeSB->SetActive(true);
    Arcade = false;
  }
  if (Quick) {
    Trace(" PauseController Resume Reenabling Quick / Tournament Scoreboard");
    if (QuickSB) QuickSB->SetActive(true);
    Quick = false;
  }
  Time::SetTimeScale(prevTimeScale);
  gameObject().SetActive(false);
}

void PauseController::onQuitButtonPressed() {
  Trace(" PauseController Quit Button Pressed");
  gameObject().SetActive(false);
  // The time scale is global, so a zero left here would outlast this object.
  Time::SetTimeScale(1);
  OnPauseChanged.Raise(false);
  SetInputsInteractable(true);
  Arcade = Quick = false;
}

}  // namespace slamvik
