/*
 * Turns a test object about z by its speed times the frame time, whatever the frame rate.
 */
#include "src/shell/dev/authoring_placeholders.h"

#include "engine/core/time.h"

namespace slamvik {

void RotateObjectTest::Update() {
  if (!cachedTransform) return;
  Vector3 angles = cachedTransform->localEulerAngles();
  angles.z += rotateSpeed * Time::deltaTime();
  cachedTransform->SetLocalEulerAngles(angles);
}

}  // namespace slamvik
