#include "src/presentation/player_indicator.h"

#include "src/match/camera_controller.h"

namespace slamvik {

void PlayerIndicator::OnEnable() {
  if (CameraController* camera = CameraController::Current(); camera && head)
    camera->SetPlayerPositionTransform(&head->transform());
}

}  // namespace slamvik
