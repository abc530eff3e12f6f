#pragma once
// Colour over a normalised time (trails, lines, particles): colour and alpha keys blended
// linearly, the end values held outside them.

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

}  // namespace engine
