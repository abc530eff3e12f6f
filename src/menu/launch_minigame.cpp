#include "src/menu/launch_minigame.h"

#include "engine/core/log.h"

namespace slamvik {

void LaunchMinigame::LoadMinigame() {
  Log::Info(Log::Text("The mini-game '", ShootOutCode, "' starts once the mini-game launcher exists"));
}

}  // namespace slamvik
