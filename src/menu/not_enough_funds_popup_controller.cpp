#include "src/menu/not_enough_funds_popup_controller.h"

#include "src/shell/audio_manager.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void NotEnoughFundsPopupController::Awake() { PublishInstance(instance, this); }

void NotEnoughFundsPopupController::OnDestroy() { ClearInstance(instance, this); }

void NotEnoughFundsPopupController::ShowPanel(bool cash) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFX("SoftErrorNoFunds");
  cashPage = cash;
  panelOpen = true;
  ++timesShown;
}

}  // namespace slamvik
