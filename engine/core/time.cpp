/*
 * Answers time queries from the current runtime's TimeState, or from a static idle record while no
 * runtime exists, so the calls work at any moment. The setters clamp their argument and write to
 * that same record.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

namespace {
TimeState& T() {
  static TimeState idle;  // read when no runtime exists
  // Values set while no runtime exists land in the static record and are read back from it until
  // there is one.
  return Runtime::HasCurrent() ? Runtime::Current().time() : idle;
}
}  // namespace

namespace Time {
float deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float unscaledDeltaTime() { return T().unscaledDeltaTime; }
float smoothDeltaTime() { return T().smoothDeltaTime; }
float time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float unscaledTime() { return static_cast<float>(T().unscaledTime); }
float fixedTime() { return static_cast<float>(T().fixedTime); }
float fixedDeltaTime() { return T().fixedDeltaTime; }
// Zero and negative steps become 0.0001 s, so the fixed step stays positive.
void SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(0.0001f, seconds); }
float maximumDeltaTime() { return T().maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(0.0001f, seconds); }
float timeScale() { return T().timeScale; }
void SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
int frameCount() { return T().frameCount; }
bool inFixedTimeStep() { return T().inFixedStep; }
float realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
}  // namespace Time

}  // namespace engine
