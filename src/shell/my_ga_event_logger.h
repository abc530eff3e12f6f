#pragma once
// The progression-event analytics. Until the progression service comes with the analytics
// work, an event is only logged.

#include <string>

#include "src/shell/singleton.h"

namespace slamvik {

class MyGAEventLogger final : public Singleton<MyGAEventLogger> {
 public:
  enum class LevelProgressStatus { Start = 0, Win = 1, Lose = 2 };

  void LogProgressionEvent(LevelProgressStatus status, const std::string& gameType, const std::string& court,
                           const std::string& playersPerTeam, int earnedCoins, const std::string& tempScore);
};

}  // namespace slamvik
