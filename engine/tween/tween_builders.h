#pragma once
// Makes the tweens behind both engines' operations, in the runner it is given (none: no
// runtime, and an empty handle). Code outside engine/tween calls MotionTweens or ValueTweens.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_kinds.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_targets.h"

namespace engine {

enum class RotateMode {
  Shortest,   // each angle takes the short way to its target
  Beyond360,  // from the current angles (each read in [0, 360)) literally: 720 is two turns
};

namespace tween_builders {

// The runner of type System in the current runtime, added on first use.
template <class System>
TweenRunner* Installed() {
  if (!Runtime::HasCurrent()) {
    Log::Error("Tweens need a running runtime; nothing is tweened.");
    return nullptr;
  }
  Runtime& rt = Runtime::Current();
  if (auto* s = rt.GetSystem<System>()) return s;
  return &rt.AddSystem<System>();
}

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                                   std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

TweenHandle Take(TweenRunner* runner, std::shared_ptr<Tween> tween, Object* target);

TweenHandle Move(TweenRunner* runner, Transform& transform, Vector3 to, float duration, bool local);
// axis: 0 x, 1 y, 2 z.
TweenHandle MoveAxis(TweenRunner* runner, Transform& transform, int axis, float to, float duration, bool local);
TweenHandle Scale(TweenRunner* runner, Transform& transform, Vector3 to, float duration);
TweenHandle Rotate(TweenRunner* runner, Transform& transform, Vector3 eulerDegrees, float duration, bool local,
                   RotateMode mode);
TweenHandle RotateBy(TweenRunner* runner, Transform& transform, Vector3 degrees, float duration, Space space);
TweenHandle Fade(TweenRunner* runner, FadeTarget& target, float alpha, float duration);
// axis: -1 both, 0 x, 1 y.
TweenHandle MoveAnchored(TweenRunner* runner, AnchoredPositionTarget& target, Vector2 to, float duration, int axis);
SequenceHandle MakeSequence(TweenRunner* runner);
TweenHandle Punch(TweenRunner* runner, Transform& transform, Vector3 punch, float duration, int vibrato,
                  float elasticity, bool scale);
TweenHandle Shake(TweenRunner* runner, Transform& transform, Vector3 strength, float duration, int vibrato, bool scale);
TweenHandle DelayedCall(TweenRunner* runner, float delay, std::function<void()> call, bool realTime);
TweenHandle CharacterOffset(TweenRunner* runner, CharacterOffsetsTarget& text, int index, Vector3 to, float duration);

template <class T>
TweenHandle To(TweenRunner* runner, Object* target, std::function<T()> getter, std::function<void(T)> setter, T to,
               float duration) {
  static_assert(kTweenable<T>, "tweens take float, int, Vector2, Vector3 or Color");
  if (!runner) return {};
  return Take(runner, std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration), target);
}

template <class T>
TweenHandle Value(TweenRunner* runner, Object* target, T from, T to, float duration, std::function<void(T)> onValue) {
  static_assert(kTweenable<T>, "tweens take float, int, Vector2, Vector3 or Color");
  if (!runner) return {};
  return Take(runner, std::make_shared<ValueTween<T>>(from, to, std::move(onValue), duration), target);
}

}  // namespace tween_builders
}  // namespace engine
