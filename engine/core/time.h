#pragma once
// Frame time. Scaled time drives physics steps, "wait seconds", delayed calls and
// destroy-after-delay; unscaled time is the real frame time. Inside a physics step,
// deltaTime() is the fixed step and time() the fixed time, so step code reads one clock.

namespace engine {

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float smoothDeltaTime();
float time();
double timeAsDouble();
float unscaledTime();
float fixedTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float maximumDeltaTime();
void SetMaximumDeltaTime(float seconds);
float timeScale();
// Clamped to >= 0; 0 pauses scaled time.
void SetTimeScale(float scale);
int frameCount();
// True while physics-step hooks and the world step run.
bool inFixedTimeStep();
// Real seconds since the runtime started, summed from real frame times.
float realtimeSinceStartup();
}  // namespace Time

// The runtime's time record; one per runtime.
struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  int frameCount = 0;
  bool inFixedStep = false;
  double physicsAccumulator = 0;
  long long physicsStepsDone = 0;
};

}  // namespace engine
