#pragma once
// The value-and-sequence tween engine: value tweens, punches and shakes, sequences (whose own
// time scale can itself be tweened), delayed calls, and per-character offsets of text. Eases
// are OutQuad unless one is named. Its tweens live in their own registry: KillAll(true) here
// completes and removes every tween of this engine and none of MotionTweens.

#include <functional>

#include "engine/tween/tween_engine_api.h"
#include "engine/tween/tween_runner.h"

namespace engine {

class ValueTweenSystem final : public TweenRunner {
 public:
  ValueTweenSystem() : TweenRunner(Ease::OutQuad) {}
};

class ValueTweens final : public TweenEngineApi<ValueTweens> {
 public:
  using System = ValueTweenSystem;

  // Local position or local scale swings out by `punch` and back, `vibrato` times (>= 1), and
  // ends exactly where it started. `elasticity` 0..1: how far each swing goes past the start.
  static TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f) {
    return tween_builders::Punch(Runner(), t, punch, duration, vibrato, elasticity, false);
  }
  static TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f) {
    return tween_builders::Punch(Runner(), t, punch, duration, vibrato, elasticity, true);
  }
  // Local position or local scale jolts `vibrato` times within `strength` per axis, dying away,
  // and ends where it started.
  static TweenHandle ShakePosition(Transform& t, Vector3 strength, float duration, int vibrato = 10) {
    return tween_builders::Shake(Runner(), t, strength, duration, vibrato, false);
  }
  static TweenHandle ShakeScale(Transform& t, Vector3 strength, float duration, int vibrato = 10) {
    return tween_builders::Shake(Runner(), t, strength, duration, vibrato, true);
  }
  // Calls once after `delay` seconds, scaled or real. Set a target on the handle when the
  // call touches an object that may be destroyed first.
  static TweenHandle DelayedCall(float delay, std::function<void()> call, bool realTime = false) {
    return tween_builders::DelayedCall(Runner(), delay, std::move(call), realTime);
  }
  // The offset of one character of a text, from its current offset to `to`.
  static TweenHandle CharacterOffset(CharacterOffsetsTarget& text, int index, Vector3 to, float duration) {
    return tween_builders::CharacterOffset(Runner(), text, index, to, duration);
  }
};

}  // namespace engine
