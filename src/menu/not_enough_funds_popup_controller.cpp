/*
 * Answers the profile's not-enough-funds event with an error sound and a record of the page asked
 * for; only the instance that claims the single place listens.
 */
#include "src/menu/not_enough_funds_popup_controller.h"

#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

void NotEnoughFundsPopupController::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnNotEnoughFunds, [this](bool cash) { ShowPanel(cash); });
}

void NotEnoughFundsPopupController::ShowPanel(bool cash) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("SoftErrorNoFunds");
  cashPage = cash;
  panelOpen = true;
  ++timesShown;
}

}  // namespace slamvik
