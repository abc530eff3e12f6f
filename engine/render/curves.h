#pragma once
// Values over a normalised time: colour gradients (trails, lines, particles) and curves
// (particle size over life, clip channels). Both evaluate piecewise linearly between keys
// and hold the end values outside them.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Gradient final {
 public:
  struct ColorKey {
    Color color;  // alpha ignored
    float time;
  };
  struct AlphaKey {
    float alpha;
    float time;
  };
  Gradient() = default;
  // Two ends: colour and alpha blend from a to b.
  Gradient(Color a, Color b);
  void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  const std::vector<ColorKey>& colorKeys() const { return colors_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphas_; }
  // t in [0, 1]; an empty gradient is opaque white.
  Color Evaluate(float t) const;

 private:
  std::vector<ColorKey> colors_;
  std::vector<AlphaKey> alphas_;
};

class AnimationCurve final {
 public:
  struct Key {
    float time;
    float value;
  };
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Constant(float v) { return AnimationCurve({{0, v}}); }
  static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return AnimationCurve({{t0, v0}, {t1, v1}}); }
  const std::vector<Key>& keys() const { return keys_; }
  void AddKey(float time, float value);
  // An empty curve reads 1.
  float Evaluate(float t) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
