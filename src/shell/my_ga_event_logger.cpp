#include "src/shell/my_ga_event_logger.h"

#include "engine/core/log.h"

namespace slamvik {

void MyGAEventLogger::LogProgressionEvent(LevelProgressStatus status, const std::string& gameType,
                                          const std::string& court, const std::string& playersPerTeam, int earnedCoins,
                                          const std::string& tempScore) {
  Log::Info(Log::Text("progression event ", static_cast<int>(status), " GType", gameType, " ", court, " ",
                      playersPerTeam, "v", playersPerTeam, "_", tempScore, "_ coins ", earnedCoins,
                      " (not sent: no progression service yet)"));
}

}  // namespace slamvik
