#include "src/shell/analytics_controller.h"

#include "engine/core/log.h"
#include "src/profile/level.h"

namespace slamvik {

void AnalyticsController::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
}

void AnalyticsController::LevelFinish(const Level* level, GameResult gameResult) {
  Log::Info(Log::Text("level_finish ", level ? level->Name : std::string("(no court)"), " result ",
                      static_cast<int>(gameResult), " (not sent: no event service yet)"));
}

}  // namespace slamvik
