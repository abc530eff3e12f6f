#pragma once
// A generator of its own beside the app-wide one, for draws that must not move the app's
// sequence (what the match computes): seeded from the app's seed and a salt of the user's,
// so a run with one seed draws the same every time. Tests may replace its source.

#include <cstdint>
#include <memory>

#include "engine/core/random.h"

namespace engine {

class RandomStream final {
 public:
  explicit RandomStream(uint64_t salt = 0);
  void SetSource(std::unique_ptr<RandomSource> source);
  // The same draws as the app-wide ones, from this stream.
  int Range(int min, int max);
  float Range(float min, float max);
  float value();
  uint64_t Below(uint64_t n);

 private:
  std::unique_ptr<RandomSource> source_;
};

namespace Random {
// The seed of the last InitState (a fixed one before any).
uint64_t seed();
}  // namespace Random

}  // namespace engine
