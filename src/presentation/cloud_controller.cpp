/*
 * Scatters copies of a cloud template around the controller at the start, then moves them all by
 * the same step each frame.
 */
#include "src/presentation/cloud_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace slamvik {

void CloudController::Start() {
  const Vector3 at = transform().position();
  cloudResetX = at.x - CloudArea.x;
  if (!CloudPrefab) return;
  for (int i = 0; i <= NumClouds; ++i) {
    Vector3 p{DecorRandom::Range(at.x - CloudArea.x, at.x + CloudArea.x),
              DecorRandom::Range(at.y - CloudArea.y, at.y + CloudArea.y), at.z};
    GameObject* cloud = Instantiate(*CloudPrefab, p, Quaternion::identity(), &transform());
    if (cloud) Clouds.push_back(&cloud->transform());
  }
}

void CloudController::Update() {
  const float rightEnd = transform().position().x + CloudArea.x;
  const float step = cloudSpeed * Time::deltaTime();
  for (Transform* cloud : Clouds) {
    Vector3 p = cloud->position();
    p.x += step;
    // With the controller at x 0 and CloudArea.x 20, a cloud at 20.01 goes to -20 and keeps its
    // height. No left end is tested, so wrapping needs a positive cloudSpeed.
    if (p.x > rightEnd) p = {cloudResetX, p.y, 0};
    cloud->SetPosition(p);
  }
}

}  // namespace slamvik
