#pragma once
// The progression-event analytics. Until the progression service comes with the analytics
// work, an event is only logged.

#include <string>

#include "src/shell/single_instance.h"

namespace slamvik {

class MyGAEventLogger final : public SingleInstance<MyGAEventLogger, InstanceKind::Service> {
 public:
  enum class LevelProgressStatus { Start = 0, Win = 1, Lose = 2 };

  void LogProgressionEvent(LevelProgressStatus status, const std::string& gameType, const std::string& court,
                           const std::string& playersPerTeam, int earnedCoins, const std::string& tempScore);
};

}  // namespace slamvik
