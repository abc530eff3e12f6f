#pragma once
// The not-enough-funds popup that the spending operations open. So far it keeps which page
// was asked for and whether it is open; the panel itself comes with the menus.

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class NotEnoughFundsPopupController final : public SingleInstance<NotEnoughFundsPopupController> {
 public:
  static constexpr const char* CashText = "You don't have enough cash for that!";
  static constexpr const char* CoinsText = "You don't have enough coins for that!";

  // Opens on the cash page (true) or the coins page (false).
  void ShowPanel(bool cash);

  // Listens to the profile's not-enough-funds event.
  void Awake() override;

  bool panelOpen = false;
  bool cashPage = false;
  int timesShown = 0;
};

}  // namespace slamvik
