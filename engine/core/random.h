#pragma once
// The one app-wide random generator. Seed it with --seed or from a test; tests may also
// replace the source to script exact draws.

#include <cstdint>
#include <memory>

#include "engine/core/math.h"

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint64_t NextU64() = 0;
};

// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform.
class DefaultRandomSource final : public RandomSource {
 public:
  explicit DefaultRandomSource(uint64_t seed);
  uint64_t NextU64() override;

 private:
  uint64_t s_[4];
};

namespace Random {
void InitState(uint64_t seed);
void SetSource(std::unique_ptr<RandomSource> source);
RandomSource& Source();

// Whole number in [min, max); min when max <= min.
int Range(int min, int max);
// Real number in [min, max], both ends included.
float Range(float min, float max);
// In [0, 1], both ends included.
float value();
// Whole number in [0, n) for n > 0, without modulo bias.
uint64_t Below(uint64_t n);
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
}  // namespace Random

// A second stream for what only decorates a scene (crowds, props, birds). Random::InitState
// seeds it too, from the same seed, but nothing here draws from the main stream, so adding or
// removing decoration never changes what the game computes from its seed.
namespace DecorRandom {
void InitState(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float value();
}  // namespace DecorRandom

}  // namespace engine
