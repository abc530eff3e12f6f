#pragma once
// The headless report's lines on mini-games, as they happen:
//   shoot-out panel Introduction
//   shoot-out claim Coins 0 x150
//   free practice score 2

#include <cstdio>

#include "engine/core/event.h"

namespace slamvik {

class MiniGameReport final {
 public:
  explicit MiniGameReport(std::FILE* out);

 private:
  std::FILE* out_;
  int lastScore_ = -1;
  engine::ScopedConnection panel_, claim_, score_;
};

}  // namespace slamvik
