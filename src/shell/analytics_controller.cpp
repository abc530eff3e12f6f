#include "src/shell/analytics_controller.h"

#include "engine/core/log.h"

namespace slamvik {

void AnalyticsController::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
}

void AnalyticsController::LevelFinish(std::string_view courtName, GameResult gameResult) {
  Log::Info(Log::Text("level_finish ", courtName.empty() ? std::string_view("(no court)") : courtName, " result ",
                      static_cast<int>(gameResult), " (not sent: no event service yet)"));
}

}  // namespace slamvik
