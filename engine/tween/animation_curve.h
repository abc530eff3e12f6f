#pragma once
// An authored curve: keyframes joined by cubic Hermite segments. Tweens use a curve as their
// ease, evaluated at progress 0..1, so a curve authored over that range that ends at 0 brings
// the value back to where it started.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per unit of time) into and out of the key. An infinite slope holds the
  // value of the left key for the whole segment (a step).
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve final {
 public:
  AnimationCurve() = default;
  // Keys may come in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends, smooth in between.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Value at `time`; before the first key the first value, after the last the last value;
  // an empty curve gives 0.
  float Evaluate(float time) const;
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
