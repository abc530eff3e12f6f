#pragma once
// Weighted and fair random choice over the app-wide generator.

#include <iterator>
#include <vector>

#include "engine/core/random.h"
#include "src/slamvik.h"

namespace slamvik {

namespace Chance {

// An index drawn in proportion to the weights; 0 when none qualifies (an empty list).
// A zero weight at index 0 is chosen only when the draw is exactly 0.
int WeightedChance(const std::vector<float>& chances);

// WeightedChance over fixed weights, their running sums taken once: the same draw gives the
// same index, without summing the weights on every draw.
class WeightedTable {
 public:
  explicit WeightedTable(const std::vector<float>& chances);
  int Pick() const;

 private:
  std::vector<float> running_;
};

// A uniformly chosen element. Precondition: the sequence is not empty.
template <class Range>
auto FairChance(const Range& elements) {
  auto count = static_cast<int>(std::distance(std::begin(elements), std::end(elements)));
  auto it = std::begin(elements);
  std::advance(it, Random::Range(0, count));
  return *it;
}

}  // namespace Chance

}  // namespace slamvik
