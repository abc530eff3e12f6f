#pragma once
// One side's match statistics.

#include <string>

namespace slamvik {

class CurrentGameData final {
 public:
  std::string teamName;
  int points = 0;
  int dunks = 0;
  int shotsTaken = 0;
  int steals = 0;
  int rebounds = 0;
  int passes = 0;
};

}  // namespace slamvik
