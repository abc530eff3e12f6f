#pragma once
// The kinds of tween behind the engines' operations. Code outside engine/tween makes them
// through MotionTweens and ValueTweens; they are here for those two and for tests.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {

// Unclamped interpolation, so overshooting eases overshoot the value too. Whole numbers round
// half to even.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline int TweenLerp(int a, int b, float t) {
  return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return a + (b - a) * t; }

// From a start value to an end value through a setter. The start is either given, or read
// through the getter when the tween starts (after its delay).
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Adjusts the end once the start is known (shortest-way rotations).
  using EndRule = std::function<T(T from, T to)>;

  ValueTween(Getter getter, Setter setter, T to, float duration, EndRule rule = {})
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to), rule_(std::move(rule)) {}
  ValueTween(T from, T to, Setter setter, float duration)
      : Tween(duration), setter_(std::move(setter)), from_(from), to_(to) {}

 protected:
  void Startup() override {
    if (getter_) from_ = getter_();
    if (rule_) to_ = rule_(from_, to_);
  }
  void Apply(float p) override {
    if (setter_) setter_(TweenLerp(from_, to_, Eased(p)));
  }

 private:
  Getter getter_;
  Setter setter_;
  T from_{};
  T to_{};
  EndRule rule_;
};

// Turns a transform by Euler angles from where it stood when the tween started, about its own
// axes or the world's; any number of turns.
class RotateByTween final : public Tween {
 public:
  RotateByTween(Transform& transform, Vector3 degrees, float duration, Space space);

 protected:
  void Startup() override;
  void Apply(float p) override;

 private:
  Transform* transform_;
  Vector3 degrees_;
  Space space_;
  Quaternion start_;
};

// Moves a vector property away from its start and back: Offset(0) and Offset(1) are zero, so
// the property ends exactly where it started. The ease is not used.
class OffsetTween : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

 protected:
  OffsetTween(Getter getter, Setter setter, float duration);
  void Startup() override;
  void Apply(float p) override;
  virtual Vector3 Offset(float p) const = 0;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 start_;
};

// A blow: the property swings out by `punch` and back `vibrato` times, dying away to rest.
// `elasticity` 0..1 is how far each swing goes past the start, as a share of the swing out.
class PunchTween final : public OffsetTween {
 public:
  PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

 protected:
  Vector3 Offset(float p) const override;

 private:
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
};

// A shake: `vibrato` jolts to random points within `strength` per axis, dying away to rest.
// The points are drawn from the app's random generator when the shake starts.
class ShakeTween final : public OffsetTween {
 public:
  ShakeTween(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato);

 protected:
  void Startup() override;
  Vector3 Offset(float p) const override;

 private:
  Vector3 strength_;
  int vibrato_;
  std::vector<Vector3> points_;
};

// Does nothing for `delay` seconds, then completes: a delayed call is its completion callback.
class CallTween final : public Tween {
 public:
  CallTween() : Tween(0) {}
};

}  // namespace engine
