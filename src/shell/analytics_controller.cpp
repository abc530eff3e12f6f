#include "src/shell/analytics_controller.h"

#include "engine/core/log.h"
#include "src/profile/level.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void AnalyticsController::Awake() {
  if (!PublishInstance(Instance, this)) return;
  DontDestroyOnLoad(&gameObject());
}

void AnalyticsController::OnDestroy() { ClearInstance(Instance, this); }

void AnalyticsController::LevelFinish(const Level* level, GameResult gameResult) {
  Log::Info(Log::Text("level_finish ", level ? level->Name : std::string("(no court)"), " result ",
                      static_cast<int>(gameResult), " (not sent: no event service yet)"));
}

}  // namespace slamvik
