// Weighted choice and shuffling over the app-wide generator, with a fixed seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "src/shell/chance.h"
#include "src/shell/ilist_extensions.h"
#include "src/shell/maths.h"
#include "src/shell/weighted_random_collection.h"

namespace slamvik {
namespace {

// Checks weighted and uniform choice and the shuffle in two ways: by frequencies over Draws
// rounds, and exactly by installing a source whose output or call count is known. The fixture
// seeds the shared generator before each test, so the sampled frequencies repeat from run to run.
// The tolerances are about six standard deviations or more wide: at a chance of 0.25 over 40000
// draws one deviation is about 0.0022, against an allowed 0.015.
constexpr int Draws = 40000;

// Counts draws while passing on real random bits. It keeps a reference to the caller's counter, so
// that counter must outlive every draw made through the source.
class CountingSource final : public RandomSource {
 public:
  explicit CountingSource(int& calls) : calls_(calls) {}
  uint64_t NextU64() override {
    ++calls_;
    return inner_.NextU64();
  }

 private:
  int& calls_;
  DefaultRandomSource inner_{5};
};

// Always draws the given bits: 0 gives the lowest value of every range.
class FixedSource final : public RandomSource {
 public:
  explicit FixedSource(uint64_t v) : v_(v) {}
  uint64_t NextU64() override { return v_; }

 private:
  uint64_t v_;
};

class RandomHelpers : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(2024); }
  // Reseeds so that a later test does not carry on from wherever this one's sequence stopped.
  void TearDown() override { Random::InitState(1); }
};

TEST_F(RandomHelpers, WeightedCollectionKeepsCumulativeWeights) {
  WeightedRandomCollection<int> c;
  c.AddItem(10, 2);
  c.AddItem(20, 5);
  ASSERT_EQ(c.weightedRandomItems.size(), 2u);
  EXPECT_EQ(c.weightedRandomItems[0].weighting, 2.0f);
  EXPECT_EQ(c.weightedRandomItems[1].weighting, 7.0f);
  EXPECT_EQ(c.accumulatedWeight, 7.0f);
}

// The cumulative weights are 1, 1 and 4. 'b' ends where 'a' ends, so no part of the range belongs
// to it, while 'a' gets 1/4 and 'c' gets 3/4.
TEST_F(RandomHelpers, WeightedCollectionDrawsInProportionAndNeverAZeroWeightAfterOthers) {
  WeightedRandomCollection<char> c;
  c.AddItem('a', 1);
  c.AddItem('b', 0);
  c.AddItem('c', 3);
  std::map<char, int> seen;
  for (int i = 0; i < Draws; ++i) ++seen[c.GetRandomItem()];
  EXPECT_EQ(seen['b'], 0);
  EXPECT_NEAR(seen['a'] / double(Draws), 0.25, 0.015);
  EXPECT_NEAR(seen['c'] / double(Draws), 0.75, 0.015);
}

TEST_F(RandomHelpers, EmptyWeightedCollectionGivesTheDefault) {
  EXPECT_EQ(WeightedRandomCollection<int>().GetRandomItem(), 0);
  EXPECT_EQ(WeightedRandomCollection<std::string>().GetRandomItem(), "");
}

TEST_F(RandomHelpers, WeightedChanceIndices) {
  EXPECT_EQ(Chance::WeightedChance({}), 0);
  std::map<int, int> seen;
  for (int i = 0; i < Draws; ++i) ++seen[Chance::WeightedChance({0, 0, 1})];
  EXPECT_EQ(seen[2], Draws) << "a draw of exactly 0 is the only way to index 0";
  seen.clear();
  for (int i = 0; i < Draws; ++i) ++seen[Chance::WeightedChance({1, 3})];
  EXPECT_NEAR(seen[0] / double(Draws), 0.25, 0.015);
  // With all bits zero the draw is exactly 0, which the first cumulative weight, also 0, already
  // satisfies. This pins the edge case that the sampled rounds above never hit.
  Random::SetSource(std::make_unique<FixedSource>(0));
  EXPECT_EQ(Chance::WeightedChance({0, 0, 1}), 0);
}

