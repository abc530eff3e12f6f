/*
 * Links the menu's tester panel to the player's data. Awake connects the toggle and the menu's
 * request to open the panel; ShowPanel then brings the fields and toggle up to date before opening
 * it. The grant buttons look up the current MainGameDataHolder at each press and do nothing
 * without one.
 */
#include "src/shell/dev/debug_panel_controller.h"

#include "src/menu/beta_menu_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/dev/number_field.h"

namespace slamvik {

void DebugPanelController::Awake() {
  if (itemLockToggle) itemLockToggle->onValueChanged.AddListener([this](bool on) { ItemLockToggleChanged(on); });
  Listen(Beta_MenuController::TesterPanelAsked, [this] { ShowPanel(); });
}

void DebugPanelController::ShowPanel() {
  if (cashValue) cashValue->SetTextWithoutNotify("0");
  if (coinsValue) coinsValue->SetTextWithoutNotify("0");
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Set without notifying, since this only shows the present state; a notification would run
  // ItemLockToggleChanged and switch the locks just by opening the panel.
  if (itemLockToggle && holder) itemLockToggle->SetIsOnWithoutNotify(holder->ForceItemsUnlocked);
  if (panelOpener) panelOpener->BTN_OpenPanel();
}

void DebugPanelController::HidePanel() {
  if (panelOpener) panelOpener->BTN_ClosePanel();
}

void DebugPanelController::LevelUp() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData) return;
  // The amount is ten times the present requirement: if that is 200, 2000 XP is added. Later
  // levels may need more, so this does not promise ten levels.
  holder->AddXP(LevelUpXpFactor * holder->ProfileData->XPRequiredToLevelUp());
  // The menu's screens redraw from the profile announced again, the header's level with them.
  holder->TryOnProfileDataLoaded();
}

void DebugPanelController::AddCash() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (auto cash = ReadNumberField(cashValue, "cash"); cash && holder) holder->AddCash(*cash, nullptr, true);
}

void DebugPanelController::AddCoins() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (auto coins = ReadNumberField(coinsValue, "coins"); coins && holder) holder->AddCoins(*coins, nullptr, true);
}

void DebugPanelController::UnlockItems() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->UnlockAllItems(true);
}

void DebugPanelController::ItemLockToggleChanged(bool value) {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->ToggleItemLocks(value);
}

}  // namespace slamvik
