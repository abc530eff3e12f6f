#include "src/profile/new_user_stage_controller.h"

#include "engine/core/game_object.h"

namespace slamvik {

void NewUserStageController::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
}

}  // namespace slamvik
