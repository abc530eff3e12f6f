/*
 * Checks the app-wide Random and the separate RandomStream. Random is static state, so tests seed
 * it or swap its source before drawing. Fixed returns one constant, which makes the extreme
 * outputs reachable on demand.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random_stream.h"

namespace engine {
namespace {

TEST(Random, IntRangeExcludesMaxAndCollapsesEmptyRanges) {
  Random::InitState(7);
  std::set<int> seen;
  // With 2000 draws over four values, missing one by chance is practically impossible, so the set
  // shows that 0 to 3 occur and 4 does not.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A maximum at or below the minimum yields the minimum.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(-3, -2), -3);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

// Scripted draws at the ends of the generator's output.
class Fixed final : public RandomSource {
 public:
  explicit Fixed(uint64_t v) : v_(v) {}
  uint64_t NextU64() override { return v_; }

 private:
  uint64_t v_;
};

TEST(Random, FloatRangesIncludeBothEnds) {
  Random::SetSource(std::make_unique<Fixed>(0));
  EXPECT_EQ(Random::value(), 0.0f);
  EXPECT_EQ(Random::Range(2.0f, 3.0f), 2.0f);
  // All bits set is the generator's largest output and must map to exactly 1, so float ranges
  // include their upper end, unlike integer ranges.
  Random::SetSource(std::make_unique<Fixed>(UINT64_MAX));
  EXPECT_EQ(Random::value(), 1.0f);
  EXPECT_EQ(Random::Range(2.0f, 3.0f), 3.0f);
  Random::InitState(1);
}

TEST(Random, SameSeedSameSequenceAndShapes) {
  Random::InitState(99);
  float a = Random::value();
  Random::InitState(99);
  EXPECT_EQ(Random::value(), a);
  for (int i = 0; i < 500; ++i) {
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
    EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
  }
}

TEST(RandomStream, DrawsOfItsOwnLeaveTheAppSequenceAndRepeatPerSeedAndSalt) {
  Random::InitState(42);
  const int first = Random::Range(0, 1000000);
  // Rewinds to the start, so the next app-wide draw should equal `first` unless the streams
  // disturb the sequence.
  Random::InitState(42);
  RandomStream a(7), b(7), other(8);
  std::vector<int> drawsA, drawsB, drawsOther;
  for (int i = 0; i < 8; ++i) {
    drawsA.push_back(a.Range(0, 1000000));
    drawsB.push_back(b.Range(0, 1000000));
    drawsOther.push_back(other.Range(0, 1000000));
  }
  EXPECT_EQ(Random::Range(0, 1000000), first) << "the app-wide sequence did not move";
  EXPECT_EQ(drawsA, drawsB);
  EXPECT_NE(drawsA, drawsOther);
  EXPECT_EQ(Random::seed(), 42u);
  Random::InitState(43);
  RandomStream reseeded(7);
  // Same salt 7 but app seed 43 instead of 42, so a stream depends on both.
  EXPECT_NE(reseeded.Range(0, 1000000), drawsA[0]);
}

}  // namespace
}  // namespace engine
