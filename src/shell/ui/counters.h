#pragma once
// Numbers and waiting on screen: a label counting from a start to a target (with a tick
// sound), a score label starting at zero, and a stopwatch whose hand jumps or wobbles.
// Times are scaled seconds (game time).

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

// Restarts from `startAmount` each time it is shown. Counts by 1 a frame, or in quick mode
// at the rate that reaches the target in `quickLerpDuration` (0 jumps to the target).
class CountUpNumber final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"quickLerpMode", &CountUpNumber::quickLerpMode},
                      JsonField{"quickLerpDuration", &CountUpNumber::quickLerpDuration},
                      JsonField{"PlaySoundOnLerp", &CountUpNumber::PlaySoundOnLerp},
                      JsonField{"soundFrequency", &CountUpNumber::soundFrequency},
                      JsonField{"startAmount", &CountUpNumber::startAmount},
                      JsonField{"targetAmount", &CountUpNumber::targetAmount},
                      JsonField{"delayStart", &CountUpNumber::delayStart},
                      JsonField{"addUP", &CountUpNumber::addUP},
                      JsonField{"countDown", &CountUpNumber::countDown},
                      JsonField{"startOnEnable", &CountUpNumber::startOnEnable},
                      JsonField{"Debugging", &CountUpNumber::Debugging}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"lerpTxt", &CountUpNumber::lerpTxt}, ui::LayoutRef{"AS", &CountUpNumber::AS}};
  }
  bool quickLerpMode = false;
  float quickLerpDuration = 2;  // seconds
  bool PlaySoundOnLerp = false;
  float soundFrequency = 0.1f;  // seconds between ticks
  float startAmount = 0, targetAmount = 0, currentCount = 0;
  float delayStart = 0;  // seconds
  Ref<ui::Text> lerpTxt;
  Ref<AudioSource> AS;
  float rate = 0;  // units per second
  bool startLerp = false;
  bool addUP = false;
  bool countDown = false;
  bool startOnEnable = false;
  bool Debugging = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show();
  Routine DelayRoutine();
  Routine TickRoutine();
};

class ScoreCountUp final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"Counter", &ScoreCountUp::Counter}}; }
  Ref<ui::Text> Counter;
  int count = 0;  // not used
  int start = 0;
  void Start() override;
};

class StopwatchAnimatorController final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"animate", &StopwatchAnimatorController::animate},
                      JsonField{"startingAngle", &StopwatchAnimatorController::startingAngle},
                      JsonField{"advanceAngle", &StopwatchAnimatorController::advanceAngle},
                      JsonField{"advanceInterval", &StopwatchAnimatorController::advanceInterval},
                      JsonField{"anglePerFrame", &StopwatchAnimatorController::anglePerFrame},
                      JsonField{"resetOnEnable", &StopwatchAnimatorController::resetOnEnable},
                      JsonField{"startTickingOnStart", &StopwatchAnimatorController::startTickingOnStart},
                      JsonField{"startAlarmOnStart", &StopwatchAnimatorController::startAlarmOnStart}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"stopWatchHandContainer", &StopwatchAnimatorController::stopWatchHandContainer},
                      ui::LayoutRef{"stopwatchHandAnimator", &StopwatchAnimatorController::stopwatchHandAnimator},
                      ui::LayoutRef{"handTransform", &StopwatchAnimatorController::handTransform}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"StartTicking", &StopwatchAnimatorController::StartTicking},
                      ui::LayoutCall{"StartAlarm", &StopwatchAnimatorController::StartAlarm}};
  }
  static constexpr float AlarmSeconds = 1.4f;

  float stopwatchHandAngle = 0;  // degrees
  bool ticking = false, alarming = false;
  bool animate = true;
  float startingAngle = 0;       // degrees
  float advanceAngle = 90;       // degrees
  float advanceInterval = 1.4f;  // seconds
  float anglePerFrame = 5;       // degrees
  bool resetOnEnable = false, startTickingOnStart = false, startAlarmOnStart = false;
  Ref<GameObject> stopWatchHandContainer;
  Ref<Animator> stopwatchHandAnimator;
  Ref<GameObject> handTransform;
  RoutineHandle stopWatchAnimation;
  Vector3 handPosition;

  void OnEnable() override;
  void Start() override;
  void StartTicking();
  void StartAlarm();

 private:
  void SetAngle(float degrees);
  void Wobble();
  Routine TickingRoutine();
  Routine AlarmRoutine();
};

}  // namespace slamvik
