#pragma once
// Numbers and waiting on screen: a label counting from a start to a target (with a tick
// sound), a score label starting at zero, and a stopwatch whose hand jumps or wobbles.
// Times are scaled seconds (game time).

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

// Restarts from `startAmount` each time it is shown. Counts by 1 a frame, or in quick mode
// at the rate that reaches the target in `quickLerpDuration` (0 jumps to the target).
class CountUpNumber final : public Component {
 public:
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
  Ref<ui::Text> Counter;
  int count = 0;  // not used
  int start = 0;
  void Start() override;
};

class StopwatchAnimatorController final : public Component {
 public:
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
