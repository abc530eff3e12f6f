#pragma once
// Numeric helpers: linear remapping without clamping, rounding to an increment, and the
// in-place variant of the weighted index draw.

#include <vector>

#include "engine/core/random.h"
#include "src/slamvik.h"

namespace slamvik::Maths {

// Maps minIn to minOut and maxIn to maxOut; values outside the input range map outside the
// output range. Computed from the upper ends, in this exact form, so results match to the bit.
inline float Normalize(float minIn, float maxIn, float minOut, float maxOut, float value) {
  return (maxOut - minOut) / (maxIn - minIn) * (value - maxIn) + maxOut;
}
inline double Normalize(double minIn, double maxIn, double minOut, double maxOut, double value) {
  return (maxOut - minOut) / (maxIn - minIn) * (value - maxIn) + maxOut;
}
// The integer differences are taken before converting to float.
inline float Normalize(int minIn, int maxIn, float minOut, float maxOut, int value) {
  return (maxOut - minOut) / static_cast<float>(maxIn - minIn) * static_cast<float>(value - maxIn) + maxOut;
}

// The two roundings the game's ratings use, each written once here.
// Half to even ("45.5 -> 46, 46.5 -> 46"): the catalogue's rating of a player and a team's
// mean rating. Saturates at the int range; NaN gives the lowest int.
int RoundToEven(double value);
// Up to the next whole number ("43.25 -> 44"): an owned player's rating. Saturates likewise.
int CeilToInt(double value);

// The multiple of the increment between zero and the value nearest the value (7 by 5 -> 5).
float RoundUp(float nearestIncrement, float value);

// A uniformly chosen element. Precondition: not empty.
template <class T>
const T& FairChance(const std::vector<T>& elements) {
  return elements[static_cast<size_t>(Random::Range(0, static_cast<int>(elements.size())))];
}

// Divides the caller's weights by their sum in place, then draws; zero fractions are never
// chosen. 0 when none qualifies.
int WeightedChance(std::vector<float>& chances);

}  // namespace slamvik::Maths
