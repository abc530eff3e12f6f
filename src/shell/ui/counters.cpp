/*
 * Runs a number towards its target, zeroes a score text, and drives a stopwatch hand that ticks or
 * sounds an alarm. The number moves in Update while startLerp is set, and a separate routine reads
 * that flag to time the sound. The stopwatch holds its running routine in stopWatchAnimation.
 */
#include "src/shell/ui/counters.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/culture/number_format.h"

namespace slamvik {

void CountUpNumber::Start() {
  if (!AS) AS = GetComponent<AudioSource>();
}

void CountUpNumber::OnEnable() {
  currentCount = startAmount;
  startLerp = false;
  Show();
  if (startOnEnable) StartRoutine(DelayRoutine());
  StartRoutine(TickRoutine());
  // Units per second, negative when the target is lower: 100 to 400 in 2 s gives 150.
  rate = quickLerpDuration > 0 ? (targetAmount - startAmount) / quickLerpDuration : 0;
}

Routine CountUpNumber::DelayRoutine() {
  co_await WaitForSeconds{delayStart};
  startLerp = true;
}

void CountUpNumber::Update() {
  if (startLerp) {
    // Quick mode without a duration has no rate: the count is over at once.
    bool jump = quickLerpMode && quickLerpDuration <= 0;
    // Quick mode scales with frame time; otherwise the count moves one unit per frame.
    float step = quickLerpMode ? rate * Time::deltaTime() : (countDown ? -1.0f : 1.0f);
    if (!jump && !countDown && targetAmount > currentCount) {
      currentCount += step;
      Show();
      return;
    }
    if (!jump && countDown && targetAmount < currentCount) {
      currentCount += step;
      Show();
      return;
    }
    // Reached at or past the target, or when the target lies against the counting direction; an
    // overshoot is set back here.
    currentCount = targetAmount;
    startLerp = false;
    // The next enable then counts on from the amount reached.
    if (addUP) startAmount = targetAmount;
  }
  Show();
}

void CountUpNumber::Show() {
  if (lerpTxt) lerpTxt->SetText(Culture::FormatNumber(currentCount, "F0"));
}

Routine CountUpNumber::TickRoutine() {
  while (true) {
    // The loop keeps waiting while the count is idle, so the sound follows its own interval, not
    // the frames.
    co_await WaitForSeconds{soundFrequency};
    if (startLerp && PlaySoundOnLerp && AS) {
      AS->Play();
      Log::Debug(Debugging, "coin");
    }
    Log::Debug(Debugging, "sound");
  }
}

void ScoreCountUp::Start() {
  start = 0;
  if (Counter) Counter->SetText("0");
}

void StopwatchAnimatorController::OnEnable() {
  // The hand's resting position is taken once, when the hand is first found, so later resets
  // return to the same place.
  if (!handTransform && stopWatchHandContainer && stopWatchHandContainer->transform().childCount() > 0) {
    handTransform = &stopWatchHandContainer->transform().GetChild(0)->gameObject();
    handPosition = handTransform->transform().localPosition();
  }
  if (!resetOnEnable) return;
  if (handTransform) handTransform->transform().SetLocalPosition(handPosition);
  stopwatchHandAngle = startingAngle;
  SetAngle(startingAngle);
  // The flags outlast a disable, so the mode that was running starts again.
  if (ticking)
    StartTicking();
  else if (alarming)
    StartAlarm();
}

void StopwatchAnimatorController::Start() {
  if (startTickingOnStart && !ticking)
    StartTicking();
  else if (startAlarmOnStart && !alarming)
    StartAlarm();
}

void StopwatchAnimatorController::StartTicking() {
  // An inactive object keeps its flags and routine as they are. Otherwise the old routine is
  // stopped first, so two never turn the hand together.
  if (!gameObject().activeInHierarchy()) return;
  if (stopWatchAnimation) StopRoutine(stopWatchAnimation);
  ticking = true;
  alarming = false;
  stopWatchAnimation = StartRoutine(TickingRoutine());
}

void StopwatchAnimatorController::StartAlarm() {
  if (!gameObject().activeInHierarchy()) return;
  if (stopWatchAnimation) StopRoutine(stopWatchAnimation);
  alarming = true;
  ticking = false;
  stopWatchAnimation = StartRoutine(AlarmRoutine());
}

void StopwatchAnimatorController::SetAngle(float degrees) {
  if (stopWatchHandContainer) stopWatchHandContainer->transform().SetLocalEulerAngles({0, 0, degrees});
}

void StopwatchAnimatorController::Wobble() {
  if (stopwatchHandAnimator) stopwatchHandAnimator->SetTrigger("WobbleHand");
}

Routine StopwatchAnimatorController::TickingRoutine() {
  while (animate) {
    co_await WaitForSeconds{advanceInterval};
    float angle = stopWatchHandContainer ? stopWatchHandContainer->transform().localEulerAngles().z : 0;
    float goal = angle - advanceAngle;
    if (goal <= -360) goal = 0;
    stopwatchHandAngle = goal;
    // From 90 with an advance of 30 and 10 per frame, the hand passes 80 and 70 and ends at 60.
    // anglePerFrame must be positive, or the goal is never reached.
    while (angle > goal && animate) {
      angle -= anglePerFrame;
      SetAngle(angle);
      co_await WaitForEndOfFrame{};
    }
    Wobble();
  }
}

Routine StopwatchAnimatorController::AlarmRoutine() {
  while (animate) {
    SetAngle(0);
    Wobble();
    // Clearing animate takes effect only after this wait.
    co_await WaitForSeconds{AlarmSeconds};
  }
}

}  // namespace slamvik
