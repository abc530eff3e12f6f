#pragma once
// A random source that gives the queued raw draws, then the last one for ever: a value v makes
// Range(a, b) give a + v (within range), 0 the lowest of every range and UINT64_MAX the highest
// of a float range.

#include <cstdint>
#include <deque>
#include <utility>

#include "engine/core/random.h"

namespace slamvik::testing {

class ScriptedRandomSource final : public engine::RandomSource {
 public:
  explicit ScriptedRandomSource(std::deque<uint64_t> values) : values_(std::move(values)) {}
  uint64_t NextU64() override {
    if (values_.size() > 1) {
      uint64_t v = values_.front();
      values_.pop_front();
      return v;
    }
    return values_.empty() ? 0 : values_.front();
  }

 private:
  std::deque<uint64_t> values_;
};

}  // namespace slamvik::testing
