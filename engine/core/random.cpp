/*
 * Draws random numbers from two process-wide sources, the main one and the decoration one, each
 * built on first use with a fixed seed. Both feed the same helpers, which turn raw 64-bit words
 * into floats or bounded integers, so the two streams differ only in their source.
 * Random::InitState reseeds both, while SetSource replaces the main one alone.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::unique_ptr<RandomSource>& Current() {
  static std::unique_ptr<RandomSource> source = std::make_unique<DefaultRandomSource>(0x5EEDULL);
  return source;
}

// Seeds of the decoration stream differ from the main one's, so the two never run in step.
constexpr uint64_t DecorSeedMix = 0xDEC0DEC0DEC0ULL;
std::unique_ptr<DefaultRandomSource>& Decor() {
  static std::unique_ptr<DefaultRandomSource> source = std::make_unique<DefaultRandomSource>(0x5EEDULL ^ DecorSeedMix);
  return source;
}

float UnitFrom(RandomSource& source) {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  uint64_t bits = source.NextU64() >> 40;
  // The largest 24-bit value, 16777215, divides to exactly 1, and 0 stays 0.
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

uint64_t BelowFrom(RandomSource& source, uint64_t n) {
  if (n <= 1) return 0;
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  uint64_t v;
  do v = source.NextU64();
  while (v >= limit);
  return v % n;
}

int RangeFrom(RandomSource& source, int min, int max) {
  if (max <= min) return min;
  // The subtraction is done in 64 bits because the span of two ints can overflow an int. Range(3,
  // 7) has span 4 and gives 3 to 6.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(BelowFrom(source, span)));
}
}  // namespace

DefaultRandomSource::DefaultRandomSource(uint64_t seed) {
  // SplitMix advances seed through its reference, so the four state words differ.
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t DefaultRandomSource::NextU64() {
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

namespace Random {
void InitState(uint64_t seed) {
  Current() = std::make_unique<DefaultRandomSource>(seed);
  DecorRandom::InitState(seed);
}
void SetSource(std::unique_ptr<RandomSource> source) {
  // A null source puts the default generator back at its fixed seed; the decoration stream is left
  // alone.
  Current() = source ? std::move(source) : std::make_unique<DefaultRandomSource>(0x5EEDULL);
}
RandomSource& Source() { return *Current(); }

uint64_t Below(uint64_t n) { return BelowFrom(Source(), n); }

int Range(int min, int max) { return RangeFrom(Source(), min, max); }

float value() { return UnitFrom(Source()); }

float Range(float min, float max) { return min + (max - min) * value(); }

Vector2 insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, and that
  // inner disc holds a quarter of the area. Using the draw directly would crowd the centre.
  float r = std::sqrt(value());
  return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 onUnitSphere() {
  // Equal slices of height on a sphere have equal surface area, so a uniform z gives uniform
  // points.
  float z = Range(-1.0f, 1.0f);
  float angle = value() * 2.0f * Mathf::PI;
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius 0.5.
Vector3 insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }
}  // namespace Random

namespace DecorRandom {
void InitState(uint64_t seed) { Decor() = std::make_unique<DefaultRandomSource>(seed ^ DecorSeedMix); }
int Range(int min, int max) { return RangeFrom(*Decor(), min, max); }
float Range(float min, float max) { return min + (max - min) * value(); }
float value() { return UnitFrom(*Decor()); }
}  // namespace DecorRandom

}  // namespace engine
