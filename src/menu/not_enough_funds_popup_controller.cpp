#include "src/menu/not_enough_funds_popup_controller.h"

namespace slamvik {

void NotEnoughFundsPopupController::ShowPanel(bool cash) {
  cashPage = cash;
  panelOpen = true;
  ++timesShown;
}

}  // namespace slamvik
