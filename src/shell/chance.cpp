#include "src/shell/chance.h"

#include <numeric>

namespace slamvik::Chance {

int WeightedChance(const std::vector<float>& chances) {
  float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
  float r = Random::Range(0.0f, total);
  float running = 0;
  for (size_t i = 0; i < chances.size(); ++i) {
    running += chances[i];
    if (r <= running) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace slamvik::Chance
