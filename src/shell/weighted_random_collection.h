#pragma once
// A list of items with cumulative weights. A draw takes u * total (u uniform in [0, 1]) and
// returns the first item whose cumulative weight reaches it, so a zero-weight item after
// others is never drawn.

#include <vector>

#include "engine/core/random.h"
#include "src/slamvik.h"

namespace slamvik {

template <class T>
class WeightedRandomCollection {
 public:
  struct WeightedRandomItem {
    float weighting;  // cumulative, up to and including this item
    T item;
  };

  void AddItem(T item, float weighting) {
    accumulatedWeight += weighting;
    weightedRandomItems.push_back({accumulatedWeight, std::move(item)});
  }

  // T's default value when the collection is empty.
  T GetRandomItem() const {
    float r = Random::value() * accumulatedWeight;
    for (const auto& entry : weightedRandomItems)
      if (entry.weighting >= r) return entry.item;
    return T{};
  }

  std::vector<WeightedRandomItem> weightedRandomItems;
  float accumulatedWeight = 0;
};

}  // namespace slamvik