// The table of fixed weights gives, draw for draw, the index WeightedChance gives.
TEST_F(RandomHelpers, AWeightedTableDrawsAsWeightedChanceDoes) {
  // The lists cover no weights at all, leading zeros, fractions whose running float sums get
  // rounded, and a tiny weight next to a large one. In the last two a table that summed in another
  // way could pick a different index.
  for (const std::vector<float>& weights :
       {std::vector<float>{}, {0, 0, 1}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.25f, 0.25f, 0.25f}, {1e-7f, 3, 0}}) {
    const Chance::WeightedTable table(weights);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      Random::InitState(seed);
      int expected = Chance::WeightedChance(weights);
      // Seeding again with the same value lets the table see the same draw as WeightedChance did,
      // so the two indices can be compared exactly and not just by frequency.
      Random::InitState(seed);
      ASSERT_EQ(table.Pick(), expected) << "seed " << seed << " over " << weights.size() << " weights";
    }
  }
}

TEST_F(RandomHelpers, MathsWeightedChanceNormalisesTheCallersWeightsAndSkipsZeros) {
  std::vector<float> w{1, 0, 3};
  std::map<int, int> seen;
  for (int i = 0; i < Draws; ++i) {
    // The call rescales its argument in place, so each round starts from a fresh copy of the raw
    // weights.
    std::vector<float> copy{1, 0, 3};
    ++seen[Maths::WeightedChance(copy)];
  }
  EXPECT_EQ(seen[1], 0);
  EXPECT_NEAR(seen[2] / double(Draws), 0.75, 0.015);
  // The weights sum to 4, so after the call the vector itself holds 1/4, 0 and 3/4.
  Maths::WeightedChance(w);
  EXPECT_FLOAT_EQ(w[0], 0.25f);
  EXPECT_FLOAT_EQ(w[1], 0.0f);
  EXPECT_FLOAT_EQ(w[2], 0.75f);
}

TEST_F(RandomHelpers, FairChanceIsUniform) {
  std::vector<int> items{0, 1, 2, 3};
  std::map<int, int> seen;
  for (int i = 0; i < Draws; ++i) ++seen[Chance::FairChance(items)];
  for (int v : items) EXPECT_NEAR(seen[v] / double(Draws), 0.25, 0.015);
  for (int i = 0; i < 200; ++i) EXPECT_LT(Maths::FairChance(items), 4);
}

TEST_F(RandomHelpers, ShuffleOfFewerThanTwoItemsDrawsNothing) {
  int calls = 0;
  Random::SetSource(std::make_unique<CountingSource>(calls));
  std::vector<int> empty;
  std::vector<int> one{7};
  // Comparing addresses shows that Shuffle returns the list it was given and not a copy.
  EXPECT_EQ(&IListExtensions::Shuffle(empty), &empty);
  IListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  // A list too short to reorder must leave the generator untouched, or it would shift every later
  // draw of a seeded run.
  EXPECT_EQ(calls, 0);
}

TEST_F(RandomHelpers, ShuffleGivesEveryOrderEquallyOften) {
  int swapped = 0;
  for (int i = 0; i < Draws; ++i) {
    std::vector<int> two{1, 2};
    IListExtensions::Shuffle(two);
    // The comparison adds 1 when the pair came out reversed, which a fair shuffle does half the
    // time.
    swapped += two[0] == 2;
  }
  EXPECT_NEAR(swapped / double(Draws), 0.5, 0.015);

  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < Draws; ++i) {
    std::vector<int> three{1, 2, 3};
    ++orders[IListExtensions::Shuffle(three)];
  }
  // Three items have 3! = 6 orders. All must turn up, each in about 1/6 of the rounds; a biased
  // swap range would still pass the two-item check but fail here.
  ASSERT_EQ(orders.size(), 6u);
  for (auto& [order, count] : orders) EXPECT_NEAR(count / double(Draws), 1.0 / 6, 0.012);
}

}  // namespace
}  // namespace slamvik
