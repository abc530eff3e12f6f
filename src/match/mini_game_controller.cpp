#include "src/match/mini_game_controller.h"

#include "src/shell/single_instance.h"

namespace slamvik {

void MiniGameController::Awake() { PublishInstance(instance, this); }

void MiniGameController::OnDestroy() { ClearInstance(instance, this); }

}  // namespace slamvik
