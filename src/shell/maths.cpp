/*
 * Rounds and draws weighted random indexes, with out-of-range results pinned before any cast to
 * int.
 */
#include "src/shell/maths.h"

#include <climits>
#include <cmath>
#include <numeric>

#include "engine/culture/number_format.h"

namespace slamvik::Maths {

int RoundToEven(double value) { return Culture::RoundToInt(value); }

int CeilToInt(double value) {
  double r = std::ceil(value);
  // The comparison is negated because NaN fails every comparison and so lands here.
  if (!(r >= static_cast<double>(INT_MIN))) return INT_MIN;  // also NaN
  if (r > static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(r);
}

float RoundUp(float nearestIncrement, float value) {
  float step = -nearestIncrement;
  return static_cast<float>(static_cast<long long>(value / step)) * step;
}

// Weights {1, 0, 3} become {0.25, 0, 0.75}; a draw of 0.5 passes the running sum 0.25 and stops at
// index 2.
int WeightedChance(std::vector<float>& chances) {
  float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
  for (float& c : chances) c /= total;
  float r = Random::Range(0.0f, 1.0f);
  float running = 0;
  for (size_t i = 0; i < chances.size(); ++i) {
    if (chances[i] == 0.0f) continue;
    running += chances[i];
    if (r <= running) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace slamvik::Maths
