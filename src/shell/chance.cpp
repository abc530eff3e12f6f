/*
 * Picks an index by drawing a number from 0 up to the total weight and taking the first whose
 * running sum reaches it.
 */
#include "src/shell/chance.h"

#include <numeric>

namespace slamvik::Chance {

int WeightedChance(const std::vector<float>& chances) {
  float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
  float r = Random::Range(0.0f, total);
  float running = 0;
  for (size_t i = 0; i < chances.size(); ++i) {
    running += chances[i];
    // Weights {1, 3} with a draw of 2.5: the sums are 1 and 4, so index 1 is returned.
    if (r <= running) return static_cast<int>(i);
  }
  return 0;
}

WeightedTable::WeightedTable(const std::vector<float>& chances) {
  running_.reserve(chances.size());
  float running = 0;
  for (float c : chances) running_.push_back(running += c);
}

int WeightedTable::Pick() const {
  // Summed in the same order as std::accumulate, so the total and the steps match exactly.
  const float total = running_.empty() ? 0.0f : running_.back();
  const float r = Random::Range(0.0f, total);
  for (size_t i = 0; i < running_.size(); ++i)
    if (r <= running_[i]) return static_cast<int>(i);
  // An empty table ends here, its loop having nothing to test.
  return 0;
}

}  // namespace slamvik::Chance
