/*
 * Fades an overlay in and out through animator triggers. The newest copy takes the instance slot
 * as it wakes, and showing records the last fade asked for, even with no animator set.
 */
#include "src/shell/scene_transition_controller.h"

#include <string>

namespace slamvik {

void SceneTransitionController::Awake() {
  TakeOverInstance();  // one per scene: the newest
  if (!animator) animator = GetComponent<Animator>();
}

void SceneTransitionController::OnDestroy() { ReleaseInstance(); }

void SceneTransitionController::OnEnable() {
  if (!hideOnEnable) return;
  // Cleared first, so enabling the object again does not repeat the fade.
  hideOnEnable = false;
  FadeOut();
}

void SceneTransitionController::FadeIn() {
  if (Animator* a = animator) a->SetTrigger(ShowTrigger);
  showing = true;
}

void SceneTransitionController::FadeOut() {
  if (Animator* a = animator) a->SetTrigger(HideTrigger);
  showing = false;
}

void SceneTransitionController::SetStatusLabel(std::string_view txt) {
  if (ui::Text* label = statusLabel) label->SetText(std::string(txt));
}

}  // namespace slamvik
