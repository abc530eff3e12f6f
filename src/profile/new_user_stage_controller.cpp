/*
 * Applies a first-run stage in a fixed order: current stage, range check, profile record, save,
 * event. Listeners of OnUserStageUpdated therefore find the profile already holding the new stage.
 */
#include "src/profile/new_user_stage_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void NewUserStageController::Awake() {
  if (!ClaimInstance()) return;
  // Reached only by the object that claimed the single instance, so a duplicate is not kept across
  // scene loads.
  DontDestroyOnLoad(&gameObject());
}

void NewUserStageController::UpdateUserStage(NewUserStage userStage) {
  if (userStage == currentUserStage) return;
  currentUserStage = userStage;
  if (userStage < NewUserStage::NewUserCreated || userStage > NewUserStage::NewUserCompleted) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error("The first-run stage cannot be stored without the game-data holder");
    return;
  }
  holder->newUser = userStage != NewUserStage::NewUserCompleted;
  holder->ProfileData->userProfile->userStage = static_cast<int>(userStage);
  holder->SaveProfileData(false);
  OnUserStageUpdated.Raise(userStage);
}

}  // namespace slamvik
