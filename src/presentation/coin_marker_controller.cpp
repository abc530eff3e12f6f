/*
 * Shows a coin count by driving a marker's scale from elapsed game time: ShowCoinMarker restarts
 * the clock, and Update advances it and applies ScaleAt until the marker has shrunk away.
 */
#include "src/presentation/coin_marker_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/text_mesh.h"

namespace slamvik {

float CoinMarkerController::ScaleAt(float seconds) {
  if (seconds < ScaleSeconds) return std::clamp(seconds / ScaleSeconds, 0.0f, 1.0f);
  if (seconds <= ScaleSeconds + HoldSeconds) return 1;
  // At 3.6 s this gives 1 - 0.2 / 0.4 = 0.5; the clamp stops a late frame from giving a negative
  // scale.
  return std::clamp(1 - (seconds - ScaleSeconds - HoldSeconds) / ScaleSeconds, 0.0f, 1.0f);
}

void CoinMarkerController::Awake() {
  if (!parentTransform) parentTransform = &gameObject();
  if (!visible) parentTransform->transform().SetLocalScale(Vector3::zero());
}

void CoinMarkerController::ShowCoinMarker(int count) {
  text = "x" + std::to_string(count);
  if (TextMesh* t = label) t->SetText(text);
  visible = true;
  shownFor_ = 0;
  if (GameObject* marker = parentTransform) marker->transform().SetLocalScale(Vector3::zero());
}

void CoinMarkerController::Update() {
  if (!visible) return;
  shownFor_ += Time::deltaTime();
  const float scale = ScaleAt(shownFor_);
  if (GameObject* marker = parentTransform) marker->transform().SetLocalScale({scale, scale, scale});
  // Tested after the scale is written, so the last frame still shrinks the marker.
  if (shownFor_ >= ScaleSeconds + HoldSeconds + ScaleSeconds) visible = false;
}

}  // namespace slamvik
