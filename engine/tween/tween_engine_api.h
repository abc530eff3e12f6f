#pragma once
// The operations both tween engines offer, each on its own engine's tweens. MotionTweens and
// ValueTweens derive from this with themselves as Engine; Engine::System is the runner type.
//
// Transform tweens target the transform's game object; fade, anchored-move and character
// tweens target the component that implements the target. A tween ends quietly when its
// target is destroyed. Durations and delays are in seconds.

#include <functional>

#include "engine/tween/tween_builders.h"

namespace engine {

template <class Engine>
class TweenEngineApi {
 public:
  // This engine's runner in the current runtime, added on first use; none without a runtime.
  static TweenRunner* Runner() { return tween_builders::Installed<typename Engine::System>(); }

  // ---- transforms ----
  static TweenHandle Move(Transform& t, Vector3 worldTo, float duration) {
    return tween_builders::Move(Runner(), t, worldTo, duration, false);
  }
  static TweenHandle MoveLocal(Transform& t, Vector3 to, float duration) {
    return tween_builders::Move(Runner(), t, to, duration, true);
  }
  // One axis of the world or local position; the other axes are left to others.
  static TweenHandle MoveX(Transform& t, float to, float duration) { return OneAxis(t, 0, to, duration, false); }
  static TweenHandle MoveY(Transform& t, float to, float duration) { return OneAxis(t, 1, to, duration, false); }
  static TweenHandle MoveZ(Transform& t, float to, float duration) { return OneAxis(t, 2, to, duration, false); }
  static TweenHandle MoveLocalX(Transform& t, float to, float duration) { return OneAxis(t, 0, to, duration, true); }
  static TweenHandle MoveLocalY(Transform& t, float to, float duration) { return OneAxis(t, 1, to, duration, true); }
  static TweenHandle MoveLocalZ(Transform& t, float to, float duration) { return OneAxis(t, 2, to, duration, true); }
  static TweenHandle Scale(Transform& t, Vector3 to, float duration) {
    return tween_builders::Scale(Runner(), t, to, duration);
  }
  static TweenHandle Scale(Transform& t, float uniformTo, float duration) {
    return Scale(t, Vector3(uniformTo, uniformTo, uniformTo), duration);
  }
  // To world Euler angles in degrees.
  static TweenHandle Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Shortest) {
    return tween_builders::Rotate(Runner(), t, euler, duration, false, mode);
  }
  static TweenHandle RotateLocal(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Shortest) {
    return tween_builders::Rotate(Runner(), t, euler, duration, true, mode);
  }
  // By Euler angles in degrees from where it stands at the start, any number of turns
  // (a spin of 1080 about y is three turns).
  static TweenHandle RotateBy(Transform& t, Vector3 degrees, float duration, Space space = Space::Self) {
    return tween_builders::RotateBy(Runner(), t, degrees, duration, space);
  }

  // ---- interface rectangles: the anchored position, in canvas units ----
  static TweenHandle MoveAnchored(AnchoredPositionTarget& rect, Vector2 to, float duration) {
    return tween_builders::MoveAnchored(Runner(), rect, to, duration, -1);
  }
  static TweenHandle MoveAnchoredX(AnchoredPositionTarget& rect, float to, float duration) {
    return tween_builders::MoveAnchored(Runner(), rect, {to, 0}, duration, 0);
  }
  static TweenHandle MoveAnchoredY(AnchoredPositionTarget& rect, float to, float duration) {
    return tween_builders::MoveAnchored(Runner(), rect, {0, to}, duration, 1);
  }

  // ---- fades: canvas groups, images, sprites, text ----
  static TweenHandle Fade(FadeTarget& target, float alpha, float duration) {
    return tween_builders::Fade(Runner(), target, alpha, duration);
  }

  // ---- any value: float, int, Vector2, Vector3, Color ----
  // Through a getter (read when the tween starts) and a setter. `target`, when given, is the
  // object that owns what the callbacks touch: the tween ends when it is destroyed.
  template <class T>
  static TweenHandle To(Object* target, std::function<T()> getter, std::function<void(T)> setter, T to,
                        float duration) {
    return tween_builders::To<T>(Runner(), target, std::move(getter), std::move(setter), to, duration);
  }
  // From one value to another, handing every value to onValue.
  template <class T>
  static TweenHandle Value(Object* target, T from, T to, float duration, std::function<void(T)> onValue) {
    return tween_builders::Value<T>(Runner(), target, from, to, duration, std::move(onValue));
  }

  // ---- sequences ----
  static SequenceHandle Sequence() { return tween_builders::MakeSequence(Runner()); }

  // ---- control ----
  // Ends this engine's tweens on `target` (a game object also matches tweens on its
  // components), inside sequences too. With `complete` each jumps to its end and calls back.
  static int Kill(const Object* target, bool complete = false) {
    TweenRunner* r = Existing();
    return r ? r->Kill(target, complete) : 0;
  }
  // Ends every tween of this engine running now.
  static int KillAll(bool complete = false) {
    TweenRunner* r = Existing();
    return r ? r->KillAll(complete) : 0;
  }
  // Ends every tween of this engine running now but those on `spared` or below it.
  static int KillAllExcept(const GameObject* spared, bool complete = false) {
    TweenRunner* r = Existing();
    return r ? r->KillAllExcept(spared, complete) : 0;
  }
  // A tween of this engine runs on `target` (waiting out its delay counts).
  static bool IsTweening(const Object* target) {
    TweenRunner* r = Existing();
    return r && r->IsTweening(target);
  }
  static int runningCount() {
    TweenRunner* r = Existing();
    return r ? r->runningCount() : 0;
  }

 private:
  // Control needs no runner made: without one there is nothing to find.
  static TweenRunner* Existing() {
    return Runtime::HasCurrent() ? Runtime::Current().GetSystem<typename Engine::System>() : nullptr;
  }
  static TweenHandle OneAxis(Transform& t, int axis, float to, float duration, bool local) {
    return tween_builders::MoveAxis(Runner(), t, axis, to, duration, local);
  }
};

}  // namespace engine
