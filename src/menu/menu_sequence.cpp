/*
 * Runs a guided walk as a routine: Run hands the steps to Walk, which shows them one at a time
 * through the shared spotlight. The spotlight's tap sets a flag that Walk polls each frame, and
 * currentStep tells others which step is on show.
 */
#include "src/menu/menu_sequence.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/menu/cutout_button_controller.h"
#include "src/profile/new_user_stage_controller.h"

namespace slamvik {

RoutineHandle MenuSequence::Run(std::vector<SceneFocus> sequenceStages, NewUserStage endStage, bool /*smoothFirst*/) {
  return StartRoutine(Walk(std::move(sequenceStages), endStage));
}

Routine MenuSequence::Walk(std::vector<SceneFocus> steps, NewUserStage endStage) {
  for (size_t i = 0; i < steps.size(); ++i) {
    // The reference stays valid across the waits because the routine owns its copy of the steps.
    const SceneFocus& step = steps[i];
    while (step.target && !step.target->activeInHierarchy()) co_await WaitForSeconds{TargetCheckSeconds};
    // The wait above also ends when the target goes away meanwhile, so this covers both a step
    // that had no target and one that lost it.
    if (!step.target) {
      Log::Error("MenuSequence: step '" + Log::Cut(step.Key) + "' has no target; it is skipped");
      continue;
    }
    CutoutButtonController* cutout = cutoutButtonController;
    if (!cutout || !cutout->button) {
      Log::Error("MenuSequence: there is no spotlight to show; the walk stops");
      co_return;
    }
    currentStep = static_cast<int>(i);
    if (cutout->transform().childCount() > 0) cutout->transform().GetChild(0)->gameObject().SetActive(true);
    // The spotlight's button outlives the walk: its listeners hold the flag, not this routine.
    auto done = std::make_shared<bool>(false);
    ui::Button& spot = *cutout->button;
    // The same button serves each step; without this, an earlier step's control would be clicked
    // again by this step's tap.
    spot.onClick.RemoveAllListeners();
    (void)spot.onClick.AddListener([done] { *done = true; });
    if (step.button)
      (void)spot.onClick.AddListener([forward = step.button] {
        // Tested again at the tap, since the control may be gone by then.
        if (forward) forward->onClick.Invoke();
      });
    auto* rect = step.target->GetComponent<ui::RectTransform>();
    cutout->MoveToTarget(false, rect, SpotlightMargin, step.hint, {step.hintOffset.x, step.hintOffset.y},
                         {step.handOffset.x, step.handOffset.y}, static_cast<bool>(step.drag));
    while (!*done) co_await NextFrame{};
  }
  currentStep = -1;
  if (CutoutButtonController* cutout = cutoutButtonController; cutout && cutout->transform().childCount() > 0)
    cutout->transform().GetChild(0)->gameObject().SetActive(false);
  co_await NextFrame{};
  // Reached only when the walk runs to its end; a missing spotlight returns earlier and leaves the
  // stage unchanged.
  if (NewUserStageController* stages = NewUserStageController::Current()) stages->UpdateUserStage(endStage);
}

}  // namespace slamvik
