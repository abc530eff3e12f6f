/*
 * Publishes one instance and keeps its object alive across scene loads; an instance that fails to
 * publish returns before that step.
 */
#include "src/menu/new_user_stage_controller.h"

#include "engine/core/game_object.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void NewUserStageController::Awake() {
  if (!PublishInstance(instance, this)) return;
  DontDestroyOnLoad(&gameObject());
}

void NewUserStageController::OnDestroy() { ClearInstance(instance, this); }

}  // namespace slamvik
