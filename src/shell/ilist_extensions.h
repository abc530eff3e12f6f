#pragma once
// In-place forward Fisher-Yates shuffle over the app-wide generator.

#include <utility>

#include "engine/core/random.h"
#include "src/slamvik.h"

namespace slamvik::IListExtensions {

// Lists of fewer than two items are returned as they are, without drawing.
template <class List>
List& Shuffle(List& ts) {
  int n = static_cast<int>(ts.size());
  if (n - 1 < 1) return ts;
  for (int i = 0; i <= n - 2; ++i) {
    int j = Random::Range(i, n);
    using std::swap;
    swap(ts[i], ts[j]);
  }
  return ts;
}

}  // namespace slamvik::IListExtensions
