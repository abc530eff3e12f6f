/*
 * Carries out the buttons of a tester panel by changing the player's profile through the current
 * MainGameDataHolder. Without a holder the profile actions do nothing. The chest action edits the
 * profile's slots directly and so has to save them itself, while the others go through the
 * holder's own methods.
 */
#include "src/shell/dev/debug_panel.h"

#include <string>

#include "engine/culture/date_format.h"
#include "src/online/game_time.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/dev/number_field.h"

namespace slamvik {

void DebugPanel::TogglePanel() {
  if (panel) panel->SetActive(!panel->activeSelf());
}

void DebugPanel::AddUserChest() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->AddUserChest(TesterPackId, false);
}

void DebugPanel::SetUserChestsUnlockable() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData || holder->ProfileData->userChests.empty()) return;
  // Formatted once before the loop, so the changed slots share one unlock time.
  const std::string dayAgo = Culture::FormatDateTime(GameTime::Now().AddDays(-1), "G");
  for (auto& chest : holder->ProfileData->userChests)
    if (chest) chest->UnlocksAt = dayAgo;
  // Kept, so the slots read the same after the next start.
  holder->SaveUserChests();
}

void DebugPanel::AddCoins() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // The field is read before the holder is tested, so a bad entry is logged even when there is no
  // holder to grant to.
  if (auto coins = ReadNumberField(coinIF, "coins"); coins && holder) holder->AddCoins(*coins, nullptr, true);
}

void DebugPanel::AddGem() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (auto cash = ReadNumberField(gemsIF, "cash"); cash && holder) holder->AddCash(*cash, nullptr, true);
}

}  // namespace slamvik
